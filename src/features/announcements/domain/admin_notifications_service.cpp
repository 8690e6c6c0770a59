/*
 * Builds the HTTP requests of the announcement API and has RestClient fetch and decode the replies
 * into typed responses. Callers see only the abstract service that create returns; the
 * implementing class stays local to this source.
 */
#include "features/announcements/domain/admin_notifications_service.h"

#include "core/network/rest_client.h"

namespace tamsel {

namespace {

QString idSegment(int id)
{
    return QString::number(id);
}

// RestClient is a private base: its fetchJson serves the methods here but is no part of what users
// of the service can reach. Its inherited constructors take the client and base URL from create.
class AdminNotificationsServiceImpl final : public AdminNotificationsService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<AdminNotificationsResponse> getNotifications(int page, std::optional<int> scheduled,
                                                             std::optional<int> sent) override
    {
        QVariantMap query{{QStringLiteral("page"), page}};
        // A filter that is not set adds no key at all. Page 2 of the sent list asks for page=2 and
        // sent_announcements=1.
        if (sent)
            query.insert(QStringLiteral("sent_announcements"), *sent);
        if (scheduled)
            query.insert(QStringLiteral("scheduled"), *scheduled);
        return fetchJson<AdminNotificationsResponse>(HttpRequest::get(QStringLiteral("/announcement"), query));
    }

    QCoro::Task<SingleNotificationResponse> getSingleNotification(int id) override
    {
        return fetchJson<SingleNotificationResponse>(HttpRequest::get(QStringLiteral("/announcement/") + idSegment(id)));
    }

    QCoro::Task<GeneralResponseModel> createNotification(CreateNotificationModel model) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/announcement"), model.toJson()));
    }

    QCoro::Task<GeneralResponseModel> updateNotification(CreateNotificationModel model, int id) override
    {
        // An update is a POST too and differs from creating only by the id in the path, because
        // the body itself carries none.
        return fetchJson<GeneralResponseModel>(
            HttpRequest::post(QStringLiteral("/announcement/") + idSegment(id), model.toJson()));
    }

    QCoro::Task<GeneralResponseModel> sendNotification(int id) override
    {
        // Posts without a body; the path alone names the announcement to send.
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/announcement/send/") + idSegment(id)));
    }
};

} // namespace

std::shared_ptr<AdminNotificationsService> AdminNotificationsService::create(std::shared_ptr<HttpClient> dio,
                                                                             QString baseUrl)
{
    return std::make_shared<AdminNotificationsServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
