/*
 * Turns the question request into a NetworkResult by passing the service's task to
 * guardNetworkCall. Leaving out the type sends nullopt on, and the service then asks without that
 * filter.
 */
#pragma once

#include "core/network/network_result.h"
#include "features/support/domain/support_service.h"

#include <memory>

namespace tamsel {

class SupportRepository {
public:
    explicit SupportRepository(std::shared_ptr<SupportService> service) : m_service(std::move(service)) {}
    virtual ~SupportRepository() = default;

    QCoro::Task<NetworkResult<FAQsResponse>> getFAQs(std::optional<QString> type = std::nullopt)
    {
        return guardNetworkCall(m_service->getFAQs(std::move(type)));
    }

private:
    std::shared_ptr<SupportService> m_service;
};

} // namespace tamsel
