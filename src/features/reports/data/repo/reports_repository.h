/*
 * Sits between the cubit and the REST service, fixing the page size and wrapping each response in
 * a NetworkResult.
 */
#pragma once

#include "core/network/network_result.h"
#include "features/reports/domain/reports_service.h"

#include <memory>

namespace tamsel {

class ReportsRepository {
public:
    // Sent as per_page with every list request, so callers choose only the page.
    static constexpr int kPerPage = 10;

    explicit ReportsRepository(std::shared_ptr<ReportsService> service) : m_service(std::move(service)) {}
    virtual ~ReportsRepository() = default;

    QCoro::Task<NetworkResult<ReportsResponse>> getReports(int page, bool tribeReports);
    QCoro::Task<NetworkResult<GeneralResponseModel>> act(ReportAction action, int id);

private:
    std::shared_ptr<ReportsService> m_service;
};

} // namespace tamsel
