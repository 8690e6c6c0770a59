#include "test_environment.h"

#include "core/utilities/app_date_formatter.h"
#include "support/signed_in_user.h"

#include <QTimeZone>

using namespace tamsel;

namespace {

class DateFormatter : public UtilsTestBase {};

struct RelativeCase {
    const char *text;
    const char *english;
    const char *arabic;
};

} // namespace

TEST_F(DateFormatter, RunsInBerlinTime)
{
    // Guards the other tests: 2024-05-15 12:00 in Berlin is summer time, UTC+2.
    EXPECT_EQ(fixedNow().offsetFromUtc(), 2 * 3600);
}

TEST_F(DateFormatter, TimeAgoInBothLanguages)
{
    // now = 2024-05-15 12:00 local
    const RelativeCase cases[] = {
        {"2024-05-15 11:59:30", "now", "الآن"},
        {"2024-05-15T11:58:30", "a minute ago", "منذ دقيقة"},
        {"2024-05-15 11:55:00", "5 minutes ago", "منذ 5 دقائق"},
        {"2024-05-15T09:55:00.000000Z", "5 minutes ago", "منذ 5 دقائق"}, // 11:55 in Berlin
        {"2024-05-15 11:00:00", "one hour ago", "منذ ساعة"},
        {"2024-05-15 08:30:00", "3 ago", "منذ 3 ساعات"},
        {"2024-05-14 23:00:00", "Today", "اليوم"}, // 13 hours ago
        {"2024-05-14 12:00:00", "A day ago", "منذ يوم"},
        {"2024-05-13 11:00:00", "2 days ago", "منذ 2 أيام"},
        {"2024-05-12 12:00:00", "12/05/2024", "12/05/2024"},
        {"2024-05-18 12:00:00", "18/05/2024", "18/05/2024"}, // three days ahead
        {"2024-05-15 12:05:00", "now", "الآن"},              // a little ahead: clock skew
        {"not a date", "not a date", "not a date"},
    };
    for (const RelativeCase &c : cases) {
        setEnglish(true);
        EXPECT_EQ(AppDateFormatter::dateStringToTimeAgo(c.text), QString::fromUtf8(c.english)) << c.text;
        setEnglish(false);
        EXPECT_EQ(AppDateFormatter::dateStringToTimeAgo(c.text), QString::fromUtf8(c.arabic)) << c.text;
    }
}

TEST_F(DateFormatter, PostDatesCountHoursAllDayAndApplyTheProfileOffset)
{
    setEnglish(true);
    EXPECT_EQ(AppDateFormatter::getPostDateString("2024-05-14 23:00:00"), "13 ago");
    EXPECT_EQ(AppDateFormatter::getPostDateString("2024-05-14 12:30:00"), "23 ago");
    setEnglish(false);
    EXPECT_EQ(AppDateFormatter::getPostDateString("2024-05-14 23:00:00"), "منذ 13 ساعات");

    // The server writes UTC wall-clock times; the profile says the user is at UTC+3.
    test::changeProfile([](ProfileModel &p) { p.timezoneOffset = 3; });
    setEnglish(true);
    EXPECT_EQ(AppDateFormatter::getPostDateString("2024-05-15 09:00:00"), "now");
    EXPECT_EQ(AppDateFormatter::getPostDateString("2024-05-15 08:00:00"), "one hour ago");
    // The date shown is the shifted one: 11 May 22:00 + 3 h is 12 May.
    EXPECT_EQ(AppDateFormatter::getPostDateString("2024-05-11 22:00:00"), "12/05/2024");
}

// Days are whole spans of 24 hours, not calendar days, across the night and across the
// daylight-saving changes alike.
TEST_F(DateFormatter, DaysAreWhole24HourSpans)
{
    setEnglish(true);
    struct Case {
        QDateTime now;
        const char *text;
        const char *timeAgo;
        const char *postDate;
    };
    const Case cases[] = {
        // Yesterday 23:00 seen at 00:30 is 90 minutes, not a day.
        {local(2024, 5, 15, 0, 30), "2024-05-14 23:00:00", "one hour ago", "one hour ago"},
        // 47 hours over two calendar days: one whole day.
        {local(2024, 5, 15, 23, 0), "2024-05-14 00:00:00", "A day ago", "A day ago"},
        {local(2024, 5, 15, 12, 0), "2024-05-13 12:00:01", "A day ago", "A day ago"},
        {local(2024, 5, 15, 12, 0), "2024-05-13 12:00:00", "2 days ago", "2 days ago"},
        // Spring forward: 30 March 12:00 to 31 March 12:00 is only 23 hours.
        {local(2024, 3, 31, 12, 0), "2024-03-30 12:00:00", "Today", "23 ago"},
        {local(2024, 3, 31, 12, 0), "2024-03-30 11:00:00", "A day ago", "A day ago"},
        // Fall back: 26 October 12:30 to 27 October 12:00 is 24.5 hours.
        {local(2024, 10, 27, 12, 0), "2024-10-26 12:30:00", "A day ago", "A day ago"},
        // A day and a bit ahead: a negative whole day shows the date.
        {local(2024, 5, 15, 12, 0), "2024-05-16 13:00:00", "16/05/2024", "16/05/2024"},
    };
    for (const Case &c : cases) {
        clock->setNow(c.now);
        EXPECT_EQ(AppDateFormatter::dateStringToTimeAgo(c.text), c.timeAgo) << c.text;
        EXPECT_EQ(AppDateFormatter::getPostDateString(c.text), c.postDate) << c.text;
    }
}

TEST_F(DateFormatter, FormatsPatternsInBothLanguages)
{
    struct Case {
        const char *text, *pattern, *locale, *expected;
    };
    // 1 May 2024 was a Wednesday.
    const Case cases[] = {
        {"2024-05-01T13:05:09.123", "yyyy-MM-dd HH:mm", "en", "2024-05-01 13:05"},
        {"2024-05-01T13:05:09.123", "yyyy/MM/dd", "en", "2024/05/01"},
        {"2024-05-01T13:05:09.123", "dd MMM yyyy", "en", "01 May 2024"},
        {"2024-05-01T13:05:09.123", "dd MMM yyyy", "ar", "٠١ مايو ٢٠٢٤"},
        {"2024-05-01T13:05:09.123", "EEEE", "en", "Wednesday"},
        {"2024-05-01T13:05:09.123", "EEEE", "ar", "الأربعاء"},
        {"2024-12-06T13:05:09.123", "EEEE d MMMM", "ar", "الجمعة ٦ ديسمبر"},
        {"2024-05-01T13:05:09.123", "hh:mm a", "en", "01:05 PM"},
        {"2024-05-01T00:05:09.123", "h:mm a", "ar", "١٢:٠٥ ص"},
        {"2024-05-01T13:05:09.123", "yMMMd", "en", "May 1, 2024"},
        {"2024-05-01T13:05:09.123", "yMMMd", "ar", "١ مايو ٢٠٢٤"},
        {"2024-05-01T13:05:09.123", "MMMMd", "en", "May 1"},
        {"2024-05-01T13:05:09.123", "d 'of' MMMM, 'o''clock' H", "en", "1 of May, o'clock 13"},
        {"2024-05-01T13:05:09.123", "ss.SSS", "en", "09.123"},
        // A zone designator gives the UTC instant, shown in UTC.
        {"2024-05-01T22:30:00Z", "HH:mm", "en", "22:30"},
        {"2024-05-01T22:30:00+03:00", "HH:mm", "en", "19:30"},
        {"2024-05-01", "dd/MM/yyyy", "en", "01/05/2024"},
        // Not a date: the text comes back unchanged.
        {"", "HH:mm", "en", ""},
        {"tomorrow", "HH:mm", "en", "tomorrow"},
        {"2024-13-01", "HH:mm", "en", "2024-13-01"},
        {"2024-02-30 10:00", "HH:mm", "en", "2024-02-30 10:00"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AppDateFormatter::dateStringToFormat(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern),
                                                       QString::fromLatin1(c.locale)),
                  QString::fromUtf8(c.expected))
            << c.text << " / " << c.pattern << " / " << c.locale;
    }
    // Without a language: English names and Western digits, whatever the interface language.
    setEnglish(false);
    EXPECT_EQ(AppDateFormatter::dateStringToFormat("2024-05-01T13:05:00", "dd MMM HH:mm"), "01 May 13:05");
    EXPECT_EQ(AppDateFormatter::dateToFormat(QDateTime(), "yyyy"), "");
    EXPECT_EQ(AppDateFormatter::dateToString(local(2024, 5, 1, 10, 0)), "01/05/2024");
}

TEST_F(DateFormatter, DifferenceInDaysHoursMinutes)
{
    using DHM = std::array<int, 3>;
    // now = 2024-05-15 12:00 local
    EXPECT_EQ(AppDateFormatter::getDateDifferenceInDHM("2024-05-17 15:30"), (DHM{2, 3, 30}));
    EXPECT_EQ(AppDateFormatter::getDateDifferenceInDHM("2024-05-16 12:01:59"), (DHM{1, 0, 1}));
    EXPECT_EQ(AppDateFormatter::getDateDifferenceInDHM("2024-05-15 12:00"), (DHM{0, 0, 0}));
    EXPECT_EQ(AppDateFormatter::getDateDifferenceInDHM("2024-05-14 10:00"), (DHM{0, 0, 0}));
    EXPECT_EQ(AppDateFormatter::getDateDifferenceInDHM("soon"), (DHM{0, 0, 0}));
    EXPECT_EQ(AppDateFormatter::getDateDifferenceInDHM(""), (DHM{0, 0, 0}));
    EXPECT_EQ(AppDateFormatter::getDateDifferenceInDHM("2024-05-15 25:00"), (DHM{0, 0, 0}));
    // The forum's next posting time comes as ISO text in UTC: it read as no time left, and the
    // posting-limit dialog showed 0 days, 0 hours, 0 minutes.
    EXPECT_EQ(AppDateFormatter::getDateDifferenceInDHM("2024-05-15T12:30:00.000Z"), (DHM{0, 2, 30}));
    EXPECT_EQ(AppDateFormatter::getDateDifferenceInDHM("2024-05-16T10:05:00Z"), (DHM{1, 0, 5}));
}

TEST_F(DateFormatter, TimesOfDay)
{
    clock->setNow(local(2024, 5, 15, 9, 41, 37));
    const QTime now(9, 41);
    const std::pair<const char *, QTime> cases[] = {
        {"08:05", QTime(8, 5)}, {"8:5", QTime(8, 5)}, {"20:00:00", QTime(20, 0)}, {"23:59", QTime(23, 59)},
        {"", now},              {"12", now},          {"25:00", now},             {"10:60", now},
        {"ab:cd", now},         {"-1:30", now},       {" 8:30", now},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(AppDateFormatter::stringToTimeOfDay(text), expected) << text;

    EXPECT_EQ(AppDateFormatter::timeOfDayToString(QTime(7, 5)), "07:05");
    EXPECT_EQ(AppDateFormatter::timeOfDayToString(AppDateFormatter::stringToTimeOfDay("21:30:00")), "21:30");
}

TEST_F(DateFormatter, ReadsIsoDatesOfEveryShapeAlike)
{
    // The server's usual shapes take a quick path and every other shape the full pattern:
    // both give the same date-times, zones and failures.
    const QDate day(2024, 3, 10);
    const auto utc = [&](int h, int m, int s = 0, int ms = 0) { return QDateTime(day, QTime(h, m, s, ms), Qt::UTC); };
    const auto localAt = [&](int h, int m, int s = 0) { return QDateTime(day, QTime(h, m, s), Qt::LocalTime); };
    const std::pair<const char *, std::optional<QDateTime>> cases[] = {
        {"2024-03-10T18:00:00.000000Z", utc(18, 0)},
        {"2024-03-10T18:00:00.5Z", utc(18, 0, 0, 500)},
        {"2024-03-10T18:00:00,5Z", utc(18, 0, 0, 500)},
        {"2024-03-10T18:00:07.123456z", utc(18, 0, 7, 123)},
        {"2024-03-10 09:00:00", localAt(9, 0)},
        {"2024-03-10T18:00:00", localAt(18, 0)},
        {"2024-03-10", localAt(0, 0)},
        {"2024-03-10T18:00Z", utc(18, 0)},
        {"2024-03-10T20:30:00+02:00", utc(18, 30)},
        {"2024-02-30T10:00:00Z", std::nullopt},
        {"2024-03-10T24:00:00Z", std::nullopt},
        {"2024-03-10T18:00:00.Z", std::nullopt},
        {"2024-03-10T18:00:00Zx", std::nullopt},
        {"2024-3-10", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[text, expected] : cases) {
        const std::optional<QDateTime> parsed = AppDateFormatter::parseIso(QString::fromLatin1(text));
        ASSERT_EQ(parsed.has_value(), expected.has_value()) << text;
        if (expected) {
            EXPECT_EQ(*parsed, *expected) << text;
            EXPECT_EQ(parsed->timeSpec(), expected->timeSpec()) << text;
        }
    }
}
