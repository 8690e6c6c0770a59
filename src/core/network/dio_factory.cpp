#include "core/network/dio_factory.h"

#include "core/config/app_config.h"
#include "core/network/dio_interceptor.h"

namespace tamsel {

std::shared_ptr<HttpClient> DioFactory::getDio() const
{
    HttpBaseOptions options;
    options.headers = HttpHeaders{
        {QStringLiteral("Content-Type"), QStringLiteral("application/json")},
        {QStringLiteral("Accept"), QStringLiteral("application/json")},
        {QStringLiteral("X-User-Agent"), QStringLiteral("app")},
    };
    // A stalled or trickling server ends a call with a timeout instead of holding it open.
    const AppConfig &config = AppConfig::instance();
    options.connectTimeout = std::chrono::seconds(config.connectTimeoutSeconds);
    options.sendTimeout = std::chrono::seconds(config.stallTimeoutSeconds);
    options.receiveTimeout = std::chrono::seconds(config.stallTimeoutSeconds);
    options.totalTimeout = std::chrono::seconds(config.requestDeadlineSeconds);
    options.maxAnswerBytes = kMaxAnswerBytes;
    auto client = std::make_shared<HttpClient>(m_network, std::move(options));
    client->interceptors().append(std::make_shared<DioInterceptor>(m_network));
    return client;
}

} // namespace tamsel
