#pragma once

#include <QStringList>

namespace tamsel {

// The messages of the day, in their fixed order (179 texts, assets/data/motivational_messages.txt).
class MotivationalNotificationsData {
public:
    static const QStringList &messages();
};

} // namespace tamsel
