/*
 * Replaces a message that is empty or only whitespace with a translated sentence; others return
 * untrimmed.
 */
#include "core/utilities/shown_error.h"

#include <QCoreApplication>

namespace tamsel {

QString shownErrorMessage(const QString &message)
{
    if (!message.trimmed().isEmpty())
        return message;
    return QCoreApplication::translate("ShownError", "Something went wrong");
}

} // namespace tamsel
