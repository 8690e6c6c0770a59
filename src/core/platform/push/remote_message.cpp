/*
 * Converts push messages between their structs and a QVariantMap, and from that map to JSON. An
 * absent optional is written as a null under its key, not left out, and reading turns a text field
 * of any other type back into an absent one.
 */
#include "core/platform/push/remote_message.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tamsel {

namespace {

// The type is checked before converting because toString would also turn a number such as 5 into
// "5". An empty text still counts as present.
std::optional<QString> stringValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    return std::nullopt;
}

QVariant variantOrNull(const std::optional<QString> &value)
{
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

} // namespace

QVariantMap RemoteNotification::toMap() const
{
    return QVariantMap{{QStringLiteral("title"), variantOrNull(title)}, {QStringLiteral("body"), variantOrNull(body)}};
}

RemoteNotification RemoteNotification::fromMap(const QVariantMap &map)
{
    return RemoteNotification{stringValue(map.value(QStringLiteral("title"))), stringValue(map.value(QStringLiteral("body")))};
}

QVariantMap RemoteMessage::toMap() const
{
    QVariantMap map{
        {QStringLiteral("data"), data},
        {QStringLiteral("notification"), notification ? QVariant(notification->toMap()) : QVariant::fromValue(nullptr)},
        {QStringLiteral("messageId"), variantOrNull(messageId)},
        {QStringLiteral("from"), variantOrNull(from)},
        {QStringLiteral("collapseKey"), variantOrNull(collapseKey)},
        {QStringLiteral("sentTime"), sentTime ? QVariant(*sentTime) : QVariant::fromValue(nullptr)},
    };
    return map;
}

RemoteMessage RemoteMessage::fromMap(const QVariantMap &map)
{
    RemoteMessage message;
    const QVariant data = map.value(QStringLiteral("data"));
    if (data.typeId() == QMetaType::QVariantMap)
        message.data = data.toMap();
    const QVariant notification = map.value(QStringLiteral("notification"));
    // Even an empty map gives a notification, one with neither title nor body; a null leaves it
    // absent.
    if (notification.typeId() == QMetaType::QVariantMap)
        message.notification = RemoteNotification::fromMap(notification.toMap());
    message.messageId = stringValue(map.value(QStringLiteral("messageId")));
    message.from = stringValue(map.value(QStringLiteral("from")));
    message.collapseKey = stringValue(map.value(QStringLiteral("collapseKey")));
    bool ok = false;
    // The ok flag tells a real time of 0 from a missing or unreadable one. Numeric text converts
    // too, so "1700" gives 1700.
    const qint64 sent = map.value(QStringLiteral("sentTime")).toLongLong(&ok);
    if (ok)
        message.sentTime = sent;
    return message;
}

QString RemoteMessage::toJsonString() const
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(toMap())).toJson(QJsonDocument::Compact));
}

std::optional<QString> RemoteMessage::dataText(const QString &key) const
{
    // A missing key yields an invalid QVariant, which is no text and so gives nothing.
    return stringValue(data.value(key));
}

} // namespace tamsel
