/*
 * Converts the paging block of a list to and from JSON. Both fromJson overloads run one template,
 * so the two object types are read by the same rules.
 */
#include "core/network/models/paginate_model.h"

#include "core/utilities/json_byte_document.h"
#include "core/utilities/json_fields.h"

namespace tamsel {

namespace {

template <class Object>
PaginateModel readPaginate(const Object &json)
{
    PaginateModel model;
    // The key spellings are mixed, "hasMore" beside "total_items", and toJson must keep the same
    // ones for its output to be readable here.
    model.hasMore = json::looseBool(json, "hasMore");
    model.current = json::looseInt(json, "current");
    model.total = json::looseInt(json, "total");
    model.totalItems = json::looseInt(json, "total_items");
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
