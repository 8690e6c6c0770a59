/*
 * Checks that a FieldTable, built once over an object, gives for its keys what a separate lookup
 * in that object gives. One helper builds the table and compares all its keys with
 * QJsonObject::value, so a test only has to supply objects. These differ in which keys are
 * present, in their types and in key order.
 */
#include "core/utilities/json_field_table.h"

#include <QCborMap>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tamsel;

namespace {

// "community.post" and "community_post" differ in one character only, so a table that mixed up
// close names would return the wrong value.
constexpr const char *kTableKeys[] = {"b", "community.post", "community_post", "id", "name", "zeta"};
using Table = json::FieldTable<kTableKeys>;

// What one lookup per key gives.
void expectSameAsLookups(const QJsonObject &object, const char *label)
{
    const Table table(object);
    // Must list the fields in the order of kTableKeys, because the loop below pairs the two by
    // index.
    const QJsonValue found[] = {table["b"], table["community.post"], table["community_post"],
                                table["id"], table["name"], table["zeta"]};
    for (std::size_t i = 0; i < std::size(kTableKeys); ++i) {
        const QJsonValue expected = object.value(QLatin1String(kTableKeys[i]));
        EXPECT_EQ(found[i], expected) << label << ": " << kTableKeys[i];
        EXPECT_EQ(found[i].type(), expected.type()) << label << ": " << kTableKeys[i] << " (null and missing differ)";
    }
}

QJsonObject parsed(const char *text)
{
    // Text that does not parse gives an empty object without an error, so a slip in a row would
    // quietly test the empty case.
    return QJsonDocument::fromJson(text).object();
}

TEST(JsonFieldTable, ReadsWhatALookupReads)
{
    const struct {
        const char *label;
        QJsonObject object;
    } cases[] = {
        {"empty", QJsonObject{}},
        {"every key", parsed(R"({"zeta":[1],"name":"n","id":7,"community_post":{"a":1},"community.post":true,"b":null})")},
        {"null beside missing", parsed(R"({"id":null,"name":null})")},
        {"unknown keys between known ones",
         parsed(R"({"a":1,"aa":2,"b":3,"c":4,"community":5,"id":6,"idx":7,"nam":8,"name":9,"zz":10})")},
        {"only unknown keys", parsed(R"({"ID":1,"Name":2,"b ":3})")},
        {"duplicate keys", parsed(R"({"id":1,"name":"first","id":2,"name":"second"})")},
        {"non-ASCII keys and values", parsed(R"({"الاسم":"x","name":"سلمان","id":1})")},
        {"built in code", QJsonObject{{"zeta", 1}, {"b", "x"}, {"name", QJsonValue::Null}}},
    };
    for (const auto &c : cases)
        expectSameAsLookups(c.object, c.label);
}

TEST(JsonFieldTable, AnObjectWhoseKeysAreNotSortedReadsTheSame)
{
    // A CBOR map keeps the order it was given; converted, the keys may stay in that order.
    QCborMap map;
    // The keys go in as zeta, name, other, b, id, so a search that relied on sorted keys would
    // miss some of them.
    map.insert(QLatin1String("zeta"), 1);
    map.insert(QLatin1String("name"), QLatin1String("n"));
    map.insert(QLatin1String("other"), true);
    map.insert(QLatin1String("b"), QCborValue(QCborValue::Null));
    map.insert(QLatin1String("id"), 3);
    expectSameAsLookups(map.toJsonObject(), "unsorted");
}

} // namespace
