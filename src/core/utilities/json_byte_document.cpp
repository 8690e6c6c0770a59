#include "core/utilities/json_byte_document.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tamsel::json {

namespace {

constexpr int kMaxDepth = 1024; // QJsonDocument refuses deeper nesting

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The end of the number that starts at `p` (already checked).
const char *numberEnd(const char *p)
{
    while (isDigit(*p) || *p == '-' || *p == '+' || *p == '.' || *p == 'e' || *p == 'E')
        ++p;
    return p;
}

} // namespace

// Checks the text once and numbers its containers. The bytes end with the QByteArray's
// terminating zero, which no rule accepts, so the checks never read past it.
class ByteDocument::Checker {
public:
    Checker(ByteDocument &doc) : m_doc(doc), m_begin(doc.m_bytes.constData()), m_p(m_begin) {}

    bool run()
    {
        const char *end = m_begin + m_doc.m_bytes.size();
        if (end - m_p >= 3 && m_p[0] == '\xEF' && m_p[1] == '\xBB' && m_p[2] == '\xBF')
            m_p += 3; // a byte-order mark, which QJsonDocument skips too
        space();
        if (*m_p != '{' && *m_p != '[')
            return false;
        if (!value(0))
            return false;
        space();
        return m_p == end;
    }

private:
    void space()
    {
        while (isSpace(*m_p))
            ++m_p;
    }

    bool value(int depth)
    {
        switch (*m_p) {
        case '{':
        case '[':
            return container(depth + 1);
        case '"':
            return string();
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        default:
            return number();
        }
    }

    bool container(int depth)
    {
        if (depth > kMaxDepth)
            return false;
        const bool object = *m_p == '{';
        const char close = object ? '}' : ']';
        const std::size_t index = m_doc.m_containers.size();
        m_doc.m_containers.push_back({std::uint32_t(m_p - m_begin), 0, 0});
        ++m_p;
        space();
        if (*m_p != close) {
            for (;;) {
                if (object) {
                    if (*m_p != '"' || !string())
                        return false;
                    space();
                    if (*m_p != ':')
                        return false;
                    ++m_p;
                    space();
                }
                if (!value(depth))
                    return false;
                space();
                if (*m_p == close)
                    break;
                if (*m_p != ',')
                    return false;
                ++m_p;
                space();
            }
        }
        Container &c = m_doc.m_containers[index];
        c.close = std::uint32_t(m_p - m_begin);
        c.next = std::uint32_t(m_doc.m_containers.size());
        ++m_p;
        return true;
    }

    bool literal(std::string_view word)
    {
        for (const char c : word) {
            if (*m_p != c) // the terminating zero stops a short read here
                return false;
            ++m_p;
        }
        return true;
    }

    bool number()
    {
        const char *start = m_p;
        if (*m_p == '-')
            ++m_p;
        if (*m_p == '0')
            ++m_p;
        else if (isDigit(*m_p))
            while (isDigit(*m_p))
                ++m_p;
        else
            return false;
        bool whole = true;
        if (*m_p == '.') {
            whole = false;
            ++m_p;
            if (!isDigit(*m_p))
                return false;
            while (isDigit(*m_p))
                ++m_p;
        }
        if (*m_p == 'e' || *m_p == 'E') {
            whole = false;
            ++m_p;
            if (*m_p == '+' || *m_p == '-')
                ++m_p;
            if (!isDigit(*m_p))
                return false;
            while (isDigit(*m_p))
                ++m_p;
        }
        if (whole) {
            qint64 n = 0;
            if (std::from_chars(start, m_p, n).ec == std::errc())
                return true;
        }
        // QJsonDocument refuses a number that overflows or underflows a double.
        double d = 0;
        const auto read = std::from_chars(start, m_p, d);
        return read.ec == std::errc() && read.ptr == m_p && std::isfinite(d);
    }

    bool string()
    {
        ++m_p;
        for (;;) {
            const unsigned char c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                ++m_p;
                return true;
            }
            if (c < 0x20)
                return false; // a control character, or the end of the bytes
            if (c == '\\') {
                if (!escape())
                    return false;
            } else if (c < 0x80) {
                ++m_p;
            } else if (!utf8()) {
                return false;
            }
        }
    }

    bool escape()
    {
        ++m_p;
        switch (*m_p) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            ++m_p;
            return true;
        case 'u':
            for (int i = 1; i <= 4; ++i) {
                if (hexValue(m_p[i]) < 0)
                    return false;
            }
            m_p += 5;
            return true;
        default:
            return false;
        }
    }

    // One well-formed UTF-8 sequence: no overlong form, no surrogate, nothing past U+10FFFF.
    bool utf8()
    {
        const auto *u = reinterpret_cast<const unsigned char *>(m_p);
        const auto tail = [u](int i) { return (u[i] & 0xC0) == 0x80; };
        if (u[0] >= 0xC2 && u[0] <= 0xDF && tail(1)) {
            m_p += 2;
            return true;
        }
        if (u[0] >= 0xE0 && u[0] <= 0xEF && tail(1) && tail(2)) {
            if ((u[0] == 0xE0 && u[1] < 0xA0) || (u[0] == 0xED && u[1] >= 0xA0))
                return false;
            m_p += 3;
            return true;
        }
        if (u[0] >= 0xF0 && u[0] <= 0xF4 && tail(1) && tail(2) && tail(3)) {
            if ((u[0] == 0xF0 && u[1] < 0x90) || (u[0] == 0xF4 && u[1] >= 0x90))
                return false;
            m_p += 4;
            return true;
        }
        return false;
    }

    ByteDocument &m_doc;
    const char *m_begin;
    const char *m_p;
};

std::optional<ByteDocument> ByteDocument::parse(const QByteArray &bytes)
{
    if (bytes.size() >= qsizetype(std::numeric_limits<std::uint32_t>::max()))
        return std::nullopt;
    ByteDocument doc;
    // The checks rely on the terminating zero a QByteArray keeps; bytes borrowed with
    // fromRawData (which own no storage) may have none, so those are copied.
    doc.m_bytes = bytes.capacity() > 0 ? bytes : QByteArray(bytes.constData(), bytes.size());
    if (!Checker(doc).run())
        return std::nullopt;
    return doc;
}

ByteValue ByteDocument::root() const
{
    return ByteValue(this, m_containers.front().open, 0);
}

std::uint32_t ByteDocument::skipSpace(std::uint32_t position) const
{
    while (isSpace(*at(position)))
        ++position;
    return position;
}

std::uint32_t ByteDocument::skip(std::uint32_t position, std::uint32_t &container) const
{
    const char *p = at(position);
    switch (*p) {
    case '{':
    case '[': {
        const Container &c = m_containers[container];
        container = c.next;
        return c.close + 1;
    }
    case '"':
        for (++p; *p != '"'; ++p) {
            if (*p == '\\')
                ++p;
        }
        return std::uint32_t(p + 1 - m_bytes.constData());
    case 't':
    case 'n':
        return position + 4;
    case 'f':
        return position + 5;
    default:
        return std::uint32_t(numberEnd(p) - m_bytes.constData());
    }
}

QJsonValue::Type ByteDocument::typeAt(std::uint32_t position) const
{
    switch (*at(position)) {
    case '{':
        return QJsonValue::Object;
    case '[':
        return QJsonValue::Array;
    case '"':
        return QJsonValue::String;
    case 't':
    case 'f':
        return QJsonValue::Bool;
    case 'n':
        return QJsonValue::Null;
    default:
        return QJsonValue::Double;
    }
}

QString ByteDocument::textAt(std::uint32_t position) const
{
    const char *p = at(position) + 1;
    const char *run = p;
    while (*p != '"' && *p != '\\')
        ++p;
    if (*p == '"')
        return QString::fromUtf8(run, p - run); // no escape: the usual case
    QString text;
    for (;;) {
        text += QString::fromUtf8(run, p - run);
        if (*p == '"')
            return text;
        ++p; // the backslash
        switch (*p++) {
        case 'b':
            text += QChar(u'\b');
            break;
        case 'f':
            text += QChar(u'\f');
            break;
        case 'n':
            text += QChar(u'\n');
            break;
        case 'r':
            text += QChar(u'\r');
            break;
        case 't':
            text += QChar(u'\t');
            break;
        case 'u': {
            // A lone surrogate is kept as it is, as QJsonDocument keeps it.
            const int unit = (hexValue(p[0]) << 12) | (hexValue(p[1]) << 8) | (hexValue(p[2]) << 4) | hexValue(p[3]);
            text += QChar(char16_t(unit));
            p += 4;
            break;
        }
        default: // '"', '\\' and '/' stand for themselves
            text += QLatin1Char(p[-1]);
            break;
        }
        run = p;
        while (*p != '"' && *p != '\\')
            ++p;
    }
}

double ByteDocument::numberAt(std::uint32_t position) const
{
    const char *p = at(position);
    const char *end = numberEnd(p);
    // A whole number that fits 64 bits is kept as one and then converted, as QJsonDocument
    // does; the rest are read as doubles.
    qint64 whole = 0;
    const auto read = std::from_chars(p, end, whole);
    if (read.ec == std::errc() && read.ptr == end)
        return double(whole);
    double d = 0;
    std::from_chars(p, end, d);
    return d;
}

bool ByteValue::toBool(bool fallback) const
{
    return isBool() ? *m_document->at(m_position) == 't' : fallback;
}

double ByteValue::toDouble(double fallback) const
{
    return isDouble() ? m_document->numberAt(m_position) : fallback;
}

int ByteValue::toInt(int fallback) const
{
    if (!isDouble())
        return fallback;
    const double d = m_document->numberAt(m_position);
    if (d >= double(std::numeric_limits<int>::min()) && d <= double(std::numeric_limits<int>::max())
        && std::floor(d) == d)
        return int(d);
    return fallback;
}

QString ByteValue::toString() const
{
    return isString() ? m_document->textAt(m_position) : QString();
}

ByteObject ByteValue::toObject() const
{
    return isObject() ? ByteObject(m_document, m_container) : ByteObject();
}

ByteArray ByteValue::toArray() const
{
    return isArray() ? ByteArray(m_document, m_container) : ByteArray();
}

QJsonValue ByteValue::toValue() const
{
    switch (type()) {
    case QJsonValue::Object:
        return toObject().toObject();
    case QJsonValue::Array:
        return toArray().toArray();
    case QJsonValue::String:
        return toString();
    case QJsonValue::Bool:
        return toBool();
    case QJsonValue::Null:
        return QJsonValue(QJsonValue::Null);
    case QJsonValue::Double: {
        const char *p = m_document->at(m_position);
        const char *end = numberEnd(p);
        qint64 whole = 0;
        const auto read = std::from_chars(p, end, whole);
        if (read.ec == std::errc() && read.ptr == end)
            return QJsonValue(whole);
        return m_document->numberAt(m_position);
    }
    case QJsonValue::Undefined:
        break;
    }
    return QJsonValue(QJsonValue::Undefined);
}

bool ByteObject::isEmpty() const
{
    if (!m_document)
        return true;
    const ByteDocument::Container &c = m_document->m_containers[m_container];
    return m_document->skipSpace(c.open + 1) == c.close;
}

ByteValue ByteObject::value(QLatin1StringView key) const
{
    ByteValue found;
    forEach([&found, name = std::string_view(key.data(), std::size_t(key.size()))](const ByteKey &k, const ByteValue &v) {
        if (k == name)
            found = v; // the last of a repeated key counts
    });
    return found;
}

QJsonObject ByteObject::toObject() const
{
    QJsonObject object;
    forEach([&object](const ByteKey &key, const ByteValue &value) {
        // insert() replaces an earlier value, so the last of a repeated key stays.
        object.insert(key.decoded ? *key.decoded : QString::fromUtf8(key.raw.data(), qsizetype(key.raw.size())),
                      value.toValue());
    });
    return object;
}

ByteArray::const_iterator &ByteArray::const_iterator::operator++()
{
    m_position = m_document->skipSpace(m_document->skip(m_position, m_container));
    if (*m_document->at(m_position) == ',')
        m_position = m_document->skipSpace(m_position + 1);
    return *this;
}

ByteArray::const_iterator ByteArray::begin() const
{
    if (!m_document)
        return const_iterator(nullptr, 0, 0);
    const ByteDocument::Container &c = m_document->m_containers[m_container];
    return const_iterator(m_document, m_document->skipSpace(c.open + 1), m_container + 1);
}

ByteArray::const_iterator ByteArray::end() const
{
    if (!m_document)
        return const_iterator(nullptr, 0, 0);
    return const_iterator(m_document, m_document->m_containers[m_container].close, 0);
}

qsizetype ByteArray::size() const
{
    qsizetype n = 0;
    for (auto it = begin(), e = end(); it != e; ++it)
        ++n;
    return n;
}

QJsonArray ByteArray::toArray() const
{
    QJsonArray array;
    for (const ByteValue value : *this)
        array.append(value.toValue());
    return array;
}

} // namespace tamsel::json
