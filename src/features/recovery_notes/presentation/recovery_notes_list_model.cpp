/*
 * Gives the paged list base a key function and one reader for each role, so a row's values are
 * computed from its note. The key must stay idText(), because deletion removes the row by that
 * same text.
 */
#include "features/recovery_notes/presentation/recovery_notes_list_model.h"

#include "core/extension/date_extensions.h"

namespace tamsel {

RecoveryNotesListModel::RecoveryNotesListModel(QObject *parent)
    : PagedListModel<RecoveryNoteModel>(
          [](const RecoveryNoteModel &n) { return n.idText(); },
          {{"noteId", [](const RecoveryNoteModel &n) { return n.id.toVariant(); }},
           {"title", [](const RecoveryNoteModel &n) { return QVariant(n.title.value_or(QString())); }},
           {"dayName", [](const RecoveryNoteModel &n) { return QVariant(DateExtensions::dayName(n.createdAt)); }},
           {"dayMonth", [](const RecoveryNoteModel &n) { return QVariant(DateExtensions::dateMonthFormat(n.createdAt)); }}},
          parent)
{
}

} // namespace tamsel
