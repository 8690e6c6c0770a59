#pragma once

#include "core/network/http_headers.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace tamsel {

class CancelToken;

// How the body of an answer is read.
enum class ResponseType {
    json,  // parsed as JSON; a body that is not JSON is kept as text
    plain, // text
    bytes, // raw bytes only
};

// One file of a multipart form: read from `filePath`, or `bytes` when no path is given.
struct HttpFormFile {
    QString field;
    QString filePath;
    QByteArray bytes;
    QString fileName;    // defaults to the file name of `filePath`
    QString contentType; // guessed from the file name when empty
};

// A multipart form ("multipart/form-data"): text fields and files, in order; a field name
// may repeat.
struct HttpFormData {
    QList<QPair<QString, QString>> fields;
    QList<HttpFormFile> files;

    HttpFormData &addField(const QString &name, const QString &value);
    HttpFormData &addFile(const QString &field, const QString &filePath, const QString &fileName = {},
                          const QString &contentType = {});
    HttpFormData &addBytes(const QString &field, const QByteArray &bytes, const QString &fileName,
                           const QString &contentType = {});
};

// The body of a request: none, a JSON value (sent as "application/json"), a multipart form
// or raw bytes.
using HttpBody = std::variant<std::monostate, QJsonValue, HttpFormData, QByteArray>;

// One request. The client fills what is left empty from its base options.
struct HttpRequest {
    QString method = QStringLiteral("GET");
    // Relative to `baseUrl`, or an absolute address that is used as it stands.
    QString path;
    QString baseUrl;
    // Query values; an entry whose value is null is dropped, a list repeats its key.
    QVariantMap queryParameters;
    HttpHeaders headers;
    HttpBody data;
    ResponseType responseType = ResponseType::json;
    // Set when the caller builds its model from the bytes of a JSON answer: a successful
    // answer is then not parsed here, and its `data` stays null.
    bool bodyReadByModel = false;
    std::optional<std::chrono::milliseconds> connectTimeout;
    std::optional<std::chrono::milliseconds> sendTimeout;
    std::optional<std::chrono::milliseconds> receiveTimeout;
    // The whole call, redirects included, from the first byte sent to the last one received.
    std::optional<std::chrono::milliseconds> totalTimeout;
    // The most bytes of answer body taken: an answer that announces or sends more ends the
    // call. Zero or less means no limit.
    std::optional<qint64> maxAnswerBytes;
    // Values for interceptors; never sent.
    QVariantMap extra;
    // Called as the answer arrives: bytes received so far and the announced total (zero or
    // less when the server sends no length).
    std::function<void(qint64 received, qint64 total)> onReceiveProgress;
    // Set when the caller may stop the call (see CancelToken).
    std::shared_ptr<CancelToken> cancelToken;

    // The full address: `baseUrl` joined with `path`, plus the query.
    QUrl uri() const;
    bool hasBody() const { return !std::holds_alternative<std::monostate>(data); }

    static HttpRequest get(const QString &path, const QVariantMap &query = {});
    static HttpRequest post(const QString &path, HttpBody body = {});
    static HttpRequest put(const QString &path, HttpBody body = {});
    static HttpRequest patch(const QString &path, HttpBody body = {});
    static HttpRequest del(const QString &path, HttpBody body = {});
};

// The query text of `query` (percent-encoded, null values dropped, lists repeated).
QString encodeQuery(const QVariantMap &query);

// Compact JSON text of any JSON value, "null" included.
QByteArray jsonText(const QJsonValue &value);

} // namespace tamsel
