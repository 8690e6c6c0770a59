/*
 * Reads the same JSON text through two forms of a response that holds a page of entries, one
 * lenient and one strict, and compares the outcome. They agree on well-formed input and on missing
 * or null parts, and differ once a field inside has the wrong type. No network is involved:
 * object() parses the text and fromJson works on the result.
 */
#include "core/network/models/api_response.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace tamsel;

namespace {

struct Entry {
    QString id;
    static Entry fromJson(const QJsonObject &json) { return Entry{json.value(QLatin1String("id")).toString()}; }
    bool operator==(const Entry &) const = default;
};

using Lenient = ApiResponse<Page<Entry>>;
using Strict = ApiResponse<Page<Entry, JsonReading::Strict>, JsonReading::Strict>;

// Text that does not parse, or is not an object, gives an empty object, so a typo in a test's JSON
// looks like missing fields.
QJsonObject object(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

TEST(ApiResponse, AWellFormedPageReadsTheSameEitherWay)
{
    const auto json = object(R"({"success": true, "message": "ok",
        "data": {"paginate": {"hasMore": true, "current": 1}, "items": [{"id": "a"}, {"id": "b"}]}})");
    const Lenient lenient = Lenient::fromJson(json);
    const Strict strict = Strict::fromJson(json);
    ASSERT_TRUE(lenient.data);
    ASSERT_TRUE(strict.data);
    EXPECT_TRUE(lenient.success);
    EXPECT_EQ(lenient.message, "ok");
    EXPECT_TRUE(lenient.data->hasMore());
    EXPECT_EQ(lenient.data->itemsOrEmpty(), (QList<Entry>{{"a"}, {"b"}}));
    EXPECT_EQ(strict.data->items, lenient.data->items);
    EXPECT_EQ(strict.data->paginate, lenient.data->paginate);
}

TEST(ApiResponse, MissingPartsReadAsAbsentAndDataOnlyAsAnObject)
{
    // Data that is an array or a string counts as absent even in the strict form, which does not
    // throw here.
    for (const char *text : {R"({})", R"({"success": null, "message": null, "data": null})",
                             R"({"success": false, "data": [1, 2]})", R"({"data": "refused"})"}) {
        SCOPED_TRACE(text);
        const auto expectEmpty = [](const auto &response) {
            EXPECT_FALSE(response.success);
            EXPECT_TRUE(response.message.isEmpty());
            EXPECT_FALSE(response.data.has_value());
        };
        expectEmpty(Lenient::fromJson(object(text)));
        expectEmpty(Strict::fromJson(object(text)));
    }
    // An empty object still counts as data: the page exists, but its list is unset rather than
    // empty.
    const auto page = Lenient::fromJson(object(R"({"success": true, "data": {}})"));
    ASSERT_TRUE(page.data);
    EXPECT_FALSE(page.data->hasMore()) << "no paginate: no further page";
    EXPECT_FALSE(page.data->items.has_value());
}

TEST(ApiResponse, AValueOfAnotherTypeIsDroppedLenientlyAndFailsStrictly)
{
    // Each text has one wrong type, in turn in success, message, the list, an element of the list
    // and the paging part.
    for (const char *text : {R"({"success": "yes"})", R"({"message": 5})", R"({"data": {"items": {}}})",
                             R"({"data": {"items": [1]}})", R"({"data": {"paginate": []}})"}) {
        SCOPED_TRACE(text);
        EXPECT_NO_THROW(Lenient::fromJson(object(text)));
        EXPECT_THROW(Strict::fromJson(object(text)), JsonTypeError);
    }
}
