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
        return fetchJson<OnboardingResponse>(HttpRequest::get(QStringLiteral("/splashes")));
    }
};

} // namespace

TAMSEL_DI_MODULE(di_order::Features, onboarding_service)
{
    getIt.registerFactory<OnboardingService>([] {
        return std::make_shared<OnboardingServiceImpl>(DioFactory().getDio(), AppConfig::instance().olderApiBase());
    });
}

} // namespace tamsel
