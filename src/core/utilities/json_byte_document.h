#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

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

// A JSON answer read where its bytes lie. One pass checks the text and notes where each
// object and array ends; the models then read only the fields they want, and a text is
// decoded once, straight into the QString the model keeps. Nothing is built for fields no
// model reads, which is most of what QJsonDocument spends its time on.
//
// It takes plain RFC 8259 JSON, an object or an array at the top. Anything else (a lone
// value, an escape or a number form outside the grammar, a number beyond double, nesting
// deeper than 1024) is refused, so that the caller lets QJsonDocument decide: what this
// reads, QJsonDocument reads the same way. A key given twice reads as its last value.
class ByteDocument {
public:
    static std::optional<ByteDocument> parse(const QByteArray &bytes);

    ByteDocument(ByteDocument &&) = default;
    ByteDocument &operator=(ByteDocument &&) = default;
    ByteDocument(const ByteDocument &) = delete;
    ByteDocument &operator=(const ByteDocument &) = delete;

    ByteValue root() const;

private:
    friend class ByteValue;
    friend class ByteObject;
    friend class ByteArray;
    class Checker;

    // An object or an array, numbered in the order they open.
    struct Container {
        std::uint32_t open;  // its '{' or '['
        std::uint32_t close; // its '}' or ']'
        std::uint32_t next;  // the number of the first container after it and all it holds
    };

    ByteDocument() = default;

    const char *at(std::uint32_t position) const { return m_bytes.constData() + position; }
    // The value at `position` (a container numbered `container`), skipped: where its end is.
    std::uint32_t skip(std::uint32_t position, std::uint32_t &container) const;
    std::uint32_t skipSpace(std::uint32_t position) const;
    QJsonValue::Type typeAt(std::uint32_t position) const;
    QString textAt(std::uint32_t position) const;
    double numberAt(std::uint32_t position) const;

    QByteArray m_bytes;
    std::vector<Container> m_containers;
};

// One value of a ByteDocument, with the reading calls of QJsonValue; a key an object lacks
// reads as undefined. The document must outlive it.
class ByteValue : public TypeQueries<ByteValue> {
public:
    ByteValue() = default;

    QJsonValue::Type type() const { return m_document ? m_document->typeAt(m_position) : QJsonValue::Undefined; }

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
    ByteValue(const ByteDocument *document, std::uint32_t position, std::uint32_t container)
        : m_document(document), m_position(position), m_container(container)
    {
    }

    const ByteDocument *m_document = nullptr;
    std::uint32_t m_position = 0;
    std::uint32_t m_container = 0; // when it is an object or an array
};

// An object of a ByteDocument (empty when the value was not one).
class ByteObject {
public:
    ByteObject() = default;

    bool isEmpty() const;
    ByteValue value(QLatin1StringView key) const;
    QJsonObject toObject() const;

    // Calls visit(key, value) for each entry in the order written. The key comes as its raw
    // bytes when it holds no escape; otherwise `escaped` is set and the key is in `decoded`.
    template <class Visit>
    void forEach(Visit &&visit) const;

private:
    friend class ByteValue;
    ByteObject(const ByteDocument *document, std::uint32_t container) : m_document(document), m_container(container) {}

    const ByteDocument *m_document = nullptr;
    std::uint32_t m_container = 0;
};

// An array of a ByteDocument (empty when the value was not one), walked with a range for.
class ByteArray {
public:
    class const_iterator {
    public:
        ByteValue operator*() const { return ByteValue(m_document, m_position, m_container); }
        const_iterator &operator++();
        bool operator==(const const_iterator &other) const { return m_position == other.m_position; }

    private:
        friend class ByteArray;
        const_iterator(const ByteDocument *document, std::uint32_t position, std::uint32_t container)
            : m_document(document), m_position(position), m_container(container)
        {
        }
        const ByteDocument *m_document;
        std::uint32_t m_position;
        std::uint32_t m_container;
    };

    ByteArray() = default;

    const_iterator begin() const;
    const_iterator end() const;
    qsizetype size() const;
    QJsonArray toArray() const;

private:
    friend class ByteValue;
    ByteArray(const ByteDocument *document, std::uint32_t container) : m_document(document), m_container(container) {}

    const ByteDocument *m_document = nullptr;
    std::uint32_t m_container = 0;
};

// A key of an entry, as ByteObject::forEach gives it.
struct ByteKey {
    std::string_view raw; // the bytes between the quotes, when there is no escape
    const QString *decoded = nullptr; // the key read, when it has an escape

    bool operator==(std::string_view name) const
    {
        return decoded ? *decoded == QLatin1StringView(name.data(), qsizetype(name.size())) : raw == name;
    }
};

template <class Visit>
void ByteObject::forEach(Visit &&visit) const
{
    if (!m_document)
        return;
    const ByteDocument &doc = *m_document;
    std::uint32_t container = m_container + 1;
    std::uint32_t position = doc.skipSpace(doc.m_containers[m_container].open + 1);
    QString decoded;
    while (*doc.at(position) == '"') {
        const std::uint32_t keyStart = position + 1;
        std::uint32_t keyEnd = keyStart;
        bool escaped = false;
        for (;; ++keyEnd) {
            const char c = *doc.at(keyEnd);
            if (c == '"')
                break;
            if (c == '\\') {
                escaped = true;
                ++keyEnd;
            }
        }
        ByteKey key;
        if (escaped) {
            decoded = doc.textAt(position);
            key.decoded = &decoded;
        } else {
            key.raw = std::string_view(doc.at(keyStart), keyEnd - keyStart);
        }
        position = doc.skipSpace(doc.skipSpace(keyEnd + 1) + 1); // past the ':'
        const ByteValue value(m_document, position, container);
        visit(key, value);
        position = doc.skipSpace(doc.skip(position, container));
        if (*doc.at(position) == ',')
            position = doc.skipSpace(position + 1);
    }
}

} // namespace tamsel::json
