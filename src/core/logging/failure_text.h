#pragma once

#include <QString>

#include <exception>

namespace tamsel {

// What a caught failure says, for the log: an exception's what(), or "unknown error".
QString failureText(const std::exception_ptr &error);

} // namespace tamsel
