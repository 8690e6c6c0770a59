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

// The model read from `source`, or nothing with the reading's error in `error`.
template <class Model, class Source> std::optional<Model> readModel(const Source &source, std::string &error)
{
    try {
        return Model::fromJson(source);
    } catch (const std::exception &e) {
        error = e.what();
        return std::nullopt;
    }
}

template <class Model> void readsTheSameBothWays(const QJsonObject &parsed, const json::ByteObject &bytes)
{
    std::string parsedError, bytesError;
    const std::optional<Model> fromParsed = readModel<Model>(parsed, parsedError);
    const std::optional<Model> fromBytes = readModel<Model>(bytes, bytesError);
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
    std::optional<Model> fromParsed = readModel<Model>(parsed, parsedError);
    if (bytes) {
        const std::optional<Model> fromBytes = readModel<Model>(*bytes, bytesError);
        FUZZ_CHECK(parsedError == bytesError);
        FUZZ_CHECK(fromParsed == fromBytes);
    }
    return fromParsed;
}

} // namespace tamsel::fuzz
