#pragma once

#include "core/network/models/general_response_model.h"
#include "core/network/network_result.h"
#include "shared/tribe_chat/tribe_message_model.h"
#include "shared/tribes/tribes_responses.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace tamsel {

// What a message sent to a room carries (a multipart form on the wire).
struct TribeMessageForm {
    QString content;                      // the editor's raw text, mention markup included
    std::optional<QString> imagePath;     // a picked picture
    std::optional<QString> voicePath;     // a recording
    std::optional<QString> voiceDuration; // "mm:ss" of the recording
    std::optional<QString> parentId;      // the message this one answers
    bool isRelatedToPrev = false;         // the room's newest message is the sender's own
};

// The server calls of a tribe room. The tribes' repository serves them; the application
// adapts it to this interface (the chat does not reach into the tribes feature), and tests
// put a double in its place. Every call gives a result, never an exception.
class TribeRoomGateway {
public:
    virtual ~TribeRoomGateway() = default;

    virtual QCoro::Task<NetworkResult<TribeMessagesResponse>> getTribeMessages(QString tribeId) = 0;
    // The tribe's record, which the room puts into the tribe store.
    virtual QCoro::Task<NetworkResult<SingleTribeResponse>> getSingleTribe(QString tribeId) = 0;
    virtual QCoro::Task<NetworkResult<SendTribeMessageResponse>> sendMessage(QString tribeId, TribeMessageForm form) = 0;
    virtual QCoro::Task<NetworkResult<TribeUserMessagesResponse>> getTribeUserMessages(QString tribeId, QString userName) = 0;
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> reactToMessage(QString tribeId, QString messageId, QString reaction) = 0;
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> removeReaction(QString tribeId, QString messageId, QString reaction) = 0;
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> toggleMessagePin(QString tribeId, QString messageId,
                                                                            std::optional<QString> pinTypeId) = 0;
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> editPinnedMessage(QString tribeId, QString messageId,
                                                                             std::optional<QString> pinTypeId,
                                                                             std::optional<QString> content) = 0;
    virtual QCoro::Task<NetworkResult<TribesPinTypesResponse>> getPinTypes() = 0;
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> acceptJoinRequest(QString requestId) = 0;
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> rejectJoinRequest(QString requestId) = 0;
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> reportTribeMessage(QString messageId, QString reason) = 0;
};

} // namespace tamsel
