#include "core/controllers/notifications/motivational_notifications_data.h"

#include <QFile>

namespace tamsel {

const QStringList &MotivationalNotificationsData::messages()
{
    // The messages are Arabic under both languages, kept one a line in the bundle.
    static const QStringList list = [] {
        QFile file(QStringLiteral(":/assets/data/motivational_messages.txt"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QStringList();
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }();
    return list;
}

} // namespace tamsel
