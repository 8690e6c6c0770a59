/*
 * Sorts failed calls into a fixed set of cases and gives each its user text, validation and debug
 * name. A thrown object enters through getDioException, which decides by exception type and passes
 * HTTP failures that may carry an answer on to handleResponse, which decides by status. Both are
 * noexcept and end in unexpectedError when nothing fits. The case picks which fields are filled,
 * and getErrorMessage relies on that when it chooses between reason, error and a fixed text.
 */
#include "core/network/network_exceptions.h"

#include "core/config/app_config.h"
#include "core/logging/app_log.h"
#include "core/network/download_service.h"
#include "core/network/http_client.h"
#include "core/network/http_exception.h"
#include "core/network/models/general_response_model.h"
#include "core/utilities/app_session.h"

#include <QJsonObject>

namespace tamsel {

// Callers outside the class go through the named factories below, which keep each case paired with
// its own fields: a server message goes into reason for some cases and into error for
// unableToProcess and defaultError.
NetworkExceptions::NetworkExceptions(Case c, QString reason, QString error, Validation validation)
    : m_case(c)
    , m_reason(std::move(reason))
    , m_error(std::move(error))
    , m_validation(std::move(validation))
{
}

NetworkExceptions NetworkExceptions::requestCancelled() { return {Case::requestCancelled, {}, {}, {}}; }
NetworkExceptions NetworkExceptions::unauthorizedRequest(QString reason, Validation v) { return {Case::unauthorizedRequest, std::move(reason), {}, std::move(v)}; }
NetworkExceptions NetworkExceptions::badRequest(QString reason, Validation v) { return {Case::badRequest, std::move(reason), {}, std::move(v)}; }
NetworkExceptions NetworkExceptions::notFound(QString reason, Validation v) { return {Case::notFound, std::move(reason), {}, std::move(v)}; }
NetworkExceptions NetworkExceptions::methodNotAllowed(QString reason, Validation v) { return {Case::methodNotAllowed, std::move(reason), {}, std::move(v)}; }
NetworkExceptions NetworkExceptions::requestTimeout(Validation v) { return {Case::requestTimeout, {}, {}, std::move(v)}; }
NetworkExceptions NetworkExceptions::conflict(QString reason, Validation v) { return {Case::conflict, std::move(reason), {}, std::move(v)}; }
NetworkExceptions NetworkExceptions::internalServerError(QString reason, Validation v) { return {Case::internalServerError, std::move(reason), {}, std::move(v)}; }
NetworkExceptions NetworkExceptions::serviceUnavailable(Validation v) { return {Case::serviceUnavailable, {}, {}, std::move(v)}; }
NetworkExceptions NetworkExceptions::noInternetConnection() { return {Case::noInternetConnection, {}, {}, {}}; }
NetworkExceptions NetworkExceptions::formatException(Validation v) { return {Case::formatException, {}, {}, std::move(v)}; }
NetworkExceptions NetworkExceptions::unableToProcess(QString error, Validation v) { return {Case::unableToProcess, {}, std::move(error), std::move(v)}; }
NetworkExceptions NetworkExceptions::defaultError(QString error, Validation v) { return {Case::defaultError, {}, std::move(error), std::move(v)}; }
NetworkExceptions NetworkExceptions::unexpectedError(Validation v) { return {Case::unexpectedError, {}, {}, std::move(v)}; }
NetworkExceptions NetworkExceptions::answerTooLarge() { return {Case::answerTooLarge, {}, {}, {}}; }

NetworkExceptions NetworkExceptions::handleResponse(const std::optional<HttpResponse> &response) noexcept
{
    try {
        // The body must be an object before it can be read as a GeneralResponseModel, so an empty
        // body or an HTML page gives unexpectedError whatever the status, even for 401 or 500.
        if (!response || !response->data.isObject())
            return unexpectedError();
        const GeneralResponseModel m = GeneralResponseModel::fromJson(response->data.toObject());
        // Case names do not follow the HTTP names one to one: 302 gives notFound, 404 and 409 both
        // give conflict, and 402 shares methodNotAllowed with 403. Code that reacts to a case has
        // to go by this table.
        switch (response->statusCode) {
        case 302: return notFound(m.message, m.errors);
        case 400: return badRequest(m.message, m.errors);
        case 401: return unauthorizedRequest(m.message, m.errors);
        case 402:
        case 403: return methodNotAllowed(m.message, m.errors);
        case 404: return conflict(m.message, m.errors);
        // This case has no reason field, so the server's message is dropped and only the field
        // errors are kept; 503 is handled the same way.
        case 408: return requestTimeout(m.errors);
        case 409: return conflict(m.message, m.errors);
        case 422: return unableToProcess(m.message, m.errors);
        case 500: return internalServerError(m.message, m.errors);
        case 503: return serviceUnavailable(m.errors);
        default:
            // The body's message is not used here. Status 418 gives "Received invalid status code:
            // 418" as the error text.
            return defaultError(QStringLiteral("Received invalid status code: %1").arg(response->statusCode), m.errors);
        }
    } catch (...) {
        return unexpectedError();
    }
}

NetworkExceptions NetworkExceptions::getDioException(std::exception_ptr error) noexcept
{
    // The inner try sorts the exception by type. The outer one catches what a handler itself
    // throws, for instance while building a text, since sibling catch blocks do not cover that and
    // leaving a noexcept function would end the program.
    try {
        if (!error)
            return unexpectedError();
        // Rethrowing is the way to get at the type behind an exception_ptr; the handlers then
        // match it in order.
        try {
            std::rethrow_exception(error);
        } catch (const HttpException &e) {
            switch (e.type()) {
            case HttpException::Type::connectionTimeout:
            case HttpException::Type::sendTimeout:
            case HttpException::Type::receiveTimeout:
            case HttpException::Type::connectionError:
                return noInternetConnection();
            case HttpException::Type::cancel:
                return requestCancelled();
            case HttpException::Type::answerTooLarge:
                return answerTooLarge();
            case HttpException::Type::badCertificate:
            case HttpException::Type::badResponse:
            case HttpException::Type::unknown:
                // With no response attached, handleResponse gives unexpectedError.
                return handleResponse(e.response());
            }
            // Reached only if the type is none of the values listed above.
            return unexpectedError();
        } catch (const DownloadCancelled &) {
            return requestCancelled();
        } catch (const SocketException &) {
            return noInternetConnection();
        } catch (const std::logic_error &e) {
            // A fault in reading the answer rather than a failure of the call.
            const QString text = QString::fromUtf8(e.what());
            // Only this wording is told apart, and its full text becomes the error that
            // getErrorMessage returns. Other logic errors, such as a std::out_of_range with
            // different text, lose their text.
            if (text.contains(QLatin1String("is not a subtype of")))
                return unableToProcess(text);
            return unexpectedError();
        } catch (...) {
            return unexpectedError();
        }
    } catch (...) {
        return unexpectedError();
    }
}

// An empty text is a normal result: cancelled, unavailable and unexpected cases have none, and a
// reason is empty when the server sent no message. Callers that show the text must allow for that.
QString NetworkExceptions::getErrorMessage(const NetworkExceptions &exception)
{
    switch (exception.m_case) {
    case Case::requestCancelled: return QString();
    case Case::unauthorizedRequest:
    case Case::badRequest:
    case Case::notFound:
    case Case::methodNotAllowed:
    case Case::conflict:
    case Case::internalServerError: return exception.m_reason;
    case Case::requestTimeout: return QStringLiteral("Request timeout");
    case Case::serviceUnavailable: return QString();
    case Case::noInternetConnection: return QStringLiteral("No internet connection");
    case Case::formatException: return QStringLiteral("Something went wrong");
    case Case::unableToProcess:
    case Case::defaultError: return exception.m_error;
    case Case::unexpectedError: return QString();
    case Case::answerTooLarge: return QStringLiteral("The server's answer is too large");
    }
    return QString();
}

NetworkExceptions::Validation NetworkExceptions::getValidation(const NetworkExceptions &exception)
{
    // The three cases listed are those whose factories take no validation. For the others the
    // result may still be empty.
    switch (exception.m_case) {
    case Case::requestCancelled:
    case Case::noInternetConnection:
    case Case::answerTooLarge: return std::nullopt;
    default: return exception.m_validation;
    }
}

const char *NetworkExceptions::caseName(Case c)
{
    // The switch has no default, so a compiler can warn when a new case is not named here. The
    // names are string literals and stay valid for the whole run.
    switch (c) {
    case Case::requestCancelled: return "requestCancelled";
    case Case::unauthorizedRequest: return "unauthorizedRequest";
    case Case::badRequest: return "badRequest";
    case Case::notFound: return "notFound";
    case Case::methodNotAllowed: return "methodNotAllowed";
    case Case::requestTimeout: return "requestTimeout";
    case Case::conflict: return "conflict";
    case Case::internalServerError: return "internalServerError";
    case Case::serviceUnavailable: return "serviceUnavailable";
    case Case::noInternetConnection: return "noInternetConnection";
    case Case::formatException: return "formatException";
    case Case::unableToProcess: return "unableToProcess";
    case Case::defaultError: return "defaultError";
    case Case::unexpectedError: return "unexpectedError";
    case Case::answerTooLarge: return "answerTooLarge";
    }
    return "unexpectedError";
}

std::ostream &operator<<(std::ostream &out, const NetworkExceptions &exception)
{
    // Empty parts are left out: a conflict with the reason "taken" prints as
    // NetworkExceptions.conflict reason="taken". Validation is only mentioned, without its
    // messages.
    out << "NetworkExceptions." << NetworkExceptions::caseName(exception.kind());
    if (!exception.reason().isEmpty())
        out << " reason=\"" << exception.reason().toStdString() << '"';
    if (!exception.error().isEmpty())
        out << " error=\"" << exception.error().toStdString() << '"';
    if (exception.validation())
        out << " (with validation)";
    return out;
}

} // namespace tamsel
