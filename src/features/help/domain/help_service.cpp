/*
 * Fetches a card with GET /card and gives callers the abstract HelpService, keeping the REST class
 * local to this translation unit.
 */
#include "features/help/domain/help_service.h"

#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/rest_client.h"
#include "features/help/data/repo/help_repository.h"
#include "features/help/presentation/help_cubit.h"

namespace tamsel {

namespace {

// Private inheritance lets it use fetchJson without exposing RestClient to holders of a
// HelpService.
class HelpServiceImpl final : public HelpService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<CardsResponse> getCard() override
    {
        return fetchJson<CardsResponse>(HttpRequest::get(QStringLiteral("/card")));
    }
};

} // namespace

std::shared_ptr<HelpService> HelpService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<HelpServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
