/*
 * Reads the JSON answers about promises into models and writes models and request bodies back as
 * JSON. The model readers are templates over the object type, so a QJsonObject and a ByteObject go
 * through the same rules; the fromJson overloads just pick the type, and nested models are read
 * through those overloads again. Absent fields become defaults or empty optionals, while a value
 * of the wrong kind in the checked places throws JsonTypeError and ends the whole read.
 */
#include "features/promises/data/models/promise_models.h"

#include "core/utilities/app_date_formatter.h"
#include "core/utilities/json_byte_document.h"
#include "core/utilities/json_field_table.h"
#include "core/utilities/json_fields.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tamsel {

namespace {

// readPromise looks its fields up through a table built on these keys, so a key it asks for has to
// be listed here as well. The list is in alphabetical order.
constexpr const char *kPromiseKeys[] = {"anonymous", "bookmarked", "content", "created_at", "hashtags", "id",
                                        "is_owner", "liked", "likes_count", "pinned", "synced", "user"};
constexpr const char *kPromiseUserKeys[] = {"avatar", "badge_name", "first_name", "gender", "id", "is_admin", "is_badged",
                                     "last_name", "last_shield_shown", "name", "picture"};

template <class Object>
HashtagModel readHashtag(const Object &json)
{
    HashtagModel h;
    h.id = json::lenientInt(json::field(json, "id")).value_or(0);
    h.hashtag = json::stringOr(json::field(json, "hashtag"), QString());
    h.promisesNum = json::lenientInt(json::field(json, "promises_num")).value_or(0);
    return h;
}

template <class Object>
PromisingUserModel readPromiseUser(const Object &json)
{
    const json::FieldTable<kPromiseUserKeys, Object> f(json);
    PromisingUserModel u;
    u.isAdmin = json::boolOr(f["is_admin"], false);
    u.lastShieldShown = json::intOr(f["last_shield_shown"], 0);
    u.isBadged = json::boolOr(f["is_badged"], false);
    u.badgeName = json::stringOr(f["badge_name"], QString());
    u.id = json::intOr(f["id"], 0);
    u.name = json::stringOr(f["name"], QString());
    u.firstName = json::stringOr(f["first_name"], QString());
    u.lastName = json::stringOr(f["last_name"], QString());
    u.avatar = json::intOr(f["avatar"], 0);
    u.gender = json::stringOr(f["gender"], QString());
    u.picture = json::stringOr(f["picture"], QString());
    return u;
}

template <class Object>
PromiseModel readPromise(const Object &json)
{
    const json::FieldTable<kPromiseKeys, Object> f(json);
    PromiseModel p;
    p.id = json::intOr(f["id"], 0);
    p.content = json::stringOr(f["content"], QString());
    p.likesCount = json::intOr(f["likes_count"], 0);
    p.liked = json::boolOr(f["liked"], false);
    p.isOwner = json::boolOr(f["is_owner"], false);
    p.bookmarked = json::boolOr(f["bookmarked"], false);
    p.anonymous = json::boolOr(f["anonymous"], false);
    p.createdAt = json::stringOr(f["created_at"], QString());
    p.pinned = json::boolOr(f["pinned"], false);
    // An absent `synced` counts as 1, unlike the other numbers here, which fall back to 0; the
    // struct has the same default.
    p.synced = json::intOr(f["synced"], 1);
    if (const auto user = json::optObject(f["user"]))
        p.user = PromisingUserModel::fromJson(*user);
    const auto hashtags = f["hashtags"];
    // An absent list leaves `hashtags` empty; a present one must be an array of objects, and a
    // single bad element throws and loses the whole promise, not just that tag.
    if (!json::absent(hashtags)) {
        if (!hashtags.isArray())
            throw JsonTypeError::mismatch(QJsonValue(hashtags), "List<dynamic>?");
        for (const auto &item : hashtags.toArray()) {
            if (!item.isObject())
                throw JsonTypeError::mismatch(QJsonValue(item), "Map<String, dynamic>");
            p.hashtags << HashtagModel::fromJson(item.toObject());
        }
    }
    return p;
}

// Absent text gives no instant, but text that is there and can't be parsed throws, so a bad date
// isn't mistaken for a missing one.
template <class V>
std::optional<QDateTime> instant(const V &value)
{
    const std::optional<QString> text = json::optString(value);
    if (!text)
        return std::nullopt;
    const std::optional<QDateTime> parsed = AppDateFormatter::parseIso(*text);
    if (!parsed)
        throw JsonTypeError::mismatch(QJsonValue(value), "DateTime"); // fails the answer, as any misread field
    // Changes the zone, not the moment: 12:00 UTC becomes 15:00 on a device at UTC+3, and
    // comparisons come out the same.
    return parsed->toLocalTime();
}

// remaining_*: a whole number written as text; anything else fails the answer.
template <class V>
std::optional<int> remaining(const V &value)
{
    if (json::absent(value))
        return std::nullopt;
    // Absence was handled above, so no number here means a bad value: "5" gives 5, "five" throws.
    const std::optional<int> number = json::lenientInt(value);
    if (!number)
        throw JsonTypeError::mismatch(QJsonValue(value), "int");
    return number;
}

template <class Object>
PromisesTimerModel readTimer(const Object &json)
{
    PromisesTimerModel t;
    t.lastPublish = instant(json::field(json, "last_publish"));
    t.nextPublish = instant(json::field(json, "next_publish"));
    t.remainingDays = remaining(json::field(json, "remaining_days"));
    t.remainingHours = remaining(json::field(json, "remaining_hours"));
    t.remainingMinutes = remaining(json::field(json, "remaining_minutes"));
    t.remainingSeconds = remaining(json::field(json, "remaining_seconds"));
    return t;
}

template <class Object>
PromisesData readPromisesData(const Object &json)
{
    Page<PromiseModel> page = Page<PromiseModel>::fromJson(json);
    PromisesData data;
    data.paginate = std::move(page.paginate);
    data.items = std::move(page.items);
    // Passed on as an optional, so a count that isn't a number is dropped and doesn't fail the
    // page, unlike the timer's remaining fields.
    data.hashtagCounts = json::lenientInt(json::field(json, "hashtag_counts"));
    return data;
}

template <class Item>
Item readItem(const QJsonValue &value)
{
    // A list of texts takes elements of other kinds too, turning them into text, while a list of
    // models insists on objects and throws otherwise.
    if constexpr (std::is_same_v<Item, QString>) {
        return value.isString() ? value.toString() : json::anyText(value);
    } else {
        if (!value.isObject())
            throw JsonTypeError::mismatch(value, "Map<String, dynamic>");
        return Item::fromJson(value.toObject());
    }
}

} // namespace

HashtagModel HashtagModel::fromJson(const QJsonObject &json) { return readHashtag(json); }
HashtagModel HashtagModel::fromJson(const json::ByteObject &json) { return readHashtag(json); }

QJsonObject HashtagModel::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("hashtag"), hashtag}, {QStringLiteral("promises_num"), promisesNum}};
}

PromisingUserModel PromisingUserModel::fromJson(const QJsonObject &json) { return readPromiseUser(json); }
PromisingUserModel PromisingUserModel::fromJson(const json::ByteObject &json) { return readPromiseUser(json); }

QJsonObject PromisingUserModel::toJson() const
{
    return {{QStringLiteral("is_admin"), isAdmin},   {QStringLiteral("last_shield_shown"), lastShieldShown},
            {QStringLiteral("is_badged"), isBadged}, {QStringLiteral("badge_name"), badgeName},
            {QStringLiteral("id"), id},              {QStringLiteral("name"), name},
            {QStringLiteral("first_name"), firstName}, {QStringLiteral("last_name"), lastName},
            {QStringLiteral("avatar"), avatar},      {QStringLiteral("gender"), gender},
            {QStringLiteral("picture"), picture}};
}

PromiseModel PromiseModel::fromJson(const QJsonObject &json) { return readPromise(json); }
PromiseModel PromiseModel::fromJson(const json::ByteObject &json) { return readPromise(json); }

QJsonObject PromiseModel::toJson() const
{
    // The tags are gathered first and then written as one compact text: none give "[]", and id 3,
    // hashtag "x", count 7 give [{"hashtag":"x","id":3,"promises_num":7}]. A missing user is
    // written as null. fromJson expects a real array in `hashtags`, so it doesn't read this form
    // back.
    QJsonArray tags;
    for (const HashtagModel &h : hashtags)
        tags.append(h.toJson());
    return {{QStringLiteral("id"), id},
            {QStringLiteral("content"), content},
            {QStringLiteral("likes_count"), likesCount},
            {QStringLiteral("liked"), liked},
            {QStringLiteral("is_owner"), isOwner},
            {QStringLiteral("bookmarked"), bookmarked},
            {QStringLiteral("anonymous"), anonymous},
            {QStringLiteral("created_at"), createdAt},
            {QStringLiteral("pinned"), pinned},
            {QStringLiteral("synced"), synced},
            {QStringLiteral("user"), user ? QString::fromUtf8(QJsonDocument(user->toJson()).toJson(QJsonDocument::Compact)) : QJsonValue()},
            {QStringLiteral("hashtags"), QString::fromUtf8(QJsonDocument(tags).toJson(QJsonDocument::Compact))}};
}

QString PromiseModel::authorName() const
{
    // The anonymous flag wins even when the answer carries the user, so the name stays hidden;
    // authorPicture follows the same rule.
    if (anonymous || !user)
        return {};
    return user->name;
}

QString PromiseModel::authorPicture() const
{
    if (anonymous || !user)
        return {};
    return user->picture;
}

PromisesTimerModel PromisesTimerModel::fromJson(const QJsonObject &json) { return readTimer(json); }
PromisesTimerModel PromisesTimerModel::fromJson(const json::ByteObject &json) { return readTimer(json); }

// Goes by nextPublish alone; the remaining fields play no part. With 59 seconds left the answer is
// yes, with 60 it is no, and a moment already past gives a negative count and so yes. `now` may be
// in another time zone, since secsTo compares instants.
bool PromisesTimerModel::canCreatePromise(const QDateTime &now) const
{
    if (!nextPublish)
        return true;
    // Whole minutes left, as instants; less than a minute counts as open.
    return now.secsTo(*nextPublish) < 60;
}

PromisesData PromisesData::fromJson(const QJsonObject &json) { return readPromisesData(json); }
PromisesData PromisesData::fromJson(const json::ByteObject &json) { return readPromisesData(json); }

template <class Item>
ListResponse<Item> ListResponse<Item>::fromJson(const QJsonObject &json)
{
    ListResponse response;
    response.success = json::looseBool(json, "success");
    response.message = json::looseText(json, "message");
    const QJsonValue data = json::field(json, "data");
    // Anything but an array leaves `data` without a value, which differs from an empty array: that
    // gives a list of length 0. One item that can't be read throws and ends the whole read.
    if (data.isArray()) {
        QList<Item> items;
        for (const QJsonValue &item : data.toArray())
            items << readItem<Item>(item);
        response.data = std::move(items);
    }
    return response;
}

// The template's body is in this file, so the item types in use have to be instantiated here;
// another one would compile against the header and fail to link.
template struct ListResponse<HashtagModel>;
template struct ListResponse<QString>;

QJsonObject CreatePromiseRequestModel::toJson() const
{
    QJsonArray tags;
    // The field is a list even for a single tag: id 4 gives [4], no tag gives [].
    if (hashtagId)
        tags.append(*hashtagId);
    return {{QStringLiteral("content"), content}, {QStringLiteral("anonymous"), anonymous}, {QStringLiteral("hashtags"), tags}};
}

QJsonObject PinPromiseRequest::toJson() const
{
    QJsonArray ids;
    // Ids go out in the given order, duplicates included; an empty list gives an empty array.
    for (const int id : postsIds)
        ids.append(id);
    return {{QStringLiteral("posts_ids"), ids}};
}

} // namespace tamsel
