#include "core/utilities/json_byte_document.h"

#include <simdjson.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

namespace tamsel::json {

namespace dom = simdjson::dom;

struct ByteDocument::Parser {
    dom::parser parser;
    dom::element root;
};

namespace {

// simdjson's values and places in an array are small handles that copy as bytes: a
// detail::Handle keeps one by value, copied in and out through its public type.
template <class T>
detail::Handle handleOf(const T &value)
{
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(detail::Handle::bytes)
                  && alignof(T) <= alignof(detail::Handle));
    detail::Handle handle;
    std::memcpy(handle.bytes, &value, sizeof(T));
    return handle;
}

template <class T>
T fromHandle(const detail::Handle &handle)
{
    T value;
    std::memcpy(&value, handle.bytes, sizeof(T));
    return value;
}

dom::element element(const detail::Handle &handle)
{
    return fromHandle<dom::element>(handle);
}

dom::object objectOf(const detail::Handle &handle)
{
    return element(handle).get_object().value_unsafe(); // held only for an object
}

dom::array arrayOf(const detail::Handle &handle)
{
    return element(handle).get_array().value_unsafe(); // held only for an array
}

// Parsers keep the buffers they grew, and a thread reuses its own: a new parser's buffers
// are fresh memory that the system hands over page by page, which for a 10,000-item page cost
// a third of the whole reading. A thread keeps two at most (a reader within a reader is rare),
// and none grown past 64 MiB of text. A kept parser holds in memory what its largest answer
// touched, a few times that answer's size; a worker thread's parsers go with the thread.
constexpr std::size_t kKeptParserCapacity = std::size_t(64) << 20;
constexpr std::size_t kKeptParsers = 2;

std::vector<std::unique_ptr<ByteDocument::Parser>> &sparedParsers()
{
    thread_local std::vector<std::unique_ptr<ByteDocument::Parser>> spared;
    return spared;
}

std::unique_ptr<ByteDocument::Parser> takeParser()
{
    auto &spared = sparedParsers();
    if (spared.empty())
        return std::make_unique<ByteDocument::Parser>();
    std::unique_ptr<ByteDocument::Parser> parser = std::move(spared.back());
    spared.pop_back();
    return parser;
}

void spareParser(std::unique_ptr<ByteDocument::Parser> parser)
{
    if (parser && parser->parser.capacity() <= kKeptParserCapacity && sparedParsers().size() < kKeptParsers)
        sparedParsers().push_back(std::move(parser));
}

// simdjson reads a fraction too small for a double as zero, where QJsonDocument refuses the
// document. Such a fraction is written with a negative exponent ("1e-400", "1E-400") or with
// hundreds of zeros after the point (the smallest double has 323), so only a text holding
// either form can hold one: such a text is walked for a fraction that reads as zero, which
// leaves the document to QJsonDocument. Answers rarely hold either, so the walk is rare; a
// zero written as a fraction ("0.0") reads the same in both and is left alone elsewhere.
bool mayHoldAFractionBelowDouble(std::string_view text)
{
    const char *const begin = text.data();
    const char *const end = begin + text.size();
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // A negative exponent: a digit, then "e-" or "E-". memchr finds the rare '-' far faster
    // than a loop over every byte would.
    for (const char *at = begin; (at = static_cast<const char *>(std::memchr(at, '-', std::size_t(end - at))));
         ++at) {
        if (at - begin >= 2 && (at[-1] | 0x20) == 'e' && isDigit(at[-2]))
            return true;
    }
    // Sixteen zeros after a point: fewer cannot bring a fraction below double without a
    // negative exponent.
    constexpr std::string_view kZerosAfterAPoint = ".0000000000000000";
    for (const char *at = begin; (at = static_cast<const char *>(std::memchr(at, '.', std::size_t(end - at))));
         ++at) {
        if (std::string_view(at, std::size_t(end - at)).starts_with(kZerosAfterAPoint))
            return true;
    }
    return false;
}

bool holdsAZeroFraction(dom::element value)
{
    switch (value.type()) {
    case dom::element_type::DOUBLE:
        return value.get_double().value_unsafe() == 0;
    case dom::element_type::ARRAY: {
        // Copied out first: a range-for would outlive the result that value_unsafe() answers into.
        const dom::array items = value.get_array().value_unsafe();
        for (const dom::element item : items) {
            if (holdsAZeroFraction(item))
                return true;
        }
        return false;
    }
    case dom::element_type::OBJECT: {
        const dom::object entries = value.get_object().value_unsafe();
        for (const dom::key_value_pair entry : entries) {
            if (holdsAZeroFraction(entry.value))
                return true;
        }
        return false;
    }
    default:
        return false;
    }
}

// QJsonDocument drops a byte-order mark written at the start of a text or a key, and keeps
// one written as "\ufeff"; its objects holding such a text then compare unequal to the same
// values. A text or a key that starts with either form leaves the document to QJsonDocument.
bool startsATextWithAByteOrderMark(std::string_view text)
{
    for (std::size_t at = text.find("\xEF\xBB\xBF"); at != std::string_view::npos; at = text.find("\xEF\xBB\xBF", at + 3)) {
        if (at > 0 && text[at - 1] == '"')
            return true;
    }
    // Escapes are rare, quotes are not: look for the escape, then at what comes before it.
    for (std::size_t at = text.find("\\u"); at != std::string_view::npos; at = text.find("\\u", at + 2)) {
        if (at == 0 || text[at - 1] != '"')
            continue;
        const std::string_view unit = text.substr(at + 2, 4);
        if (unit.size() == 4 && (unit[0] | 0x20) == 'f' && (unit[1] | 0x20) == 'e' && (unit[2] | 0x20) == 'f'
            && (unit[3] | 0x20) == 'f')
            return true;
    }
    return false;
}

} // namespace

ByteDocument::ByteDocument(std::unique_ptr<Parser> parser) : m_parser(std::move(parser)) {}
ByteDocument::ByteDocument(ByteDocument &&) noexcept = default;
ByteDocument &ByteDocument::operator=(ByteDocument &&other) noexcept
{
    if (this != &other) {
        spareParser(std::move(m_parser));
        m_parser = std::move(other.m_parser);
    }
    return *this;
}

ByteDocument::~ByteDocument()
{
    spareParser(std::move(m_parser));
}

std::optional<ByteDocument> ByteDocument::parse(const QByteArray &bytes)
{
    std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3); // a byte-order mark, which QJsonDocument skips too
    // Quick refusals before any work: QJsonDocument takes only an object or an array.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || (text[first] != '{' && text[first] != '[')
        || startsATextWithAByteOrderMark(text))
        return std::nullopt;
    std::unique_ptr<Parser> parser = takeParser();
    // The parser copies the bytes into its own padded buffer (simdjson reads past the end).
    if (parser->parser.parse(text.data(), text.size(), true).get(parser->root) != simdjson::SUCCESS
        || (mayHoldAFractionBelowDouble(text) && holdsAZeroFraction(parser->root))) {
        spareParser(std::move(parser));
        return std::nullopt;
    }
    return ByteDocument(std::move(parser));
}

ByteValue ByteDocument::root() const
{
    return ByteValue(handleOf(m_parser->root));
}

namespace {

QJsonValue::Type typeOf(const detail::Handle &handle)
{
    switch (element(handle).type()) {
    case dom::element_type::OBJECT:
        return QJsonValue::Object;
    case dom::element_type::ARRAY:
        return QJsonValue::Array;
    case dom::element_type::STRING:
        return QJsonValue::String;
    case dom::element_type::BOOL:
        return QJsonValue::Bool;
    case dom::element_type::NULL_VALUE:
        return QJsonValue::Null;
    case dom::element_type::INT64:
    case dom::element_type::UINT64:
    case dom::element_type::DOUBLE:
        return QJsonValue::Double;
    }
    return QJsonValue::Undefined;
}

} // namespace

ByteValue::ByteValue(detail::Handle element) : m_element(element), m_type(typeOf(element)) {}

bool ByteValue::toBool(bool fallback) const
{
    bool value = false;
    return !isUndefined() && element(m_element).get_bool().get(value) == simdjson::SUCCESS ? value : fallback;
}

double ByteValue::toDouble(double fallback) const
{
    if (isUndefined())
        return fallback;
    const dom::element e = element(m_element);
    switch (e.type()) {
    case dom::element_type::INT64:
        return double(e.get_int64().value_unsafe());
    case dom::element_type::UINT64:
        return double(e.get_uint64().value_unsafe());
    case dom::element_type::DOUBLE:
        return e.get_double().value_unsafe();
    default:
        return fallback;
    }
}

int ByteValue::toInt(int fallback) const
{
    if (!isDouble())
        return fallback;
    // As QJsonValue::toInt: a whole number within int, else the fallback.
    const double d = toDouble();
    if (d >= double(std::numeric_limits<int>::min()) && d <= double(std::numeric_limits<int>::max())
        && std::floor(d) == d)
        return int(d);
    return fallback;
}

QString ByteValue::toString() const
{
    std::string_view text;
    if (isUndefined() || element(m_element).get_string().get(text) != simdjson::SUCCESS)
        return QString();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

ByteObject ByteValue::toObject() const
{
    return isObject() ? ByteObject(m_element) : ByteObject();
}

ByteArray ByteValue::toArray() const
{
    return isArray() ? ByteArray(m_element) : ByteArray();
}

QJsonValue ByteValue::toValue() const
{
    if (isUndefined())
        return QJsonValue(QJsonValue::Undefined);
    const dom::element e = element(m_element);
    switch (e.type()) {
    case dom::element_type::OBJECT:
        return toObject().toObject();
    case dom::element_type::ARRAY:
        return toArray().toArray();
    case dom::element_type::STRING:
        return toString();
    case dom::element_type::BOOL:
        return e.get_bool().value_unsafe();
    case dom::element_type::NULL_VALUE:
        return QJsonValue(QJsonValue::Null);
    case dom::element_type::INT64:
        // A whole number within 64 bits is kept as one, as QJsonDocument keeps it.
        return QJsonValue(qint64(e.get_int64().value_unsafe()));
    case dom::element_type::UINT64:
        return toDouble();
    case dom::element_type::DOUBLE: {
        // QJsonDocument keeps a fraction that is a whole number within 64 bits ("1.0", "1e17")
        // as a whole number, which a QJsonValue made from the double is not beyond 2^53.
        const double d = e.get_double().value_unsafe();
        if (std::floor(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return QJsonValue(qint64(d));
        return d;
    }
    }
    return QJsonValue(QJsonValue::Undefined);
}

bool ByteObject::isEmpty() const
{
    if (!m_held)
        return true;
    const dom::object object = objectOf(m_element);
    return object.begin() == object.end();
}

ByteValue ByteObject::value(QLatin1StringView key) const
{
    const std::string_view name(key.data(), std::size_t(key.size()));
    ByteValue found;
    gather(&name, 1, &found);
    return found;
}

void ByteObject::gather(const std::string_view *names, std::size_t count, ByteValue *values) const
{
    if (!m_held || count == 0)
        return;
    const dom::object object = objectOf(m_element);
    std::size_t next = 0;
    for (auto it = object.begin(), end = object.end(); it != end; ++it) {
        const std::string_view key = it.key();
        for (std::size_t n = 0; n < count; ++n) {
            const std::size_t i = next + n < count ? next + n : next + n - count;
            if (key == names[i]) {
                values[i] = ByteValue(handleOf(it.value()));
                next = i + 1 < count ? i + 1 : 0;
                break;
            }
        }
    }
}

QJsonObject ByteObject::toObject() const
{
    QJsonObject object;
    if (!m_held)
        return object;
    for (const dom::key_value_pair entry : objectOf(m_element)) {
        // insert() replaces an earlier value, so the last of a repeated key stays.
        object.insert(QString::fromUtf8(entry.key.data(), qsizetype(entry.key.size())),
                      ByteValue(handleOf(entry.value)).toValue());
    }
    return object;
}

ByteValue ByteArray::const_iterator::operator*() const
{
    return ByteValue(handleOf(*fromHandle<dom::array::iterator>(m_at)));
}

ByteArray::const_iterator &ByteArray::const_iterator::operator++()
{
    auto it = fromHandle<dom::array::iterator>(m_at);
    ++it;
    m_at = handleOf(it);
    return *this;
}

bool ByteArray::const_iterator::operator==(const const_iterator &other) const
{
    if (!m_held || !other.m_held)
        return m_held == other.m_held;
    return fromHandle<dom::array::iterator>(m_at) == fromHandle<dom::array::iterator>(other.m_at);
}

ByteArray::const_iterator ByteArray::begin() const
{
    return m_held ? const_iterator(handleOf(arrayOf(m_element).begin())) : const_iterator();
}

ByteArray::const_iterator ByteArray::end() const
{
    return m_held ? const_iterator(handleOf(arrayOf(m_element).end())) : const_iterator();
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
