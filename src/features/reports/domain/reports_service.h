#pragma once

#include "core/network/http_client.h"
#include "core/network/models/general_response_model.h"
#include "features/reports/data/models/report_model.h"

#include <QCoroTask>
#include <memory>

namespace tamsel {

// What a moderator does with a report, in the order of the card's controls.
enum class ReportAction { ignore, remove, mute, ban, partialBan };

// REST client of the moderation of reports (main API base).
class ReportsService {
public:
    virtual ~ReportsService() = default;
    // GET /reports?page=&per_page=&tribe_reports=0|1
    virtual QCoro::Task<ReportsResponse> getReports(int page, int perPage, int tribeReports) = 0;
    // POST /reports/<id>/ignore, /delete, /muteUser, /ban, /partialBanUser
    virtual QCoro::Task<GeneralResponseModel> act(ReportAction action, int id) = 0;

    static std::shared_ptr<ReportsService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
