/*
 * Reads action buttons from a push message's map or from a JSON object, and writes a single button
 * back. Both readers bring the list to QVariant form and pass it to buttonsOf, so the same checks
 * hold for either source. No buttons is a normal result; a malformed list throws
 * std::runtime_error.
 */
#include "core/models/notification_action_button_model.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <stdexcept>

namespace tamsel {

namespace {

// Checks the type instead of converting: the number 1 gives nullopt, not "1", so such an `action`
// does not make opensUrl() true.
std::optional<QString> stringOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    return std::nullopt;
}

// An explicit null keeps the key in the written object.
QJsonValue orNull(const std::optional<QString> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QList<NotificationActionButtonModel> buttonsOf(const QVariantList &list)
{
    QList<NotificationActionButtonModel> buttons;
    for (const QVariant &item : list) {
        // One bad entry fails the whole list, not just its button.
        if (item.typeId() != QMetaType::QVariantMap)
            throw std::runtime_error("a button is not an object");
        buttons << NotificationActionButtonModel::fromMap(item.toMap());
    }
    return buttons;
}

} // namespace

NotificationActionButtonModel NotificationActionButtonModel::fromMap(const QVariantMap &map)
{
    return NotificationActionButtonModel{stringOf(map.value(QStringLiteral("text"))),
                                         stringOf(map.value(QStringLiteral("url"))),
                                         stringOf(map.value(QStringLiteral("action")))};
}

QJsonObject NotificationActionButtonModel::toJson() const
{
    return QJsonObject{{QStringLiteral("text"), orNull(text)},
                       {QStringLiteral("url"), orNull(url)},
                       {QStringLiteral("action"), action.value_or(QStringLiteral("1"))}};
}

NotificationActionsResponse NotificationActionsResponse::fromMap(const QVariantMap &data)
{
    const QVariant value = data.value(QStringLiteral("buttons"));
    // A missing key gives an invalid QVariant, a JSON null a null one.
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::QVariantList)
        return NotificationActionsResponse{buttonsOf(value.toList())};
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(value.toString().toUtf8(), &error);
    // Both tests are needed: the text {} parses without error but is no array.
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        throw std::runtime_error("buttons: not a JSON list");
    return NotificationActionsResponse{buttonsOf(doc.array().toVariantList())};
}

NotificationActionsResponse NotificationActionsResponse::fromJson(const QJsonObject &json)
{
    const QJsonValue value = json.value(QStringLiteral("buttons"));
    if (value.isUndefined() || value.isNull())
        return {};
    // Unlike fromMap, this does not accept the list as JSON text.
    if (!value.isArray())
        throw std::runtime_error("buttons: not a list");
    return NotificationActionsResponse{buttonsOf(value.toArray().toVariantList())};
}

} // namespace tamsel
