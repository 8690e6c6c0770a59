/*
 * Unpacks the server's answer in two steps: readResponse takes success, message and data, and a
 * data object goes on to readData for the pagination and the entries. Each step is one template
 * behind a QJsonObject and a ByteObject overload. A data, paginate or items value of the wrong
 * type is left unset without an error, so the caller has to test success and data before using the
 * page.
 */
#include "features/notifications/data/models/notifications_response.h"

#include "core/utilities/json_byte_document.h"

#include <QJsonArray>

namespace tamsel {

namespace {

template <class Object>
NotificationsData readData(const Object &json)
{
    NotificationsData d;
    const auto paginate = json.value(QLatin1String("paginate"));
    if (paginate.isObject())
        d.paginate = PaginateModel::fromJson(paginate.toObject());
    const auto items = json.value(QLatin1String("items"));
    // An empty array gives an empty list, while a missing or mistyped one leaves items unset.
    if (items.isArray()) {
        QList<NotificationModel> list;
        // Each element adds an entry, even one that is not an object, so the list is as long as
        // the array.
        for (const auto &item : items.toArray())
            list << NotificationModel::fromJson(item.toObject());
        d.items = std::move(list);
    }
    return d;
}

template <class Object>
NotificationsResponse readResponse(const Object &json)
{
    NotificationsResponse r;
    // Under Qt's rules only a JSON true counts: a missing value, the number 1 or the text "true"
    // reads as false, and the cubit then treats the answer as failed.
    r.success = json.value(QLatin1String("success")).toBool(false);
    r.message = json.value(QLatin1String("message")).toString();
    const auto data = json.value(QLatin1String("data"));
    if (data.isObject())
        r.data = NotificationsData::fromJson(data.toObject());
    return r;
}

} // namespace

NotificationsData NotificationsData::fromJson(const QJsonObject &json)
{
    return readData(json);
}

NotificationsData NotificationsData::fromJson(const json::ByteObject &json)
{
    return readData(json);
}

NotificationsResponse NotificationsResponse::fromJson(const QJsonObject &json)
{
    return readResponse(json);
}

NotificationsResponse NotificationsResponse::fromJson(const json::ByteObject &json)
{
    return readResponse(json);
}

} // namespace tamsel
