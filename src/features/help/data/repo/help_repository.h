/*
 * Passes card requests to the service and wraps them in guardNetworkCall, so that callers receive
 * a NetworkResult to check for failure.
 */
#pragma once

#include "core/network/network_result.h"
#include "features/help/domain/help_service.h"

#include <memory>

namespace tamsel {

class HelpRepository {
public:
    explicit HelpRepository(std::shared_ptr<HelpService> service) : m_service(std::move(service)) {}
    virtual ~HelpRepository() = default;

    QCoro::Task<NetworkResult<CardsResponse>> getCard() { return guardNetworkCall(m_service->getCard()); }

private:
    std::shared_ptr<HelpService> m_service;
};

} // namespace tamsel
