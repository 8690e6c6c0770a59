/*
 * Sends the password change as a JSON POST through RestClient and decodes the answer into a
 * GeneralResponseModel; callers get the implementation from create and see only the abstract
 * service.
 */
#include "features/change_password/domain/change_password_service.h"

#include "core/network/rest_client.h"

namespace tamsel {

namespace {

// Private inheritance keeps the REST helpers out of the service's public interface.
class ChangePasswordServiceImpl final : public ChangePasswordService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<GeneralResponseModel> changePassword(QJsonObject body) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/settings/password"), QJsonValue(body)));
    }
};

} // namespace

std::shared_ptr<ChangePasswordService> ChangePasswordService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<ChangePasswordServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
