#pragma once

#include "runtime/files/file_writer.h"

#include <QString>

namespace rivokal {

// What a box says of a file that was not written: its name, then why, in the user's words, or in the
// system's for the rare causes.
QString notWrittenText(const QString& path, const runtime::WriteFailure& failure);

} // namespace rivokal
