/*
 * Maps each call of the chat service to one HTTP request and returns the task of RestClient's
 * fetchJson, which carries the typed answer. The helpers build the paths and the room query; the
 * implementation adds no state of its own to the REST base. The methods are plain functions, not
 * coroutines, so an empty id that segment refuses throws at the call itself, before a task exists.
 */
#include "shared/tribes/tribe_socket_service.h"

#include "core/network/rest_client.h"
#include "shared/tribes/tribe_paths.h"

namespace tamsel {

namespace {

using tribe_paths::segment;

// `rest` is appended as it is and must bring its own leading slash: "a/b" with "/messages/pin"
// gives "/api/tribes/a%2Fb/messages/pin".
QString tribePath(const QString &tribeId, const char *rest)
{
    return QStringLiteral("/api/tribes/") + segment(tribeId) + QLatin1String(rest);
}

// A room's messages. The universal chat of a profile that names no international tribe is the
// room of the empty id: its history and its sending go to "/api/tribes//messages", and what the
// server answers there is the chat's outcome.
QString roomMessagesPath(const QString &tribeId)
{
    // The empty id is tested first because segment would throw on it.
    return QStringLiteral("/api/tribes/") + (tribeId.isEmpty() ? QString() : segment(tribeId)) + QStringLiteral("/messages");
}

// These values skip segment, so an empty one is accepted here. The query's tribe id is passed
// separately from the path's and may differ from it.
QVariantMap roomQuery(const QString &tribeId, const QString &userId)
{
    return {{QStringLiteral("tribe_id"), tribeId}, {QStringLiteral("user_id"), userId}};
}

// Private inheritance keeps the REST helpers out of callers' reach; the inherited constructors are
// what create relies on.
class TribeSocketServiceImpl final : public TribeSocketService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<TribesResponse> getTribes() override
    {
        return fetchJson<TribesResponse>(HttpRequest::get(QStringLiteral("/api/fetch-tribes")));
    }
    QCoro::Task<TribesResponse> searchTribes(QString name) override
    {
        // Same path as the full list; only the name parameter narrows it, and it is sent even when
        // empty.
        return fetchJson<TribesResponse>(HttpRequest::get(QStringLiteral("/api/fetch-tribes"), {{QStringLiteral("name"), name}}));
    }
    QCoro::Task<RequestToJoinTribeResponse> requestToJoinTribe(QJsonObject body) override
    {
        return fetchJson<RequestToJoinTribeResponse>(HttpRequest::post(QStringLiteral("/api/tribes/join"), QJsonValue(body)));
    }
    QCoro::Task<TribeMessagesResponse> getTribeMessages(QString tribeId, QString queryTribeId, QString userId) override
    {
        return fetchJson<TribeMessagesResponse>(HttpRequest::get(roomMessagesPath(tribeId), roomQuery(queryTribeId, userId)));
    }
    QCoro::Task<SendTribeMessageResponse> sendMessage(HttpFormData form, QString tribeId, QString queryTribeId, QString userId) override
    {
        HttpRequest request = HttpRequest::post(roomMessagesPath(tribeId), std::move(form));
        // The query is set on the finished request, and before the move below hands that request
        // over.
        request.queryParameters = roomQuery(queryTribeId, userId);
        return fetchJson<SendTribeMessageResponse>(std::move(request));
    }
    QCoro::Task<TribeUserMessagesResponse> getTribeUserMessages(QString tribeId, QString userId) override
    {
        // Both ids are path segments here, so either one being empty throws; the empty room has no
        // exception as in roomMessagesPath.
        return fetchJson<TribeUserMessagesResponse>(
            HttpRequest::get(QStringLiteral("/api/tribe-member-messages/") + segment(tribeId) + QLatin1Char('/') + segment(userId)));
    }
    QCoro::Task<GeneralResponseModel> reactToMessage(QString tribeId, QJsonObject body) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(tribePath(tribeId, "/messages/react"), QJsonValue(body)));
    }
    QCoro::Task<GeneralResponseModel> removeReaction(QString tribeId, QJsonObject body) override
    {
        // Shares its path with reactToMessage; the verb alone tells them apart, and the body has
        // to say which reaction is meant.
        return fetchJson<GeneralResponseModel>(HttpRequest::del(tribePath(tribeId, "/messages/react"), QJsonValue(body)));
    }
    QCoro::Task<GeneralResponseModel> toggleMessagePin(QString tribeId, QJsonObject body) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(tribePath(tribeId, "/messages/pin"), QJsonValue(body)));
    }
    QCoro::Task<GeneralResponseModel> editTribePinnedMessage(QString tribeId, QJsonObject body) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(tribePath(tribeId, "/messages/pin/edit"), QJsonValue(body)));
    }
    QCoro::Task<GeneralResponseModel> acceptJoinRequest(QString id, QJsonObject body) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/api/tribes/accept/") + segment(id), QJsonValue(body)));
    }
};

} // namespace

// The class is local to this file, so other code obtains it here, as the interface.
std::shared_ptr<TribeSocketService> TribeSocketService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<TribeSocketServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
