#pragma once

// The oracle that every model target shares: a model read from the parsed object and from
// the answer's bytes is the same model, or both readings fail with the same error.

#include "core/utilities/json_byte_document.h"
#include "fuzz_support.h"

#include <QJsonObject>

#include <exception>
#include <optional>
#include <string>

namespace tamsel::fuzz {

template <class Model> void readsTheSameBothWays(const QJsonObject &parsed, const json::ByteObject &bytes)
{
    std::string parsedError, bytesError;
    std::optional<Model> fromParsed, fromBytes;
    try {
        fromParsed = Model::fromJson(parsed);
    } catch (const std::exception &e) {
        parsedError = e.what();
    }
    try {
        fromBytes = Model::fromJson(bytes);
    } catch (const std::exception &e) {
        bytesError = e.what();
    }
    FUZZ_CHECK(parsedError == bytesError);
    FUZZ_CHECK(fromParsed.has_value() == fromBytes.has_value());
    if (!fromParsed)
        return;
    if constexpr (requires { fromParsed->toJson(); })
        FUZZ_CHECK(fromParsed->toJson() == fromBytes->toJson());
    else
        FUZZ_CHECK(*fromParsed == *fromBytes);
}

// The same oracle where the bytes may be missing (an input that is not one JSON object):
// the parsed reading alone is then made. Returns the model read from the parsed object.
template <class Model> std::optional<Model> readsTheSameBothWays(const QJsonObject &parsed, const json::ByteObject *bytes)
{
    std::string parsedError, bytesError;
    std::optional<Model> fromParsed, fromBytes;
    try {
        fromParsed = Model::fromJson(parsed);
    } catch (const std::exception &e) {
        parsedError = e.what();
    }
    if (bytes) {
        try {
            fromBytes = Model::fromJson(*bytes);
        } catch (const std::exception &e) {
            bytesError = e.what();
        }
        FUZZ_CHECK(parsedError == bytesError);
        FUZZ_CHECK(fromParsed == fromBytes);
    }
    return fromParsed;
}

} // namespace tamsel::fuzz
