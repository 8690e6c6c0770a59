/*
 * Checks the counter's date, level, slip and restore arithmetic against inputs with known answers.
 * The tests build a plain CounterValues, pass it by reference through the rule functions and
 * compare the fields afterwards. "Now" is an argument wherever a rule needs it, so the results
 * don't hang on the machine's clock. They do hang on the process's time zone, because the texts
 * are read as local time; the fixture therefore sets the zone before a test body runs and puts it
 * back after. Within a test the order of calls matters where one CounterValues or tracker is
 * carried from step to step.
 */
#include "core/helpers/session_cache.h"
#include "core/utilities/utils.h"
#include "features/counter/domain/counter_catalog.h"
#include "core/counter/counter_rules.h"
#include "core/models/tracker_model.h"
#include "support/session_language.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace tamsel;
namespace R = CounterRules;

namespace {

// Call this from inside a test body, after the fixture has set the zone: the same text names a
// different instant in another zone. The format has no milliseconds, and a text that does not
// match it gives an invalid QDateTime.
QDateTime localTime(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A counter with no slip yet has its last clean date equal to its start, so the current streak and
// the total days begin together. Fields not set here keep the defaults of CounterValues.
CounterValues runningSince(const char *start)
{
    CounterValues v;
    v.active = true;
    v.startDate = localTime(start);
    v.lastCleanDate = localTime(start);
    return v;
}

// Every case runs in one fixed zone; the zone of the machine comes back afterwards.
class FixedZone : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Whether TZ was set is kept apart from its value, since putting back an empty TZ is not
        // the same as having none.
        m_hadTz = qEnvironmentVariableIsSet("TZ");
        m_oldTz = qgetenv("TZ");
        setZone("Europe/Berlin");
    }
    void TearDown() override
    {
        if (m_hadTz)
            qputenv("TZ", m_oldTz);
        else
            qunsetenv("TZ");
        // The C library keeps the zone it has already read, so a changed TZ needs tzset() to take
        // effect, here and in setZone.
        tzset();
    }
    static void setZone(const char *zone)
    {
        qputenv("TZ", zone);
        tzset();
    }

private:
    bool m_hadTz = false;
    QByteArray m_oldTz;
};

using CounterLevels = FixedZone;
using CounterRulesTest = FixedZone;

TEST_F(CounterLevels, LevelsRingMaximaAndCertificates)
{
    // The pairs sit on both sides of a threshold, and the threshold itself belongs to the higher
    // level: 29 gives 4, 30 gives 5. Past 500 the level stays at 18, and a negative count is
    // expected to land there too.
    const struct { int count, level; } levels[] = {
        {0, 0}, {2, 0}, {3, 1}, {29, 4}, {30, 5}, {364, 15}, {365, 16}, {499, 17}, {500, 18}, {10000, 18}, {-1, 18}};
    for (const auto &c : levels)
        EXPECT_EQ(Utils::getLevelIndex(c.count), c.level) << c.count;

    // The maximum is the next goal strictly above the days reached, so day 90 already aims at 180.
    // From 365 on it stays at 500, which is also the expected answer for a negative number.
    const struct { int days, max; } maxima[] = {
        {0, 90}, {89, 90}, {90, 180}, {269, 270}, {364, 365}, {365, 500}, {1000, 500}, {-1, 500}};
    for (const auto &c : maxima)
        EXPECT_EQ(Utils::getCounterMax(c.days), c.max) << c.days;

    // Certificates follow the experience points: 30, 60, 90, 180, 270 and 365 points.
    const struct { int points; std::optional<int> number; } certificates[] = {
        {29, {}}, {30, 0}, {59, {}}, {60, 1}, {90, 2}, {100, {}}, {180, 3}, {270, 4}, {300, {}}, {365, 5}, {500, {}}};
    // A certificate belongs to one exact level, not to the levels above it. 60 points give
    // certificate 1, but 100 points lie between the levels for 90 and 180 and give none.
    for (const auto &c : certificates)
        EXPECT_EQ(CounterCatalog::certificateNumberOfLevel(Utils::getLevelIndex(c.points)), c.number) << c.points;
    // This is the lookup in reverse: certificate 3 is the one for 180 points, at level 12. Numbers
    // run from 0 to 5, so 6 has no level.
    EXPECT_EQ(CounterCatalog::levelOfCertificate(3), 12);
    EXPECT_EQ(CounterCatalog::levelOfCertificate(6), std::nullopt);
}

TEST_F(CounterLevels, AchievementsAndShapesFollowLanguageAndTheme)
{
    const test::SessionLanguage arabic("ar");
    EXPECT_EQ(getAchievements().first().title, QString::fromUtf8("وسام القرار"));
    EXPECT_EQ(counters(false)[2].title, QString::fromUtf8("شكل الدماغ"));

    // The lists are fetched again after the switch, because titles are expected in the language in
    // force at the time of the call.
    const test::SessionLanguage english("en");
    const auto achievements = getAchievements();
    // Nineteen entries match levels 0 to 18, so a level can index this list. The ASSERT ends the
    // test before a shorter list would be indexed at 16.
    ASSERT_EQ(achievements.size(), 19);
    EXPECT_EQ(achievements.first().title, "Medal of Decision");
    EXPECT_EQ(achievements.last().title, "Shield of Legends");
    // Index 16 is the level that 365 days reach, hence the 365 cup.
    EXPECT_EQ(achievements[16].image, "assets/shields/cup365.png");

    const auto dark = counters(true);
    ASSERT_EQ(dark.size(), 12);
    EXPECT_EQ(dark[0].counterImage, "assets/counter/ninety_dark.png");
    EXPECT_EQ(counters(false)[0].counterImage, "assets/counter/ninety_light.png");
    EXPECT_EQ(dark[1].image, "assets/images/mind.png") << "the Thinker uses the mind pictures";
    EXPECT_EQ(dark[2].title, "Mind Shape");
    EXPECT_EQ(dark[2].counterImage, "assets/counter/organ_dark.png");
    EXPECT_EQ(dark[11].color, QColor(0x16, 0xB5, 0xBE));
}

// A shape number from the server or the store never indexes outside the twelve shapes.
TEST_F(CounterLevels, ShapeIndexOutsideTheTwelveFallsBackToZero)
{
    const struct { int in, out; } cases[] = {{0, 0}, {11, 11}, {12, 0}, {-1, 0}, {99, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(CounterCatalog::validShape(c.in), c.out) << c.in;
}

TEST_F(CounterRulesTest, WholeDaysCountTwentyFourHourPeriods)
{
    // The evening start separates elapsed time from dates: at 20:59:59 the next day the date has
    // changed but 24 hours have not passed, so the count is still 0. A moment exactly one day
    // before the start gives -1, which absWholeDays turns into 1.
    const QDateTime start = localTime("2024-05-01 21:00:00");
    const struct { const char *now; qint64 days; } cases[] = {
        {"2024-05-01 21:00:00", 0}, {"2024-05-02 20:59:59", 0}, {"2024-05-02 21:00:00", 1},
        {"2024-05-31 20:59:59", 29}, {"2024-05-31 21:00:00", 30}, {"2024-04-30 21:00:00", -1}};
    for (const auto &c : cases) {
        EXPECT_EQ(R::wholeDays(start, localTime(c.now)), c.days) << c.now;
        EXPECT_EQ(R::absWholeDays(start, localTime(c.now)), std::llabs(c.days)) << c.now;
    }
}

TEST_F(CounterRulesTest, ClockPartsAreThePartBelowOneDay)
{
    // 26 hours, 2 minutes and 3 seconds lose their one full day and leave 2:02:03.
    EXPECT_EQ(R::clockParts(((26 * 60 + 2) * 60 + 3) * 1000LL), (ClockParts{2, 2, 3}));
    EXPECT_EQ(R::clockParts(999), (ClockParts{0, 0, 0}));
    // For a negative span the hours and minutes drop their sign while the seconds read 0, so
    // 1:02:03 ahead shows as 1:02:00.
    EXPECT_EQ(R::clockParts(-((1 * 60 + 2) * 60 + 3) * 1000LL), (ClockParts{1, 2, 0})) << "a future start";
}

TEST_F(CounterRulesTest, DateTimeTextRoundTrips)
{
    const QDateTime moment(QDate(2024, 3, 1), QTime(21, 30, 5, 123));
    EXPECT_EQ(R::dateTimeText(moment), "2024-03-01 21:30:05.123");
    EXPECT_EQ(R::parseDateTime(R::dateTimeText(moment)), moment);
    // Parsing also takes a T between date and time and a missing millisecond part; text that is no
    // date gives nullopt rather than an invalid QDateTime.
    EXPECT_EQ(R::parseDateTime("2024-03-01T21:30:00"), QDateTime(QDate(2024, 3, 1), QTime(21, 30)));
    EXPECT_EQ(R::parseDateTime("not a date"), std::nullopt);
}

TEST_F(CounterRulesTest, SlipsCountAtMostOneSlipDayPerCalendarDay)
{
    const struct {
        const char *name;
        const char *start;
        QList<const char *> slips;
        int slips_, slipDays;
    } cases[] = {
        {"two slips on one day", "2024-05-01 08:00:00", {"2024-05-05 10:00:00", "2024-05-05 22:00:00"}, 2, 1},
        {"a slip on the start's calendar day", "2024-05-01 08:00:00", {"2024-05-01 23:00:00"}, 1, 0},
        {"after midnight, after a slip the evening before", "2024-05-01 08:00:00",
         {"2024-05-05 23:30:00", "2024-05-06 00:10:00"}, 2, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A slip adds a slip day when its date differs from that of the previous last clean date,
        // which for the first slip is the start. So 23:30 and 00:10, forty minutes apart, make two
        // slip days, while a slip on the start's own date makes none.
        CounterValues v = runningSince(c.start);
        for (const char *slip : c.slips)
            R::applySlip(v, localTime(slip));
        EXPECT_EQ(v.numberOfSlips, c.slips_);
        EXPECT_EQ(v.slipDays, c.slipDays);
        EXPECT_EQ(v.lastCleanDate, localTime(c.slips.last()));
        // Clean days run on from the start and are not cut by a slip: from 1 May 08:00 to the slip
        // on 5 May 22:00 they are 4.
        EXPECT_EQ(v.cleanDays, R::wholeDays(localTime(c.start), localTime(c.slips.last())));
    }
}

// The streak a slip ends still counts toward the longest streak, and the longest streak is
// never below the current one, slip days or not.
TEST_F(CounterRulesTest, LongestStreakNeverFallsBelowTheCurrentStreak)
{
    CounterValues v = runningSince("2024-05-01 08:00:00");
    // Four slip days are set so that subtracting them would show: the streak must come out as 10,
    // not 6, and so replace the old longest of 8.
    v.slipDays = 4;
    v.longestCleanDays = 8;
    EXPECT_EQ(R::updateStreak(v, localTime("2024-05-11 08:00:00")), 10);
    EXPECT_EQ(v.longestCleanDays, 10);

    // The slip comes 12 days and 1 hour after the start, so the longest streak becomes 12 before
    // the last clean date moves. The next streak is measured from the slip: 25 hours later it is
    // 1.
    R::applySlip(v, localTime("2024-05-13 09:00:00"));
    EXPECT_EQ(v.longestCleanDays, 12) << "the ended streak counts";
    EXPECT_EQ(R::updateStreak(v, localTime("2024-05-14 10:00:00")), 1);
    EXPECT_EQ(v.longestCleanDays, 12) << "does not fall with the new streak";
}

TEST_F(CounterRulesTest, StartMustLieBeforeNowAndKeepsTheLongestStreak)
{
    const QDateTime now = localTime("2024-05-10 12:00:00");
    CounterValues v = runningSince("2024-04-01 08:00:00");
    v.longestCleanDays = 40;
    v.numberOfSlips = 3;
    v.slipDays = 2;
    const CounterValues before = v;
    // The start must be strictly earlier than now; the same minute is refused as well as a later
    // one.
    EXPECT_FALSE(R::applyStart(v, localTime("2024-05-10 12:00:00"), now));
    EXPECT_FALSE(R::applyStart(v, localTime("2024-05-10 12:01:00"), now));
    EXPECT_EQ(v, before) << "a refused start changes nothing";

    // Three days and one minute lie between this start and now, giving 3 clean days. The slips
    // belong to the old run and go to 0, while the longest streak of 40 outlives it.
    EXPECT_TRUE(R::applyStart(v, localTime("2024-05-07 11:59:00"), now));
    EXPECT_EQ(v.cleanDays, 3);
    EXPECT_EQ(v.numberOfSlips, 0);
    EXPECT_EQ(v.slipDays, 0);
    EXPECT_EQ(v.longestCleanDays, 40);
    EXPECT_EQ(v.lastCleanDate, localTime("2024-05-07 11:59:00"));

    EXPECT_EQ(R::earliestStartDate(now, false), QDate(2021, 8, 14)) << "1,000 days back";
    // 36,525 days are 100 years with their 25 leap days, which leads to 1924-05-10, the limit the
    // restore test relies on.
    EXPECT_EQ(R::earliestStartDate(now, true), now.date().addDays(-36525));
}

TEST_F(CounterRulesTest, ResetZeroesTheCounterButNotTheCertificateLevel)
{
    const QDateTime now = localTime("2024-05-10 12:00:00");
    CounterValues v = runningSince("2024-01-01 08:00:00");
    v.longestCleanDays = 100;
    v.lastShieldShown = 10;
    v.lastShieldCertificate = 9;
    v.counterShape = 4;
    R::applyReset(v, now);
    EXPECT_FALSE(v.active);
    EXPECT_EQ(v.startDate, now);
    EXPECT_EQ(v.lastCleanDate, now);
    EXPECT_EQ(v.longestCleanDays, 0);
    EXPECT_EQ(v.lastShieldShown, 0);
    // Keeping the certificate level means a certificate already announced is not announced again
    // after a reset, whereas the shield level starts over from 0.
    EXPECT_EQ(v.lastShieldCertificate, 9);
    EXPECT_EQ(v.counterShape, 4);
}

TEST_F(CounterRulesTest, RestoreNeedsBothDatesAndCleansItsValues)
{
    const QDateTime now = localTime("2024-05-10 12:00:00");
    TrackerModel tracker;
    // The Z must not shift the time: read as UTC, 10:00 would become 12:00 in Berlin in May.
    tracker.counterStartDate = QStringLiteral("2024-05-01T10:00:00.000000Z");
    tracker.lastCleanDate = QStringLiteral("2024-05-03 10:00:00.000");
    tracker.cleanDays = 99;
    tracker.numberOfSlips = 2;
    tracker.counterShape = 14;
    tracker.lastShieldShown = 2;
    CounterValues current;
    current.lastShieldCertificate = 5;

    const auto restored = R::restored(tracker, current, now);
    ASSERT_TRUE(restored);
    EXPECT_TRUE(restored->active);
    EXPECT_EQ(restored->startDate, localTime("2024-05-01 10:00:00")) << "the Z is dropped: a local time";
    // From 1 May 10:00 to now are 9 days and 2 hours, so the tracker's 99 must not survive.
    EXPECT_EQ(restored->cleanDays, 9) << "recomputed, not the tracker's";
    EXPECT_EQ(restored->counterShape, 0) << "an out-of-range shape falls back";
    // The certificate level is taken from the counter already held here, which is why it is passed
    // in.
    EXPECT_EQ(restored->lastShieldCertificate, 5);

    for (const QString &bad : {QString(), QStringLiteral("yesterday")}) {
        TrackerModel broken = tracker;
        broken.lastCleanDate = bad;
        EXPECT_FALSE(R::restored(broken, current, now)) << bad.toStdString();
    }
}

// Regression: a start of 9999-12-31 from the server counted minus 2.9 million days and
// announced the top shield; a stored start inside the spring-forward gap read as invalid
// and the counter started again from now.
TEST_F(CounterRulesTest, RestoreRefusesAFutureStartAndReadsAWallTimeInsideTheGap)
{
    const QDateTime now = localTime("2024-05-10 12:00:00");
    TrackerModel tracker;
    // The last clean date is valid throughout the loop, so a refusal can come from the start
    // alone.
    tracker.lastCleanDate = QStringLiteral("2024-05-03 10:00:00.000");
    // Before the earliest day the start-date dialog offers anyone (100 years back) is refused too.
    for (const char *refused : {"9999-12-31 00:00:00.000", "2024-05-10 12:00:00.000", "2024-05-11T00:00:00Z",
                                "0001-01-01 00:00:00.000", "1924-05-09 23:59:00.000"}) {
        tracker.counterStartDate = QString::fromLatin1(refused);
        EXPECT_FALSE(R::restored(tracker, CounterValues{}, now)) << refused;
    }
    tracker.counterStartDate = QStringLiteral("1924-05-10 00:00:00.000");
    EXPECT_TRUE(R::restored(tracker, CounterValues{}, now)) << "the earliest day the dialog offers";

    // Berlin skips 02:00 to 03:00 on 2024-03-31: 02:30 there is 03:30 summer time.
    tracker.counterStartDate = QStringLiteral("2024-03-31 02:30:00.000");
    tracker.lastCleanDate = QStringLiteral("2024-03-31 02:30:00.000");
    const auto inGap = R::restored(tracker, CounterValues{}, now);
    ASSERT_TRUE(inGap);
    EXPECT_EQ(inGap->startDate, localTime("2024-03-31 03:30:00"));
    EXPECT_EQ(inGap->lastCleanDate, inGap->startDate);
    // Both dates move to 03:30 on 31 March, and from there to 10 May 12:00 are 40 full days.
    EXPECT_EQ(inGap->cleanDays, 40);
    EXPECT_EQ(SessionCache::parseStoredDateTime(QStringLiteral("2024-03-31 02:30:00.000")), localTime("2024-03-31 03:30:00"))
        << "the session cache reads the stored start the same way";

    // A last clean date after now is held at now.
    tracker.lastCleanDate = QStringLiteral("2024-06-01 00:00:00.000");
    EXPECT_EQ(R::restored(tracker, CounterValues{}, now)->lastCleanDate, now);
}

TEST_F(CounterRulesTest, AnnouncementsShowWhatIsNewlyReached)
{
    const QDateTime now = localTime("2024-05-31 12:00:00");
    const struct {
        const char *name;
        const char *start;
        int shown, certificate, points;
        std::optional<int> shield, certificateNumber;
    } cases[] = {
        {"first level and certificate", "2024-05-01 12:00:00", 4, 4, 30, 5, 0},
        {"nothing new", "2024-05-01 12:00:00", 5, 5, 31, {}, {}},
        {"points jump past a certificate", "2024-05-01 12:00:00", 5, 4, 55, {}, {}},
        {"a lower level after a new start", "2024-05-29 12:00:00", 9, 5, 30, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CounterValues v = runningSince(c.start);
        v.lastShieldShown = c.shown;
        v.lastShieldCertificate = c.certificate;
        // Shields follow the days since the start, certificates follow the points, and each is
        // compared with its own recorded level. In the third case 55 points lie past the level of
        // certificate 0, so that one is skipped. In the last, two days reach a level below the
        // recorded 9.
        const Announcements a = R::announce(v, c.points, now);
        EXPECT_EQ(a.shieldLevel, c.shield);
        EXPECT_EQ(a.certificateNumber, c.certificateNumber);
        // Both records must equal the levels in the result even when nothing is announced, so the
        // same input finds nothing new next time.
        EXPECT_EQ(v.lastShieldShown, a.level);
        EXPECT_EQ(v.lastShieldCertificate, a.certificateLevel);
    }
}

// Berlin moves its clocks forward on 2024-03-31 at 02:00 and back on 2024-10-27 at 03:00.
TEST_F(CounterRulesTest, DaylightSavingChangesKeepWholeDaysAndCalendarSlipDays)
{
    const QDateTime start = localTime("2024-03-30 21:00:00");
    EXPECT_EQ(R::wholeDays(start, localTime("2024-03-31 21:00:00")), 0) << "23 hours have passed";
    EXPECT_EQ(R::wholeDays(start, localTime("2024-03-31 22:00:00")), 1);
    // The clock shows 23 hours, but the hour repeated that night makes it 24, a whole day.
    EXPECT_EQ(R::wholeDays(localTime("2024-10-26 21:00:00"), localTime("2024-10-27 20:00:00")), 1) << "a 25-hour day";

    CounterValues v = runningSince("2024-03-30 21:00:00");
    // This slip is 4.5 hours after the start but on the next date, so it counts a slip day; the
    // one at 23:00 shares that date and adds none.
    R::applySlip(v, localTime("2024-03-31 01:30:00"));
    R::applySlip(v, localTime("2024-03-31 23:00:00"));
    EXPECT_EQ(v.slipDays, 1) << "one calendar day despite the short day";

    const QDateTime inGap = R::startMoment(QDate(2024, 3, 31), 2, 30);
    ASSERT_TRUE(inGap.isValid()) << "a wall time inside the gap is never kept invalid";
    // Either way out of the gap is accepted, its end at 03:00 or the hour's shift to 03:30.
    EXPECT_GE(inGap, localTime("2024-03-31 03:00:00"));
    EXPECT_LE(inGap, localTime("2024-03-31 03:30:00"));
}

} // namespace
