#pragma once

// Shared helpers of the fuzz targets.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Ends the run with a finding when `condition` is false: an oracle of a target.
#define FUZZ_CHECK(condition)                                                                                   \
    do {                                                                                                       \
        if (!(condition)) {                                                                                    \
            std::fprintf(stderr, "oracle failed at %s:%d: %s\n", __FILE__, __LINE__, #condition);              \
            std::abort();                                                                                      \
        }                                                                                                      \
    } while (false)

namespace tamsel::fuzz {

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// The input as text, as a server's UTF-8 would arrive (bad sequences become U+FFFD).
inline QString text(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(bytes(data, size));
}

// Whether an object within `value` has a key with a character beyond the basic plane (an
// emoji, say). QJsonDocument orders such keys by how the text wrote them (raw UTF-8 by code
// point, an escape by UTF-16 unit), so the same object read from two writings, or built by
// insert(), keeps them in another order and compares unequal; mixing the two writings it can
// even keep a repeated key twice. Oracles that compare such objects as QJsonDocument reads
// them leave these inputs out; the back end's keys are plain ASCII names.
inline bool hasKeyBeyondTheBasicPlane(const QJsonValue &value)
{
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::any_of(array.begin(), array.end(), [](const QJsonValue &item) { return hasKeyBeyondTheBasicPlane(item); });
    }
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        if (std::any_of(key.begin(), key.end(), [](QChar c) { return c.isSurrogate(); }) || hasKeyBeyondTheBasicPlane(it.value()))
            return true;
    }
    return false;
}

} // namespace tamsel::fuzz
