/*
 * Sends the slides call through guardCall, so the caller tests a NetworkResult for failure instead
 * of catching exceptions.
 */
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

} // namespace tamsel
