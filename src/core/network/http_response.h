#pragma once

#include "core/network/http_headers.h"
#include "core/network/http_request.h"

#include <QByteArray>
#include <QJsonValue>
#include <QUrl>

namespace tamsel {

// An answer of the server.
struct HttpResponse {
    int statusCode = 0;
    QString statusMessage;
    HttpHeaders headers;
    // The body as received (empty for downloads, which go to their file).
    QByteArray rawBody;
    // The body as the request's response type reads it: parsed JSON, or the text when the
    // body is not JSON (or plain text was asked for); null for bytes and empty bodies. An
    // answer outside 2xx is always read as JSON, so that its message can be shown.
    QJsonValue data;
    // The request as it was sent.
    HttpRequest request;
    // Where the answer came from (after redirects).
    QUrl realUri;

    QString text() const { return QString::fromUtf8(rawBody); }
    bool isSuccessful() const { return statusCode >= 200 && statusCode < 300; }
};

} // namespace tamsel
