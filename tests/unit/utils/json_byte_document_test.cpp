/*
 * Holds json::ByteDocument, which reads JSON straight from bytes, to the results of QJsonDocument.
 * A text it takes must give an equal value; a text it refuses gives an empty optional, and a table
 * records whether QJsonDocument reads that one. Later tests go below the root, to typed reads of
 * single members and to a FieldTable over bytes beside one over the parsed object. Most expected
 * values come from running QJsonDocument on the same bytes, so the two readers are compared rather
 * than either being trusted to a written-out answer.
 */
#include "core/utilities/json_byte_document.h"
#include "core/utilities/json_field_table.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tamsel;

namespace {

// Gives a null value when the bytes do not parse. A document's root here is an object or an array,
// so null cannot also be a real result, and the refusal test relies on that to tell whether
// QJsonDocument read the text.
QJsonValue parsedByQt(const QByteArray &bytes)
{
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    return doc.isObject() ? QJsonValue(doc.object()) : doc.isArray() ? QJsonValue(doc.array()) : QJsonValue();
}

TEST(JsonByteDocument, ReadsWhatQJsonDocumentReads)
{
    // The rows sit where two readers could drift apart: spacing, escapes, repeated keys, a
    // byte-order mark and the edges of number ranges. For example 9007199254740993 is 2^53 + 1,
    // which no double holds; a reader that went through double would give 9007199254740992 and
    // compare unequal.
    const char *documents[] = {
        R"({})",
        R"([])",
        " \r\n\t{ \"a\" : [ 1 , -2.5e3 , 0.125 , -0 , 1E+2 , 9007199254740993 , 12345678901234567890 ] } \n",
        R"({"text":"سلمان يكتب","emoji":"😀","escapes":"\"\\\/\b\f\n\r\t\u00e9\uD83D\uDE00"})",
        R"({"a":1,"a":"last one counts"})",
        R"({"k\u0065y":"an escaped key","key2":null,"t":true,"f":false})",
        R"([{"nested":{"deeper":[[],{},[{"x":[1,[2,[3]]]}]]}},"tail"])",
        "\xEF\xBB\xBF{\"after a byte-order mark\":1}",
        // Regression: a whole fraction beyond 2^53 compared unequal to QJsonDocument's.
        R"({"beyond 2^53":[12345678901234567.90,1e17,-1e18,9.3e18]})",
        R"({"whole":1.0,"small":5e-324,"big":1.7976931348623157e308,"int64":-9223372036854775808})",
        R"({"zeros written as fractions":[0.0,-0.0,0.000,0e5,"2025-03-20T21:30:00.000Z"]})",
        // Negative exponents are looked at, and read when none falls below double.
        R"({"small":[1e-5,2.5E-300,4.9e-324,{"in a text":"1e-400"}]})",
    };
    for (const char *text : documents) {
        const QByteArray bytes(text);
        const std::optional<json::ByteDocument> doc = json::ByteDocument::parse(bytes);
        ASSERT_TRUE(doc) << text;
        EXPECT_EQ(doc->root().toValue(), parsedByQt(bytes)) << text;
    }
}

// Whatever this reader refuses, QJsonDocument decides; nothing it takes may be read otherwise.
TEST(JsonByteDocument, RefusesWhatIsNotPlainJsonSoTheUsualParserDecides)
{
    // qtReadsIt pins the other parser's answer for the same bytes. True means the refusal only
    // hands the text on and a value still comes out; false means both readers turn it down.
    const struct {
        const char *what;
        QByteArray bytes;
        bool qtReadsIt;
    } cases[] = {
        {"empty", "", false},
        {"a lone value", "12", false},
        {"a lone text", R"("text")", false},
        {"garbage after the object", R"({"a":1} x)", false},
        {"a comma before the end", R"({"a":[1,]})", false},
        {"a missing colon", R"({"a" 1})", false},
        {"a key that is no text", R"({a:1})", false},
        {"an unclosed text", R"({"a":"open)", false},
        {"a cut escape", R"({"a":"\u12"})", false},
        {"an unknown escape", R"({"a":"\x"})", true},
        {"a raw control character", "{\"a\":\"\x01\"}", true},
        {"a leading zero", R"({"a":01})", false},
        {"a bare fraction", R"({"a":.5})", true},
        {"a point without digits", R"({"a":1.})", true},
        {"a plus sign", R"({"a":+1})", false},
        {"an exponent without digits", R"({"a":1e})", false},
        {"a number beyond double", R"({"a":1e400})", false},
        {"a number below double", R"({"a":2e-400})", false},
        {"a cut literal", R"({"a":tru})", false},
        {"a long literal", R"({"a":nulll})", false},
        {"invalid UTF-8", "{\"a\":\"\xff\"}", false},
        {"an overlong sequence", "{\"a\":\"\xc0\xaf\"}", false},
        {"an encoded surrogate", "{\"a\":\"\xed\xa0\x80\"}", false},
        {"past U+10FFFF", "{\"a\":\"\xf4\x90\x80\x80\"}", false},
        {"a cut sequence at the end", "{\"a\":\"\xe2\x82", false},
        {"a vertical tab as space", "\x0b{}", false},
        {"nested too deep", QByteArray(1025, '[') + QByteArray(1025, ']'), false},
        // simdjson refuses these, QJsonDocument reads them: it decides.
        {"a lone surrogate", R"({"a":"\ud800x"})", true},
        {"a lone low surrogate", R"({"a":"x\udc00"})", true},
        {"a whole number beyond 64 bits", R"({"a":18446744073709551616})", true},
        {"a negative whole number beyond 64 bits", R"({"a":-9223372036854775809})", true},
        {"objects nested as deep as QJsonDocument goes", [] {
             // Wraps the number 1 in 1024 objects, each the value of the key "a" in the one around
             // it. QJsonDocument still reads this depth, so the row expects a refusal here and a
             // value there.
             QByteArray b;
             for (int i = 0; i < 1024; ++i)
                 b += "{\"a\":";
             return b + "1" + QByteArray(1024, '}');
         }(), true},
        // simdjson reads a fraction below double as zero; QJsonDocument refuses it.
        {"a fraction below double", R"({"a":[1,{"b":1e-400}]})", false},
        {"a fraction below double, no exponent", "{\"a\":0." + QByteArray(400, '0') + "1}", false},
        {"a fraction below double, capital exponent", R"({"a":[0.5,{"b":10E-999}]})", false},
        {"a fraction below double, zeros and an exponent", R"({"a":0.000000000000001e-310})", false},
        // Regression: QJsonDocument drops a byte-order mark written at the start of a text or a
        // key (and keeps an escaped one), so a key "\uFEFFid" read otherwise than "id".
        {"a text that starts with a byte-order mark", "{\"a\":\"\xEF\xBB\xBFNone\"}", true},
        {"a key that starts with a byte-order mark", "{\"\xEF\xBB\xBFid\":1}", true},
        {"a text that starts with an escaped byte-order mark", R"({"a":"\uFeFFx"})", true},
    };
    for (const auto &c : cases) {
        EXPECT_FALSE(json::ByteDocument::parse(c.bytes)) << c.what;
        // The case's flag is compared with whether a value came out, so a change in
        // QJsonDocument's own behaviour also fails the row.
        EXPECT_EQ(!parsedByQt(c.bytes).isNull(), c.qtReadsIt) << c.what;
    }
    // With the row of 1025 arrays above, this fixes the limit from both sides: 1024 nested arrays
    // are taken and one more is refused.
    const QByteArray deepest = QByteArray(1024, '[') + QByteArray(1024, ']');
    EXPECT_TRUE(json::ByteDocument::parse(deepest)) << "as deep as QJsonDocument goes";
}

TEST(JsonByteDocument, BorrowedBytesWithoutATerminatingZeroAreReadSafely)
{
    // The document ends exactly at the end of the borrowed buffer, cut in a literal.
    const char buffer[] = {'{', '"', 'a', '"', ':', 't', 'r', 'u'};
    // The array is filled from single characters, so no zero follows the last 'u', and fromRawData
    // wraps it without a copy. A reader that compared four bytes with "true" would look at a byte
    // outside the buffer.
    EXPECT_FALSE(json::ByteDocument::parse(QByteArray::fromRawData(buffer, sizeof buffer)));
    const char whole[] = {'[', 't', 'r', 'u', 'e', ']'};
    const auto doc = json::ByteDocument::parse(QByteArray::fromRawData(whole, sizeof whole));
    ASSERT_TRUE(doc);
    // Here the literal is complete and the closing bracket is the very last byte, so the buffer's
    // end must not be mistaken for a cut document.
    EXPECT_EQ(doc->root().toValue(), QJsonValue(QJsonArray{true}));
}

TEST(JsonByteDocument, ValuesReadAsQJsonValueReadsThem)
{
    // One member for each JSON type, plus two numbers that an int cannot hold: 2.5 is not whole
    // and 3000000000 is above 2147483647.
    const QByteArray bytes(R"({"n":42,"f":2.5,"big":3000000000,"s":"x","b":true,"z":null,"o":{"k":1},"l":[1,2,3]})");
    const auto doc = json::ByteDocument::parse(bytes);
    ASSERT_TRUE(doc);
    const json::ByteObject object = doc->root().toObject();
    const QJsonObject expected = QJsonDocument::fromJson(bytes).object();
    // "z" is null and "missing" is absent. QJsonValue calls these Null and Undefined, so comparing
    // the types keeps the two apart.
    for (const char *key : {"n", "f", "big", "s", "b", "z", "o", "l", "missing"}) {
        const json::ByteValue mine = object.value(QLatin1String(key));
        const QJsonValue theirs = expected.value(QLatin1String(key));
        EXPECT_EQ(mine.type(), theirs.type()) << key;
        // The default of -1 makes a failed conversion visible. "n" gives 42, while "f", "big" and
        // the members that are no numbers give -1.
        EXPECT_EQ(mine.toInt(-1), theirs.toInt(-1)) << key;
        EXPECT_EQ(mine.toDouble(-1), theirs.toDouble(-1)) << key;
        // With true as the default, a member that is no bool reads true, which the usual default
        // of false would not tell from a real false.
        EXPECT_EQ(mine.toBool(true), theirs.toBool(true)) << key;
        EXPECT_EQ(mine.toString(), theirs.toString()) << key;
    }
    EXPECT_EQ(object.value(QLatin1String("l")).toArray().size(), 3);
    // Asking for the wrong container gives an empty one instead of failing: the object "o" has no
    // elements as an array, and the list "l" has no members as an object. The last check shows
    // that "o" is not empty when asked for as what it is.
    EXPECT_TRUE(object.value(QLatin1String("o")).toArray().size() == 0);
    EXPECT_TRUE(object.value(QLatin1String("l")).toObject().isEmpty());
    EXPECT_FALSE(object.value(QLatin1String("o")).toObject().isEmpty());
}

// The array itself is the template argument of FieldTable, so it needs static storage and cannot
// be a local of the test.
constexpr const char *kKeys[] = {"id", "name", "tags"};

TEST(JsonByteDocument, AFieldTableOverBytesReadsWhatOneOverTheParsedObjectReads)
{
    // The rows cover keys out of order, repeated keys where the later value counts (id 2, not 1),
    // an "id" inside a nested object that must not be taken for the outer one, a key spelled with
    // an escape, and near misses in case or length.
    const char *documents[] = {
        R"({"name":"n","id":7,"tags":[1]})",
        R"({"id":1,"name":"first","id":2,"name":"second"})",
        R"({"other":{"id":9,"name":"inner"},"n\u0061me":"escaped"})",
        R"({"ID":1,"nam":2,"names":3})",
        R"({})",
    };
    for (const char *text : documents) {
        const QByteArray bytes(text);
        const auto doc = json::ByteDocument::parse(bytes);
        ASSERT_TRUE(doc) << text;
        const json::FieldTable<kKeys, json::ByteObject> mine(doc->root().toObject());
        const json::FieldTable<kKeys> theirs(QJsonDocument::fromJson(bytes).object());
        // Both sides become QJsonValue first, so one comparison covers whatever type the member
        // has, and a key absent from both compares equal too.
        EXPECT_EQ(mine["id"].toValue(), theirs["id"].toValue()) << text;
        EXPECT_EQ(mine["name"].toValue(), theirs["name"].toValue()) << text;
        EXPECT_EQ(mine["tags"].toValue(), theirs["tags"].toValue()) << text;
    }
}

} // namespace
