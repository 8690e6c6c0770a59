#pragma once

#include "core/network/models/general_response_model.h"
#include "features/journey/data/models/start_journey_request.h"

#include <QCoroTask>

#include <memory>

namespace tamsel {

class HttpClient;

// The journey's endpoint of the main API; whatever fails is thrown to the repository.
class JourneyService {
public:
    virtual ~JourneyService() = default;

    // POST /journey-start {date}
    virtual QCoro::Task<GeneralResponseModel> startJourney(StartJourneyRequest request) = 0;

    static std::shared_ptr<JourneyService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
