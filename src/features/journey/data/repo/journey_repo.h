#pragma once

#include "core/network/models/general_response_model.h"
#include "core/network/network_result.h"
#include "features/journey/data/models/start_journey_request.h"

#include <QCoroTask>

#include <memory>

namespace tamsel {

class JourneyService;

// The journey's back-end calls: answers a NetworkResult and never throws.
class JourneyRepo {
public:
    explicit JourneyRepo(std::shared_ptr<JourneyService> service);
    virtual ~JourneyRepo() = default;

    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> startJourney(StartJourneyRequest request);

private:
    std::shared_ptr<JourneyService> m_service;
};

} // namespace tamsel
