#pragma once

#include "core/network/http_client.h"
#include "features/onboarding/data/models/onboarding_model.h"

#include <QCoroTask>
#include <memory>

namespace tamsel {

// The REST client of the introduction slides, on the older API base.
class OnboardingService {
public:
    virtual ~OnboardingService() = default;
    // GET /splashes
    virtual QCoro::Task<OnboardingResponse> getOnboarding() = 0;

    static std::shared_ptr<OnboardingService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
