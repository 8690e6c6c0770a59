#pragma once

#include "core/network/http_client.h"

#include <memory>

namespace tamsel {

// The offline area's REST client on the main API base. It has no calls yet: the offline
// state holder only exists on the main layout.
class OfflineService {
public:
    virtual ~OfflineService() = default;

    static std::shared_ptr<OfflineService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
