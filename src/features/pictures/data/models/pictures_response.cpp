/*
 * Turns the server's JSON into typed values from the outside in: the envelope, then its data
 * object, then the entries of files through PictureModel::fromJson. A wrong type in data, files or
 * an entry throws, so the caller gets a whole answer or none.
 */
#include "features/pictures/data/models/pictures_response.h"

#include "core/network/http_exception.h"
#include "core/utilities/json_fields.h"

#include <QJsonArray>

namespace tamsel {

PicturesData PicturesData::fromJson(const QJsonObject &json)
{
    PicturesData d;
    const QJsonValue files = json.value(QLatin1String("files"));
    if (files.isArray()) {
        for (const QJsonValue &item : files.toArray()) {
            if (!item.isObject())
                throw JsonTypeError::mismatch(item, "Map<String, dynamic>");
            d.files << PictureModel::fromJson(item.toObject());
        }
    } else if (!json::absent(files)) {
        // An absent list leaves files empty; a value of another type, such as a string, is an
        // error.
        throw JsonTypeError::mismatch(files, "List<dynamic>?");
    }
    d.lastModifiedAt = json::optString(json, "last_modified_at");
    return d;
}

PicturesResponse PicturesResponse::fromJson(const QJsonObject &json)
{
    PicturesResponse r;
    (void)json::stringOr(json, "message", QString()); // checked for its type, not kept
    r.success = json::boolOr(json, "success", false);
    const QJsonValue data = json.value(QLatin1String("data"));
    // Checked whatever success says, so an unsuccessful answer without data throws too.
    if (!data.isObject())
        throw JsonTypeError::mismatch(data, "Map<String, dynamic>");
    r.data = PicturesData::fromJson(data.toObject());
    return r;
}

} // namespace tamsel
