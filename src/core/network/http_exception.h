#pragma once

#include "core/network/http_request.h"
#include "core/network/http_response.h"

#include <optional>
#include <stdexcept>

namespace tamsel {

// A failed call of the HTTP client.
class HttpException : public std::runtime_error {
public:
    enum class Type {
        connectionTimeout,
        sendTimeout,
        receiveTimeout,
        badCertificate,
        badResponse, // the server answered with a status outside 2xx (see `response`)
        cancel,
        connectionError,
        answerTooLarge, // the answer announced or sent more than the call's size limit
        unknown,
    };

    HttpException(Type type, HttpRequest request, std::optional<HttpResponse> response = std::nullopt,
                  QString message = {});

    Type type() const { return m_type; }
    const HttpRequest &request() const { return m_request; }
    const std::optional<HttpResponse> &response() const { return m_response; }
    const QString &message() const { return m_message; }

    static const char *typeName(Type type);

private:
    Type m_type;
    HttpRequest m_request;
    std::optional<HttpResponse> m_response;
    QString m_message;
};

// A failure of a socket below the HTTP client (for example the chat server's connection).
class SocketException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A JSON answer whose shape does not fit the model that reads it, for example a text where
// an object is expected. Its text says "... is not a subtype of ...".
class JsonTypeError : public std::logic_error {
public:
    using std::logic_error::logic_error;
    // "type '<found>' is not a subtype of type '<expected>'"
    static JsonTypeError mismatch(const QJsonValue &found, const char *expected);
};

} // namespace tamsel
