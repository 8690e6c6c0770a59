/*
 * Converts battle tours between JSON, table rows and the struct, and builds the built-in list.
 * Rows pass through JSON in both directions: toRow turns the object from toJson into a map, and
 * fromRow rebuilds an object for fromJson, so one parser decides what a readable tour is. The list
 * functions apply the same pair to each element, and the server's answer is read through them. A
 * key renamed in toJson has to be renamed in fromJson and in the table as well.
 */
#include "features/battle/data/models/battle_challenge_model.h"

#include "core/network/http_exception.h"
#include "core/utilities/app_date_formatter.h"
#include "core/utilities/json_fields.h"
#include "l10n/translated_into.h"

#include <QJsonValue>

namespace tamsel {

namespace {

// Accepts a JSON number without a fraction: 3 and 3.0 pass, while 3.5, text, null and a missing
// key throw JsonTypeError instead of falling back to 0.
int requiredInt(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (!value.isDouble() || value.toDouble() != double(qint64(value.toDouble())))
        throw JsonTypeError::mismatch(value, "int");
    return value.toInt();
}

// A JSON true reads as false here, since isDouble() holds for numbers alone; so do the text "1"
// and the number 2.
bool isSet(const QJsonValue &value)
{
    return value.isDouble() && value.toDouble() == 1.0;
}

// Missing, empty and unparsable text all become "no date" rather than an error, so one unreadable
// date does not cost the whole list. A parsed moment is moved to local time, which is what toJson
// writes back.
std::optional<QDateTime> date(const QJsonValue &value)
{
    if (!value.isString() || value.toString().isEmpty())
        return std::nullopt;
    const std::optional<QDateTime> parsed = AppDateFormatter::parseIso(value.toString());
    if (!parsed || !parsed->isValid())
        return std::nullopt;
    return parsed->toLocalTime();
}

// The text carries milliseconds but no UTC offset, so it stands for local wall time and does not
// tell the zone it was written in.
QJsonValue dateText(const std::optional<QDateTime> &moment)
{
    if (!moment)
        return QJsonValue::Null;
    return moment->toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

} // namespace

// The requiredInt calls make the id and the two day counts mandatory. They throw before the tour
// is returned, so the caller gets a whole tour or an exception.
BattleChallengeModel BattleChallengeModel::fromJson(const QJsonObject &json)
{
    BattleChallengeModel m;
    m.challengeId = requiredInt(json, "challenge_id");
    m.iconPath = json::looseText(json, "icon_path");
    m.nameArabic = json::looseText(json, "name_arabic");
    m.nameEnglish = json::looseText(json, "name_english");
    m.descriptionArabic = json::looseText(json, "description_arabic");
    m.descriptionEnglish = json::looseText(json, "description_english");
    m.days = requiredInt(json, "days");
    m.prevChallengeDays = requiredInt(json, "prev_challenge_days");
    m.mainColor = qint64(json::looseNumber(json, "main_color"));
    m.secondColor = qint64(json::looseNumber(json, "second_color"));
    m.available = isSet(json::field(json, "available"));
    m.completed = isSet(json::field(json, "completed"));
    m.slipped = isSet(json::field(json, "slipped"));
    m.challengeStartDate = date(json::field(json, "challenge_start_date"));
    m.endDate = date(json::field(json, "end_date"));
    m.badgeNameArabic = json::looseOptText(json::field(json, "badge_name_arabic"));
    m.badgeNameEnglish = json::looseOptText(json::field(json, "badge_name_english"));
    return m;
}

// The flags have to go out as numbers because isSet reads nothing but 1 as true; a JSON true would
// come back as false. The colours go out as double, which holds whole numbers up to 2^53 exactly,
// so a 32-bit value survives the trip.
QJsonObject BattleChallengeModel::toJson() const
{
    // An absent badge name becomes an explicit null instead of being left out, so the object has
    // the same keys for each tour and an update made from it covers the same columns.
    const auto optText = [](const std::optional<QString> &t) { return t ? QJsonValue(*t) : QJsonValue(QJsonValue::Null); };
    return QJsonObject{
        {QStringLiteral("challenge_id"), challengeId},
        {QStringLiteral("icon_path"), iconPath},
        {QStringLiteral("name_arabic"), nameArabic},
        {QStringLiteral("name_english"), nameEnglish},
        {QStringLiteral("description_arabic"), descriptionArabic},
        {QStringLiteral("description_english"), descriptionEnglish},
        {QStringLiteral("days"), days},
        {QStringLiteral("prev_challenge_days"), prevChallengeDays},
        {QStringLiteral("main_color"), double(mainColor)},
        {QStringLiteral("second_color"), double(secondColor)},
        {QStringLiteral("available"), available ? 1 : 0},
        {QStringLiteral("completed"), completed ? 1 : 0},
        {QStringLiteral("slipped"), slipped ? 1 : 0},
        {QStringLiteral("challenge_start_date"), dateText(challengeStartDate)},
        {QStringLiteral("end_date"), dateText(endDate)},
        {QStringLiteral("badge_name_arabic"), optText(badgeNameArabic)},
        {QStringLiteral("badge_name_english"), optText(badgeNameEnglish)},
    };
}

QVariantMap BattleChallengeModel::toRow() const
{
    return toJson().toVariantMap();
}

BattleChallengeModel BattleChallengeModel::fromRow(const QVariantMap &row)
{
    QJsonObject json = QJsonObject::fromVariantMap(row);
    // A row may carry an id besides challenge_id; the model has no field for it.
    json.remove(QStringLiteral("id"));
    // SQLite gives integers back; make the flags and counts JSON numbers again.
    for (const char *key : {"challenge_id", "days", "prev_challenge_days", "main_color", "second_color", "available",
                            "completed", "slipped"}) {
        // A NULL or missing column becomes 0 here, because requiredInt would throw on null. A NULL
        // in completed therefore reads as "not completed".
        const QVariant v = row.value(QLatin1String(key));
        json.insert(QLatin1String(key), v.isNull() ? QJsonValue(0) : QJsonValue(v.toLongLong()));
    }
    return fromJson(json);
}

QJsonArray battleChallengesToJson(const BattleChallenges &tours)
{
    QJsonArray array;
    for (const auto &tour : tours)
        array.append(tour.toJson());
    return array;
}

// Keeps the array's order. One element that is not an object, or one tour that does not parse,
// throws and drops the whole list, so callers do not get part of one.
BattleChallenges battleChallengesFromJson(const QJsonArray &array)
{
    BattleChallenges tours;
    for (const QJsonValue &value : array) {
        if (!value.isObject())
            throw JsonTypeError::mismatch(value, "Map<String, dynamic>");
        tours.append(BattleChallengeModel::fromJson(value.toObject()));
    }
    return tours;
}

// The types of success and message are checked before data is looked at, so an answer lacking
// either one throws even when its list is readable. Data that is not an array leaves the list
// empty, which BattleCubit::getRemoteChallenges takes as nothing to adopt.
BattleChallengesRemoteResponse BattleChallengesRemoteResponse::fromJson(const QJsonObject &json)
{
    BattleChallengesRemoteResponse r;
    const QJsonValue success = json::field(json, "success");
    const QJsonValue message = json::field(json, "message");
    if (!success.isBool())
        throw JsonTypeError::mismatch(success, "bool");
    if (!message.isString())
        throw JsonTypeError::mismatch(message, "String");
    r.success = success.toBool();
    r.message = message.toString();
    const QJsonValue data = json::field(json, "data");
    if (data.isArray())
        r.data = battleChallengesFromJson(data.toArray());
    return r;
}

// The day counts are cumulative, and prev repeats the days of the row before: tour 3 has 21 and
// 14, so its own part is 7 days, and tour 7 has 90 and 60, which leaves 30. Keep this chain when a
// row changes, since BattleRules::ownLength subtracts the two.
BattleChallenges getAllChallenges()
{
    // The texts' English sources; the Arabic ones come from the Arabic catalogue, as the
    // tours are kept with both languages, as the server gives them.
    struct Row {
        int id, days, prev;
        const char *icon, *name, *badge;
        // An opaque colour does not fit a signed 32-bit int: 0xFF008CF7 is 4278226167, above the
        // limit of 2147483647.
        qint64 main, second;
        const char *description;
    };
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and yields the plain literal,
    // so the table can be static and the lookup happens in the loop below. The context given here
    // has to stay the same as the one passed to translatedInto.
    static const Row rows[] = {
        {0, 3, 0, "first_step.svg", QT_TRANSLATE_NOOP("BattleChallengeModel", "First Steps"), QT_TRANSLATE_NOOP("BattleChallengeModel", "First Flash"), 0xFF008CF7, 0xFFDEECF7,
         QT_TRANSLATE_NOOP("BattleChallengeModel", "The first three days will be the hardest, but they will lay the foundation.\nYou will begin by leaving the shadows behind and moving towards the light.")},
        {1, 7, 3, "will_test.svg", QT_TRANSLATE_NOOP("BattleChallengeModel", "Test of Will"), QT_TRANSLATE_NOOP("BattleChallengeModel", "Restriction Breaker"), 0xFFF28618, 0xFFFFF2E5,
         QT_TRANSLATE_NOOP("BattleChallengeModel", "After a week of perseverance, you will win your first real battle with yourself and come out of it stronger and more aware.")},
        {2, 14, 7, "brain_test.svg", QT_TRANSLATE_NOOP("BattleChallengeModel", "Awakening Mind"), QT_TRANSLATE_NOOP("BattleChallengeModel", "Mind Master"), 0xFF00C9F7, 0xFFE5FAFF,
         QT_TRANSLATE_NOOP("BattleChallengeModel", "By the end of two weeks, your thoughts will begin to change, and your ability to distinguish between what harms you and what benefits you will increase.")},
        {3, 21, 14, "stars.svg", QT_TRANSLATE_NOOP("BattleChallengeModel", "Remodeling"), QT_TRANSLATE_NOOP("BattleChallengeModel", "Self-Engineer"), 0xFF9000F7, 0xFFF4E5FF,
         QT_TRANSLATE_NOOP("BattleChallengeModel", "You will begin to build new habits and reshape your behavior. This will not just be patience, but a real skill in transformation.")},
        {4, 30, 21, "crown.svg", QT_TRANSLATE_NOOP("BattleChallengeModel", "Empowerment Phase"), QT_TRANSLATE_NOOP("BattleChallengeModel", "Self-Leader"), 0xFF159EA6, 0xFFE5FEFF,
         QT_TRANSLATE_NOOP("BattleChallengeModel", "After a month of commitment, you will have the ability to empower yourself with a different and more balanced lifestyle.")},
        {5, 45, 30, "energy.svg", QT_TRANSLATE_NOOP("BattleChallengeModel", "Liberated Energy"), QT_TRANSLATE_NOOP("BattleChallengeModel", "Flaming Heart"), 0xFFF76300, 0xFFFFF0E5,
         QT_TRANSLATE_NOOP("BattleChallengeModel", "You will feel your inner strength manifesting more and more. You will begin to regain your energy and free yourself from past constraints.")},
        {6, 60, 45, "transform.svg", QT_TRANSLATE_NOOP("BattleChallengeModel", "Inner Transformation"), QT_TRANSLATE_NOOP("BattleChallengeModel", "Changed Soul"), 0xFF1452BD, 0xFFE5EFFF,
         QT_TRANSLATE_NOOP("BattleChallengeModel", "Deep change will begin from within. You will not only seek to move away from pain, but you will move towards inner peace and stability.")},
        {7, 90, 60, "victory.svg", QT_TRANSLATE_NOOP("BattleChallengeModel", "Permanent Victory"), QT_TRANSLATE_NOOP("BattleChallengeModel", "Permanent Victory"), 0xFF1BB53C, 0xFFE5FFEB,
         QT_TRANSLATE_NOOP("BattleChallengeModel", "After three months of commitment, you will overcome fluctuations and reach the keys to true balance. This will not be the end, but the beginning of a new, integrated version of yourself.")},
    };
    BattleChallenges tours;
    for (const Row &r : rows) {
        BattleChallengeModel m;
        m.challengeId = r.id;
        m.days = r.days;
        m.prevChallengeDays = r.prev;
        // Tour 0 gets assets/icons/battle/first_step.svg. BattleCubit::toView puts qrc:/ in front,
        // so the stored path has neither a scheme nor a leading slash.
        m.iconPath = QStringLiteral("assets/icons/battle/") + QString::fromUtf8(r.icon);
        m.nameEnglish = QString::fromUtf8(r.name);
        // The Arabic text is looked up now and stored with the tour, so a later change of language
        // only picks the other field.
        m.nameArabic = l10n::translatedInto(QStringLiteral("ar"), "BattleChallengeModel", r.name);
        m.badgeNameEnglish = QString::fromUtf8(r.badge);
        m.badgeNameArabic = l10n::translatedInto(QStringLiteral("ar"), "BattleChallengeModel", r.badge);
        m.mainColor = r.main;
        m.secondColor = r.second;
        m.descriptionEnglish = QString::fromUtf8(r.description);
        m.descriptionArabic = l10n::translatedInto(QStringLiteral("ar"), "BattleChallengeModel", r.description);
        // The later tours are unlocked by BattleCubit::extractLists, once those before them are
        // completed.
        m.available = r.id == 0;
        tours.append(m);
    }
    return tours;
}

} // namespace tamsel
