#include "features/register/domain/user_name_verifier.h"

#include "core/config/app_config.h"
#include "core/network/rest_client.h"

namespace tamsel {

namespace {

class RestUserNameVerifier final : public UserNameVerifier, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<NetworkResult<GeneralResponseModel>> verifyUserName(QString userName) override
    {
        QJsonObject body{{QStringLiteral("user_name"), userName}};
        auto result = co_await guardNetworkCall(
            fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/v2/check_username"), body)));
        co_return result;
    }
};

} // namespace

std::shared_ptr<UserNameVerifier> makeUserNameVerifier(std::shared_ptr<HttpClient> dio)
{
    return std::make_shared<RestUserNameVerifier>(std::move(dio), AppConfig::instance().olderApiBase());
}

} // namespace tamsel
