// The tribe room's server calls (TribeRoomGateway): the chat server's REST API for the
// room's messages, reactions and pins, the main API for the tribe's details and the room's
// other actions.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/rest_client.h"
#include "core/utilities/app_session.h"
#include "shared/tribe_chat/tribe_room_gateway.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QUrl>

namespace tamsel {

namespace {

// One path segment: ids and user names never add segments or a query of their own.
QString segment(const QString &value)
{
    // A value such as "a/b?c" becomes "a%2Fb%3Fc" and stays one segment. Other scripts are encoded
    // as UTF-8 bytes in percent form, so the result is plain ASCII and the Latin-1 conversion
    // loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Keeps a key in the JSON body with an explicit null when the value is absent. An empty string
// that is present stays an empty string and does not turn into null.
QJsonValue orNull(const std::optional<QString> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Gives the service one public entry to fetchJson(), with T naming the reply type. The
// constructors are inherited, so a Client is built from an HTTP client and a base address.
class Client final : public RestClient {
public:
    using RestClient::RestClient;
    template <class T> QCoro::Task<T> call(HttpRequest request) { return fetchJson<T>(std::move(request)); }
};

// Builds the requests and sends each through one of two clients that share an HttpClient but
// differ in base address. The methods are not coroutines themselves: path, body and session values
// are fixed when the method is called, and the returned task covers the exchange.
class TribeRoomService {
public:
    // Both addresses are QStrings, so swapping them would compile and send every call to the wrong
    // server. dio is copied into both clients and therefore must not be moved into the first.
    TribeRoomService(std::shared_ptr<HttpClient> dio, QString mainBase, QString chatBase)
        : m_main(dio, std::move(mainBase)), m_chat(dio, std::move(chatBase))
    {
    }

    QCoro::Task<TribeMessagesResponse> getTribeMessages(QString tribeId)
    {
        // The tribe id travels twice: encoded by segment() in the path and as the plain value
        // among the query parameters. The user id is the session's at the time of the call.
        return m_chat.call<TribeMessagesResponse>(HttpRequest::get(
            QStringLiteral("/tribes/%1/messages").arg(segment(tribeId)),
            {{QStringLiteral("tribe_id"), tribeId}, {QStringLiteral("user_id"), session().currentUserId}}));
    }
    QCoro::Task<TribeRoomInfoResponse> getSingleTribe(QString tribeId)
    {
        return m_main.call<TribeRoomInfoResponse>(HttpRequest::get(QStringLiteral("/tribes/%1").arg(segment(tribeId))));
    }
    // Sends the message as form data, because it can carry files. Image, voice, parent and
    // duration are left out entirely when not set, while the content and the relation flag are
    // sent in every case.
    QCoro::Task<SendTribeMessageResponse> sendMessage(QString tribeId, TribeMessageForm form)
    {
        HttpFormData data;
        data.addField(QStringLiteral("content"), form.content);
        // The full path locates the file, and only its last part is given as the file name:
        // "/tmp/pic.jpg" is sent as "pic.jpg".
        if (form.imagePath)
            data.addFile(QStringLiteral("image"), *form.imagePath, QFileInfo(*form.imagePath).fileName());
        if (form.voicePath)
            data.addFile(QStringLiteral("voice_message"), *form.voicePath, QFileInfo(*form.voicePath).fileName());
        if (form.parentId)
            data.addField(QStringLiteral("parent_id"), *form.parentId);
        if (form.voiceDuration)
            data.addField(QStringLiteral("voice_duration"), *form.voiceDuration);
        // The form field holds text, so the boolean is written as "1" or "0".
        data.addField(QStringLiteral("is_related_to_prev"), form.isRelatedToPrev ? QStringLiteral("1") : QStringLiteral("0"));
        HttpRequest request = HttpRequest::post(QStringLiteral("/tribes/%1/messages").arg(segment(tribeId)), data);
        // The query is set on the finished request; it carries the same two parameters as
        // getTribeMessages().
        request.queryParameters = {{QStringLiteral("tribe_id"), tribeId}, {QStringLiteral("user_id"), session().currentUserId}};
        return m_chat.call<SendTribeMessageResponse>(std::move(request));
    }
    QCoro::Task<TribeUserMessagesResponse> getTribeUserMessages(QString tribeId, QString userName)
    {
        // Both values go into one arg() call on purpose. With chained calls, an id "a/b" encoded
        // as "a%2Fb" would bring in a "%2" that the second call takes for its own placeholder.
        return m_chat.call<TribeUserMessagesResponse>(HttpRequest::get(
            QStringLiteral("/tribe-member-messages/%1/%2").arg(segment(tribeId), segment(userName))));
    }
    // Shares its path and body with removeReaction(); the HTTP method alone tells the two apart,
    // so a change to the body belongs in both.
    QCoro::Task<GeneralResponseModel> reactToMessage(QString tribeId, QString messageId, QString reaction)
    {
        return m_chat.call<GeneralResponseModel>(HttpRequest::post(
            QStringLiteral("/tribes/%1/messages/react").arg(segment(tribeId)),
            QJsonValue(QJsonObject{{QStringLiteral("message_id"), messageId}, {QStringLiteral("reaction"), reaction}})));
    }
    QCoro::Task<GeneralResponseModel> removeReaction(QString tribeId, QString messageId, QString reaction)
    {
        // This DELETE carries a JSON body, since the path names only the tribe and not the message
        // or the reaction.
        return m_chat.call<GeneralResponseModel>(HttpRequest::del(
            QStringLiteral("/tribes/%1/messages/react").arg(segment(tribeId)),
            QJsonValue(QJsonObject{{QStringLiteral("message_id"), messageId}, {QStringLiteral("reaction"), reaction}})));
    }
    // The request does not say whether the message should end up pinned or unpinned. Without a pin
    // type, pin_type_id is sent as null.
    QCoro::Task<GeneralResponseModel> toggleMessagePin(QString tribeId, QString messageId, std::optional<QString> pinTypeId)
    {
        return m_chat.call<GeneralResponseModel>(HttpRequest::post(
            QStringLiteral("/tribes/%1/messages/pin").arg(segment(tribeId)),
            QJsonValue(QJsonObject{{QStringLiteral("message_id"), messageId}, {QStringLiteral("pin_type_id"), orNull(pinTypeId)}})));
    }
    QCoro::Task<GeneralResponseModel> editPinnedMessage(QString tribeId, QString messageId, std::optional<QString> pinTypeId,
                                                        std::optional<QString> content)
    {
        // Both optional keys are present in every request, so a caller that changes only the
        // content still sends pin_type_id, as null.
        return m_chat.call<GeneralResponseModel>(HttpRequest::post(
            QStringLiteral("/tribes/%1/messages/pin/edit").arg(segment(tribeId)),
            QJsonValue(QJsonObject{{QStringLiteral("message_id"), messageId},
                                   {QStringLiteral("pin_type_id"), orNull(pinTypeId)},
                                   {QStringLiteral("content"), orNull(content)}})));
    }
    // Takes no tribe id: the list comes from a general path of the main API, unlike the pin calls
    // themselves, which go to the chat server.
    QCoro::Task<TribePinTypesResponse> getPinTypes()
    {
        return m_main.call<TribePinTypesResponse>(HttpRequest::get(QStringLiteral("/helpers/pin-types")));
    }
    // Goes to the chat server as a POST with an empty JSON object, because the request id in the
    // path is all it has to say.
    QCoro::Task<GeneralResponseModel> acceptJoinRequest(QString requestId)
    {
        return m_chat.call<GeneralResponseModel>(
            HttpRequest::post(QStringLiteral("/tribes/accept/%1").arg(segment(requestId)), QJsonValue(QJsonObject())));
    }
    // Differs from acceptJoinRequest() in server, method and path: this is a GET on the main API,
    // so the two cannot be merged by swapping one word.
    QCoro::Task<GeneralResponseModel> rejectJoinRequest(QString requestId)
    {
        return m_main.call<GeneralResponseModel>(HttpRequest::get(QStringLiteral("/reject-requests/%1").arg(segment(requestId))));
    }
    // Uses the main API although the message belongs to the chat server. The id travels in the
    // JSON body, so it needs no segment() encoding.
    QCoro::Task<GeneralResponseModel> reportTribeMessage(QString messageId, QString reason)
    {
        return m_main.call<GeneralResponseModel>(HttpRequest::post(
            QStringLiteral("/report-tribe-message"),
            QJsonValue(QJsonObject{{QStringLiteral("message_id"), messageId}, {QStringLiteral("reason"), reason}})));
    }

private:
    Client m_main;
    Client m_chat;
};

// Adapts the service to the gateway interface: each override names the matching service method and
// moves its arguments into guardCall(), which turns the plain reply type into a NetworkResult. A
// new call therefore needs a service method with the same parameters and an override here.
class TribeRoomGatewayImpl final : public TribeRoomGateway {
public:
    explicit TribeRoomGatewayImpl(std::shared_ptr<TribeRoomService> service) : m_service(std::move(service)) {}

    QCoro::Task<NetworkResult<TribeMessagesResponse>> getTribeMessages(QString tribeId) override
    {
        return guardCall(m_service, &TribeRoomService::getTribeMessages, std::move(tribeId));
    }
    QCoro::Task<NetworkResult<TribeRoomInfoResponse>> getSingleTribe(QString tribeId) override
    {
        return guardCall(m_service, &TribeRoomService::getSingleTribe, std::move(tribeId));
    }
    QCoro::Task<NetworkResult<SendTribeMessageResponse>> sendMessage(QString tribeId, TribeMessageForm form) override
    {
        return guardCall(m_service, &TribeRoomService::sendMessage, std::move(tribeId), std::move(form));
    }
    QCoro::Task<NetworkResult<TribeUserMessagesResponse>> getTribeUserMessages(QString tribeId, QString userName) override
    {
        return guardCall(m_service, &TribeRoomService::getTribeUserMessages, std::move(tribeId), std::move(userName));
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> reactToMessage(QString tribeId, QString messageId, QString reaction) override
    {
        // The three arguments are all QStrings, so the compiler would not notice a changed order;
        // it has to match the service method's.
        return guardCall(m_service, &TribeRoomService::reactToMessage, std::move(tribeId), std::move(messageId), std::move(reaction));
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> removeReaction(QString tribeId, QString messageId, QString reaction) override
    {
        return guardCall(m_service, &TribeRoomService::removeReaction, std::move(tribeId), std::move(messageId), std::move(reaction));
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> toggleMessagePin(QString tribeId, QString messageId,
                                                                    std::optional<QString> pinTypeId) override
    {
        return guardCall(m_service, &TribeRoomService::toggleMessagePin, std::move(tribeId), std::move(messageId), std::move(pinTypeId));
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> editPinnedMessage(QString tribeId, QString messageId,
                                                                     std::optional<QString> pinTypeId,
                                                                     std::optional<QString> content) override
    {
        return guardCall(m_service, &TribeRoomService::editPinnedMessage, std::move(tribeId), std::move(messageId),
                         std::move(pinTypeId), std::move(content));
    }
    QCoro::Task<NetworkResult<TribePinTypesResponse>> getPinTypes() override
    {
        return guardCall(m_service, &TribeRoomService::getPinTypes);
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> acceptJoinRequest(QString requestId) override
    {
        return guardCall(m_service, &TribeRoomService::acceptJoinRequest, std::move(requestId));
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> rejectJoinRequest(QString requestId) override
    {
        return guardCall(m_service, &TribeRoomService::rejectJoinRequest, std::move(requestId));
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> reportTribeMessage(QString messageId, QString reason) override
    {
        return guardCall(m_service, &TribeRoomService::reportTribeMessage, std::move(messageId), std::move(reason));
    }

private:
    std::shared_ptr<TribeRoomService> m_service;
};

} // namespace

TAMSEL_DI_MODULE(di_order::Features + 1, tribe_room_gateway)
{
    // The configuration and the HTTP client are read when this lambda runs, not at registration.
    // getIt is held by reference and has to outlive it.
    getIt.registerLazySingleton<TribeRoomGateway>([&getIt] {
        const AppConfig &config = AppConfig::instance();
        // The main address comes first, then the chat address. "/api" is appended as it stands and
        // the request paths begin with their own slash, so chatBase() is expected without a
        // trailing one.
        return std::make_shared<TribeRoomGatewayImpl>(std::make_shared<TribeRoomService>(
            getIt.get<DioFactory>()->getDio(), config.mainApiBase(), config.chatBase() + QStringLiteral("/api")));
    });
}

} // namespace tamsel
