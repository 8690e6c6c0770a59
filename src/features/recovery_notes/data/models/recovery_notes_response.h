#pragma once

#include "core/network/models/api_response.h"
#include "features/recovery_notes/data/models/recovery_note_model.h"

namespace tamsel {

// One page of the diary (GET /notes). A value of another JSON type fails the request.
using RecoveryNotesData = Page<RecoveryNoteModel, JsonReading::Strict>;
using RecoveryNotesResponse = ApiResponse<RecoveryNotesData, JsonReading::Strict>;

// One note (GET /notes/<id>).
using SingleRecoveryNoteResponse = ApiResponse<RecoveryNoteModel, JsonReading::Strict>;

} // namespace tamsel
