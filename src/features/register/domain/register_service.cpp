/*
 * Sends the registration as a POST of the DTO's JSON and reads the answer as a
 * GeneralResponseModel. The implementing class stays local to this file; create builds it and
 * returns it as the interface.
 */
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

    // No coroutine itself: the JSON is built at once and the task of fetchJson is handed on.
    QCoro::Task<GeneralResponseModel> registerUser(RegisterDto body) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/register"), body.toJson()));
    }
};

} // namespace

std::shared_ptr<RegisterService> RegisterService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<RegisterServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
