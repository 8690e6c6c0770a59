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

TAMSEL_DI_MODULE(di_order::Features, login_service)
{
    getIt.registerFactory<LoginService>([] {
        return std::make_shared<LoginServiceImpl>(DioFactory().getDio(), AppConfig::instance().mainApiBase());
    });
}

} // namespace tamsel
