#include "core/network/models/paginate_model.h"

#include "core/utilities/json_byte_document.h"

namespace tamsel {

namespace {

template <class Object>
PaginateModel readPaginate(const Object &json)
{
    PaginateModel model;
    model.hasMore = json.value(QLatin1String("hasMore")).toBool(false);
    model.current = json.value(QLatin1String("current")).toInt();
    model.total = json.value(QLatin1String("total")).toInt();
    model.totalItems = json.value(QLatin1String("total_items")).toInt();
    return model;
}

} // namespace

PaginateModel PaginateModel::fromJson(const QJsonObject &json)
{
    return readPaginate(json);
}

PaginateModel PaginateModel::fromJson(const json::ByteObject &json)
{
    return readPaginate(json);
}

QJsonObject PaginateModel::toJson() const
{
    return QJsonObject{{QStringLiteral("hasMore"), hasMore},
                       {QStringLiteral("current"), current},
                       {QStringLiteral("total"), total},
                       {QStringLiteral("total_items"), totalItems}};
}

} // namespace tamsel
