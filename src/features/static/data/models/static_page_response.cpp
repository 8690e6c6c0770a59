#include "features/static/data/models/static_page_response.h"

namespace tamsel {

StaticPageModel StaticPageModel::fromJson(const QJsonObject &json)
{
    return StaticPageModel{json.value(QLatin1String("title")).toString(),
                           json.value(QLatin1String("content")).toString()};
}

StaticPageResponse StaticPageResponse::fromJson(const QJsonObject &json)
{
    StaticPageResponse response;
    response.success = json.value(QLatin1String("success")).toBool(false);
    response.message = json.value(QLatin1String("message")).toString();
    const QJsonValue data = json.value(QLatin1String("data"));
    if (data.isObject())
        response.data = StaticPageModel::fromJson(data.toObject());
    return response;
}

} // namespace tamsel
