#pragma once

#include <QJsonObject>

namespace tamsel {

namespace json {
class ByteObject;
}

// The `paginate` block of a paged list.
struct PaginateModel {
    bool hasMore = false;
    int current = 0;
    int total = 0;
    int totalItems = 0;

    static PaginateModel fromJson(const QJsonObject &json);
    static PaginateModel fromJson(const json::ByteObject &json);
    QJsonObject toJson() const;
    bool operator==(const PaginateModel &) const = default;
};

} // namespace tamsel
