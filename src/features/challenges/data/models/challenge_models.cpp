/*
 * Reads the challenges' JSON into plain value types and writes tasks, challenges and users back to
 * JSON. Each reader is a template over the object type, so QJsonObject and json::ByteObject follow
 * the same rules, and the public fromJson overloads only pick the instance. A missing required
 * field throws, while an optional one falls back to a default or stays empty. The exceptions are
 * not caught here, so one bad task fails the whole payload it sits in.
 */
#include "features/challenges/data/models/challenge_models.h"

#include "core/utilities/app_date_formatter.h"
#include "core/utilities/json_byte_document.h"
#include "core/utilities/json_field_table.h"
#include "core/utilities/json_fields.h"

#include <QJsonArray>

namespace tamsel {

namespace {

// Each key that readTask or readChallengeUser looks up through its FieldTable is listed in these
// arrays; a newly read field needs its key here as well as at the lookup.
constexpr const char *kTaskKeys[] = {"completed", "cups", "id", "link", "text", "type"};
constexpr const char *kChallengeUserKeys[] = {"avatar", "challenge_cups", "name", "picture", "ranking"};

// Throws when optInt finds no integer; the second argument names the expected type in the error.
// The value is turned into a QJsonValue first, so both JSON representations report a mismatch the
// same way.
template <class V>
int requiredInt(const V &value, const char *what)
{
    const std::optional<int> number = json::optInt(value);
    if (!number)
        throw JsonTypeError::mismatch(QJsonValue(value), what);
    return *number;
}

template <class V>
QString requiredText(const V &value)
{
    const std::optional<QString> text = json::optString(value);
    if (!text)
        throw JsonTypeError::mismatch(QJsonValue(value), "String");
    return *text;
}

// The return type follows what optObject gives for the value, so a nested object stays in the
// representation of its parent and selects the matching fromJson overload.
template <class V>
auto requiredObject(const V &value)
{
    const auto object = json::optObject(value);
    if (!object)
        throw JsonTypeError::mismatch(QJsonValue(value), "Map<String, dynamic>");
    return *object;
}

// A list of tasks; absent or null reads as empty, anything but objects in it fails.
template <class V>
QList<TaskModel> readTasks(const V &value)
{
    QList<TaskModel> tasks;
    // Tested before isArray, since a null is no array and would otherwise be reported as a
    // mismatch.
    if (json::absent(value))
        return tasks;
    if (!value.isArray())
        throw JsonTypeError::mismatch(QJsonValue(value), "List<dynamic>");
    for (const auto &item : value.toArray()) {
        if (!item.isObject())
            throw JsonTypeError::mismatch(QJsonValue(item), "Map<String, dynamic>");
        tasks << TaskModel::fromJson(item.toObject());
    }
    return tasks;
}

// Only id and text are required; every other field has a fallback.
template <class Object>
TaskModel readTask(const Object &json)
{
    const json::FieldTable<kTaskKeys, Object> f(json);
    TaskModel task;
    task.id = requiredInt(f["id"], "int");
    // An empty optional never equals 2, so a task without a type counts as not difficult, and so
    // does one with any other number.
    task.isDifficult = json::optInt(f["type"]) == 2;
    task.completed = json::boolOr(f["completed"], false);
    task.text = requiredText(f["text"]);
    task.link = json::optString(f["link"]);
    // The fallback replaces only a missing value: cups read as 0 stay 0.
    task.cups = json::optInt(f["cups"]).value_or(3);
    return task;
}

template <class Object>
ChallengeUserModel readChallengeUser(const Object &json)
{
    const json::FieldTable<kChallengeUserKeys, Object> f(json);
    ChallengeUserModel user;
    user.name = json::optString(f["name"]);
    user.picture = json::optString(f["picture"]);
    user.avatar = json::optInt(f["avatar"]);
    user.challengeCups = json::optInt(f["challenge_cups"]).value_or(0);
    // Leaves ranking empty when the key is absent, so "no ranking" stays distinct from a ranking
    // text. A ranking of 4 is kept as "4", and toJson then writes it as text.
    if (!json::absent(f["ranking"]))
        user.ranking = json::anyText(f["ranking"]);
    return user;
}

template <class Object>
ChallengeModel readChallenge(const Object &json)
{
    ChallengeModel challenge;
    challenge.id = requiredInt(json::field(json, "id"), "int");
    challenge.day = json::optInt(json::field(json, "day")).value_or(0);
    const auto tasks = json::field(json, "tasks");
    // readTasks would take a missing list as empty, so the absence is refused here first. A
    // challenge may have an empty list of tasks, but not lack the key.
    if (json::absent(tasks))
        throw JsonTypeError::mismatch(QJsonValue(tasks), "List<dynamic>");
    challenge.tasks = readTasks(tasks);
    return challenge;
}

template <class Object>
ChallengesData readChallenges(const Object &json)
{
    ChallengesData data;
    data.profile = ChallengeUserModel::fromJson(requiredObject(json::field(json, "profile")));
    data.challenge = ChallengeModel::fromJson(requiredObject(json::field(json, "challenge")));
    // Unlike the challenge's own tasks, these may be absent and then read as an empty list.
    data.additionalTasks = readTasks(json::field(json, "additional_tasks"));
    // A text that cannot be parsed leaves roundEndAt empty, just as a missing one does, and the
    // rest of the data is still read.
    if (const std::optional<QString> end = json::optString(json::field(json, "round_end_at")))
        data.roundEndAt = ChallengesData::wallClock(*end);
    return data;
}

template <class Object>
CompleteChallengeData readCompletion(const Object &json)
{
    // The value as text; absent reads "0", and so does a blank text, which is no number of
    // cups (the toast would say "You have got  cups").
    const auto text = [&json](const char *key) -> QString {
        const auto value = json::field(json, key);
        if (json::absent(value))
            return QStringLiteral("0");
        QString written = json::anyText(value);
        // The trimmed copy serves only the test; a text such as " 5 " is returned with its spaces.
        return written.trimmed().isEmpty() ? QStringLiteral("0") : written;
    };
    CompleteChallengeData data;
    data.cups = text("cups");
    data.userCups = text("user_cups");
    return data;
}

} // namespace

TaskModel TaskModel::fromJson(const QJsonObject &json) { return readTask(json); }
TaskModel TaskModel::fromJson(const json::ByteObject &json) { return readTask(json); }

QJsonObject TaskModel::toJson() const
{
    // Only 1 or 2 is ever written as the type, so a task read with type 3 goes out as 1. Cups are
    // written even when they came from the default.
    return {{QStringLiteral("id"), id},
            {QStringLiteral("type"), isDifficult ? 2 : 1},
            {QStringLiteral("completed"), completed},
            {QStringLiteral("text"), text},
            {QStringLiteral("link"), json::orNull(link)},
            {QStringLiteral("cups"), cups}};
}

ChallengeModel ChallengeModel::fromJson(const QJsonObject &json) { return readChallenge(json); }
ChallengeModel ChallengeModel::fromJson(const json::ByteObject &json) { return readChallenge(json); }

QJsonObject ChallengeModel::toJson() const
{
    // Tasks are appended in their stored order, which readTasks took from the source array.
    QJsonArray list;
    for (const TaskModel &task : tasks)
        list.append(task.toJson());
    return {{QStringLiteral("id"), id}, {QStringLiteral("day"), day}, {QStringLiteral("tasks"), list}};
}

ChallengeUserModel ChallengeUserModel::fromJson(const QJsonObject &json) { return readChallengeUser(json); }
ChallengeUserModel ChallengeUserModel::fromJson(const json::ByteObject &json) { return readChallengeUser(json); }

QJsonObject ChallengeUserModel::toJson() const
{
    return {{QStringLiteral("name"), json::orNull(name)},
            {QStringLiteral("picture"), json::orNull(picture)},
            {QStringLiteral("avatar"), json::orNull(avatar)},
            {QStringLiteral("challenge_cups"), challengeCups},
            {QStringLiteral("ranking"), json::orNull(ranking)}};
}

ChallengesData ChallengesData::fromJson(const QJsonObject &json) { return readChallenges(json); }
ChallengesData ChallengesData::fromJson(const json::ByteObject &json) { return readChallenges(json); }

// Keeps only the date and clock reading and drops the zone, so a countdown to this value runs
// against the device's own clock. Converting with toLocalTime instead would shift the hour
// wherever local time differs from UTC.
std::optional<QDateTime> ChallengesData::wallClock(const QString &text)
{
    const std::optional<QDateTime> parsed = AppDateFormatter::parseIso(text);
    if (!parsed)
        return std::nullopt;
    // The parsed value's own calendar fields (UTC ones for a text with a zone), read as
    // local time; microseconds were already dropped.
    return QDateTime(parsed->date(), parsed->time(), Qt::LocalTime);
}

// Nothing is required here: an empty object gives "0" for both totals.
CompleteChallengeData CompleteChallengeData::fromJson(const QJsonObject &json) { return readCompletion(json); }
CompleteChallengeData CompleteChallengeData::fromJson(const json::ByteObject &json) { return readCompletion(json); }

} // namespace tamsel
