/*
 * Turns diary notes into and out of the wire's JSON and gives ids and dates their text form. Ids
 * stay raw JSON values, as they may be numbers or texts, and become text only when a path needs
 * them. Dates are held in local time and written by noteDateTimeText.
 */
#include "features/recovery_notes/data/models/recovery_note_model.h"

#include "core/utilities/app_date_formatter.h"
#include "core/utilities/clock.h"
#include "core/utilities/json_fields.h"

#include <QVariant>

#include <cmath>

namespace tamsel {

namespace {

// Anything but readable ISO text, be it null, a number or a broken date, gives the current time,
// so one bad date does not fail the whole answer. Two readings of such a note may then compare
// unequal.
QDateTime lenientDateTime(const QJsonValue &value)
{
    if (value.isString()) {
        if (const auto parsed = AppDateFormatter::parseIso(value.toString().trimmed()); parsed && parsed->isValid())
            return parsed->toLocalTime();
    }
    return clockNow();
}

} // namespace

QString RecoveryNoteModel::idText() const
{
    return json::valueText(id);
}

RecoveryNoteModel RecoveryNoteModel::fromJson(const QJsonObject &json)
{
    RecoveryNoteModel n;
    n.id = json.value(QLatin1String("id"));
    // A missing key reads as Undefined; storing null makes such a note equal to one whose id was
    // sent as null. The user id below is treated alike.
    if (n.id.isUndefined())
        n.id = QJsonValue(QJsonValue::Null);
    n.noteId = json::optInt(json, "note_id");
    n.title = json::optString(json, "title");
    n.content = json::optString(json, "content");
    n.userId = json.value(QLatin1String("user_id"));
    if (n.userId.isUndefined())
        n.userId = QJsonValue(QJsonValue::Null);
    n.userName = json::optString(json, "user_name");
    n.synced = json::intOr(json, "synced", 1);
    n.createdAt = lenientDateTime(json.value(QLatin1String("created_at")));
    return n;
}

QJsonObject RecoveryNoteModel::toJson() const
{
    // QJsonObject drops a key whose value is Undefined, so both ids are turned into null to keep
    // all eight keys.
    return QJsonObject{
        {QStringLiteral("id"), id.isUndefined() ? QJsonValue(QJsonValue::Null) : id},
        {QStringLiteral("note_id"), json::orNull(noteId)},
        {QStringLiteral("title"), json::orNull(title)},
        {QStringLiteral("content"), json::orNull(content)},
        {QStringLiteral("user_id"), userId.isUndefined() ? QJsonValue(QJsonValue::Null) : userId},
        {QStringLiteral("user_name"), json::orNull(userName)},
        {QStringLiteral("synced"), synced},
        {QStringLiteral("created_at"), noteDateTimeText(createdAt)},
    };
}

// An argument left out keeps the old text, while an empty string replaces it; a text cannot be
// made absent again this way.
RecoveryNoteModel RecoveryNoteModel::copyWith(std::optional<QString> newTitle, std::optional<QString> newContent) const
{
    RecoveryNoteModel copy = *this;
    if (newTitle)
        copy.title = std::move(newTitle);
    if (newContent)
        copy.content = std::move(newContent);
    return copy;
}

QString noteDateTimeText(const QDateTime &moment)
{
    // The text carries no offset: 21:30 UTC is written as 23:30 on a device two hours ahead.
    return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QString noteIdText(const QVariant &id)
{
    if (!id.isValid() || id.isNull())
        return {};
    if (id.metaType() == QMetaType::fromType<QJsonValue>())
        return json::valueText(id.value<QJsonValue>());
    // Texts leave before the number test, or "007" would become "7".
    if (id.metaType() == QMetaType::fromType<QString>())
        return id.toString();
    bool ok = false;
    const double number = id.toDouble(&ok);
    // 42.0 becomes "42", while 2.5 falls through to its plain text. Below 1e15 a double holds
    // whole numbers exactly, so the cast loses nothing.
    if (ok && std::floor(number) == number && std::abs(number) < 1e15)
        return QString::number(static_cast<qint64>(number));
    return id.toString();
}

} // namespace tamsel
