/*
 * Converts sessions and their categories between JSON, C++ values and the maps QML uses. An answer
 * is read from the top down: the response reads its categories, and each category reads its
 * sessions. A JsonTypeError at any level passes through the levels above, so one bad entry fails
 * the whole answer. The JSON keys and the QML keys differ, so toJson pairs with fromJson and
 * toVariant with fromVariant.
 */
#include "features/media/data/models/session_model.h"

#include "core/network/http_exception.h"
#include "core/utilities/json_fields.h"

#include <QJsonArray>

namespace tamsel {

namespace {

// A required id written as a whole number or as a text holding one.
int requiredId(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    // Both 7 and "7" give 7; a value that yields no whole number throws, so a session from JSON
    // has real ids, not a default 0.
    if (const auto id = json::lenientInt(value))
        return *id;
    throw JsonTypeError::mismatch(value, "int");
}

} // namespace

SessionModel SessionModel::fromJson(const QJsonObject &json)
{
    SessionModel session;
    session.id = requiredId(json, "id");
    session.categoryId = requiredId(json, "category_id");
    session.title = json::optString(json, "title");
    session.description = json::optString(json, "description");
    session.image = json::optString(json, "image");
    session.url = json::optString(json, "url");
    // A missing flag becomes false, so views needn't handle a third value.
    session.isWatched = json::boolOr(json, "is_watched", false);
    session.isLiked = json::boolOr(json, "is_liked", false);
    return session;
}

QJsonObject SessionModel::toJson() const
{
    // Uses the keys fromJson reads. Missing texts are written through orNull, so the keys stay in
    // the object.
    return {{QStringLiteral("id"), id},
            {QStringLiteral("category_id"), categoryId},
            {QStringLiteral("title"), json::orNull(title)},
            {QStringLiteral("description"), json::orNull(description)},
            {QStringLiteral("image"), json::orNull(image)},
            {QStringLiteral("url"), json::orNull(url)},
            {QStringLiteral("is_watched"), isWatched},
            {QStringLiteral("is_liked"), isLiked}};
}

QVariantMap SessionModel::toVariant() const
{
    // QML gets plain values: a missing text becomes "", and the flags are named "watched" and
    // "liked" without the "is" prefix. A key changed here must change in fromVariant too.
    return {{QStringLiteral("id"), id},
            {QStringLiteral("categoryId"), categoryId},
            {QStringLiteral("title"), title.value_or(QString())},
            {QStringLiteral("description"), description.value_or(QString())},
            {QStringLiteral("image"), image.value_or(QString())},
            {QStringLiteral("url"), url.value_or(QString())},
            {QStringLiteral("watched"), isWatched},
            {QStringLiteral("liked"), isLiked}};
}

SessionModel SessionModel::fromVariant(const QVariantMap &map)
{
    // Undoes the "" that toVariant writes for a missing text. A title that really was "" therefore
    // comes back as nullopt, and the two sessions compare as unequal.
    const auto text = [&map](const char *key) -> std::optional<QString> {
        const QString value = map.value(QLatin1String(key)).toString();
        return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
    };
    SessionModel session;
    // No check as in fromJson: a missing or unreadable id becomes 0 without an error.
    session.id = map.value(QStringLiteral("id")).toInt();
    session.categoryId = map.value(QStringLiteral("categoryId")).toInt();
    session.title = text("title");
    session.description = text("description");
    session.image = text("image");
    session.url = text("url");
    session.isWatched = map.value(QStringLiteral("watched")).toBool();
    session.isLiked = map.value(QStringLiteral("liked")).toBool();
    return session;
}

SessionsCategoryModel SessionsCategoryModel::fromJson(const QJsonObject &json)
{
    SessionsCategoryModel category;
    const QJsonValue id = json.value(QLatin1String("id"));
    // Stricter than requiredId: the category id goes through optInt, not the lenient reader used
    // for session ids.
    const auto number = json::optInt(id);
    if (!number)
        throw JsonTypeError::mismatch(id, "int");
    category.id = *number;
    category.title = json::optString(json, "title");
    category.image = json::optString(json, "image");
    category.description = json::optString(json, "description");
    const QJsonValue sessions = json.value(QLatin1String("sessions"));
    // Absent sessions leave the list empty, so callers can't tell that case from [].
    if (!json::absent(sessions)) {
        if (!sessions.isArray())
            throw JsonTypeError::mismatch(sessions, "List<dynamic>");
        for (const QJsonValue &item : sessions.toArray()) {
            if (!item.isObject())
                throw JsonTypeError::mismatch(item, "Map<String, dynamic>");
            // Sessions keep the order received; one without a usable id throws and the category is
            // lost with it.
            category.sessions << SessionModel::fromJson(item.toObject());
        }
    }
    return category;
}

QVariantList SessionsCategoryModel::sessionsVariant() const
{
    // Builds a new list of map copies on each call, so changes made to them in QML don't reach the
    // stored sessions.
    QVariantList list;
    list.reserve(sessions.size());
    for (const SessionModel &session : sessions)
        list << session.toVariant();
    return list;
}

SessionsCategoriesResponse SessionsCategoriesResponse::fromJson(const QJsonObject &json)
{
    SessionsCategoriesResponse response;
    // A missing success flag counts as a refusal.
    response.success = json::boolOr(json, "success", false);
    response.message = json::stringOr(json, "message", QString());
    const QJsonValue data = json.value(QLatin1String("data"));
    // Absent data gives an empty list and no error, so check success to tell a refusal from an
    // answer without categories.
    if (!json::absent(data)) {
        if (!data.isArray())
            throw JsonTypeError::mismatch(data, "List<dynamic>");
        for (const QJsonValue &item : data.toArray()) {
            if (!item.isObject())
                throw JsonTypeError::mismatch(item, "Map<String, dynamic>");
            response.data << SessionsCategoryModel::fromJson(item.toObject());
        }
    }
    return response;
}

} // namespace tamsel
