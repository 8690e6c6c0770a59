/*
 * Implements the champions request over RestClient. The class sits in an anonymous namespace, so
 * other files get one through create, and RestClient is a private base, so callers see just the
 * ChampionsService interface.
 */
#include "features/champions/domain/champions_service.h"

#include "core/network/rest_client.h"

namespace tamsel {

namespace {

class ChampionsServiceImpl final : public ChampionsService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<TamselChampionsResponse> getChampions() override
    {
        return fetchJson<TamselChampionsResponse>(HttpRequest::get(QStringLiteral("/recovery_counter/champions")));
    }
};

} // namespace

std::shared_ptr<ChampionsService> ChampionsService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<ChampionsServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
