/*
 * Runs the diary's calls through guardCall, so that callers get a NetworkResult. Reading and
 * deleting take the id from page arguments, as a number or a text, and noteIdText makes it path
 * text; updateNote expects that text already made.
 */
#include "features/recovery_notes/data/repo/recovery_notes_repository.h"

#include "features/recovery_notes/data/models/recovery_note_model.h"

namespace tamsel {

QCoro::Task<NetworkResult<RecoveryNotesResponse>> RecoveryNotesRepository::getRecoveryNotes(int page)
{
    return guardCall(m_service, &RecoveryNotesService::getRecoveryNotes, kPerPage, page);
}

// Not a coroutine itself: args is read before the task is returned, so it need not outlive the
// call. An id of 12.0 goes out as "12".
QCoro::Task<NetworkResult<SingleRecoveryNoteResponse>> RecoveryNotesRepository::getSingleNote(const SingleNoteArgs &args)
{
    return guardCall(m_service, &RecoveryNotesService::getSingleNote, noteIdText(args.id));
}

QCoro::Task<NetworkResult<GeneralResponseModel>> RecoveryNotesRepository::addNote(const QJsonObject &body)
{
    return guardCall(m_service, &RecoveryNotesService::addNote, body);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> RecoveryNotesRepository::updateNote(const QString &id, const QJsonObject &body)
{
    return guardCall(m_service, &RecoveryNotesService::updateNote, id, body);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> RecoveryNotesRepository::deleteNote(const SingleNoteArgs &args)
{
    return guardCall(m_service, &RecoveryNotesService::deleteNote, noteIdText(args.id));
}

} // namespace tamsel
