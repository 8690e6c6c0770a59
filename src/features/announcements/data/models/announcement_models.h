#pragma once

#include "core/models/notification_action_button_model.h"
#include "core/models/user_scheduled_notification.h"
#include "core/network/models/api_response.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

namespace tamsel {

// How an announcement reaches its audience (`notify_via`): the in-app inbox, a push message,
// or both.
enum class NotifyTypes { db, fcm, dbAndFcm };
// Who of the users an announcement addresses (`gender`).
enum class NotificationsGender { all, males, females, approvedFemales };

// The wire texts of the announcement enumerations: each pair is the two directions of one
// table.
struct NotificationEnums {
    static const QMap<NotifyTypes, QString> notifyTypesToStringMapper;
    static const QMap<QString, NotifyTypes> stringToNotifyTypesMapper;
    static const QMap<NotificationsGender, QString> notificationGenderToString;
    static const QMap<QString, NotificationsGender> stringToNotificationGender;
    static const QMap<NotificationFrequency, QString> notificationFrequencyToString;
    static const QMap<QString, NotificationFrequency> stringToNotificationFrequency;
};

// One announcement as the administrators' API returns it. A missing or non-integer `id`
// fails the read (JsonTypeError); every other field may be absent.
struct AdminNotificationModel {
    int id = 0;
    QString title;
    std::optional<QString> content;
    QString createdAt;
    std::optional<QString> notifyVia;
    std::optional<QString> selectUsers;
    std::optional<QString> selectedUser;
    std::optional<bool> isScheduled;
    QString frequency = QStringLiteral("once");
    std::optional<QString> sendAtDate;
    std::optional<QString> sendAtTime;
    std::optional<int> recurringDay;
    std::optional<int> recurringWeekday; // 0 = Sunday ... 6 = Saturday
    std::optional<QString> startAt;
    std::optional<QString> endAt;
    std::optional<QString> gender;
    QStringList countries;
    std::optional<NotificationActionButtonModel> buttons; // the first action button
    std::optional<QString> createdAfter;
    std::optional<QString> createdBefore;
    std::optional<QString> lastActiveAfter;
    std::optional<QString> lastActiveBefore;
    std::optional<int> targetedUsersCount;

    static AdminNotificationModel fromJson(const QJsonObject &json);
    // Every key, absent values as null; reads back to the same model.
    QJsonObject toJson() const;
    bool operator==(const AdminNotificationModel &) const = default;
};

using AdminNotificationsData = Page<AdminNotificationModel, JsonReading::Strict>;
using AdminNotificationsResponse = ApiResponse<AdminNotificationsData, JsonReading::Strict>;
using SingleNotificationResponse = ApiResponse<AdminNotificationModel, JsonReading::Strict>;

// The body of an announcement being written or edited; the composer changes it in place.
struct CreateNotificationModel {
    std::optional<QString> title;
    std::optional<QString> content;
    std::optional<NotifyTypes> notifyVia = NotifyTypes::dbAndFcm;
    std::optional<QString> selectedUsers = QStringLiteral("all");
    std::optional<QString> email;
    int isScheduled = 0; // 0: send now, 1: scheduled
    QTime sendAtTime;
    QString sendAtDate; // yyyy-MM-dd
    NotificationFrequency frequency = NotificationFrequency::daily;
    int weekDay = 0; // the wire's week day: 0 = Sunday ... 6 = Saturday
    int day = 1;     // 1 ... 28
    std::optional<QString> startAt;
    std::optional<QString> endAt;
    NotificationsGender gender = NotificationsGender::all;
    QStringList countries; // ISO codes, each once, in the order chosen
    std::optional<QString> usersCreatedAfter;
    std::optional<QString> usersCreatedBefore;
    std::optional<QString> usersActiveAfter;
    std::optional<QString> usersActiveBefore;
    std::optional<int> targetUsersCount;
    std::optional<NotificationActionButtonModel> actionButton;

    // A new announcement: sent now to everybody, at `now`'s time of day and date.
    static CreateNotificationModel createNew(const QDateTime &now);
    static CreateNotificationModel fromNotificationModel(const AdminNotificationModel &model);

    // The request body: every key, in order; a value that does not belong to the schedule
    // (or to sending now) is null.
    QJsonObject toJson() const;
    // "H:m:00" without leading zeros (09:05 is 9:5:00), as the server reads times.
    static QString wireTime(const QTime &time);

    bool operator==(const CreateNotificationModel &) const = default;
};

} // namespace tamsel
