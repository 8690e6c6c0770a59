#pragma once

#include "core/network/answer_body.h"
#include "core/network/http_client.h"
#include "core/network/http_exception.h"
#include "core/utilities/run_off_thread.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>

#include <memory>
#include <optional>
#include <type_traits>

namespace tamsel {

// The base of every feature's REST client: the HTTP client and the service's base address.
// A feature's `_XService` derives from it and spends one line per endpoint:
//
//     QCoro::Task<GeneralResponseModel> addVictory() {
//         return fetchJson<GeneralResponseModel>(HttpRequest::post("/victory"));
//     }
//
// Whatever fails (transport, HTTP status, an answer of the wrong shape) is thrown to the
// repository, which turns it into a NetworkResult.
class RestClient {
public:
    RestClient(std::shared_ptr<HttpClient> dio, QString baseUrl = {});
    virtual ~RestClient() = default;

    const std::shared_ptr<HttpClient> &dio() const { return m_dio; }
    const QString &baseUrl() const { return m_baseUrl; }

    // The base a call goes to: an absent or blank service base gives the client's base, an
    // absolute one is taken as it stands, a relative one is resolved against the client's.
    static QString _combineBaseUrls(const QString &dioBaseUrl, const QString &baseUrl);

    // Bytes stay bytes; a text result asks for plain text, anything else for JSON.
    template <class T>
    static void _setStreamType(HttpRequest &request)
    {
        if (request.responseType == ResponseType::bytes)
            return;
        request.responseType = std::is_same_v<T, QString> ? ResponseType::plain : ResponseType::json;
    }

protected:
    // Sends the request against the combined base.
    QCoro::Task<HttpResponse> send(HttpRequest request);

    // Sends and reads the answer: T::fromJson(QJsonObject), or the JSON object, array or
    // text itself for T = QJsonObject, QJsonArray, QString. A long answer (it was parsed on
    // a worker thread) is built into its model on a worker thread too, so fromJson reads
    // nothing but its JSON.
    template <class T>
    QCoro::Task<T> fetchJson(HttpRequest request)
    {
        _setStreamType<T>(request);
        const HttpResponse response = co_await send(std::move(request));
        if (response.rawBody.size() < kOffThreadAnswerBytes)
            co_return parse<T>(response.data);
        std::optional<T> built;
        auto building = runOffThread([&built, &response] { built.emplace(parse<T>(response.data)); });
        co_await std::move(building);
        co_return std::move(*built);
    }

    template <class T>
    static T parse(const QJsonValue &data)
    {
        if constexpr (std::is_same_v<T, QString>) {
            if (!data.isString())
                throw JsonTypeError::mismatch(data, "string");
            return data.toString();
        } else if constexpr (std::is_same_v<T, QJsonArray>) {
            if (!data.isArray())
                throw JsonTypeError::mismatch(data, "array");
            return data.toArray();
        } else {
            if (!data.isObject())
                throw JsonTypeError::mismatch(data, "object");
            if constexpr (std::is_same_v<T, QJsonObject>)
                return data.toObject();
            else
                return T::fromJson(data.toObject());
        }
    }

private:
    std::shared_ptr<HttpClient> m_dio;
    QString m_baseUrl;
};

} // namespace tamsel
