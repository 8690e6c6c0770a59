#pragma once

#include <QJsonObject>
#include <QTime>

#include <optional>

namespace tamsel {

// Body of POST /v2/user/settings/motivational_message.
struct UpdateMotivationalMessageModel {
    bool dailyMotivationOn = false;
    std::optional<QTime> dailyMotivationAt; // "20:00" when none is given

    QJsonObject toJson() const;
};

// Body of POST /v2/user/settings/challenge_reminder.
struct UpdateChallengeMessageModel {
    bool challengeReminderOn = false;
    std::optional<QTime> challengeReminderAt; // "19:00" when none is given

    QJsonObject toJson() const;
};

} // namespace tamsel
