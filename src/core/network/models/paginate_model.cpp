#include "core/network/models/paginate_model.h"

namespace tamsel {

PaginateModel PaginateModel::fromJson(const QJsonObject &json)
{
    PaginateModel model;
    model.hasMore = json.value(QStringLiteral("hasMore")).toBool(false);
    model.current = json.value(QStringLiteral("current")).toInt();
    model.total = json.value(QStringLiteral("total")).toInt();
    model.totalItems = json.value(QStringLiteral("total_items")).toInt();
    return model;
}

QJsonObject PaginateModel::toJson() const
{
    return QJsonObject{{QStringLiteral("hasMore"), hasMore},
                       {QStringLiteral("current"), current},
                       {QStringLiteral("total"), total},
                       {QStringLiteral("total_items"), totalItems}};
}

} // namespace tamsel
