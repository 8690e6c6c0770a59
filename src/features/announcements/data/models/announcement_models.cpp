/*
 * Converts announcements between the server's JSON and two value types, one for what the API
 * returns and one for what the composer edits. A reply is read into AdminNotificationModel, which
 * throws on a malformed shape; to edit it, fromNotificationModel turns it into a
 * CreateNotificationModel with typed enumerations and defaults for missing values. A new
 * announcement starts from createNew instead. Either way CreateNotificationModel::toJson writes
 * the request body and blanks what the chosen schedule does not use. Both directions share the
 * enumeration tables defined first.
 */
#include "features/announcements/data/models/announcement_models.h"

#include "core/utilities/app_date_formatter.h"
#include "core/utilities/json_fields.h"

#include <QJsonArray>

namespace tamsel {

namespace {

// A date the server sends, as "yyyy-MM-dd"; a text that does not read as a date stays as it is.
QString dayText(const QString &text)
{
    const QString formatted = AppDateFormatter::dateStringToFormat(text, QStringLiteral("yyyy-MM-dd"));
    // An empty result is taken as "not a date", and the server's text is passed on rather than
    // lost.
    return formatted.isEmpty() ? text : formatted;
}

} // namespace

namespace {
// Swaps keys and values, so fcm -> "FCM" becomes "FCM" -> fcm. The values must be unique: with a
// duplicate, the later insert would replace the earlier one and a key would be missing from the
// result.
template <class K, class V> QMap<V, K> reversed(const QMap<K, V> &map)
{
    QMap<V, K> out;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        out.insert(it.value(), it.key());
    return out;
}
} // namespace

// Each table must stay above its reversed twin. Both are built at program start in the order they
// are defined here, and a twin placed first would read a map that is not yet constructed. "DB,FCM"
// is one key, matched as a whole text and not split at the comma.
const QMap<NotifyTypes, QString> NotificationEnums::notifyTypesToStringMapper = {
    {NotifyTypes::db, QStringLiteral("DB")},
    {NotifyTypes::fcm, QStringLiteral("FCM")},
    {NotifyTypes::dbAndFcm, QStringLiteral("DB,FCM")}};
const QMap<QString, NotifyTypes> NotificationEnums::stringToNotifyTypesMapper = reversed(notifyTypesToStringMapper);

const QMap<NotificationsGender, QString> NotificationEnums::notificationGenderToString = {
    {NotificationsGender::all, QStringLiteral("all")},
    {NotificationsGender::males, QStringLiteral("males")},
    {NotificationsGender::females, QStringLiteral("females")},
    {NotificationsGender::approvedFemales, QStringLiteral("approved_females")}};
const QMap<QString, NotificationsGender> NotificationEnums::stringToNotificationGender =
    reversed(notificationGenderToString);

const QMap<NotificationFrequency, QString> NotificationEnums::notificationFrequencyToString = {
    {NotificationFrequency::once, QStringLiteral("once")},
    {NotificationFrequency::daily, QStringLiteral("daily")},
    {NotificationFrequency::weekly, QStringLiteral("weekly")},
    {NotificationFrequency::monthly, QStringLiteral("monthly")}};
const QMap<QString, NotificationFrequency> NotificationEnums::stringToNotificationFrequency =
    reversed(notificationFrequencyToString);

// Throws at the first mismatch it meets, so a caller gets a complete model or none. The defaults
// given here for title, created_at and frequency spare later code a check for absence; the
// optional fields keep "absent" apart from an empty text.
AdminNotificationModel AdminNotificationModel::fromJson(const QJsonObject &json)
{
    using namespace json;
    AdminNotificationModel m;
    const std::optional<int> id = optInt(json, "id");
    if (!id)
        throw JsonTypeError::mismatch(json.value(QLatin1String("id")), "int");
    m.id = *id;
    m.title = stringOr(json, "title", QString());
    m.content = optString(json, "content");
    m.createdAt = stringOr(json, "created_at", QString());
    m.notifyVia = optString(json, "notify_via");
    m.selectUsers = optString(json, "select_users");
    m.selectedUser = optString(json, "selected_user");
    m.isScheduled = optBool(json, "is_scheduled");
    m.frequency = stringOr(json, "frequency", QStringLiteral("once"));
    m.sendAtDate = optString(json, "send_at_date");
    m.sendAtTime = optString(json, "send_at_time");
    m.recurringDay = optInt(json, "recurring_day");
    m.recurringWeekday = optInt(json, "recurring_weekday");
    m.startAt = optString(json, "start_at");
    m.endAt = optString(json, "end_at");
    m.gender = optString(json, "gender");
    const QJsonValue countries = json.value(QLatin1String("countries"));
    // An absent list leaves countries empty. Anything else must be an array of strings, and one
    // wrong element fails the whole read. Repeated codes are kept here; fromNotificationModel
    // removes them.
    if (!absent(countries)) {
        if (!countries.isArray())
            throw JsonTypeError::mismatch(countries, "List<dynamic>?");
        for (const QJsonValue &code : countries.toArray()) {
            if (!code.isString())
                throw JsonTypeError::mismatch(code, "String");
            m.countries << code.toString();
        }
    }
    const QJsonValue buttons = json.value(QLatin1String("buttons"));
    if (!absent(buttons)) {
        if (!buttons.isArray())
            throw JsonTypeError::mismatch(buttons, "List<dynamic>?");
        // The shared reader gets the whole object, not the array, because it looks up the buttons
        // itself. Of [A, B] only A is kept, and an empty array leaves the field unset, since
        // first() needs an element.
        const QList<NotificationActionButtonModel> list = NotificationActionsResponse::fromJson(json).buttons;
        if (!list.isEmpty())
            m.buttons = list.first();
    }
    m.createdAfter = optString(json, "created_after");
    m.createdBefore = optString(json, "created_before");
    m.lastActiveAfter = optString(json, "last_active_after");
    m.lastActiveBefore = optString(json, "last_active_before");
    m.targetedUsersCount = optInt(json, "targeted_users_count");
    return m;
}

QJsonObject AdminNotificationModel::toJson() const
{
    // Inside the initializer json:: still means the namespace, although the variable has the same
    // name: lookup before :: ignores variables. Countries are written as an array even when empty,
    // unlike in the request body.
    QJsonObject json{
        {QStringLiteral("id"), id},
        {QStringLiteral("title"), title},
        {QStringLiteral("content"), json::orNull(content)},
        {QStringLiteral("created_at"), createdAt},
        {QStringLiteral("notify_via"), json::orNull(notifyVia)},
        {QStringLiteral("select_users"), json::orNull(selectUsers)},
        {QStringLiteral("selected_user"), json::orNull(selectedUser)},
        {QStringLiteral("is_scheduled"), json::orNull(isScheduled)},
        {QStringLiteral("frequency"), frequency},
        {QStringLiteral("send_at_date"), json::orNull(sendAtDate)},
        {QStringLiteral("send_at_time"), json::orNull(sendAtTime)},
        {QStringLiteral("recurring_day"), json::orNull(recurringDay)},
        {QStringLiteral("recurring_weekday"), json::orNull(recurringWeekday)},
        {QStringLiteral("start_at"), json::orNull(startAt)},
        {QStringLiteral("end_at"), json::orNull(endAt)},
        {QStringLiteral("gender"), json::orNull(gender)},
        {QStringLiteral("countries"), QJsonArray::fromStringList(countries)},
        {QStringLiteral("created_after"), json::orNull(createdAfter)},
        {QStringLiteral("created_before"), json::orNull(createdBefore)},
        {QStringLiteral("last_active_after"), json::orNull(lastActiveAfter)},
        {QStringLiteral("last_active_before"), json::orNull(lastActiveBefore)},
        {QStringLiteral("targeted_users_count"), json::orNull(targetedUsersCount)},
    };
    // The single button goes back into an array, the shape fromJson demands.
    json.insert(QStringLiteral("buttons"), buttons ? QJsonValue(QJsonArray{buttons->toJson()}) : QJsonValue(QJsonValue::Null));
    return json;
}

// Fields not set here keep the defaults of the struct. Time and date are filled in although
// isScheduled is 0, so they are ready if the composer switches to a schedule; until then toJson
// leaves them out as null.
CreateNotificationModel CreateNotificationModel::createNew(const QDateTime &now)
{
    CreateNotificationModel m;
    // Drops the seconds: 14:37:52 becomes 14:37:00.
    m.sendAtTime = QTime(now.time().hour(), now.time().minute());
    m.sendAtDate = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    return m;
}

CreateNotificationModel CreateNotificationModel::fromNotificationModel(const AdminNotificationModel &n)
{
    CreateNotificationModel m;
    m.title = n.title;
    m.content = n.content;
    // A missing or unknown text falls back to db, whereas a new announcement starts with dbAndFcm.
    // Frequency and gender are looked up the same way, with once and all as their fallbacks.
    m.notifyVia = NotificationEnums::stringToNotifyTypesMapper.value(n.notifyVia.value_or(QString()), NotifyTypes::db);
    m.selectedUsers = n.selectUsers;
    m.email = n.selectedUser;
    m.isScheduled = n.isScheduled.value_or(false) ? 1 : 0;
    m.frequency = NotificationEnums::stringToNotificationFrequency.value(n.frequency, NotificationFrequency::once);
    m.day = n.recurringDay.value_or(1);
    m.weekDay = n.recurringWeekday.value_or(0);
    m.sendAtDate = n.sendAtDate.value_or(QString());
    const QTime time = AppDateFormatter::stringToTimeOfDay(n.sendAtTime.value_or(QString()));
    // Rebuilt from hour and minute, as in createNew, so a parsed 09:05:30 becomes 09:05; wireTime
    // sends no other seconds than 00.
    m.sendAtTime = QTime(time.hour(), time.minute());
    if (n.startAt)
        m.startAt = dayText(*n.startAt);
    if (n.endAt)
        m.endAt = dayText(*n.endAt);
    m.gender = NotificationEnums::stringToNotificationGender.value(n.gender.value_or(QString()), NotificationsGender::all);
    // Keeps the first appearance of each code and its place: EG, SA, EG becomes EG, SA.
    for (const QString &code : n.countries)
        if (!m.countries.contains(code))
            m.countries << code;
    m.usersCreatedAfter = n.createdAfter;
    m.usersCreatedBefore = n.createdBefore;
    m.usersActiveAfter = n.lastActiveAfter;
    m.usersActiveBefore = n.lastActiveBefore;
    // Carried along for the composer only; toJson does not send it.
    m.targetUsersCount = n.targetedUsersCount;
    m.actionButton = n.buttons;
    return m;
}

// The seconds are fixed text. Needs a valid time, since QTime reports -1 as hour and minute of an
// invalid one.
QString CreateNotificationModel::wireTime(const QTime &time)
{
    return QString::number(time.hour()) + u':' + QString::number(time.minute()) + QStringLiteral(":00");
}

QJsonObject CreateNotificationModel::toJson() const
{
    const QJsonValue null(QJsonValue::Null);
    // These flags decide which schedule fields are sent, so values left from an earlier choice may
    // stay in the model. For a weekly schedule with weekDay 3 and day 10, the body has
    // send_at_time, recurring_weekday 3 and the start and end dates, while send_at_date and
    // recurring_day are null.
    const bool scheduled = isScheduled == 1;
    const bool once = scheduled && frequency == NotificationFrequency::once;
    const bool repeating = scheduled && !once;
    QJsonObject json;
    json.insert(QStringLiteral("title"), json::orNull(title));
    json.insert(QStringLiteral("content"), json::orNull(content));
    json.insert(QStringLiteral("notify_via"), notifyVia ? QJsonValue(NotificationEnums::notifyTypesToStringMapper.value(*notifyVia)) : null);
    json.insert(QStringLiteral("select_users"), json::orNull(selectedUsers));
    // An address is sent only when the audience is not everybody. An unset selectedUsers does not
    // equal "all", so the address is then kept.
    json.insert(QStringLiteral("email"), selectedUsers == QStringLiteral("all") ? null : json::orNull(email));
    json.insert(QStringLiteral("is_scheduled"), isScheduled);
    json.insert(QStringLiteral("frequency"), scheduled ? QJsonValue(NotificationEnums::notificationFrequencyToString.value(frequency)) : null);
    json.insert(QStringLiteral("send_at_time"), scheduled ? QJsonValue(wireTime(sendAtTime)) : null);
    json.insert(QStringLiteral("send_at_date"), once ? QJsonValue(sendAtDate) : null);
    json.insert(QStringLiteral("recurring_weekday"),
                scheduled && frequency == NotificationFrequency::weekly ? QJsonValue(weekDay) : null);
    json.insert(QStringLiteral("recurring_day"),
                scheduled && frequency == NotificationFrequency::monthly ? QJsonValue(day) : null);
    json.insert(QStringLiteral("start_at"), repeating ? json::orNull(startAt) : null);
    json.insert(QStringLiteral("end_at"), repeating ? json::orNull(endAt) : null);
    json.insert(QStringLiteral("gender"), NotificationEnums::notificationGenderToString.value(gender));
    // No chosen country is sent as null, not as an empty array.
    json.insert(QStringLiteral("countries"), countries.isEmpty() ? null : QJsonValue(QJsonArray::fromStringList(countries)));
    json.insert(QStringLiteral("created_after"), json::orNull(usersCreatedAfter));
    json.insert(QStringLiteral("created_before"), json::orNull(usersCreatedBefore));
    json.insert(QStringLiteral("last_active_after"), json::orNull(usersActiveAfter));
    json.insert(QStringLiteral("last_active_before"), json::orNull(usersActiveBefore));
    json.insert(QStringLiteral("buttons"), actionButton ? QJsonValue(QJsonArray{actionButton->toJson()}) : null);
    return json;
}

} // namespace tamsel
