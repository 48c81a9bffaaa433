#pragma once

namespace finance {} // namespace finance
