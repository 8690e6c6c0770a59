/*
 * Tests how the provider turns a store file into entries. Each test writes its own file in a
 * StoreFolder, or leaves it out, and compares what snapshot(), timeline() or placeholder()
 * returns. Together they cover missing and malformed values, a path that is no file, independence
 * of the placeholder, reading afresh on each request, and the limit on the tip's length.
 */
#include "provider.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

using namespace halo_tally;
using halo_tally::test::StoreFolder;

namespace {

// The values of an entry without its date, which depends on the clock and is checked in tests of
// its own.
struct Expected {
    qint64 counter;
    bool darkMode;
    qint64 timer;
    QString dailyInfo;
};

// Uses EXPECT rather than ASSERT, so one run reports every field that differs; `what` names the
// case in the message.
void expectEntry(const SimpleEntry &e, const Expected &x, const std::string &what)
{
    EXPECT_EQ(e.counter, x.counter) << what;
    EXPECT_EQ(e.darkMode, x.darkMode) << what;
    EXPECT_EQ(e.timerValue, x.timer) << what;
    EXPECT_EQ(e.dailyInfo, x.dailyInfo) << what;
}

} // namespace

TEST(Provider, ReadsTheStoreAndFallsBackForMissingOrMalformedValues)
{
    // The table fixes the conversion rules. Fractions are cut toward zero (12.9 gives 12, -1.5
    // gives -1), a number beyond 64 bits is held at the largest value, and text gives its leading
    // number (" 42 days" gives 42). The huge count is 2^53 + 1, which a double cannot hold, so it
    // passes only if it is read as an integer.
    const struct {
        const char *what;
        const char *json; // nullptr: no store file at all
        Expected expected;
    } cases[] = {
        {"never written", nullptr, {0, false, 0, " "}},
        {"written by the application",
         R"({"activeCounter": true, "counter": 12, "darkMode": true, "timer": 0, "dailyInfo": "اشرب الماء"})",
         {12, true, 0, "اشرب الماء"}},
        {"after logout, theme kept",
         R"({"activeCounter": false, "timer": 0, "counter": 0, "dailyInfo": " ", "darkMode": true})",
         {0, true, 0, " "}},
        {"empty object", "{}", {0, false, 0, " "}},
        {"damaged file", R"({"counter": 12, "darkM)", {0, false, 0, " "}},
        {"not an object", "[1, 2, 3]", {0, false, 0, " "}},
        {"empty file", "", {0, false, 0, " "}},
        {"negative count unchanged", R"({"counter": -4})", {-4, false, 0, " "}},
        {"huge count", R"({"counter": 9007199254740993})", {9007199254740993LL, false, 0, " "}},
        {"fraction cut", R"({"counter": 12.9, "timer": -1.5})", {12, false, -1, " "}},
        {"beyond 64 bits", R"({"counter": 1e30})", {std::numeric_limits<qint64>::max(), false, 0, " "}},
        {"texts where numbers belong", R"({"counter": " 42 days", "darkMode": "YES", "timer": "x"})",
         {42, true, 0, " "}},
        {"texts that are false", R"({"darkMode": "no"})", {0, false, 0, " "}},
        {"numbers where flags belong", R"({"darkMode": 1, "counter": true})", {1, true, 0, " "}},
        {"nulls", R"({"counter": null, "darkMode": null, "timer": null, "dailyInfo": null})", {0, false, 0, " "}},
        {"tip that is no text", R"({"dailyInfo": {"text": "x"}})", {0, false, 0, " "}},
        {"tip as a list", R"({"dailyInfo": ["x"]})", {0, false, 0, " "}},
        {"tip given as a number reads as its text", R"({"dailyInfo": 7})", {0, false, 0, "7"}},
        {"empty tip stays empty", R"({"dailyInfo": ""})", {0, false, 0, ""}},
    };
    for (const auto &c : cases) {
        // A new folder for each case, so no file is left over from the one before. A null json
        // leaves the file out, which is a different case from "", where an empty file is written.
        StoreFolder folder;
        if (c.json)
            folder.writeStore(QByteArray(c.json));
        const Provider provider(folder.storeFile());
        expectEntry(provider.snapshot(), c.expected, std::string(c.what) + " (snapshot)");
        const Timeline timeline = provider.timeline();
        // Has to be an ASSERT: front() on an empty vector is undefined, so the test must stop
        // here.
        ASSERT_EQ(timeline.entries.size(), 1u) << c.what;
        EXPECT_EQ(timeline.policy, Timeline::ReloadPolicy::AtEnd) << c.what;
        expectEntry(timeline.entries.front(), c.expected, std::string(c.what) + " (timeline)");
    }
}

TEST(Provider, AFolderInPlaceOfTheStoreFileGivesTheDefaults)
{
    StoreFolder folder;
    // Makes a directory at the store's own path, so the path exists but cannot be read as a file.
    ASSERT_TRUE(QDir().mkpath(folder.storeFile()));
    expectEntry(Provider(folder.storeFile()).snapshot(), {0, false, 0, " "}, "unreadable");
}

TEST(Provider, PlaceholderIgnoresTheStore)
{
    StoreFolder folder;
    // Each stored value differs from the placeholder's, so one that leaked through would be
    // noticed.
    folder.writeStore(R"({"counter": 200, "darkMode": true, "timer": 5, "dailyInfo": "tip"})");
    const SimpleEntry placeholder = Provider(folder.storeFile()).placeholder();
    expectEntry(placeholder, {1, false, 0, " "}, "placeholder");
    EXPECT_TRUE(placeholder.date.isValid());
}

TEST(Provider, EveryRequestReadsAfreshAndIsDatedAtTheReading)
{
    StoreFolder folder;
    folder.writeStore(R"({"counter": 5})");
    // The same provider is used while the file is written, rewritten and removed, so a reading
    // kept from an earlier request would make the later checks fail.
    const Provider provider(folder.storeFile());
    const QDateTime before = QDateTime::currentDateTime();
    const SimpleEntry first = provider.snapshot();
    const SimpleEntry timelineEntry = provider.timeline().entries.front();
    // sameValues() leaves out the date, as the two readings may be some milliseconds apart.
    EXPECT_TRUE(first.sameValues(timelineEntry));
    EXPECT_GE(first.date, before);
    EXPECT_LE(timelineEntry.date, QDateTime::currentDateTime());

    folder.writeStore(R"({"counter": 6})");
    EXPECT_EQ(provider.timeline().entries.front().counter, 6);
    QFile::remove(folder.storeFile());
    // With the file gone, the count returns to the default 0 instead of staying at 6.
    EXPECT_EQ(provider.snapshot().counter, 0);
}

// The tip reached the views uncapped: a tip of megabytes took the widget minutes to lay out.
TEST(Provider, AHugeTipIsCutToTheKeptLengthOnReading)
{
    const qsizetype kept = SimpleEntry::dailyInfoMaxLength;
    const QString emoji = QString::fromUtf8("\xF0\x9F\x92\xA7"); // two UTF-16 units
    // The limit is 2000 units. With 1999 letters before the emoji, its first half would be the
    // last unit kept, so the cut moves back to 1999. With 1998 letters the pair fills units 1999
    // and 2000 and stays; only the "b" after it is dropped.
    const struct {
        const char *what;
        QString tip;
        QString expected;
    } cases[] = {
        {"at the limit", QString(kept, u'a'), QString(kept, u'a')},
        {"one word of ten million letters", QString(10'000'000, u'a'), QString(kept, u'a')},
        {"a pair across the limit is left out whole", QString(kept - 1, u'a') + emoji + QStringLiteral("b"),
         QString(kept - 1, u'a')},
        {"a pair ending at the limit is kept", QString(kept - 2, u'a') + emoji + QStringLiteral("b"),
         QString(kept - 2, u'a') + emoji},
    };
    for (const auto &c : cases) {
        StoreFolder folder;
        // The file is written by Qt's JSON classes, which take care of quoting and encoding, so
        // each tip is stored as a valid string.
        folder.writeStore(QJsonDocument(QJsonObject{{QStringLiteral("dailyInfo"), c.tip}}).toJson());
        EXPECT_EQ(Provider(folder.storeFile()).snapshot().dailyInfo, c.expected) << c.what;
    }
}
