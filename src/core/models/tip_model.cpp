/*
 * Reads a tip from the server's object or from a table row and writes the row form. The id is `id`
 * in the first and `tip_id` in the other two, so toJson pairs with fromDatabase, not with
 * fromJson.
 */
#include "core/models/tip_model.h"

#include "core/utilities/json_fields.h"

namespace tamsel {

TipModel TipModel::fromJson(const QJsonObject &json)
{
    TipModel tip;
    tip.id = json::intOr(json, "id", 0);
    tip.description = json::optString(json, "description");
    return tip;
}

TipModel TipModel::fromDatabase(const QVariantMap &row)
{
    TipModel tip;
    tip.id = row.value(QStringLiteral("tip_id")).toInt();
    const QVariant description = row.value(QStringLiteral("description"));
    // Without this test a NULL column would become a set but empty text.
    if (description.isValid() && !description.isNull())
        tip.description = description.toString();
    return tip;
}

QVariantMap TipModel::toJson() const
{
    return {{QStringLiteral("tip_id"), id},
            {QStringLiteral("description"), description ? QVariant(*description) : QVariant()}};
}

} // namespace tamsel
