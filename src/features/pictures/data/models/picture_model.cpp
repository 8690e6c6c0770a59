/*
 * Builds a PictureModel from a server object, whose url must be text, or from a database row,
 * which is converted without a check.
 */
#include "features/pictures/data/models/picture_model.h"

#include "core/network/http_exception.h"

namespace tamsel {

PictureModel PictureModel::fromJson(const QJsonObject &json)
{
    const QJsonValue url = json.value(QLatin1String("url"));
    if (!url.isString())
        throw JsonTypeError::mismatch(url, "String");
    return PictureModel{url.toString()};
}

PictureModel PictureModel::fromDatabase(const QVariantMap &row)
{
    // A row without this column gives an empty url, not an exception.
    return PictureModel{row.value(QStringLiteral("picture_url")).toString()};
}

} // namespace tamsel
