/*
 * Implements both advertisement services on top of RestClient. Each method describes its request
 * as an HttpRequest, and fetchJson sends it and yields the answer as the named type. The classes
 * are local to this file, so create() is the way to obtain one.
 */
#include "features/advertisements/domain/advertisements_service.h"

#include "core/network/rest_client.h"

#include <QUrl>

namespace tamsel {

namespace {

// RestClient is inherited privately, which keeps its request functions out of the service's
// interface. Its constructors are taken over, so create() can pass the client and the base address
// straight through.
class AdvertisementServiceImpl final : public AdvertisementService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<AdvertisementResponse> getAdvertisement() override
    {
        return fetchJson<AdvertisementResponse>(HttpRequest::get(QStringLiteral("/ads")));
    }

    // Encoding turns an id such as "a/b" into "a%2Fb", which keeps the slash from adding a path
    // level.
    QCoro::Task<AdvertisementResponse> readAdvertisement(QString id) override
    {
        // The id goes into the path as one segment.
        return fetchJson<AdvertisementResponse>(
            HttpRequest::get(QStringLiteral("/ads/") + QString::fromUtf8(QUrl::toPercentEncoding(id))));
    }
};

class AdminAdvertisementsServiceImpl final : public AdminAdvertisementsService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<AdminAdvertisementsResponse> getAdminAdvertisements() override
    {
        // The path is the same as for users; the for_admin parameter marks the administrators'
        // request, whose entries have another shape.
        return fetchJson<AdminAdvertisementsResponse>(
            HttpRequest::get(QStringLiteral("/ads"), {{QStringLiteral("for_admin"), QStringLiteral("1")}}));
    }

    QCoro::Task<GeneralResponseModel> createAdvertisement(CreateAdvertisementModel model) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/ads"), model.toJson()));
    }

    QCoro::Task<GeneralResponseModel> updateAdvertisement(CreateAdvertisementModel model, int id) override
    {
        // An update is a POST as well; the id in the path is what tells it from a creation.
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/ads/") + QString::number(id), model.toJson()));
    }
};

} // namespace

std::shared_ptr<AdvertisementService> AdvertisementService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<AdvertisementServiceImpl>(std::move(dio), std::move(baseUrl));
}

std::shared_ptr<AdminAdvertisementsService> AdminAdvertisementsService::create(std::shared_ptr<HttpClient> dio,
                                                                               QString baseUrl)
{
    return std::make_shared<AdminAdvertisementsServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
