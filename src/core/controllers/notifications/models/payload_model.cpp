/*
 * Serialises a notification payload to one line of JSON, with a key for a field even when that
 * field was never set.
 */
#include "core/controllers/notifications/models/payload_model.h"

#include <QJsonDocument>

namespace tamsel {

QJsonObject PayloadModel::toJson() const
{
    auto value = [](const std::optional<QString> &v) { return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null); };
    return QJsonObject{{QStringLiteral("data"), QJsonObject{{QStringLiteral("type"), value(type)},
                                                             {QStringLiteral("subtype"), value(subtype)},
                                                             {QStringLiteral("filePath"), value(filePath)}}}};
}

QString PayloadModel::toJsonString() const
{
    // A payload of type download with the path /a.pdf gives
    // {"data":{"filePath":"/a.pdf","subtype":null,"type":"download"}}, as QJsonObject keeps its
    // keys sorted.
    return QString::fromUtf8(QJsonDocument(toJson()).toJson(QJsonDocument::Compact));
}

} // namespace tamsel
