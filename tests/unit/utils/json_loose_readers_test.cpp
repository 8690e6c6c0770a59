/*
 * Checks the readers that take a field loosely and those for optional lists and models. The loose
 * ones must agree with QJsonValue's own conversions, whatever type the field has; a shared
 * template runs them over a parsed object and over the answer's bytes, and a field table is
 * checked beside them. The list and model readers are stricter: absent and null mean nothing, and
 * a wrong type throws JsonTypeError.
 */
#include "core/utilities/json_byte_document.h"
#include "core/utilities/json_field_table.h"
#include "core/utilities/json_fields.h"
#include "core/utilities/json_lists.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tamsel;

namespace {

constexpr const char *kLooseKeys[] = {"v"};

// Every form a field may come in, each as the one field "v" of an answer (none: absent).
const char *const kLooseForms[] = {
    R"({})", R"({"v":null})", R"({"v":true})", R"({"v":false})", R"({"v":0})", R"({"v":7})",
    R"({"v":-3})", R"({"v":1.5})", R"({"v":3000000000})", R"({"v":-3000000000})", R"({"v":1e300})",
    R"({"v":"12"})", R"({"v":"text"})", R"({"v":""})", R"({"v":{}})", R"({"v":{"a":1}})",
    R"({"v":[]})", R"({"v":["a",1]})",
};

// These overloads bring both sources to Qt's own type, so the shared template can compare results
// without knowing which reader made them.
QJsonObject looseAsObject(const QJsonObject &object)
{
    return object;
}

QJsonObject looseAsObject(const json::ByteObject &object)
{
    return object.toObject();
}

QJsonArray looseAsArray(const QJsonArray &array)
{
    return array;
}

// The array from the bytes is converted here, while the one from a parsed object passes through
// unchanged.
QJsonArray looseAsArray(const json::ByteArray &array)
{
    return array.toArray();
}

// What QJsonValue's own conversions read, from the parsed object, from a field table over
// it and from the answer's bytes.
template <class O>
void expectQJsonValueConversions(const O &json, const QJsonValue &expected, const char *form)
{
    EXPECT_EQ(json::looseText(json, "v"), expected.toString()) << form;
    // Only a text gives a value. An empty text still counts as one, so "" gives an engaged
    // optional, while null, a number or an absent field gives none.
    EXPECT_EQ(json::looseOptText(json, "v"), expected.isString() ? std::optional(expected.toString()) : std::nullopt)
        << form;
    EXPECT_EQ(json::looseInt(json, "v"), expected.toInt()) << form;
    // Without a default a failed read gives 0, which looks like a real zero. With -1 the two
    // differ: 0 stays 0, but 1.5, 3000000000 and "12" give -1.
    EXPECT_EQ(json::looseInt(json, "v", -1), expected.toInt(-1)) << form;
    EXPECT_EQ(json::looseNumber(json, "v"), expected.toDouble()) << form;
    EXPECT_EQ(json::looseNumber(json, "v", 2.5), expected.toDouble(2.5)) << form;
    EXPECT_EQ(json::looseBool(json, "v"), expected.toBool()) << form;
    // The default of true must show for anything that is no bool, and a stored false must still
    // win over it.
    EXPECT_EQ(json::looseBool(json, "v", true), expected.toBool(true)) << form;
    EXPECT_EQ(looseAsObject(json::looseObject(json, "v")), expected.toObject()) << form;
    EXPECT_EQ(looseAsArray(json::looseArray(json, "v")), expected.toArray()) << form;
}

TEST(JsonLooseReaders, ReadWhatQJsonValueConversionsRead)
{
    for (const char *form : kLooseForms) {
        const QByteArray bytes(form);
        const QJsonObject object = QJsonDocument::fromJson(bytes).object();
        const QJsonValue expected = object.value(QLatin1String("v"));
        expectQJsonValueConversions(object, expected, form);
        // 3000000000 is too large for an int but fits 64 bits, so here it is read in full, while
        // 1.5 and 1e300 fall back to the default.
        EXPECT_EQ(json::looseInteger(object, "v"), expected.toInteger()) << form;
        EXPECT_EQ(json::looseInteger(object, "v", -1), expected.toInteger(-1)) << form;

        const json::FieldTable<kLooseKeys> table(object);
        // The same readers also take a value already fetched from a table. For the form {} that
        // value is the absent one and must give the defaults.
        EXPECT_EQ(json::looseText(table["v"]), expected.toString()) << form;
        EXPECT_EQ(json::looseInt(table["v"], -1), expected.toInt(-1)) << form;
        EXPECT_EQ(json::looseBool(table["v"], true), expected.toBool(true)) << form;
        EXPECT_EQ(json::looseNumber(table["v"], 2.5), expected.toDouble(2.5)) << form;

        const auto document = json::ByteDocument::parse(bytes);
        ASSERT_TRUE(document) << form;
        expectQJsonValueConversions(document->root().toObject(), expected, form);
    }
}

// A small model for optModel, with a fromJson for each kind of object. Its id is read loosely, so
// a missing one would be 0 and not a failure.
struct LooseItem {
    int id = 0;
    static LooseItem fromJson(const QJsonObject &json) { return {json::looseInt(json, "id")}; }
    static LooseItem fromJson(const json::ByteObject &json) { return {json::looseInt(json, "id")}; }
};

TEST(JsonLists, AnAbsentListOrModelIsNothingAndAnotherTypeFails)
{
    const QJsonObject json = QJsonDocument::fromJson(R"({"names":["a","b"],"none":null,"item":{"id":4},"n":1})").object();
    EXPECT_EQ(json::optTextList(json::field(json, "names")), QStringList({"a", "b"}));
    EXPECT_EQ(json::optTextList(json::field(json, "none")), std::nullopt);
    EXPECT_EQ(json::optTextList(json::field(json, "missing")), std::nullopt);
    // textList turns an absent field into an empty list, where optTextList above keeps it apart as
    // no value.
    EXPECT_EQ(json::textList(json::field(json, "missing")), QStringList());
    EXPECT_THROW(json::optTextList(json::field(json, "n")), JsonTypeError);

    EXPECT_EQ(json::optModel<LooseItem>(json::field(json, "item"))->id, 4);
    EXPECT_FALSE(json::optModel<LooseItem>(json::field(json, "none")));
    EXPECT_FALSE(json::optModel<LooseItem>(json::field(json, "missing")));
    // A number where a model belongs is an error, unlike null or an absent field, which give no
    // model.
    EXPECT_THROW(json::optModel<LooseItem>(json::field(json, "n")), JsonTypeError);
}

} // namespace
