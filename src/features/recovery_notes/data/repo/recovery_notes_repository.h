/*
 * Stands between the diary's callers and RecoveryNotesService, and holds no state but the shared
 * service, so its calls do not depend on each other's order.
 */
#pragma once

#include "core/network/network_result.h"
#include "core/router/page_arguments.h"
#include "features/recovery_notes/domain/recovery_notes_service.h"

#include <memory>

namespace tamsel {

// The diary's calls as results: a failure never escapes as an exception.
class RecoveryNotesRepository {
public:
    // The page size is fixed and callers choose only the page: a diary of up to 1000 notes fits
    // into one.
    static constexpr int kPerPage = 1000;

    explicit RecoveryNotesRepository(std::shared_ptr<RecoveryNotesService> service) : m_service(std::move(service)) {}
    // Virtual, so a derived repository can be deleted through this type; the calls themselves
    // cannot be overridden.
    virtual ~RecoveryNotesRepository() = default;

    QCoro::Task<NetworkResult<RecoveryNotesResponse>> getRecoveryNotes(int page);
    QCoro::Task<NetworkResult<SingleRecoveryNoteResponse>> getSingleNote(const SingleNoteArgs &args);
    QCoro::Task<NetworkResult<GeneralResponseModel>> addNote(const QJsonObject &body);
    QCoro::Task<NetworkResult<GeneralResponseModel>> updateNote(const QString &id, const QJsonObject &body);
    QCoro::Task<NetworkResult<GeneralResponseModel>> deleteNote(const SingleNoteArgs &args);

private:
    std::shared_ptr<RecoveryNotesService> m_service;
};

} // namespace tamsel
