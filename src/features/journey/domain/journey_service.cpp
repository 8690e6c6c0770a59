/*
 * Posts the start request as JSON to /journey-start and reads the reply as a GeneralResponseModel.
 * The implementing class is local here, so callers obtain it through create() and see just the
 * abstract interface.
 */
#include "features/journey/domain/journey_service.h"

#include "core/network/rest_client.h"

namespace tamsel {

namespace {

class JourneyServiceImpl final : public JourneyService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<GeneralResponseModel> startJourney(StartJourneyRequest request) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/journey-start"), QJsonValue(request.toJson())));
    }
};

} // namespace

std::shared_ptr<JourneyService> JourneyService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<JourneyServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
