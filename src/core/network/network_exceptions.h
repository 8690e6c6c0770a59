#pragma once

#include "core/network/http_response.h"
#include "core/network/models/validation_model.h"

#include <QString>

#include <exception>
#include <optional>
#include <ostream>

namespace tamsel {

// Why a back-end call failed: one of fifteen cases, each with value equality. Only the
// fields its case names are ever set (`reason`, `error`, `validation`).
class NetworkExceptions {
public:
    enum class Case {
        requestCancelled,
        unauthorizedRequest,
        badRequest,
        notFound,
        methodNotAllowed,
        requestTimeout,
        conflict,
        internalServerError,
        serviceUnavailable,
        noInternetConnection,
        formatException,
        unableToProcess,
        defaultError,
        unexpectedError,
        answerTooLarge, // the answer was more than the call's size limit
    };
    using Validation = std::optional<ValidationModel>;

    static NetworkExceptions requestCancelled();
    static NetworkExceptions unauthorizedRequest(QString reason, Validation validation = {});
    static NetworkExceptions badRequest(QString reason, Validation validation = {});
    static NetworkExceptions notFound(QString reason, Validation validation = {});
    static NetworkExceptions methodNotAllowed(QString reason, Validation validation = {});
    static NetworkExceptions requestTimeout(Validation validation = {});
    static NetworkExceptions conflict(QString reason, Validation validation = {});
    static NetworkExceptions internalServerError(QString reason, Validation validation = {});
    static NetworkExceptions serviceUnavailable(Validation validation = {});
    static NetworkExceptions noInternetConnection();
    static NetworkExceptions formatException(Validation validation = {});
    static NetworkExceptions unableToProcess(QString error, Validation validation = {});
    static NetworkExceptions defaultError(QString error, Validation validation = {});
    static NetworkExceptions unexpectedError(Validation validation = {});
    static NetworkExceptions answerTooLarge();

    Case kind() const { return m_case; }
    bool is(Case c) const { return m_case == c; }
    const QString &reason() const { return m_reason; }
    const QString &error() const { return m_error; }
    const Validation &validation() const { return m_validation; }
    bool operator==(const NetworkExceptions &) const = default;

    // Any thrown object to a case; never throws. HTTP-client failures go by their type
    // (timeouts and connection errors: no internet; a cancel or a DownloadCancelled: cancelled; an answer over its
    // size limit: answerTooLarge; otherwise the answer's status), socket failures mean no internet, JSON shape errors whose text says
    // "is not a subtype of" become unableToProcess, everything else unexpectedError.
    static NetworkExceptions getDioException(std::exception_ptr error) noexcept;
    template <class E>
    static NetworkExceptions getDioException(const E &error) noexcept
    {
        return getDioException(std::make_exception_ptr(error));
    }

    // An answer (or none) to a case by its status; a missing answer or a body that is not a
    // JSON object gives unexpectedError.
    static NetworkExceptions handleResponse(const std::optional<HttpResponse> &response) noexcept;

    // The text shown to the user (English in both languages).
    static QString getErrorMessage(const NetworkExceptions &exception);
    static Validation getValidation(const NetworkExceptions &exception);

    static const char *caseName(Case c);

private:
    NetworkExceptions(Case c, QString reason, QString error, Validation validation);

    Case m_case;
    QString m_reason;
    QString m_error;
    Validation m_validation;
};

std::ostream &operator<<(std::ostream &out, const NetworkExceptions &exception);

} // namespace tamsel
