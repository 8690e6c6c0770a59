#pragma once

#include "core/network/http_interceptor.h"
#include "core/network/network_access_manager_provider.h"

#include <memory>

namespace tamsel {

// The back end's interceptor: session headers on the way out, a short console line per
// call, and on failure the error log and the maintenance page.
//
// The session headers ("Authorization", "X_APP_SECRET", "X-App_Locale") go together, all
// three, to the configured hosts (the back end, the chat server, the trusted origins), and
// only there: a request to any other host (an address a server handed out) has every one of
// them removed. Logs carry method, path and status, never a token or a body.
class DioInterceptor : public HttpInterceptor {
public:
    // `network` carries the error log.
    explicit DioInterceptor(std::shared_ptr<NetworkAccessManagerProvider> network) : m_network(std::move(network)) {}

    void onRequest(HttpRequest &request) override;
    void onResponse(HttpResponse &response) override;
    // Reports the failure to the error log (except a failure of a log call), and on
    // HTTP 503 clears the navigation stack to "/server-crash-screen". The failure still
    // reaches the caller, so no screen waits for an answer that never comes.
    void onError(const HttpException &error) override;

    // The request as the error log gets it: the body with the values of secret fields
    // (passwords, codes, tokens) masked; "null" without a body.
    static QString requestLogText(const HttpRequest &request);
    // The answer as the error log gets it: its body, with the values of secret fields masked;
    // "null" without an answer.
    static QString responseLogText(const std::optional<HttpResponse> &response);
    // True for a field name whose value must not leave in a log.
    static bool isSecretField(const QString &name);
    // Marks a call to the error log. The mark travels with the request through redirects
    // (an address may change on the way), so that a failed log call is never logged again.
    static HttpRequest asErrorLogCall(HttpRequest request);
    static bool isErrorLogCall(const HttpRequest &request);

    static constexpr const char *kServerCrashRoute = "/server-crash-screen";

private:
    std::shared_ptr<NetworkAccessManagerProvider> m_network;
};

} // namespace tamsel
