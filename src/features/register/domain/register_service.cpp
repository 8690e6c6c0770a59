#include "features/register/domain/register_service.h"

#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/rest_client.h"
#include "features/register/data/repo/register_repository.h"
#include "features/profile/data/repo/profile_repository.h"
#include "features/register/domain/user_name_verifier.h"
#include "features/register/presentation/register_cubit.h"

namespace tamsel {

namespace {

class RegisterServiceImpl final : public RegisterService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<GeneralResponseModel> registerUser(RegisterDto body) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/register"), body.toJson()));
    }
};

} // namespace

TAMSEL_DI_MODULE(di_order::Features, register_feature)
{
    getIt.registerFactory<RegisterService>([&getIt] {
        return std::make_shared<RegisterServiceImpl>(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<RegisterRepository>(
        [&getIt] { return std::make_shared<RegisterRepository>(getIt.get<RegisterService>()); });
    getIt.registerFactory<UserNameVerifier>([&getIt] { return makeUserNameVerifier(getIt.get<ProfileRepository>()); });
    getIt.registerFactory<RegisterCubit>([&getIt] {
        return std::make_shared<RegisterCubit>(getIt.get<RegisterRepository>(), getIt.get<UserNameVerifier>());
    });
}

} // namespace tamsel
