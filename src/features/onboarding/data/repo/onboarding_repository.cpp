#include "features/onboarding/data/repo/onboarding_repository.h"

#include "core/di/injection.h"

namespace tamsel {

OnboardingRepository::OnboardingRepository(std::shared_ptr<OnboardingService> service)
    : m_service(std::move(service))
{
}

QCoro::Task<NetworkResult<OnboardingResponse>> OnboardingRepository::getOnboarding()
{
    return guardCall(m_service, &OnboardingService::getOnboarding);
}

TAMSEL_DI_MODULE(di_order::Features, onboarding_repository)
{
    getIt.registerFactory<OnboardingRepository>([&getIt] {
        return std::make_shared<OnboardingRepository>(getIt.get<OnboardingService>());
    });
}

} // namespace tamsel
