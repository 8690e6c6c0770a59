#include "features/onboarding/data/repo/onboarding_repository.h"

#include "core/di/injection.h"

namespace tamsel {

OnboardingRepository::OnboardingRepository(std::shared_ptr<OnboardingService> service)
    : m_service(std::move(service))
{
}

QCoro::Task<NetworkResult<OnboardingResponse>> OnboardingRepository::getOnboarding()
{
    auto service = m_service; // outlives this repository while the call runs
    QCoro::Task<OnboardingResponse> call = service->getOnboarding();
    auto result = co_await guardNetworkCall(std::move(call));
    co_return result;
}

} // namespace tamsel
