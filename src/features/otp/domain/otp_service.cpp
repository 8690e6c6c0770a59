/*
 * Sends the two verification requests as JSON posts over RestClient. The implementation is local
 * to this code and is handed out by create() behind the abstract interface.
 */
#include "features/otp/domain/otp_service.h"

#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/rest_client.h"

namespace tamsel {

namespace {

class OtpServiceImpl final : public RestClient, public OtpService {
public:
    using RestClient::RestClient;

    QCoro::Task<RequestOtpResponse> requestVerification(QJsonObject body) override
    {
        return fetchJson<RequestOtpResponse>(HttpRequest::post(QStringLiteral("/email/verify/request"), QJsonValue(body)));
    }
    QCoro::Task<LoginResponse> verifyOtp(QJsonObject body) override
    {
        // The answer is read as a LoginResponse because confirming the address also signs the user
        // in: OtpCubit passes it to finishSignIn().
        return fetchJson<LoginResponse>(HttpRequest::post(QStringLiteral("/email/verify"), QJsonValue(body)));
    }
};

} // namespace

std::shared_ptr<OtpService> OtpService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<OtpServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
