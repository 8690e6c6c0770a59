/*
 * Builds requests and turns them into what goes on the wire: the address and the JSON text of a
 * body. The static makers fill only method, path and query or body, leaving the rest at its
 * defaults. uri() then joins base and path and appends the encoded query, computing the result
 * afresh at each call.
 */
#include "core/network/http_request.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tamsel {

HttpFormData &HttpFormData::addField(const QString &name, const QString &value)
{
    fields.append({name, value});
    return *this;
}

HttpFormData &HttpFormData::addFile(const QString &field, const QString &filePath, const QString &fileName,
                                    const QString &contentType)
{
    files.append(HttpFormFile{field, filePath, {}, fileName, contentType});
    return *this;
}

HttpFormData &HttpFormData::addBytes(const QString &field, const QByteArray &bytes, const QString &fileName,
                                     const QString &contentType)
{
    files.append(HttpFormFile{field, {}, bytes, fileName, contentType});
    return *this;
}

namespace {

// A JSON null wrapped in a variant still counts as a value to the variant itself, so it is
// unpacked and tested separately.
bool isNullValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return true;
    if (value.metaType() == QMetaType::fromType<QJsonValue>())
        return value.value<QJsonValue>().isNull() || value.value<QJsonValue>().isUndefined();
    return false;
}

QString queryText(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<bool>())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.metaType() == QMetaType::fromType<QJsonValue>())
        return value.value<QJsonValue>().toVariant().toString();
    return value.toString();
}

// Leaves exactly one slash at the seam: "/api/" with "/users" and "/api" with "users" both give
// "/api/users". An empty path returns the base unchanged.
QString joinUrl(const QString &base, const QString &path)
{
    if (path.startsWith(QLatin1String("http://")) || path.startsWith(QLatin1String("https://")) || base.isEmpty())
        return path;
    if (path.isEmpty())
        return base;
    if (base.endsWith(QLatin1Char('/')) && path.startsWith(QLatin1Char('/')))
        return base + path.mid(1);
    // A path that is only a query attaches directly: "/api" with "?page=2" gives "/api?page=2",
    // without a slash before the question mark.
    if (!base.endsWith(QLatin1Char('/')) && !path.startsWith(QLatin1Char('/')) && !path.startsWith(QLatin1Char('?')))
        return base + QLatin1Char('/') + path;
    return base + path;
}

} // namespace

QString encodeQuery(const QVariantMap &query)
{
    QStringList parts;
    const auto add = [&parts](const QString &key, const QVariant &value) {
        if (isNullValue(value))
            return;
        // Key and value are encoded separately, so an "&" or "=" inside either cannot be taken for
        // a separator.
        parts << QString::fromLatin1(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(queryText(value)));
    };
    // The map iterates in key order, not insertion order: b = [1, 2] and a = "x y" give
    // "a=x%20y&b=1&b=2". Null items inside a list are dropped too, and an empty list adds nothing.
    for (auto it = query.cbegin(); it != query.cend(); ++it) {
        if (it.value().metaType() == QMetaType::fromType<QVariantList>()
            || it.value().metaType() == QMetaType::fromType<QStringList>()) {
            for (const QVariant &item : it.value().toList())
                add(it.key(), item);
        } else {
            add(it.key(), it.value());
        }
    }
    return parts.join(QLatin1Char('&'));
}

QUrl HttpRequest::uri() const
{
    QUrl url(joinUrl(baseUrl, path));
    const QString extraQuery = encodeQuery(queryParameters);
    if (!extraQuery.isEmpty()) {
        // A query already in the path comes first: "/items?x=1" with y = 2 ends in "?x=1&y=2".
        // Both halves stay encoded, so an escaped "&" is not turned back into a separator.
        const QString existing = url.query(QUrl::FullyEncoded);
        url.setQuery(existing.isEmpty() ? extraQuery : existing + QLatin1Char('&') + extraQuery, QUrl::StrictMode);
    }
    return url;
}

HttpRequest HttpRequest::get(const QString &path, const QVariantMap &query)
{
    HttpRequest r;
    r.path = path;
    r.queryParameters = query;
    return r;
}

// A default body stays std::monostate, so hasBody() is false for the request.
static HttpRequest withBody(const char *method, const QString &path, HttpBody body)
{
    HttpRequest r;
    r.method = QString::fromLatin1(method);
    r.path = path;
    r.data = std::move(body);
    return r;
}

HttpRequest HttpRequest::post(const QString &path, HttpBody body) { return withBody("POST", path, std::move(body)); }
HttpRequest HttpRequest::put(const QString &path, HttpBody body) { return withBody("PUT", path, std::move(body)); }
HttpRequest HttpRequest::patch(const QString &path, HttpBody body) { return withBody("PATCH", path, std::move(body)); }
HttpRequest HttpRequest::del(const QString &path, HttpBody body) { return withBody("DELETE", path, std::move(body)); }

QByteArray jsonText(const QJsonValue &value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    if (value.isNull() || value.isUndefined())
        return QByteArrayLiteral("null");
    // A scalar: written inside an array, then unwrapped.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Cuts off the two brackets: 5 is written as "[5]", three bytes, and the one byte from index 1
    // is "5".
    return wrapped.mid(1, wrapped.size() - 2);
}

} // namespace tamsel
