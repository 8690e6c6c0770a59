#pragma once

#include "core/network/answer_body.h"
#include "core/network/http_client.h"
#include "core/network/http_exception.h"
#include "core/utilities/json_byte_document.h"
#include "core/utilities/run_off_thread.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>

namespace tamsel {

// A model that reads itself from the bytes of an answer (T::fromJson(json::ByteObject)).
template <class T>
concept ReadsAnswerBytes = requires(const json::ByteObject &object) {
    { T::fromJson(object) } -> std::same_as<T>;
};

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

    // Sends and reads the answer: T::fromJson, or the JSON object, array or text itself for
    // T = QJsonObject, QJsonArray, QString. A long answer is built into its model on a worker
    // thread, so fromJson reads nothing but its JSON.
    template <class T>
    QCoro::Task<T> fetchJson(HttpRequest request)
    {
        _setStreamType<T>(request);
        request.bodyReadByModel = ReadsAnswerBytes<T> && request.responseType == ResponseType::json;
        const HttpResponse response = co_await send(std::move(request));
        if (response.rawBody.size() < kOffThreadAnswerBytes)
            co_return read<T>(response);
        std::optional<T> built;
        auto building = runOffThread([&built, &response] { built.emplace(read<T>(response)); });
        co_await std::move(building);
        co_return std::move(*built);
    }

    // The model of an answer. A model that reads bytes is built straight from the body when
    // it is an object in plain JSON; anything else is read as QJsonDocument reads it, so the
    // result and the errors are the same either way.
    template <class T>
    static T read(const HttpResponse &response)
    {
        if constexpr (ReadsAnswerBytes<T>) {
            if (const std::optional<json::ByteDocument> document = json::ByteDocument::parse(response.rawBody)) {
                const json::ByteValue root = document->root();
                if (root.isObject())
                    return T::fromJson(root.toObject());
            }
            if (response.data.isNull()) // left unparsed for the model (or an empty body)
                return parse<T>(decodeAnswerBody(response.rawBody, ResponseType::json));
        }
        return parse<T>(response.data);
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
