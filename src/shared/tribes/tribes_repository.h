#pragma once

#include "core/network/http_request.h"
#include "core/network/models/general_response_model.h"
#include "core/network/network_result.h"
#include "shared/tribe_chat/tribe_message_model.h"
#include "shared/tribes/tribes_responses.h"

#include <QCoroTask>
#include <QJsonObject>

#include <memory>

namespace tamsel {

class CurrentUser;
class TribesService;
class TribeSocketService;

// The tribes behind one set of calls over both back ends: each answers a NetworkResult and
// never throws; an answer's own success flag is left to the holders. The directory, the
// creation sheet, the rooms and the universal chat all go through it.
class TribesRepository {
public:
    // Without a current user (a test's registry) the calls that name the user send an empty id.
    TribesRepository(std::shared_ptr<TribesService> service, std::shared_ptr<TribeSocketService> socketService,
                     std::shared_ptr<CurrentUser> currentUser);

    // The chat server.
    QCoro::Task<NetworkResult<TribesResponse>> getTribes();
    QCoro::Task<NetworkResult<TribesResponse>> searchTribes(QString name);
    // {tribe_id, invitation_code, message}
    QCoro::Task<NetworkResult<RequestToJoinTribeResponse>> requestToJoinTribe(QJsonObject body);
    // The room's history: the tribe id in the path and in `tribe_id`, the signed-in user in `user_id`.
    QCoro::Task<NetworkResult<TribeMessagesResponse>> getTribeMessages(QString tribeId);
    QCoro::Task<NetworkResult<SendTribeMessageResponse>> sendMessage(QString tribeId, HttpFormData form);
    QCoro::Task<NetworkResult<TribeUserMessagesResponse>> getTribeUserMessages(QString tribeId, QString userId);
    // {message_id, reaction}
    QCoro::Task<NetworkResult<GeneralResponseModel>> reactToMessage(QString tribeId, QJsonObject body);
    QCoro::Task<NetworkResult<GeneralResponseModel>> removeReaction(QString tribeId, QJsonObject body);
    // {message_id, pin_type_id}
    QCoro::Task<NetworkResult<GeneralResponseModel>> toggleMessagePin(QString tribeId, QJsonObject body);
    // {message_id, pin_type_id, content}
    QCoro::Task<NetworkResult<GeneralResponseModel>> updateTribePinnedMessage(QString tribeId, QJsonObject body);
    QCoro::Task<NetworkResult<GeneralResponseModel>> acceptJoinRequest(QString requestId, QJsonObject body);

    // The main API.
    QCoro::Task<NetworkResult<SingleTribeResponse>> getSingleTribe(QString tribeId);
    QCoro::Task<NetworkResult<TribesPinTypesResponse>> getPinTypes();
    QCoro::Task<NetworkResult<TribeUserTitlesResponse>> getTribeUserTitles(QString tribeId, QString userId);
    QCoro::Task<NetworkResult<TopTribesResponse>> getTopTribes();
    QCoro::Task<NetworkResult<GeneralResponseModel>> rejectJoinRequest(QString requestId);
    QCoro::Task<NetworkResult<GeneralResponseModel>> removeUserFromTribe(QString id);
    // {user_id, tribe_id, tribe_title_id}
    QCoro::Task<NetworkResult<GeneralResponseModel>> updateTribeMemberTitle(QJsonObject body);
    // {message_id, reason}
    QCoro::Task<NetworkResult<GeneralResponseModel>> reportTribeMessage(QJsonObject body);
    // {user_id}: the new leader, or null
    QCoro::Task<NetworkResult<GeneralResponseModel>> leaveTribe(QJsonObject body);
    // {message}
    QCoro::Task<NetworkResult<GeneralResponseModel>> sendTribeNotification(QJsonObject body);
    QCoro::Task<NetworkResult<CreateTribeResponse>> createTribe(HttpFormData form);
    QCoro::Task<NetworkResult<TribesIconsResponse>> getTribesIcons();
    QCoro::Task<NetworkResult<CreateTribeResponse>> updateTribe(QString tribeId, HttpFormData form);

private:
    QString currentUserId() const;

    std::shared_ptr<TribesService> m_service;
    std::shared_ptr<TribeSocketService> m_socketService;
    std::shared_ptr<CurrentUser> m_currentUser;
};

} // namespace tamsel
