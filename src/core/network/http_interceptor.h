#pragma once

#include "core/network/http_exception.h"
#include "core/network/http_request.h"
#include "core/network/http_response.h"

namespace tamsel {

// A step every call of a client passes through, in the order the interceptors were added.
class HttpInterceptor {
public:
    virtual ~HttpInterceptor() = default;
    // Before sending; may change the request. Throwing an HttpException rejects the call.
    virtual void onRequest(HttpRequest &request) { Q_UNUSED(request) }
    // After a successful answer; may change it.
    virtual void onResponse(HttpResponse &response) { Q_UNUSED(response) }
    // After a failure; the failure then reaches the caller.
    virtual void onError(const HttpException &error) { Q_UNUSED(error) }
};

} // namespace tamsel
