#pragma once

#include <QJsonObject>

namespace tamsel {

// How long until a tribe accepts the user's next join request.
struct JoinTribeRemainingTime {
    int days = 0;
    int hours = 0;
    int minutes = 0;

    static JoinTribeRemainingTime fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    bool operator==(const JoinTribeRemainingTime &) const = default;
};

} // namespace tamsel
