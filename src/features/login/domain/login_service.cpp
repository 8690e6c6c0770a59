/*
 * Implements the sign-in calls as JSON POST requests over a shared HTTP client; the class sits in
 * an unnamed namespace, so other code obtains one through create.
 */
#include "features/login/domain/login_service.h"

#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/rest_client.h"

namespace tamsel {

namespace {

class LoginServiceImpl final : public RestClient, public LoginService {
public:
    using RestClient::RestClient;

    QCoro::Task<LoginResponse> loginUser(LoginDto body) override
    {
        return fetchJson<LoginResponse>(HttpRequest::post(QStringLiteral("/login"), QJsonValue(body.toJson())));
    }
    QCoro::Task<LoginResponse> socialLogin(SocialLoginDto body) override
    {
        return fetchJson<LoginResponse>(HttpRequest::post(QStringLiteral("/social/login"), QJsonValue(body.toJson())));
    }
};

} // namespace

std::shared_ptr<LoginService> LoginService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    // The arguments go to the constructor inherited from RestClient, since the class declares none
    // of its own.
    return std::make_shared<LoginServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
