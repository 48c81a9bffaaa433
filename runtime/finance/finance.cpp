#include "runtime/finance/finance.h"
