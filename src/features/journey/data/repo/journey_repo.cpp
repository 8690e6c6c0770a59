/*
 * Forwards the start request to the service and has guardNetworkCall turn the outcome, thrown
 * failures included, into a NetworkResult.
 */
#include "features/journey/data/repo/journey_repo.h"

#include "features/journey/domain/journey_service.h"

namespace tamsel {

JourneyRepo::JourneyRepo(std::shared_ptr<JourneyService> service) : m_service(std::move(service)) {}

QCoro::Task<NetworkResult<GeneralResponseModel>> JourneyRepo::startJourney(StartJourneyRequest request)
{
    return guardNetworkCall(m_service->startJourney(std::move(request)));
}

} // namespace tamsel
