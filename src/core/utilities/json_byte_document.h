#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

namespace tamsel::json {

class ByteValue;
class ByteObject;
class ByteArray;

// The type questions of QJsonValue, answered from the value's own type().
template <class Value>
class TypeQueries {
public:
    bool isUndefined() const { return type() == QJsonValue::Undefined; }
    bool isNull() const { return type() == QJsonValue::Null; }
    bool isBool() const { return type() == QJsonValue::Bool; }
    bool isDouble() const { return type() == QJsonValue::Double; }
    bool isString() const { return type() == QJsonValue::String; }
    bool isArray() const { return type() == QJsonValue::Array; }
    bool isObject() const { return type() == QJsonValue::Object; }

private:
    QJsonValue::Type type() const { return static_cast<const Value &>(*this).type(); }
};

namespace detail {
// One of simdjson's handles (a value, or a place in an array), kept by value so that this
// header need not include simdjson. The reader copies a handle in and out through its own
// public type only, and checks where it is compiled that the type fits here and copies as
// bytes; what a handle holds is simdjson's business. It is two words, which a call passes in
// registers: the readers hand values around often.
struct Handle {
    alignas(8) unsigned char bytes[16] = {};
};
} // namespace detail

// A JSON answer read by simdjson: one pass checks the text and lays out every value, and
// the models then read only the fields they want, a text decoded once, straight into the
// QString the model keeps. Nothing is built for fields no model reads, which is most of
// what QJsonDocument spends its time on.
//
// It takes what simdjson and QJsonDocument both read the same way: an object or an array
// at the top, in UTF-8 (after a byte-order mark, which QJsonDocument skips too). Whatever
// simdjson refuses (a lone surrogate, a raw control character in a text, a number beyond
// 64 bits or beyond double, nesting deeper than QJsonDocument allows) and the one number
// simdjson reads where QJsonDocument refuses it (a fraction that underflows to zero) is
// refused here, so that the caller lets QJsonDocument decide: what this reads,
// QJsonDocument reads to the same value. A key given twice reads as its last value. (Built
// into a QJsonObject, an object with a key beyond the basic plane, an emoji say, keeps its keys
// in insert()'s order; QJsonDocument orders such keys by how the text wrote them, raw or
// escaped, so the two can iterate, and compare, otherwise. The back end's keys are ASCII.)
class ByteDocument {
public:
    static std::optional<ByteDocument> parse(const QByteArray &bytes);

    ByteDocument(ByteDocument &&) noexcept;
    ByteDocument &operator=(ByteDocument &&) noexcept;
    ByteDocument(const ByteDocument &) = delete;
    ByteDocument &operator=(const ByteDocument &) = delete;
    ~ByteDocument();

    ByteValue root() const;

    struct Parser; // simdjson's parser, which holds the document

private:
    explicit ByteDocument(std::unique_ptr<Parser> parser);
    std::unique_ptr<Parser> m_parser;
};

// One value of a ByteDocument, with the reading calls of QJsonValue; a key an object lacks
// reads as undefined. The document must outlive it.
class ByteValue : public TypeQueries<ByteValue> {
public:
    ByteValue() = default;

    QJsonValue::Type type() const { return m_type; }

    bool toBool(bool fallback = false) const;
    double toDouble(double fallback = 0) const;
    int toInt(int fallback = 0) const;
    QString toString() const;
    ByteObject toObject() const;
    ByteArray toArray() const;

    // The value as QJsonValue builds it, for readers that keep it whole.
    QJsonValue toValue() const;
    operator QJsonValue() const { return toValue(); }

private:
    friend class ByteDocument;
    friend class ByteObject;
    friend class ByteArray;
    explicit ByteValue(detail::Handle element);

    detail::Handle m_element; // held unless undefined
    QJsonValue::Type m_type = QJsonValue::Undefined; // read once: the readers ask it often
};

// An object of a ByteDocument (empty when the value was not one).
class ByteObject {
public:
    ByteObject() = default;

    bool isEmpty() const;
    // The last value of `key`, as QJsonDocument keeps it.
    ByteValue value(QLatin1StringView key) const;
    QJsonObject toObject() const;

    // One walk over the entries in the order written: values[i] becomes the value of
    // names[i] (the last one, when a key is given twice); names the object lacks are left
    // alone. The search for each key starts after the last name found, so entries written
    // in the order of `names` are found at their first comparison.
    void gather(const std::string_view *names, std::size_t count, ByteValue *values) const;

private:
    friend class ByteValue;
    explicit ByteObject(detail::Handle element) : m_element(element), m_held(true) {}

    detail::Handle m_element; // an object, when held
    bool m_held = false;
};

// An array of a ByteDocument (empty when the value was not one), walked with a range for.
class ByteArray {
public:
    class const_iterator {
    public:
        ByteValue operator*() const;
        const_iterator &operator++();
        bool operator==(const const_iterator &other) const;

    private:
        friend class ByteArray;
        const_iterator() = default; // in a ByteArray that holds no array
        explicit const_iterator(detail::Handle at) : m_at(at), m_held(true) {}
        detail::Handle m_at;
        bool m_held = false;
    };

    ByteArray() = default;

    const_iterator begin() const;
    const_iterator end() const;
    qsizetype size() const;
    QJsonArray toArray() const;

private:
    friend class ByteValue;
    explicit ByteArray(detail::Handle element) : m_element(element), m_held(true) {}

    detail::Handle m_element; // an array, when held
    bool m_held = false;
};

} // namespace tamsel::json
