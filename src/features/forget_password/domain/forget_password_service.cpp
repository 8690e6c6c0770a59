/*
 * Implements the recovery endpoints as JSON POST requests. The implementing class is local to this
 * file, so create() is how other code obtains one, and they see just the interface.
 */
#include "features/forget_password/domain/forget_password_service.h"

#include "core/network/rest_client.h"

namespace tamsel {

namespace {

// RestClient is a private base: its request helpers serve the methods here without becoming part
// of what callers can use. Its inherited constructor takes the HTTP client and the base address
// that create() passes.
class ForgetPasswordServiceImpl final : public ForgetPasswordService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<GeneralResponseModel> requestPasswordReset(QJsonObject body) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/password/reset/request"), QJsonValue(body)));
    }
    QCoro::Task<GeneralResponseModel> passwordResetCheck(QJsonObject body) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/password/reset/check"), QJsonValue(body)));
    }
    QCoro::Task<GeneralResponseModel> resetPassword(QJsonObject body) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/password/reset"), QJsonValue(body)));
    }
};

} // namespace

std::shared_ptr<ForgetPasswordService> ForgetPasswordService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<ForgetPasswordServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
