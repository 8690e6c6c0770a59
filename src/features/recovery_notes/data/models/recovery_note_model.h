#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace tamsel {

// One diary note, with the keys of the wire.
struct RecoveryNoteModel {
    QJsonValue id;                 // the back end's identity, kept as sent (number or text)
    std::optional<int> noteId;     // "note_id"
    std::optional<QString> title;
    std::optional<QString> content;
    QJsonValue userId;             // "user_id", any value; undefined when absent
    std::optional<QString> userName;
    int synced = 1;
    QDateTime createdAt;           // read leniently; the time of parsing when unreadable

    // The id's text form, as it goes into a path ("" without an id).
    QString idText() const;

    static RecoveryNoteModel fromJson(const QJsonObject &json);
    // All eight keys; "created_at" as local date-time text "yyyy-MM-dd HH:mm:ss.zzz".
    QJsonObject toJson() const;
    RecoveryNoteModel copyWith(std::optional<QString> newTitle, std::optional<QString> newContent) const;

    bool operator==(const RecoveryNoteModel &) const = default;
};

// The local date-time text of the diary's wire: "2024-05-10 21:30:00.000".
QString noteDateTimeText(const QDateTime &moment);

// The text form of an id as a route or the wire carries it: whole numbers without a
// fraction, texts as they are, "" for nothing.
QString noteIdText(const QVariant &id);

} // namespace tamsel
