#pragma once

#include "shared/tribe_chat/tribe_room_gateway.h"

#include <QCoroTimer>
#include <QStringList>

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

// The room's server calls as a test sets them. Every call is written into `calls`; answers
// that are unset fail as a lost connection. Sends, answers to join requests and reports
// come after 20 ms, so a test can look at what a call leaves while it is on its way.
class FakeRoomGateway final : public TribeRoomGateway {
public:
    SingleTribeResponse info = tribeAnswer();
    std::optional<TribeMessagesResponse> history;
    std::optional<SendTribeMessageResponse> sendAnswer;
    std::optional<GeneralResponseModel> answer; // join requests and reports
    std::optional<TribePinTypesResponse> pinTypes;
    QStringList calls;                          // "history 5", "accept 31", ...
    QList<TribeMessageForm> forms;              // what was sent

    template <class T> static QCoro::Task<NetworkResult<T>> later(std::optional<T> value)
    {
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
        if (!value)
            co_return NetworkResult<T>(Failure{NetworkExceptions::noInternetConnection()});
        co_return NetworkResult<T>(Success<T>{*value});
    }
    template <class T> static QCoro::Task<NetworkResult<T>> failed()
    {
        co_return NetworkResult<T>(Failure{NetworkExceptions::noInternetConnection()});
    }

    QCoro::Task<NetworkResult<TribeMessagesResponse>> getTribeMessages(QString id) override
    {
        calls << QStringLiteral("history ") + id;
        co_return history ? NetworkResult<TribeMessagesResponse>(Success<TribeMessagesResponse>{*history})
                          : NetworkResult<TribeMessagesResponse>(Failure{NetworkExceptions::noInternetConnection()});
    }
    QCoro::Task<NetworkResult<SingleTribeResponse>> getSingleTribe(QString) override
    {
        co_return NetworkResult<SingleTribeResponse>(Success<SingleTribeResponse>{info});
    }
    QCoro::Task<NetworkResult<SendTribeMessageResponse>> sendMessage(QString id, TribeMessageForm form) override
    {
        calls << QStringLiteral("send ") + id;
        forms << form;
        return later(sendAnswer);
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> acceptJoinRequest(QString id) override
    {
        calls << QStringLiteral("accept ") + id;
        return later(answer);
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> rejectJoinRequest(QString id) override
    {
        calls << QStringLiteral("reject ") + id;
        return later(answer);
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> reportTribeMessage(QString id, QString reason) override
    {
        calls << QStringLiteral("report ") + id + QLatin1Char(' ') + reason;
        return later(answer);
    }
    QCoro::Task<NetworkResult<TribeUserMessagesResponse>> getTribeUserMessages(QString, QString) override
    {
        return failed<TribeUserMessagesResponse>();
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> reactToMessage(QString, QString, QString) override { return failed<GeneralResponseModel>(); }
    QCoro::Task<NetworkResult<GeneralResponseModel>> removeReaction(QString, QString, QString) override { return failed<GeneralResponseModel>(); }
    QCoro::Task<NetworkResult<GeneralResponseModel>> toggleMessagePin(QString, QString, std::optional<QString>) override
    {
        return failed<GeneralResponseModel>();
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> editPinnedMessage(QString, QString, std::optional<QString>,
                                                                     std::optional<QString>) override
    {
        return failed<GeneralResponseModel>();
    }
    QCoro::Task<NetworkResult<TribePinTypesResponse>> getPinTypes() override
    {
        calls << QStringLiteral("pin types");
        return later(pinTypes);
    }
};

} // namespace tamsel::test
