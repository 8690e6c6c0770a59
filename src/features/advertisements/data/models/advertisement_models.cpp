/*
 * Converts advertisements between the server's JSON and the program's types. Reading is strict
 * about a few required fields, which throw JsonTypeError, and lenient about the rest, which get
 * defaults or stay empty. The response types read their list through listOf, so one bad entry
 * fails the entire answer. For an edit, an AdminAdvertisementModel read from the list is turned
 * into a CreateAdvertisementModel, whose toJson gives the request body. That body names its fields
 * differently from the JSON that is read, so the two forms are not interchangeable.
 */
#include "features/advertisements/data/models/advertisement_models.h"

#include "core/utilities/app_date_formatter.h"
#include "core/utilities/json_fields.h"
#include "l10n/translated_into.h"

#include <QJsonArray>

namespace tamsel {

namespace {

// Hour and minute are written without padding and the seconds are fixed: 14:30 gives "14:30:00"
// and 9:05 gives "9:5:00".
QString wireTime(const QTime &time)
{
    return QString::number(time.hour()) + u':' + QString::number(time.minute()) + QStringLiteral(":00");
}

// A missing text is parsed as an empty one. The result is rebuilt from hour and minute alone, so
// it compares equal to a time picked in the form, which has no seconds either.
QTime timeOfDay(const std::optional<QString> &text)
{
    const QTime t = AppDateFormatter::stringToTimeOfDay(text.value_or(QString()));
    return QTime(t.hour(), t.minute());
}

// Callers test for an absent value first, since anything but an array throws here. An entry that
// is not an object, null included, throws too, as does whatever T::fromJson refuses; no partial
// list is returned.
template <class T> QList<T> listOf(const QJsonValue &value)
{
    if (!value.isArray())
        throw JsonTypeError::mismatch(value, "List<dynamic>");
    QList<T> list;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isObject())
            throw JsonTypeError::mismatch(item, "Map<String, dynamic>");
        list << T::fromJson(item.toObject());
    }
    return list;
}

} // namespace

AdvertisementModel AdvertisementModel::fromJson(const QJsonObject &json)
{
    using namespace json;
    AdvertisementModel m;
    // Read as an optional so that a missing id can be told from an empty text and refused; the
    // fields below fall back to defaults instead.
    const std::optional<QString> id = optString(json, "id");
    if (!id)
        throw JsonTypeError::mismatch(json.value(QLatin1String("id")), "String");
    m.id = *id;
    m.title = stringOr(json, "title", QString());
    m.content = stringOr(json, "content", QString());
    m.btn = stringOr(json, "btn", l10n::inArabic(QT_TRANSLATE_NOOP("ArabicInBothLanguages", "Go")));
    m.url = stringOr(json, "url", QString());
    m.seenByCurrentUser = boolOr(json, "seen_by_current_user", false);
    return m;
}

QJsonObject AdvertisementModel::toJson() const
{
    return {{QStringLiteral("id"), id},         {QStringLiteral("title"), title}, {QStringLiteral("content"), content},
            {QStringLiteral("btn"), btn},       {QStringLiteral("url"), url},
            {QStringLiteral("seen_by_current_user"), seenByCurrentUser}};
}

AdvertisementResponse AdvertisementResponse::fromJson(const QJsonObject &json)
{
    using namespace json;
    AdvertisementResponse r;
    r.success = boolOr(json, "success", false);
    r.message = stringOr(json, "message", QString());
    // Absent data leaves the list empty, so this type does not tell "no data" from "no
    // advertisements"; AdminAdvertisementsResponse does.
    const QJsonValue data = json.value(QLatin1String("data"));
    if (!absent(data))
        r.data = listOf<AdvertisementModel>(data);
    return r;
}

// An entry without a locale gets an empty lang and so never matches the search for "ar" in
// AdminAdvertisementModel::fromJson.
ContentModel ContentModel::fromJson(const QJsonObject &json)
{
    using namespace json;
    return ContentModel{stringOr(json, "locale", QString()), optString(json, "title"), optString(json, "content"),
                        optString(json, "btn")};
}

QJsonObject ContentModel::toJson() const
{
    return {{QStringLiteral("lang"), lang},
            {QStringLiteral("title"), json::orNull(title)},
            {QStringLiteral("content"), json::orNull(content)},
            {QStringLiteral("btn"), json::orNull(btn)}};
}

AdminAdvertisementModel AdminAdvertisementModel::fromJson(const QJsonObject &json)
{
    using namespace json;
    AdminAdvertisementModel m;
    // Accepts the id as a number or as a decimal text, which is also how toJson writes it.
    const std::optional<int> id = lenientInt(json, "id");
    if (!id)
        throw JsonTypeError::mismatch(json.value(QLatin1String("id")), "int");
    m.id = *id;
    m.title = optString(json, "title");
    m.content = optString(json, "content");
    m.btn = optString(json, "btn");
    m.fromDate = optString(json, "from_date");
    m.toDate = optString(json, "to_date");
    m.fromTime = optString(json, "from_time");
    m.toTime = optString(json, "to_time");
    const std::optional<QString> url = optString(json, "url");
    if (!url)
        throw JsonTypeError::mismatch(json.value(QLatin1String("url")), "String");
    m.url = *url;
    bool arabic = false;
    const QJsonValue contents = json.value(QLatin1String("ad_content"));
    if (!absent(contents)) {
        // The first "ar" entry wins and later ones are ignored. With entries en, ar, ar the loop
        // skips en, keeps the second and stops. listOf has converted all entries before the loop
        // starts, so a malformed entry of another language fails the advertisement too.
        for (const ContentModel &c : listOf<ContentModel>(contents)) {
            if (c.lang == QStringLiteral("ar")) {
                m.arabicContent = c;
                arabic = true;
                break;
            }
        }
    }
    if (!arabic)
        throw JsonTypeError("ad_content: an advertisement without Arabic content");
    return m;
}

QJsonObject AdminAdvertisementModel::toJson() const
{
    QJsonObject arabic = arabicContent.toJson();
    // ContentModel writes its language as "lang" but reads it from "locale". take() removes the
    // old key and returns its value for the new one, so that fromJson can read this object back.
    arabic.insert(QStringLiteral("locale"), arabic.take(QStringLiteral("lang")));
    return {{QStringLiteral("id"), QString::number(id)},
            {QStringLiteral("title"), json::orNull(title)},
            {QStringLiteral("content"), json::orNull(content)},
            {QStringLiteral("btn"), json::orNull(btn)},
            {QStringLiteral("from_date"), json::orNull(fromDate)},
            {QStringLiteral("to_date"), json::orNull(toDate)},
            {QStringLiteral("from_time"), json::orNull(fromTime)},
            {QStringLiteral("to_time"), json::orNull(toTime)},
            {QStringLiteral("url"), url},
            {QStringLiteral("ad_content"), QJsonArray{arabic}}};
}

AdminAdvertisementsResponse AdminAdvertisementsResponse::fromJson(const QJsonObject &json)
{
    using namespace json;
    AdminAdvertisementsResponse r;
    r.success = boolOr(json, "success", false);
    r.message = stringOr(json, "message", QString());
    // Absent data leaves the optional empty, which the list cubit reports as an error, whereas an
    // empty array is a valid list of no advertisements.
    const QJsonValue data = json.value(QLatin1String("data"));
    if (!absent(data))
        r.data = listOf<AdminAdvertisementModel>(data);
    return r;
}

CreateAdvertisementModel CreateAdvertisementModel::createNew(const QDateTime &now)
{
    CreateAdvertisementModel m;
    m.startDate = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    m.endDate = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    // Rebuilding the time from hour and minute drops the seconds: 14:37:52 becomes 14:37:00.
    m.startTime = m.endTime = QTime(now.time().hour(), now.time().minute());
    return m;
}

// Takes over the period, the link and the Arabic texts. The id has no place in this type, so the
// form cubit keeps it separately, and the English entry stays without texts.
CreateAdvertisementModel CreateAdvertisementModel::fromAdvertisementModel(const AdminAdvertisementModel &a)
{
    CreateAdvertisementModel m;
    m.startDate = a.fromDate.value_or(QString());
    m.endDate = a.toDate.value_or(QString());
    m.startTime = timeOfDay(a.fromTime);
    m.endTime = timeOfDay(a.toTime);
    m.url = a.url;
    m.arabicContent = a.arabicContent;
    // The body must name the language even when the source was not filled by fromJson and its lang
    // is still empty.
    m.arabicContent.lang = QStringLiteral("ar");
    return m;
}

QJsonObject CreateAdvertisementModel::toJson() const
{
    QJsonObject json;
    json.insert(QStringLiteral("from_date"), startDate);
    json.insert(QStringLiteral("to_date"), endDate);
    json.insert(QStringLiteral("from_time"), wireTime(startTime));
    json.insert(QStringLiteral("to_time"), wireTime(endTime));
    // The local variable json does not hide the namespace here, because a name before :: is looked
    // up only among namespaces, types and templates.
    json.insert(QStringLiteral("url"), json::orNull(url));
    // The texts go out under "content", English first, while the list delivers them under
    // "ad_content".
    json.insert(QStringLiteral("content"), QJsonArray{englishContent.toJson(), arabicContent.toJson()});
    return json;
}

} // namespace tamsel
