#pragma once

#include "core/network/network_result.h"
#include "features/onboarding/domain/onboarding_service.h"

#include <memory>

namespace tamsel {

// The introduction's call; never lets an exception out.
class OnboardingRepository {
public:
    explicit OnboardingRepository(std::shared_ptr<OnboardingService> service);
    virtual ~OnboardingRepository() = default;

    QCoro::Task<NetworkResult<OnboardingResponse>> getOnboarding();

private:
    std::shared_ptr<OnboardingService> m_service;
};

} // namespace tamsel
