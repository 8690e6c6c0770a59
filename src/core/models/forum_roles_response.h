#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace tamsel {

// The rules of the forum (and of the challenges): one rule per entry of `data`.
struct ForumRolesResponse {
    bool success = false;
    QString message;
    QStringList rules; // empty when absent

    // A value of another type than the one expected fails the whole answer.
    static ForumRolesResponse fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    bool operator==(const ForumRolesResponse &) const = default;
};

} // namespace tamsel
