#pragma once

#include "core/network/http_client.h"

#include <chrono>
#include <memory>

namespace tamsel {

// Builds the back end's HTTP clients, over the network it is handed.
class DioFactory {
public:
    explicit DioFactory(std::shared_ptr<NetworkAccessManagerProvider> network) : m_network(std::move(network)) {}
    virtual ~DioFactory() = default;
    // A new client on every call: JSON headers, "X-User-Agent" "app", connect and receive
    // timeouts of kTimeout, answers of at most kMaxAnswerBytes and one DioInterceptor, which
    // adds the session headers (the token, the application secret, the language) to every
    // request for the back end or the chat server.
    virtual std::shared_ptr<HttpClient> getDio() const;

    // Until the server answers, and between two parts of its answer: a silent server keeps a
    // call open for nearly three hours.
    static constexpr std::chrono::seconds kTimeout{10000};

    // The largest answer a back-end call takes; downloads to a file set their own limit.
    static constexpr qint64 kMaxAnswerBytes = qint64(8) << 20;

private:
    std::shared_ptr<NetworkAccessManagerProvider> m_network;
};

} // namespace tamsel
