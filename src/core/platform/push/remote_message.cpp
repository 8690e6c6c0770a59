#include "core/platform/push/remote_message.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tamsel {

namespace {

std::optional<QString> textOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    return std::nullopt;
}

QVariant orNull(const std::optional<QString> &value)
{
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

} // namespace

QVariantMap RemoteNotification::toMap() const
{
    return QVariantMap{{QStringLiteral("title"), orNull(title)}, {QStringLiteral("body"), orNull(body)}};
}

RemoteNotification RemoteNotification::fromMap(const QVariantMap &map)
{
    return RemoteNotification{textOf(map.value(QStringLiteral("title"))), textOf(map.value(QStringLiteral("body")))};
}

QVariantMap RemoteMessage::toMap() const
{
    QVariantMap map{
        {QStringLiteral("data"), data},
        {QStringLiteral("notification"), notification ? QVariant(notification->toMap()) : QVariant::fromValue(nullptr)},
        {QStringLiteral("messageId"), orNull(messageId)},
        {QStringLiteral("from"), orNull(from)},
        {QStringLiteral("collapseKey"), orNull(collapseKey)},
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
    if (notification.typeId() == QMetaType::QVariantMap)
        message.notification = RemoteNotification::fromMap(notification.toMap());
    message.messageId = textOf(map.value(QStringLiteral("messageId")));
    message.from = textOf(map.value(QStringLiteral("from")));
    message.collapseKey = textOf(map.value(QStringLiteral("collapseKey")));
    bool ok = false;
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
    return textOf(data.value(key));
}

} // namespace tamsel
