/*
 * Reads both page texts with the same loose text reader, filling the struct in field order.
 */
#include "features/static/data/models/static_page_response.h"

#include "core/utilities/json_fields.h"

namespace tamsel {

StaticPageModel StaticPageModel::fromJson(const QJsonObject &json)
{
    return StaticPageModel{json::looseText(json, "title"),
                           json::looseText(json, "content")};
}

} // namespace tamsel
