/*
 * Turns the two report operations into HTTP requests and their JSON answers into typed responses.
 * The implementation stays hidden in this unit; callers get it through create as the abstract
 * service.
 */
#include "features/reports/domain/reports_service.h"

#include "core/network/rest_client.h"

namespace tamsel {

namespace {

// Last path segment for an action. These differ from the names of the rights: mute is "muteUser"
// here but "mute" in ReportsCubit::rightOf.
const char *actionPath(ReportAction action)
{
    switch (action) {
    case ReportAction::ignore: return "ignore";
    case ReportAction::remove: return "delete";
    case ReportAction::mute: return "muteUser";
    case ReportAction::ban: return "ban";
    case ReportAction::partialBan: return "partialBanUser";
    }
    return "ignore";
}

class ReportsServiceImpl final : public ReportsService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<ReportsResponse> getReports(int page, int perPage, int tribeReports) override
    {
        // Page 2 of the tribes' list asks for page=2, per_page=10, tribe_reports=1.
        return fetchJson<ReportsResponse>(HttpRequest::get(QStringLiteral("/reports"),
                                                           {{QStringLiteral("page"), page},
                                                            {QStringLiteral("per_page"), perPage},
                                                            {QStringLiteral("tribe_reports"), tribeReports}}));
    }

    QCoro::Task<GeneralResponseModel> act(ReportAction action, int id) override
    {
        // The id and the action travel in the path: mute on report 42 posts to
        // /reports/42/muteUser.
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/reports/") + QString::number(id) + u'/'
                                                                 + QString::fromLatin1(actionPath(action))));
    }
};

} // namespace

std::shared_ptr<ReportsService> ReportsService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<ReportsServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
