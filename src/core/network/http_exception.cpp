/*
 * Turns a failed call into an exception text and gives the fixed names used in such texts.
 * Constructing an HttpException runs describe over the request, the optional response and the
 * message, and the result becomes what() while the parts stay readable on their own. JSON shape
 * errors get their text from the found value's type.
 */
#include "core/network/http_exception.h"

namespace tamsel {

namespace {

std::string describe(HttpException::Type type, const HttpRequest &request,
                     const std::optional<HttpResponse> &response, const QString &message)
{
    // Method and path only: the query and the body may carry personal data.
    std::string text = std::string("HttpException [") + HttpException::typeName(type) + "] "
        + request.method.toStdString() + ' ' + request.uri().path().toStdString();
    // With every part present the text reads "HttpException [badResponse] GET /items -> 404: Not
    // here"; without a response the arrow and status are left out.
    if (response)
        text += " -> " + std::to_string(response->statusCode);
    if (!message.isEmpty())
        text += ": " + message.toStdString();
    return text;
}

const char *jsonTypeName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null: return "null";
    case QJsonValue::Bool: return "bool";
    case QJsonValue::Double: return "number";
    case QJsonValue::String: return "string";
    case QJsonValue::Array: return "array";
    case QJsonValue::Object: return "object";
    case QJsonValue::Undefined: return "null";
    }
    return "null";
}

} // namespace

// The base class is initialised first, so describe reads the arguments before the members below
// move them away.
HttpException::HttpException(Type type, HttpRequest request, std::optional<HttpResponse> response, QString message)
    : std::runtime_error(describe(type, request, response, message))
    , m_type(type)
    , m_request(std::move(request))
    , m_response(std::move(response))
    , m_message(std::move(message))
{
}

const char *HttpException::typeName(Type type)
{
    switch (type) {
    case Type::connectionTimeout: return "connectionTimeout";
    case Type::sendTimeout: return "sendTimeout";
    case Type::receiveTimeout: return "receiveTimeout";
    case Type::answerTooLarge: return "answerTooLarge";
    case Type::badCertificate: return "badCertificate";
    case Type::badResponse: return "badResponse";
    case Type::cancel: return "cancel";
    case Type::connectionError: return "connectionError";
    case Type::unknown: return "unknown";
    }
    return "unknown";
}

JsonTypeError JsonTypeError::mismatch(const QJsonValue &found, const char *expected)
{
    // An absent field is undefined, and is reported as "null" just like an explicit null.
    return JsonTypeError(std::string("type '") + jsonTypeName(found) + "' is not a subtype of type '" + expected + "'");
}

} // namespace tamsel
