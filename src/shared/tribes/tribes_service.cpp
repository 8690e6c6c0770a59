/*
 * Implements the main API's tribe endpoints over RestClient. Each method builds one HttpRequest,
 * with ids passed through segment on their way into the path, and hands it to fetchJson, whose
 * template argument names the type the answer is read into. Nothing is caught here, so failures
 * travel on to the caller. The class is local to this file, and TribesService::create is the way
 * to get one.
 */
#include "shared/tribes/tribes_service.h"

#include "core/network/rest_client.h"
#include "shared/tribes/tribe_paths.h"

namespace tamsel {

namespace {

using tribe_paths::segment;

// RestClient is a private base: its helpers serve the methods below, but users of the interface
// can't reach them. Its constructors are inherited, so create can pass the client and base URL
// straight through.
class TribesServiceImpl final : public TribesService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<SingleTribeResponse> getSingleTribe(QString tribeId) override
    {
        // segment runs while the path is being built, before there is a request to send. The
        // method isn't a coroutine, so anything thrown there comes out of the call itself and not
        // out of the returned task. The id 42 gives /tribes/42.
        return fetchJson<SingleTribeResponse>(HttpRequest::get(QStringLiteral("/tribes/") + segment(tribeId)));
    }
    QCoro::Task<TribesPinTypesResponse> getTribesPinTypes() override
    {
        return fetchJson<TribesPinTypesResponse>(HttpRequest::get(QStringLiteral("/helpers/pin-types")));
    }
    QCoro::Task<TribeUserTitlesResponse> getTribeUserTitles(QString tribeId, QString userId) override
    {
        // Each id is encoded by itself, so the slashes between the parts stay real separators:
        // tribe 7 and user 12 give /tribes/7/users/12/titles.
        return fetchJson<TribeUserTitlesResponse>(HttpRequest::get(
            QStringLiteral("/tribes/") + segment(tribeId) + QStringLiteral("/users/") + segment(userId) + QStringLiteral("/titles")));
    }
    QCoro::Task<TopTribesResponse> getTopTribes() override
    {
        return fetchJson<TopTribesResponse>(HttpRequest::get(QStringLiteral("/topTribes")));
    }
    QCoro::Task<GeneralResponseModel> rejectJoinRequest(QString id) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::get(QStringLiteral("/reject-requests/") + segment(id)));
    }
    QCoro::Task<GeneralResponseModel> removeUserFromTribe(QString id) override
    {
        // The path carries this one id, with no tribe id beside it.
        return fetchJson<GeneralResponseModel>(HttpRequest::get(QStringLiteral("/removeUserFromTribe/") + segment(id)));
    }
    QCoro::Task<GeneralResponseModel> updateTribeMemberTitle(QJsonObject body) override
    {
        HttpRequest request = HttpRequest::get(QStringLiteral("/updateTribeMemberTitle"));
        // The GET request is made from the path alone, so its body is attached afterwards, before
        // the request is moved into fetchJson.
        request.data = QJsonValue(body);
        return fetchJson<GeneralResponseModel>(std::move(request));
    }
    QCoro::Task<GeneralResponseModel> reportTribeMessage(QJsonObject body) override
    {
        // The object is wrapped in a QJsonValue, which marks the body as JSON; createTribe and
        // updateTribe pass an HttpFormData in the same place.
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/report-tribe-message"), QJsonValue(body)));
    }
    QCoro::Task<GeneralResponseModel> leaveTribe(QJsonObject body) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/leave-tribe"), QJsonValue(body)));
    }
    QCoro::Task<GeneralResponseModel> sendTribeNotification(QJsonObject body) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/send-tribe-notification"), QJsonValue(body)));
    }
    QCoro::Task<CreateTribeResponse> createTribe(HttpFormData form) override
    {
        return fetchJson<CreateTribeResponse>(HttpRequest::post(QStringLiteral("/tribes"), std::move(form)));
    }
    QCoro::Task<TribesIconsResponse> getTribesIcons() override
    {
        return fetchJson<TribesIconsResponse>(HttpRequest::get(QStringLiteral("/tribes-icons")));
    }
    QCoro::Task<CreateTribeResponse> updateTribe(QString tribeId, HttpFormData form) override
    {
        // Editing is a POST too, and differs from createTribe only by the id in the path.
        return fetchJson<CreateTribeResponse>(HttpRequest::post(QStringLiteral("/tribes/") + segment(tribeId), std::move(form)));
    }
};

} // namespace

std::shared_ptr<TribesService> TribesService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    // Callers get the interface type, so the implementation can change without touching them.
    return std::make_shared<TribesServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
