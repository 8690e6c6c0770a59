/*
 * Implements the slides call on top of RestClient and gives it out through create() as the
 * abstract interface.
 */
#include "features/onboarding/domain/onboarding_service.h"

#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/rest_client.h"

namespace tamsel {

namespace {

class OnboardingServiceImpl final : public RestClient, public OnboardingService {
public:
    using RestClient::RestClient;

    QCoro::Task<OnboardingResponse> getOnboarding() override
    {
        // The path carries no host: the base URL given to create() decides which server is asked.
        return fetchJson<OnboardingResponse>(HttpRequest::get(QStringLiteral("/splashes")));
    }
};

} // namespace

std::shared_ptr<OnboardingService> OnboardingService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<OnboardingServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
