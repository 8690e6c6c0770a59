/*
 * Describes the home page's two GET requests and has their JSON answers decoded into the response
 * models. Callers get the implementation only through HomeService::create().
 */
#include "features/home/domain/home_service.h"

#include "core/network/rest_client.h"

namespace tamsel {

namespace {

// Carries a missing number as an invalid QVariant: 5 becomes QVariant(5), nullopt becomes
// QVariant().
QVariant sqlOrNull(const std::optional<int> &value)
{
    return value ? QVariant(*value) : QVariant();
}

// RestClient is a private base: its constructor and fetchJson() serve this class, while users see
// just the HomeService interface.
class HomeServiceImpl final : public HomeService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<TipsResponse> getTips(int page, int perPage) override
    {
        return fetchJson<TipsResponse>(HttpRequest::get(
            QStringLiteral("/tips/app"), {{QStringLiteral("page"), page}, {QStringLiteral("per_page"), perPage}}));
    }
    QCoro::Task<CategoryArticlesResponse> getCapsules(std::optional<int> page, std::optional<int> perPage) override
    {
        return fetchJson<CategoryArticlesResponse>(HttpRequest::get(
            QStringLiteral("/capsules"), {{QStringLiteral("page"), sqlOrNull(page)}, {QStringLiteral("per_page"), sqlOrNull(perPage)}}));
    }
};

} // namespace

std::shared_ptr<HomeService> HomeService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<HomeServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
