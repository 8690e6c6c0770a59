/*
 * Checks calendar-day differences, the remembered "today" and the English and Arabic date texts.
 * The fixture puts the process in one time zone for each test and afterwards restores the old zone
 * and removes any test clock, since both are shared by the whole process. Cases are built as local
 * times, so their expected values hold in that zone.
 */
#include "core/extension/date_extensions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace tamsel;

namespace {

// Runs the tests in Europe/Berlin, whose clocks went forward on 2024-03-31 (a 23-hour day).
class DateExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept for TearDown; an empty value counts as unset there, and the variable is then
        // removed.
        m_oldTz = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        // Makes the C library read TZ again; changing the variable alone may leave the earlier
        // zone in use.
        tzset();
    }
    void TearDown() override
    {
        // The clock outlives a test, and one set below captures a local variable by reference,
        // which is gone once the test body ends.
        DateExtensions::setClockForTesting(nullptr);
        if (m_oldTz.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_oldTz);
        tzset();
    }
    static QDateTime local(int y, int mo, int d, int h = 12, int mi = 0)
    {
        return QDateTime(QDate(y, mo, d), QTime(h, mi));
    }
    QByteArray m_oldTz;
};

} // namespace

TEST_F(DateExtensionsTest, DifferenceCountsCalendarDates)
{
    // In the last row 22:30 UTC on 1 May is 00:30 on 2 May in Berlin's summer time, so the local
    // dates differ by 1 though the written dates are equal. The 366 comes from the leap day of
    // 2024.
    struct Case {
        QDateTime self, other;
        int days;
    } cases[] = {
        {local(2024, 5, 2, 0, 1), local(2024, 5, 1, 23, 59), 1},   // two minutes, one date apart
        {local(2024, 5, 1, 23, 59), local(2024, 5, 2, 0, 1), -1},  // receiver minus argument
        {local(2024, 5, 1, 23, 59), local(2024, 5, 1, 0, 0), 0},
        {local(2024, 3, 31, 12), local(2024, 3, 30, 12), 1},       // 23-hour day (clocks forward)
        {local(2024, 4, 1, 0, 0), local(2024, 3, 31, 0, 0), 1},
        {local(2024, 10, 28, 0, 0), local(2024, 10, 27, 0, 0), 1}, // 25-hour day (clocks back)
        {local(2025, 1, 1), local(2024, 1, 1), 366},
        {QDateTime(QDate(2024, 5, 1), QTime(22, 30), Qt::UTC), local(2024, 5, 1, 12), 1}, // 00:30 local
    };
    for (const Case &c : cases)
        EXPECT_EQ(DateExtensions::differenceInDays(c.self, c.other), c.days)
            << c.self.toString(Qt::ISODate).toStdString() << " - " << c.other.toString(Qt::ISODate).toStdString();
}

TEST_F(DateExtensionsTest, TodayIsTakenOnceAndKept)
{
    QDateTime now = local(2024, 3, 30, 23, 58);
    // Captured by reference, so assigning to now later moves the clock without setting it again.
    DateExtensions::setClockForTesting([&now] { return now; });
    EXPECT_TRUE(DateExtensions::isToday(local(2024, 3, 30, 0, 1)));
    now = local(2024, 3, 31, 0, 5); // past midnight: the first value stays
    EXPECT_EQ(DateExtensions::today(), local(2024, 3, 30, 23, 58));
    EXPECT_TRUE(DateExtensions::isToday(local(2024, 3, 30, 9)));
    EXPECT_FALSE(DateExtensions::isToday(local(2024, 3, 31, 9)));
    // Same day and month a year earlier, so the year has to count too.
    EXPECT_FALSE(DateExtensions::isToday(local(2023, 3, 30, 9)));
    // Drops the kept value; the next call asks the clock again and gets 31 March.
    DateExtensions::resetTodayForTesting();
    EXPECT_TRUE(DateExtensions::isToday(local(2024, 3, 31, 9)));
}

TEST_F(DateExtensionsTest, LocalisedTexts)
{
    const QDateTime friday = local(2024, 1, 5, 10);
    const QString en = QStringLiteral("en");
    const QString ar = QStringLiteral("ar");
    // English puts a short month name before the day, while Arabic puts the day first with the
    // month's full name.
    EXPECT_EQ(DateExtensions::dateDayMonthYearFormat(friday, en), QStringLiteral("Jan 5, 2024"));
    EXPECT_EQ(DateExtensions::dateDayMonthYearFormat(friday, ar), QStringLiteral("5 يناير 2024"));
    EXPECT_EQ(DateExtensions::dateMonthFormat(local(2024, 9, 21), en), QStringLiteral("September 21"));
    EXPECT_EQ(DateExtensions::dateMonthFormat(local(2024, 9, 21), ar), QStringLiteral("21 سبتمبر"));
    EXPECT_EQ(DateExtensions::dayName(friday, en), QStringLiteral("Friday"));
    EXPECT_EQ(DateExtensions::dayName(friday, ar), QStringLiteral("الجمعة"));
}
