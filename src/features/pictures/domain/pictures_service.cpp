/*
 * Implements the pictures client as one GET whose JSON body is parsed into a PicturesResponse.
 */
#include "features/pictures/domain/pictures_service.h"

#include "core/network/rest_client.h"

namespace tamsel {

namespace {

// RestClient is a private base, so code holding a PicturesService cannot reach the request helpers
// through it.
class PicturesServiceImpl final : public PicturesService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<PicturesResponse> getPictures() override
    {
        return fetchJson<PicturesResponse>(HttpRequest::get(QStringLiteral("/offline_content")));
    }
};

} // namespace

std::shared_ptr<PicturesService> PicturesService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<PicturesServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
