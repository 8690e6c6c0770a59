#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <stdexcept>

namespace tamsel {

// A value of an invitation link that is not Base64 or not UTF-8 text.
class InviteDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The person who shared an invitation link.
struct InviterUserModel {
    std::optional<QString> inviterUserName;
    std::optional<QString> inviterDeviceId;

    // Both wire keys, nulls included.
    QJsonObject toJson() const;
    // Adds both wire keys to a sign-in or registration body; nothing without an inviter.
    static void addTo(QJsonObject &body, const std::optional<InviterUserModel> &inviter);

    // Decodes the `user` and `device` query values of an invitation link; a missing value
    // leaves its field null. Throws InviteDecodeError on a malformed value.
    static InviterUserModel fromInviteQuery(const QVariantMap &queryParameters);
    // URL-safe Base64 (either alphabet, "=" padding optional) of UTF-8 text.
    static QString decodeInviteValue(const QString &value);

    bool operator==(const InviterUserModel &) const = default;
};

} // namespace tamsel

Q_DECLARE_METATYPE(tamsel::InviterUserModel)
