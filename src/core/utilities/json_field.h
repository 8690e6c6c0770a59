#pragma once

#include "core/utilities/json_byte_document.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <concepts>
#include <optional>

namespace tamsel::json {

// One entry of a parsed object, read where it lies: its type, text and number come straight
// from the document, without first being copied out into a QJsonValue (for a text, that copy
// is a second allocation). A key the object lacks reads as undefined. The object the entry
// belongs to must outlive it; json::FieldTable hands these out and keeps its object.
class Field : public TypeQueries<Field> {
public:
    Field() = default;
    explicit Field(QJsonValueConstRef entry) : m_entry(entry) {}

    QJsonValue::Type type() const { return m_entry ? m_entry->type() : QJsonValue::Undefined; }

    bool toBool(bool fallback = false) const { return m_entry ? m_entry->toBool(fallback) : fallback; }
    double toDouble(double fallback = 0) const { return m_entry ? m_entry->toDouble(fallback) : fallback; }
    int toInt(int fallback = 0) const { return m_entry ? m_entry->toInt(fallback) : fallback; }
    QString toString() const { return m_entry ? m_entry->toString() : QString(); }
    QJsonObject toObject() const { return m_entry ? m_entry->toObject() : QJsonObject(); }
    QJsonArray toArray() const { return m_entry ? m_entry->toArray() : QJsonArray(); }

    // The entry as a value of its own, for readers that keep or compare it.
    QJsonValue toValue() const { return m_entry ? QJsonValue(*m_entry) : QJsonValue(QJsonValue::Undefined); }
    operator QJsonValue() const { return toValue(); }

private:
    std::optional<QJsonValueConstRef> m_entry;
};

// What the shared readers accept: a value of its own, an entry of a parsed object read in
// place, or a value read from the bytes of an answer.
template <class V>
concept Value = std::same_as<V, QJsonValue> || std::same_as<V, Field> || std::same_as<V, ByteValue>;

} // namespace tamsel::json
