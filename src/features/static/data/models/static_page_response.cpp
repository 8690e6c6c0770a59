#include "features/static/data/models/static_page_response.h"

namespace tamsel {

StaticPageModel StaticPageModel::fromJson(const QJsonObject &json)
{
    return StaticPageModel{json.value(QLatin1String("title")).toString(),
                           json.value(QLatin1String("content")).toString()};
}

} // namespace tamsel
