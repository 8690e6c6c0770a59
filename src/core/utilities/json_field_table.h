#pragma once

#include "core/utilities/json_field.h"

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
// undefined, exactly as QJsonObject::value gives it. Each value is a json::Field, read in
// place; the table keeps the object, so a temporary object may be given.
//
//     constexpr const char *kKeys[] = {"cups", "days", "message", "title"};
//     const json::FieldTable<kKeys> f(object);
//     model.cups = json::optInt(f["cups"]);   // a key missing from kKeys does not compile
//
// A parsed object keeps its keys sorted (by code unit); a table in that order finds each
// entry at its first comparison. Any other order reads the same values, only slower.
// A key of a table of `Keys`; a name that is not one of them does not compile.
template <const auto &Keys>
struct TableKey {
    consteval TableKey(const char *name) : index(indexOf(name)) {}

    static consteval std::size_t indexOf(std::string_view name)
    {
        for (std::size_t i = 0; i < std::size(Keys); ++i) {
            if (std::string_view(Keys[i]) == name)
                return i;
        }
        throw "key not in the table";
    }

    std::size_t index;
};

template <const auto &Keys, class Object = QJsonObject>
class FieldTable {
public:
    static constexpr std::size_t kCount = std::size(Keys);

    // A key of the table, checked while compiling.
    using Key = TableKey<Keys>;

    explicit FieldTable(const QJsonObject &object) : m_object(object)
    {
        const QJsonObject &json = m_object;
        m_positions.fill(kMissing);
        // The CBOR view shares the object's entries, so its keys compare with the table's
        // without being copied into strings; the values come from the object's own iterator
        // at the same position.
        const QCborMap map = QCborMap::fromJsonObject(json);
        if (map.size() != json.size()) { // not expected; the lookups give the same result
            for (std::size_t i = 0; i < kCount; ++i) {
                const auto found = json.constFind(QLatin1String(Keys[i]));
                if (found != json.constEnd())
                    m_positions[i] = found - json.constBegin();
            }
            return;
        }
        const std::array<QCborValue, kCount> &keys = cborKeys();
        std::size_t next = 0;
        qsizetype position = 0;
        for (auto it = map.constBegin(), end = map.constEnd(); it != end; ++it, ++position) {
            const QCborValue key = it.key();
            for (std::size_t n = 0; n < kCount; ++n) {
                const std::size_t i = (next + n) % kCount;
                if (key != keys[i])
                    continue;
                // The first entry of a key counts, as with a lookup.
                if (m_positions[i] == kMissing)
                    m_positions[i] = position;
                next = i + 1;
                break;
            }
        }
    }

    FieldTable(const FieldTable &) = delete;
    FieldTable &operator=(const FieldTable &) = delete;

    Field operator[](Key key) const { return at(key.index); }

    // The value of the table's i-th key.
    Field at(std::size_t i) const
    {
        const qsizetype position = m_positions[i];
        return position == kMissing ? Field() : Field(*(m_object.constBegin() + position));
    }

private:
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

    static constexpr qsizetype kMissing = -1;

    QJsonObject m_object;
    std::array<qsizetype, kCount> m_positions;
};

// The same table over an object read from an answer's bytes: its entries come in the order
// written, and a key given twice reads as its last value, as QJsonDocument reads it.
template <const auto &Keys>
class FieldTable<Keys, ByteObject> {
public:
    static constexpr std::size_t kCount = std::size(Keys);

    using Key = TableKey<Keys>;

    explicit FieldTable(const ByteObject &object) { object.gather(names().data(), kCount, m_values.data()); }

    FieldTable(const FieldTable &) = delete;
    FieldTable &operator=(const FieldTable &) = delete;

    const ByteValue &operator[](Key key) const { return m_values[key.index]; }
    const ByteValue &at(std::size_t i) const { return m_values[i]; }

private:
    static const std::array<std::string_view, kCount> &names()
    {
        static constexpr std::array<std::string_view, kCount> list = [] {
            std::array<std::string_view, kCount> k;
            for (std::size_t i = 0; i < kCount; ++i)
                k[i] = Keys[i];
            return k;
        }();
        return list;
    }

    std::array<ByteValue, kCount> m_values;
};

} // namespace tamsel::json
