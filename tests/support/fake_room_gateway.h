#pragma once

#include "shared/tribe_chat/tribe_room_gateway.h"

#include <QCoroTimer>
#include <QStringList>

#include <chrono>
#include <optional>

namespace tamsel::test {

// A member of a tribe's record, as the room reads its members (mentions, the "@" list).
inline TribeMember roomMember(const QString &userId, const QString &firstName, const QString &userName)
{
    TribeMember m;
    m.userId = userId;
    m.user = TribeUser{userId, firstName, userName, 0};
    return m;
}

// The server's answer with this record of the tribe.
inline SingleTribeResponse tribeAnswer(SingleTribeData tribe = {})
{
    SingleTribeResponse answer;
    answer.success = true;
    answer.data = std::move(tribe);
    return answer;
}

// The room's server calls as a test sets them. The calls that change something, the history
// and the pin types are written into `calls`; an answer that is unset fails as a lost
// connection. Sends, answers to join requests and reports come after `answerDelay`, so a test
// can look at what a call leaves while it is on its way; the history after `historyDelay`.
class FakeRoomGateway final : public TribeRoomGateway {
public:
    SingleTribeResponse info = tribeAnswer();
    bool infoFails = false;
    std::optional<TribeMessagesResponse> history;
    std::chrono::milliseconds historyDelay{0};
    std::optional<TribeUserMessagesResponse> userMessages;
    std::optional<SendTribeMessageResponse> sendAnswer;
    std::optional<GeneralResponseModel> answer;    // join requests and reports
    std::optional<GeneralResponseModel> pinAnswer; // pins and their edits
    std::optional<TribesPinTypesResponse> pinTypes;
    std::chrono::milliseconds answerDelay{20};

    QStringList calls;                  // "history 5", "accept 31", "pin", "pin types", ...
    QList<TribeMessageForm> forms;      // what was sent
    std::optional<QString> sentPinType; // of the last pin or edit
    std::optional<QString> sentPinContent = QStringLiteral("unset");

    template <class T>
    static QCoro::Task<NetworkResult<T>> later(std::optional<T> value, std::chrono::milliseconds wait = {})
    {
        if (wait.count() > 0)
            co_await QCoro::sleepFor(wait);
        if (!value)
            co_return NetworkResult<T>(Failure{NetworkExceptions::noInternetConnection()});
        co_return NetworkResult<T>(Success<T>{std::move(*value)});
    }

    QCoro::Task<NetworkResult<TribeMessagesResponse>> getTribeMessages(QString id) override
    {
        calls << QStringLiteral("history ") + id;
        return later(history, historyDelay);
    }
    QCoro::Task<NetworkResult<SingleTribeResponse>> getSingleTribe(QString) override
    {
        return later(infoFails ? std::nullopt : std::optional(info));
    }
    QCoro::Task<NetworkResult<SendTribeMessageResponse>> sendMessage(QString id, TribeMessageForm form) override
    {
        calls << QStringLiteral("send ") + id;
        forms << form;
        return later(sendAnswer, answerDelay);
    }
    QCoro::Task<NetworkResult<TribeUserMessagesResponse>> getTribeUserMessages(QString, QString) override
    {
        return later(userMessages);
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> reactToMessage(QString, QString, QString) override
    {
        return later<GeneralResponseModel>(std::nullopt);
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> removeReaction(QString, QString, QString) override
    {
        return later<GeneralResponseModel>(std::nullopt);
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> toggleMessagePin(QString, QString, std::optional<QString> pinTypeId) override
    {
        calls << QStringLiteral("pin");
        sentPinType = pinTypeId;
        return later(pinAnswer);
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> editPinnedMessage(QString, QString, std::optional<QString> pinTypeId,
                                                                     std::optional<QString> content) override
    {
        calls << QStringLiteral("edit");
        sentPinType = pinTypeId;
        sentPinContent = content;
        return later(pinAnswer);
    }
    QCoro::Task<NetworkResult<TribesPinTypesResponse>> getPinTypes() override
    {
        calls << QStringLiteral("pin types");
        return later(pinTypes);
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> acceptJoinRequest(QString id) override
    {
        calls << QStringLiteral("accept ") + id;
        return later(answer, answerDelay);
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> rejectJoinRequest(QString id) override
    {
        calls << QStringLiteral("reject ") + id;
        return later(answer, answerDelay);
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> reportTribeMessage(QString id, QString reason) override
    {
        calls << QStringLiteral("report ") + id + QLatin1Char(' ') + reason;
        return later(answer, answerDelay);
    }
};

} // namespace tamsel::test
