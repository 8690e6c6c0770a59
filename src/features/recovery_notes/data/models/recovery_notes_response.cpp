/*
 * Reads the diary's answers, one page of notes or a single note, strictly: a value of the wrong
 * type inside a page throws JsonTypeError and fails the whole request. The envelope's data is the
 * exception, as a value that is not an object just leaves it unset.
 */
#include "features/recovery_notes/data/models/recovery_notes_response.h"

#include "core/utilities/json_fields.h"

#include <QJsonArray>

namespace tamsel {

RecoveryNotesData RecoveryNotesData::fromJson(const QJsonObject &json)
{
    RecoveryNotesData d;
    if (const auto paginate = json::optObject(json, "paginate"))
        d.paginate = PaginateModel::fromJson(*paginate);
    const QJsonValue items = json.value(QLatin1String("items"));
    // Three cases: an array is read note by note, an absent value leaves items unset, and anything
    // else throws. An empty array therefore differs from no items at all.
    if (items.isArray()) {
        QList<RecoveryNoteModel> list;
        for (const QJsonValue &item : items.toArray()) {
            // One entry that is not an object fails the page rather than being skipped.
            if (!item.isObject())
                throw JsonTypeError::mismatch(item, "Map<String, dynamic>");
            list << RecoveryNoteModel::fromJson(item.toObject());
        }
        d.items = std::move(list);
    } else if (!json::absent(items)) {
        throw JsonTypeError::mismatch(items, "List<dynamic>?");
    }
    return d;
}

RecoveryNotesResponse RecoveryNotesResponse::fromJson(const QJsonObject &json)
{
    RecoveryNotesResponse r;
    r.message = json::stringOr(json, "message", QString());
    r.success = json::boolOr(json, "success", false);
    // A refusal may carry a list or null as its data: only an object is a page.
    if (const QJsonValue data = json.value(QLatin1String("data")); data.isObject())
        r.data = RecoveryNotesData::fromJson(data.toObject());
    return r;
}

SingleRecoveryNoteResponse SingleRecoveryNoteResponse::fromJson(const QJsonObject &json)
{
    SingleRecoveryNoteResponse r;
    r.message = json::stringOr(json, "message", QString());
    r.success = json::boolOr(json, "success", false);
    // Success can be true while the note is unset, so callers have to check both.
    if (const QJsonValue data = json.value(QLatin1String("data")); data.isObject())
        r.data = RecoveryNoteModel::fromJson(data.toObject());
    return r;
}

} // namespace tamsel
