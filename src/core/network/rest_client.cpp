/*
 * Sends requests through a shared HttpClient after setting their base URL, which replaces any the
 * request already had.
 */
#include "core/network/rest_client.h"

#include <QUrl>

namespace tamsel {

RestClient::RestClient(std::shared_ptr<HttpClient> dio, QString baseUrl)
    : m_dio(std::move(dio))
    , m_baseUrl(std::move(baseUrl))
{
}

QString RestClient::_combineBaseUrls(const QString &dioBaseUrl, const QString &baseUrl)
{
    if (baseUrl.trimmed().isEmpty())
        return dioBaseUrl;
    const QUrl url(baseUrl);
    if (!url.isRelative())
        return url.toString();
    // Normal URL resolution applies: "v1/" on a base path "/api/" gives "/api/v1/", but on "/api"
    // it gives "/v1/".
    return QUrl(dioBaseUrl).resolved(url).toString();
}

QCoro::Task<HttpResponse> RestClient::send(HttpRequest request)
{
    request.baseUrl = _combineBaseUrls(m_dio->options().baseUrl, m_baseUrl);
    return m_dio->fetch(std::move(request));
}

} // namespace tamsel
