/*
 * Puts the session headers on requests for the configured servers and reports failed calls to the
 * error log. onRequest() decides by the request's address; onError() turns request and answer into
 * text, hiding JSON values with secret names, and posts the report in a detached coroutine. The
 * report's client carries this interceptor too, so the report is marked through asErrorLogCall(),
 * and onError() sends nothing for a marked request. A 503 answer also takes the user to the server
 * crash route.
 */
#include "core/network/dio_interceptor.h"

#include "core/bloc/run_detached.h"
#include "core/config/app_config.h"
#include "core/logging/app_log.h"
#include "core/network/dio_factory.h"
#include "core/network/models/general_response_model.h"
#include "core/router/root_navigator.h"
#include "core/utilities/account_facts.h"
#include "core/utilities/app_session.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace tamsel {

namespace {

const QString kAuthorization = QStringLiteral("Authorization");
const QString kAppSecret = QStringLiteral("X_APP_SECRET");
const QString kLocale = QStringLiteral("X-App_Locale");
const QString kMasked = QStringLiteral("***");
const QString kErrorLogCall = QStringLiteral("errorLogCall");

// Walks the JSON recursively and builds a copy. A secret name hides its whole value, be it a text,
// an object or an array: {"user":{"name":"A","otp":"12"}} becomes
// {"user":{"name":"A","otp":"***"}}.
QJsonValue masked(const QJsonValue &value)
{
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject in = value.toObject();
        for (auto it = in.begin(); it != in.end(); ++it)
            out.insert(it.key(), DioInterceptor::isSecretField(it.key()) ? QJsonValue(kMasked) : masked(it.value()));
        return out;
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &item : value.toArray())
            out.append(masked(item));
        return out;
    }
    return value;
}

// Query, fragment and a closing slash of the request's address do not count, so the log's address
// followed by "?a=1" still matches.
bool isErrorLogAddress(const QUrl &address)
{
    const QUrl logUrl(AppConfig::instance().errorLogUrl());
    return address.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash)
        == logUrl.adjusted(QUrl::StripTrailingSlash);
}

// The parameters are taken by value because the coroutine runs on after its caller has returned;
// references could dangle, and the client has to live until the answer comes.
QCoro::Task<> postErrorLog(std::shared_ptr<HttpClient> client, QJsonObject body)
{
    try {
        // Marked, so that its own failure is not logged, wherever a redirect takes it.
        HttpRequest request =
            DioInterceptor::asErrorLogCall(HttpRequest::post(AppConfig::instance().errorLogUrl(), QJsonValue(body)));
        const HttpResponse answer = co_await client->fetch(std::move(request));
        Q_UNUSED(answer)
    } catch (...) {
        // The log is best effort: its own failure changes nothing.
    }
}

// Reports a failed call to the back end's error log, without waiting for the answer and
// without ever failing. The session token is never sent. The log goes out on a client of
// its own, made as every back-end client is.
void sendErrorLog(const std::shared_ptr<NetworkAccessManagerProvider> &network, const QString &route,
                  const QString &request, const QString &response)
{
    try {
        const AccountFacts *user = AccountFacts::current();
        const QJsonObject body{
            {QStringLiteral("user_id"), user ? user->userId() : QString()},
            {QStringLiteral("email"), user ? user->email() : QString()},
            {QStringLiteral("request"), request},
            {QStringLiteral("response"), response},
            {QStringLiteral("route"), route},
            // The session token never leaves in a log.
            {QStringLiteral("token"), QString()},
        };
        // Failures of the call itself end inside postErrorLog(); the handlers here catch what is
        // thrown before it, such as while the client is built.
        runDetached(postErrorLog(DioFactory(network).getDio(), std::move(body)), "error log");
    } catch (const std::exception &e) {
        qCWarning(lcNet) << "error log not sent:" << e.what();
    } catch (...) {
    }
}

} // namespace

// Looks for the words anywhere in the name and in either case: "newPassword", "resetCode" and
// "apiKey" match. "zipCode" matches as well, so a harmless value may be hidden. The expression is
// built once and reused.
bool DioInterceptor::isSecretField(const QString &name)
{
    // "FCM" is the push token that sign-ins and registration send.
    static const QRegularExpression secret(
        QStringLiteral("pass|code|otp|token|secret|fcm|authorization|credential|api_?key"),
                                           QRegularExpression::CaseInsensitiveOption);
    return secret.match(name).hasMatch();
}

HttpRequest DioInterceptor::asErrorLogCall(HttpRequest request)
{
    request.extra.insert(kErrorLogCall, true);
    return request;
}

// The mark holds even when a redirect changes the address; the address covers a request to the log
// that was made without the mark.
bool DioInterceptor::isErrorLogCall(const HttpRequest &request)
{
    return request.extra.value(kErrorLogCall).toBool() || isErrorLogAddress(request.uri());
}

void DioInterceptor::onRequest(HttpRequest &request)
{
    // All of the session headers or none of them: a server that checks one checks the others.
    if (AppConfig::instance().isTrustedUrl(request.uri())) {
        request.headers.set(kAppSecret, AppConfig::instance().appSecret);
        request.headers.set(kAuthorization, QStringLiteral("Bearer ") + session().sessionToken);
        request.headers.set(kLocale, session().appLanguage);
    } else {
        // A caller may have set these headers itself; removing them keeps the session's
        // credentials from going to another server.
        request.headers.remove(kAppSecret);
        request.headers.remove(kAuthorization);
        request.headers.remove(kLocale);
    }
    // The path is logged without the query, which can hold values of the user.
    qCDebug(lcNet).noquote() << request.method << request.uri().path();
}

void DioInterceptor::onResponse(HttpResponse &response)
{
    qCDebug(lcNet).noquote() << response.request.method << response.request.uri().path() << response.statusCode;
}

void DioInterceptor::onError(const HttpException &error)
{
    const HttpRequest &request = error.request();
    const std::optional<HttpResponse> &response = error.response();
    qCInfo(lcNet).noquote() << request.method << request.uri().path()
                            << (response ? QString::number(response->statusCode)
                                         : QString::fromLatin1(HttpException::typeName(error.type())));

    // Without this test a failing report would be reported in turn, and so on for as long as the
    // log cannot be reached.
    if (!isErrorLogCall(request))
        sendErrorLog(m_network, request.path, requestLogText(request), responseLogText(response));

    // A call that failed without an answer has no status and leaves the user on the current page.
    // Without a navigator, or before it has a context, nothing is shown.
    if (response && response->statusCode == 503) {
        RootNavigator *navigator = rootNavigator();
        if (navigator && navigator->hasContext())
            navigator->pushAndRemoveUntil(QString::fromLatin1(kServerCrashRoute));
    }
}

// The text depends on the kind of body: JSON and form fields are written with their secrets
// masked, files by name without their content, raw bytes as their size, such as "<2048 bytes>",
// and the rest as "null".
QString DioInterceptor::requestLogText(const HttpRequest &request)
{
    if (const auto *json = std::get_if<QJsonValue>(&request.data))
        return QString::fromUtf8(jsonText(masked(*json)));
    if (const auto *form = std::get_if<HttpFormData>(&request.data)) {
        QJsonObject fields;
        // A field name sent twice keeps its last value, as a JSON object holds one value for a
        // name.
        for (const auto &[name, value] : form->fields)
            fields.insert(name, isSecretField(name) ? kMasked : value);
        QJsonObject files;
        // Without a given name the last part of the path is used, so "/home/a/cv.pdf" is logged as
        // "cv.pdf" and the folders stay out.
        for (const HttpFormFile &file : form->files)
            files.insert(file.field, file.fileName.isEmpty() ? QFileInfo(file.filePath).fileName() : file.fileName);
        return QString::fromUtf8(
            jsonText(QJsonObject{{QStringLiteral("fields"), fields}, {QStringLiteral("files"), files}}));
    }
    if (std::holds_alternative<QByteArray>(request.data))
        return QStringLiteral("<%1 bytes>").arg(std::get<QByteArray>(request.data).size());
    return QStringLiteral("null");
}

// A call without an answer gives "null". Objects and arrays go through the same masking as
// requests; a JSON string is written without its quotes, and other data falls back to the answer's
// text.
QString DioInterceptor::responseLogText(const std::optional<HttpResponse> &response)
{
    if (!response)
        return QStringLiteral("null");
    if (response->data.isObject() || response->data.isArray())
        return QString::fromUtf8(jsonText(masked(response->data)));
    return response->data.isString() ? response->data.toString() : response->text();
}

} // namespace tamsel
