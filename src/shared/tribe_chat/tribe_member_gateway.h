#pragma once

#include "core/network/models/general_response_model.h"
#include "core/network/network_result.h"
#include "shared/tribes/tribes_responses.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace tamsel {

// The server calls of the own-tribe sheet and of the member actions in a room: the tribe's
// details, a member's titles, promoting or demoting, removing a member, reporting a message,
// leaving (with the new leader), the leader's broadcast and the best tribes. The tribes'
// repository serves them through the application; tests put a double in its place. Every
// call gives a result, never an exception.
class TribeMemberGateway {
public:
    virtual ~TribeMemberGateway() = default;

    virtual QCoro::Task<NetworkResult<SingleTribeResponse>> getTribe(QString tribeId) = 0;
    virtual QCoro::Task<NetworkResult<TribeUserTitlesResponse>> getTribeUserTitles(QString tribeId, QString userId) = 0;
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> updateTribeMemberTitle(QString userId, std::optional<QString> tribeId,
                                                                                  QString titleId) = 0;
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> removeUserFromTribe(QString userId) = 0;
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> reportTribeMessage(QString messageId, QString reason) = 0;
    // `newLeader`: the member who leads after the user (the leader of a tribe with others).
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> leaveTribe(std::optional<QString> newLeader) = 0;
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> sendTribeNotification(QString message) = 0;
    virtual QCoro::Task<NetworkResult<TopTribesResponse>> getTopTribes() = 0;
};

} // namespace tamsel
