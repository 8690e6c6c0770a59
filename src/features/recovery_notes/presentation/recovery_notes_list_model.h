#pragma once

#include "core/models/paged_list_model.h"
#include "features/recovery_notes/data/models/recovery_note_model.h"

namespace tamsel {

// The loaded diary notes as the list reads them, keyed by the id's text. Roles: noteId,
// title ("" when absent), dayName and dayMonth (the creation day as the badge shows it).
class RecoveryNotesListModel : public PagedListModel<RecoveryNoteModel> {
public:
    explicit RecoveryNotesListModel(QObject *parent = nullptr);
};

} // namespace tamsel
