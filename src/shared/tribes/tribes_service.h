#pragma once

#include "core/network/http_request.h"
#include "core/network/models/general_response_model.h"
#include "shared/tribes/tribes_responses.h"

#include <QCoroTask>
#include <QJsonObject>

#include <memory>

namespace tamsel {

class HttpClient;

// The tribes' endpoints of the main API (records, badges, titles, the best tribes, moderation
// and membership changes). Ids go into the path percent-encoded; an empty id sends nothing
// and fails the call. Whatever fails is thrown to the repository.
class TribesService {
public:
    virtual ~TribesService() = default;

    // GET /tribes/{tribeId}
    virtual QCoro::Task<SingleTribeResponse> getSingleTribe(QString tribeId) = 0;
    // GET /helpers/pin-types
    virtual QCoro::Task<TribesPinTypesResponse> getTribesPinTypes() = 0;
    // GET /tribes/{tribeId}/users/{userId}/titles
    virtual QCoro::Task<TribeUserTitlesResponse> getTribeUserTitles(QString tribeId, QString userId) = 0;
    // GET /topTribes
    virtual QCoro::Task<TopTribesResponse> getTopTribes() = 0;
    // GET /reject-requests/{id} (the server takes this change as a GET)
    virtual QCoro::Task<GeneralResponseModel> rejectJoinRequest(QString id) = 0;
    // GET /removeUserFromTribe/{id} (likewise)
    virtual QCoro::Task<GeneralResponseModel> removeUserFromTribe(QString id) = 0;
    // GET /updateTribeMemberTitle with a JSON body {user_id, tribe_id, tribe_title_id}
    virtual QCoro::Task<GeneralResponseModel> updateTribeMemberTitle(QJsonObject body) = 0;
    // POST /report-tribe-message {message_id, reason}
    virtual QCoro::Task<GeneralResponseModel> reportTribeMessage(QJsonObject body) = 0;
    // POST /leave-tribe {user_id}: the new leader, or null
    virtual QCoro::Task<GeneralResponseModel> leaveTribe(QJsonObject body) = 0;
    // POST /send-tribe-notification {message}
    virtual QCoro::Task<GeneralResponseModel> sendTribeNotification(QJsonObject body) = 0;
    // POST /tribes, multipart {icon, name, description, location, required_cups_count, invitation_type}
    virtual QCoro::Task<CreateTribeResponse> createTribe(HttpFormData form) = 0;
    // GET /tribes-icons
    virtual QCoro::Task<TribesIconsResponse> getTribesIcons() = 0;
    // POST /tribes/{tribeId}, the form of createTribe
    virtual QCoro::Task<CreateTribeResponse> updateTribe(QString tribeId, HttpFormData form) = 0;

    static std::shared_ptr<TribesService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
