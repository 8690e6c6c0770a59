#pragma once

#include <QString>

namespace tamsel {

// The text a person reads for a failure: its message, or the generic "Something went wrong"
// in the interface's language when the message has nothing readable (an HTML error page, a
// dropped call). Toasts and error views both show this, so no failure is a blank sentence.
QString shownErrorMessage(const QString &message);

} // namespace tamsel
