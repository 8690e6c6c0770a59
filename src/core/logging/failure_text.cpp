/*
 * Rethrows a stored exception to read its text. `error` must not be null, since
 * std::rethrow_exception requires a real exception.
 */
#include "core/logging/failure_text.h"

namespace tamsel {

QString failureText(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace tamsel
