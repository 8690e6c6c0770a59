#pragma once

#include "core/network/http_client.h"
#include "core/network/models/general_response_model.h"
#include "features/recovery_notes/data/models/recovery_notes_response.h"

#include <QCoroTask>
#include <QJsonObject>

#include <memory>

namespace tamsel {

// REST client of the diary (main API base). Note ids go into the path as one
// percent-encoded segment; the bodies never reach the error log.
class RecoveryNotesService {
public:
    virtual ~RecoveryNotesService() = default;
    // GET /notes?per_page=&page=
    virtual QCoro::Task<RecoveryNotesResponse> getRecoveryNotes(int perPage, int page) = 0;
    // GET /notes/<id>
    virtual QCoro::Task<SingleRecoveryNoteResponse> getSingleNote(QString id) = 0;
    // POST /notes
    virtual QCoro::Task<GeneralResponseModel> addNote(QJsonObject body) = 0;
    // POST /notes/<id>
    virtual QCoro::Task<GeneralResponseModel> updateNote(QString id, QJsonObject body) = 0;
    // DELETE /notes/<id>
    virtual QCoro::Task<GeneralResponseModel> deleteNote(QString id) = 0;

    static std::shared_ptr<RecoveryNotesService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
