/*
 * Value types of an inbox entry, which the JSON readers fill and the list model and the tap router
 * read. The optional fields keep a value that did not come apart from an empty text, and equality
 * compares all members, the read mark included.
 */
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tamsel {

namespace json {
class ByteObject;
}

// What a notification points at.
struct NotificationDataModel {
    std::optional<QString> body;
    std::optional<QString> modelType;
    // Stays text here; the built-in tap route accepts it only as a whole number of at most nine
    // digits.
    std::optional<QString> modelId;
    std::optional<QString> parentType;
    std::optional<QString> parentId;

    static NotificationDataModel fromJson(const QJsonObject &json);
    static NotificationDataModel fromJson(const json::ByteObject &json);
    QJsonObject toJson() const;
    bool operator==(const NotificationDataModel &) const = default;
};

// One entry of the server's notifications inbox.
struct NotificationModel {
    QString id; // any JSON value, as text
    std::optional<QString> type;
    std::optional<QString> subtype;
    std::optional<QString> title;
    // Read from the server's answer, then set locally by NotificationsListModel::markRead before
    // the server is told.
    bool read = false;
    std::optional<NotificationDataModel> data;
    std::optional<QString> createdAt;

    static NotificationModel fromJson(const QJsonObject &json);
    static NotificationModel fromJson(const json::ByteObject &json);
    QJsonObject toJson() const;
    bool operator==(const NotificationModel &) const = default;
};

} // namespace tamsel
