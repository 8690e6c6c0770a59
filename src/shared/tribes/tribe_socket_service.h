#pragma once

#include "core/network/http_request.h"
#include "core/network/models/general_response_model.h"
#include "shared/tribe_chat/tribe_message_model.h"
#include "shared/tribes/tribes_responses.h"

#include <QCoroTask>
#include <QJsonObject>

#include <memory>

namespace tamsel {

class HttpClient;

// The chat server's REST API (every path under /api/): the tribe list and search, join
// requests, and the rooms' messages, reactions and pins. The message answers are read into
// the room's own models. Ids go into the path percent-encoded;
// an empty id sends nothing and fails the call.
class TribeSocketService {
public:
    virtual ~TribeSocketService() = default;

    // GET /api/fetch-tribes
    virtual QCoro::Task<TribesResponse> getTribes() = 0;
    // GET /api/fetch-tribes?name=
    virtual QCoro::Task<TribesResponse> searchTribes(QString name) = 0;
    // POST /api/tribes/join {tribe_id, invitation_code, message}
    virtual QCoro::Task<RequestToJoinTribeResponse> requestToJoinTribe(QJsonObject body) = 0;
    // GET /api/tribes/{tribeId}/messages?tribe_id=&user_id=
    virtual QCoro::Task<TribeMessagesResponse> getTribeMessages(QString tribeId, QString queryTribeId, QString userId) = 0;
    // POST /api/tribes/{tribeId}/messages?tribe_id=&user_id=, multipart
    virtual QCoro::Task<SendTribeMessageResponse> sendMessage(HttpFormData form, QString tribeId, QString queryTribeId,
                                                              QString userId) = 0;
    // GET /api/tribe-member-messages/{tribeId}/{userId}
    virtual QCoro::Task<TribeUserMessagesResponse> getTribeUserMessages(QString tribeId, QString userId) = 0;
    // POST /api/tribes/{tribeId}/messages/react {message_id, reaction}
    virtual QCoro::Task<GeneralResponseModel> reactToMessage(QString tribeId, QJsonObject body) = 0;
    // DELETE /api/tribes/{tribeId}/messages/react {message_id, reaction}
    virtual QCoro::Task<GeneralResponseModel> removeReaction(QString tribeId, QJsonObject body) = 0;
    // POST /api/tribes/{tribeId}/messages/pin {message_id, pin_type_id}
    virtual QCoro::Task<GeneralResponseModel> toggleMessagePin(QString tribeId, QJsonObject body) = 0;
    // POST /api/tribes/{tribeId}/messages/pin/edit {message_id, pin_type_id, content}
    virtual QCoro::Task<GeneralResponseModel> editTribePinnedMessage(QString tribeId, QJsonObject body) = 0;
    // POST /api/tribes/accept/{id} {}
    virtual QCoro::Task<GeneralResponseModel> acceptJoinRequest(QString id, QJsonObject body) = 0;

    static std::shared_ptr<TribeSocketService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
