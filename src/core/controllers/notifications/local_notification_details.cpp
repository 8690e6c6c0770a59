/*
 * Gathers what the platform needs to present a notification into one details value. The overload
 * that takes a channel builds on the one with plain strings, so the iOS settings are filled in for
 * both.
 */
#include "core/controllers/notifications/local_notification_details.h"

namespace tamsel {

NotificationDetails LocalNotificationDetails::getNotificationDetails(
    const std::optional<QList<NotificationActionButtonModel>> &actions, const QString &channelId,
    const QString &channelName, const std::optional<QString> &body, const std::optional<QString> &title)
{
    NotificationDetails details;
    details.channelId = channelId;
    details.channelName = channelName;
    details.bigText = body.value_or(QString());
    details.contentTitle = title;
    details.publicVisibility = true;
    // No list and an empty list both give no actions. A button without an action gets the id "1",
    // and one without a text an empty label.
    if (actions) {
        for (const NotificationActionButtonModel &button : *actions)
            details.actions << NotificationAction{button.action.value_or(QStringLiteral("1")),
                                                  button.text.value_or(QString())};
    }
    getIOSDetails(details);
    return details;
}

NotificationDetails LocalNotificationDetails::getNotificationDetails(
    const std::optional<QList<NotificationActionButtonModel>> &actions, const NotificationChannel &channel,
    const std::optional<QString> &body, const std::optional<QString> &title)
{
    NotificationDetails details = getNotificationDetails(actions, QString::fromUtf8(channel.id),
                                                         QString::fromUtf8(channel.name), body, title);
    // The other overload knows only id and name, so the description is added afterwards. It is set
    // for the scheduled channel, while the immediate one has null and keeps the field's default.
    if (channel.description)
        details.channelDescription = QString::fromUtf8(channel.description);
    return details;
}

void LocalNotificationDetails::getIOSDetails(NotificationDetails &details)
{
    details.presentAlert = true;
    details.presentBadge = true;
    details.categoryIdentifier = QString::fromLatin1(kNotificationCategory);
}

} // namespace tamsel
