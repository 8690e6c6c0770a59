#pragma once

#include <QCborMap>
#include <QCborValue>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace tamsel::json {

// The values of a fixed set of keys, gathered in one walk over an object's entries. Looking
// a key up costs a search over the object's keys; a model with dozens of fields reads them
// all here for about the price of a handful of lookups. A key the object lacks reads as
// undefined, exactly as QJsonObject::value gives it.
//
//     constexpr const char *kKeys[] = {"cups", "days", "message", "title"};
//     const json::FieldTable<kKeys> f(object);
//     model.cups = json::optInt(f["cups"]);   // a key missing from kKeys does not compile
//
// A parsed object keeps its keys sorted (by code unit); a table in that order finds each
// entry at its first comparison. Any other order reads the same values, only slower.
template <const auto &Keys>
class FieldTable {
public:
    static constexpr std::size_t kCount = std::size(Keys);

    // A key of the table, checked while compiling.
    struct Key {
        consteval Key(const char *name) : index(indexOf(name)) {}
        std::size_t index;
    };

    explicit FieldTable(const QJsonObject &json)
    {
        m_values.fill(QJsonValue(QJsonValue::Undefined));
        // The CBOR view shares the object's entries, so its keys compare with the table's
        // without being copied into strings; the values come from the object's own iterator
        // at the same position.
        const QCborMap map = QCborMap::fromJsonObject(json);
        if (map.size() != json.size()) { // not expected; the lookups give the same result
            for (std::size_t i = 0; i < kCount; ++i)
                m_values[i] = json.value(QLatin1String(Keys[i]));
            return;
        }
        const std::array<QCborValue, kCount> &keys = cborKeys();
        std::size_t next = 0;
        auto entry = json.constBegin();
        for (auto it = map.constBegin(), end = map.constEnd(); it != end; ++it, ++entry) {
            const QCborValue key = it.key();
            for (std::size_t n = 0; n < kCount; ++n) {
                const std::size_t i = (next + n) % kCount;
                if (key != keys[i])
                    continue;
                // The first entry of a key counts, as with a lookup.
                if (m_values[i].isUndefined())
                    m_values[i] = entry.value();
                next = i + 1;
                break;
            }
        }
    }

    const QJsonValue &operator[](Key key) const { return m_values[key.index]; }

private:
    static consteval std::size_t indexOf(std::string_view name)
    {
        for (std::size_t i = 0; i < kCount; ++i) {
            if (std::string_view(Keys[i]) == name)
                return i;
        }
        throw "key not in the table";
    }

    static const std::array<QCborValue, kCount> &cborKeys()
    {
        static const std::array<QCborValue, kCount> keys = [] {
            std::array<QCborValue, kCount> k;
            for (std::size_t i = 0; i < kCount; ++i)
                k[i] = QCborValue(QLatin1String(Keys[i]));
            return k;
        }();
        return keys;
    }

    std::array<QJsonValue, kCount> m_values;
};

} // namespace tamsel::json
