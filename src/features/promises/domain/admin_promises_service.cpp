/*
 * Builds the POST requests for a moderator's decision and reads the reply as a
 * GeneralResponseModel. The implementation is local to this file, so create() is the way to get
 * one.
 */
#include "features/promises/domain/admin_promises_service.h"

#include "core/network/rest_client.h"

namespace tamsel {

namespace {

// The id fills %1 and the action %2: 7 and "approve" give "/stories/7/approve".
QString moderationPath(int id, const char *action)
{
    return QStringLiteral("/stories/%1/%2").arg(id).arg(QLatin1String(action));
}

class AdminPromisesServiceImpl final : public AdminPromisesService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<GeneralResponseModel> approvePromise(int id) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(moderationPath(id, "approve")));
    }

    QCoro::Task<GeneralResponseModel> rejectPromise(int id) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(moderationPath(id, "reject")));
    }
};

} // namespace

std::shared_ptr<AdminPromisesService> AdminPromisesService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<AdminPromisesServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
