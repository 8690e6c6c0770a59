/*
 * Wraps the static page service so that callers await a NetworkResult and check it for failure.
 * Both requests are virtual, so a subclass can stand in for them.
 */
#pragma once

#include "core/network/network_result.h"
#include "features/static/domain/static_service.h"

#include <memory>

namespace tamsel {

// The static pages as results: never throws.
class StaticRepository {
public:
    explicit StaticRepository(std::shared_ptr<StaticService> service);
    virtual ~StaticRepository() = default;

    virtual QCoro::Task<NetworkResult<StaticPageResponse>> getTerms();
    virtual QCoro::Task<NetworkResult<StaticPageResponse>> getPrivacy();

private:
    std::shared_ptr<StaticService> m_service;
};

} // namespace tamsel
