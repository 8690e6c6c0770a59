/*
 * Sends the inbox's requests, both of them GETs, through the RestClient base. The implementing
 * class is local to this source, so create() is the way to obtain one, and its callers hold it as
 * the NotificationsService interface.
 */
#include "features/notifications/domain/notifications_service.h"

#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/rest_client.h"
#include "core/network/network_info.h"
#include "features/notifications/data/repo/notifications_repository.h"
#include "features/notifications/domain/notifications_local_service.h"
#include "features/notifications/presentation/notifications_cubit.h"

#include <QUrl>

namespace tamsel {

namespace {

// RestClient is a private base: its constructors, taken over by the using line, receive the HTTP
// client and the base URL, but users of the service cannot reach its methods.
class NotificationsServiceImpl final : public NotificationsService, private RestClient {
public:
    using RestClient::RestClient;

    // Page 2 with 10 per page asks for /user/notifications?page=2&per_page=10.
    QCoro::Task<NotificationsResponse> getNotifications(int page, int perPage) override
    {
        return fetchJson<NotificationsResponse>(HttpRequest::get(
            QStringLiteral("/user/notifications"), {{QStringLiteral("page"), page}, {QStringLiteral("per_page"), perPage}}));
    }

    // The id is taken by value, so the coroutine owns its text. An id of a/b is sent as a%2Fb,
    // since a bare slash would start another path segment.
    QCoro::Task<bool> readNotification(QString id) override
    {
        // The id goes into the path as one segment.
        const QString path = QStringLiteral("/user/notifications/") + QString::fromUtf8(QUrl::toPercentEncoding(id));
        // The answer's content is dropped; true is reached when send() comes back without
        // throwing.
        co_await send(HttpRequest::get(path));
        co_return true;
    }
};

} // namespace

std::shared_ptr<NotificationsService> NotificationsService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<NotificationsServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
