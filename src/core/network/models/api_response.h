#pragma once

#include "core/network/models/paginate_model.h"
#include "core/utilities/json_byte_document.h"
#include "core/utilities/json_fields.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <concepts>
#include <optional>

namespace tamsel {

// How an answer's envelope and page are read. Lenient: a value of another JSON type reads as
// absent (or false / empty text). Strict: it fails the request with JsonTypeError, as the
// json_fields readers do; only `data` stays lenient, since a refusal may carry a list or null
// there.
enum class JsonReading { Lenient, Strict };

namespace api_response_detail {
template <class T, class O>
concept ReadsFrom = requires(const O &object) {
    { T::fromJson(object) } -> std::same_as<T>;
};
} // namespace api_response_detail

// One page of a paged list, the `data` of its answer: `paginate` and `items`, both optional.
//
//     using NotificationsData = Page<NotificationModel>;
template <class Item, JsonReading Reading = JsonReading::Lenient>
struct Page {
    std::optional<PaginateModel> paginate;
    std::optional<QList<Item>> items;

    // Whether the server has a page after this one (no `paginate`: it has not).
    bool hasMore() const { return paginate && paginate->hasMore; }
    QList<Item> itemsOrEmpty() const & { return items.value_or(QList<Item>{}); }
    // The items moved out of a page read once, so that the list that takes them moves them in
    // rather than copying each (std::move(page).itemsOrEmpty()).
    QList<Item> itemsOrEmpty() && { return items ? std::move(*items) : QList<Item>{}; }

    static Page fromJson(const QJsonObject &json) { return read(json); }
    static Page fromJson(const json::ByteObject &json)
        requires api_response_detail::ReadsFrom<Item, json::ByteObject>
    {
        return read(json);
    }
    // {paginate, items}, null where absent.
    QJsonObject toJson() const
        requires requires(const Item &item) { { item.toJson() } -> std::convertible_to<QJsonValue>; }
    {
        QJsonValue list(QJsonValue::Null);
        if (items) {
            QJsonArray array;
            for (const Item &item : *items)
                array.append(item.toJson());
            list = array;
        }
        return {{QStringLiteral("paginate"), paginate ? QJsonValue(paginate->toJson()) : QJsonValue(QJsonValue::Null)},
                {QStringLiteral("items"), list}};
    }
    bool operator==(const Page &) const = default;

private:
    template <class O> static Page read(const O &json)
    {
        Page page;
        const auto paginate = json::field(json, "paginate");
        const auto items = json::field(json, "items");
        if constexpr (Reading == JsonReading::Lenient) {
            if (paginate.isObject())
                page.paginate = PaginateModel::fromJson(paginate.toObject());
            if (items.isArray()) {
                const auto array = items.toArray();
                QList<Item> list;
                list.reserve(array.size());
                for (const auto &item : array)
                    list << Item::fromJson(item.toObject());
                page.items = std::move(list);
            }
        } else {
            if (const auto object = json::optObject(paginate))
                page.paginate = PaginateModel::fromJson(*object);
            if (!json::absent(items)) {
                if (!items.isArray())
                    throw JsonTypeError::mismatch(items, "List<dynamic>?");
                const auto array = items.toArray();
                QList<Item> list;
                list.reserve(array.size());
                for (const auto &item : array) {
                    if (!item.isObject())
                        throw JsonTypeError::mismatch(item, "Map<String, dynamic>");
                    list << Item::fromJson(item.toObject());
                }
                page.items = std::move(list);
            }
        }
        return page;
    }
};

// The envelope of an answer: `success` (false when absent), `message` (empty when absent) and
// `data`, present only when the answer carries an object there.
//
//     using NotificationsResponse = ApiResponse<Page<NotificationModel>>;
template <class Data, JsonReading Reading = JsonReading::Lenient>
struct ApiResponse {
    bool success = false;
    QString message;
    std::optional<Data> data;

    static ApiResponse fromJson(const QJsonObject &json) { return read(json); }
    static ApiResponse fromJson(const json::ByteObject &json)
        requires api_response_detail::ReadsFrom<Data, json::ByteObject>
    {
        return read(json);
    }
    bool operator==(const ApiResponse &) const = default;

private:
    template <class O> static ApiResponse read(const O &json)
    {
        ApiResponse response;
        if constexpr (Reading == JsonReading::Lenient) {
            response.success = json::looseBool(json, "success");
            response.message = json::looseText(json, "message");
        } else {
            response.message = json::stringOr(json, "message", QString());
            response.success = json::boolOr(json, "success", false);
        }
        if (const auto data = json::field(json, "data"); data.isObject())
            response.data = Data::fromJson(data.toObject());
        return response;
    }
};

} // namespace tamsel
