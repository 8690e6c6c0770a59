#pragma once

#include "features/onboarding/data/models/onboarding_model.h"

#include <QCoroTask>

namespace tamsel {

// The REST client of the introduction slides, on the older API base.
class OnboardingService {
public:
    virtual ~OnboardingService() = default;
    // GET /splashes
    virtual QCoro::Task<OnboardingResponse> getOnboarding() = 0;
};

} // namespace tamsel
