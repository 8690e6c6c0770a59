/*
 * Passes report calls to the service through guardCall, so callers receive a NetworkResult.
 */
#include "features/reports/data/repo/reports_repository.h"

namespace tamsel {

QCoro::Task<NetworkResult<ReportsResponse>> ReportsRepository::getReports(int page, bool tribeReports)
{
    // The service takes the list choice as a number: true becomes 1.
    return guardCall(m_service, &ReportsService::getReports, page, kPerPage, tribeReports ? 1 : 0);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ReportsRepository::act(ReportAction action, int id)
{
    return guardCall(m_service, &ReportsService::act, action, id);
}

} // namespace tamsel
