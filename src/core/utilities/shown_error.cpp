#include "core/utilities/shown_error.h"

namespace tamsel {

QString shownErrorMessage(const QString &message, bool english)
{
    if (!message.trimmed().isEmpty())
        return message;
    return english ? QStringLiteral("Something went wrong") : QStringLiteral("حدث خطأ ما");
}

} // namespace tamsel
