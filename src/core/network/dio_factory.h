#pragma once

#include "core/network/http_client.h"

#include <memory>

namespace tamsel {

// Builds the back end's HTTP clients.
class DioFactory {
public:
    virtual ~DioFactory() = default;
    // A new client on every call: JSON headers, "X-User-Agent" "app", the application
    // secret, connect and receive timeouts of 10,000 seconds and one DioInterceptor.
    virtual std::shared_ptr<HttpClient> getDio() const;

    static constexpr std::chrono::seconds kTimeout{10000};
};

} // namespace tamsel
