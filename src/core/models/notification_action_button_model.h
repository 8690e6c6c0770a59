#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tamsel {

// One action button of a push message or an announcement. A button whose `action` is "1"
// opens its `url`.
struct NotificationActionButtonModel {
    std::optional<QString> text;
    std::optional<QString> url;
    std::optional<QString> action;

    // Reads `text`, `url` and `action`; values that are not texts count as absent.
    static NotificationActionButtonModel fromMap(const QVariantMap &map);
    // `text`, `url` and `action`; `action` is "1" when absent.
    QJsonObject toJson() const;

    bool opensUrl() const { return action == QStringLiteral("1"); }
    bool operator==(const NotificationActionButtonModel &) const = default;
};

// The action buttons of a message.
struct NotificationActionsResponse {
    QList<NotificationActionButtonModel> buttons;

    // From a message's `data`: `buttons` holds the JSON text of the list (a list that is
    // already decoded is read as well). No key or a null value gives no buttons. Throws
    // std::runtime_error when the text is not a JSON list.
    static NotificationActionsResponse fromMap(const QVariantMap &data);
    // From a JSON object whose `buttons` is already a list; no key gives no buttons.
    static NotificationActionsResponse fromJson(const QJsonObject &json);

    bool operator==(const NotificationActionsResponse &) const = default;
};

} // namespace tamsel
