#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tamsel {

// The visible part of a push message; absent for data-only messages.
struct RemoteNotification {
    std::optional<QString> title;
    std::optional<QString> body;

    QVariantMap toMap() const;
    static RemoteNotification fromMap(const QVariantMap &map);
    bool operator==(const RemoteNotification &) const = default;
};

// One push message as the push-messaging client hands it over. The map form (`toMap`,
// `fromMap`) is the one the client itself uses, with the keys `data`, `notification`,
// `messageId`, `from`, `collapseKey` and `sentTime`.
struct RemoteMessage {
    QVariantMap data; // texts by key (type, subtype, model_id, title, body, cups, buttons, filePath)
    std::optional<RemoteNotification> notification;
    std::optional<QString> messageId;
    std::optional<QString> from;
    std::optional<QString> collapseKey;
    std::optional<qint64> sentTime; // milliseconds since the epoch

    QVariantMap toMap() const;
    // Unknown keys are ignored; a `data` or `notification` that is not a map counts as absent.
    static RemoteMessage fromMap(const QVariantMap &map);
    // The JSON text of the map form.
    QString toJsonString() const;

    // A text value of `data`, or nothing.
    std::optional<QString> dataText(const QString &key) const;
    bool operator==(const RemoteMessage &) const = default;
};

} // namespace tamsel

Q_DECLARE_METATYPE(tamsel::RemoteMessage)
