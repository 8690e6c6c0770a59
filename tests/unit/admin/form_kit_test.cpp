/*
 * Checks the shared form helpers: the day a date picker opens on, the day its wheels yield, the
 * error texts of required and link fields, short times and dropdown lookup. Most tests run a table
 * of inputs and expected results. The fixture fixes what the helpers depend on, the session's
 * language and today's date, before each test.
 */
#include "core/utilities/app_session.h"
#include "core/utilities/clock.h"
#include "core/widget/dropdown_model.h"
#include "core/widget/form_kit.h"
#include "support/doubles/clock_double.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tamsel;

namespace {

class FormKitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Replaces the whole session, so no language or sign-in from an earlier test leaks in.
        session() = AppSession{};
        session().appLanguage = QStringLiteral("en");
        clock = std::make_shared<FakeClock>(QDateTime(QDate(2026, 12, 15), QTime(9, 30)));
        Clock::install(clock);
    }
    // Takes the fake clock out again, so its fixed day does not reach later tests.
    void TearDown() override { Clock::install(nullptr); }
    std::shared_ptr<FakeClock> clock;
};

} // namespace

TEST_F(FormKitTest, ADateBoxOpensItsPickerOnTheShownDayWithinItsRange)
{
    const QDate earliest(2022, 1, 1);
    // An empty QDate as earliest sets no limit of its own. The upper end is fixed: 2060 falls back
    // to 2050-01-01. Spaces around a date are ignored.
    struct Case {
        const char *text;
        QDate earliest;
        QDate opens;
    } cases[] = {
        {"2024-03-05", QDate(), QDate(2024, 3, 5)},
        {"", QDate(), QDate(2026, 12, 15)},            // no date: today
        {"not a date", QDate(), QDate(2026, 12, 15)},
        {"2021-06-01", earliest, earliest},             // before the earliest day: the earliest
        {"2060-01-01", QDate(), QDate(2050, 1, 1)},     // past the last day: the last
        {" 2024-03-05 ", earliest, QDate(2024, 3, 5)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormKit::pickerDay(QString::fromLatin1(c.text), c.earliest), c.opens) << c.text;
}

TEST_F(FormKitTest, ThePickersWheelsGiveOnlyDaysThatExistAndAreAllowed)
{
    // Year, month and day turn separately, so they can name a day that does not exist. The day
    // shrinks to the month's length: 31 February gives 29 in 2024, and 30 February gives 28 in
    // 2023. Month 13 with day 0 becomes 12 and 1.
    struct Case {
        int year, month, day;
        QDate earliest;
        QDate chosen;
    } cases[] = {
        {2024, 2, 31, QDate(), QDate(2024, 2, 29)},
        {2023, 2, 30, QDate(), QDate(2023, 2, 28)},
        {2024, 4, 31, QDate(), QDate(2024, 4, 30)},
        {2021, 12, 31, QDate(2022, 1, 1), QDate(2022, 1, 1)},
        {2051, 1, 1, QDate(), QDate(2050, 1, 1)},
        {2024, 13, 0, QDate(), QDate(2024, 12, 1)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormKit::clampDay(c.year, c.month, c.day, c.earliest), c.chosen) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(FormKit::firstYear(QDate(2022, 1, 1)), 2022);
    EXPECT_EQ(FormKit::daysInMonth(2024, 2), 29);
}

TEST_F(FormKitTest, RequiredAndLinkChecksInBothLanguages)
{
    // An empty text means no error. A blank link reports the missing field, not a bad link; a host
    // without a scheme passes, while a bare word or a javascript or file address does not.
    struct Case {
        const char *text;
        const char *required;
        const char *link;
    } cases[] = {
        {"", "field required", "field required"},
        {"   ", "field required", "field required"},
        {"Join", "", "Enter a valid url"},
        {"https://tamsel.app/courses", "", ""},
        {"tamsel.app", "", ""},
        {"javascript:alert(1)", "", "Enter a valid url"},
        {"file:///etc/passwd", "", "Enter a valid url"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FormKit::requiredError(QString::fromLatin1(c.text)), QString::fromLatin1(c.required)) << c.text;
        EXPECT_EQ(FormKit::linkError(QString::fromLatin1(c.text)), QString::fromLatin1(c.link)) << c.text;
    }
    // The language is read at each call, so a switch takes effect at once.
    session().appLanguage = QStringLiteral("ar");
    EXPECT_EQ(FormKit::requiredError(QString()), QString::fromUtf8("الحقل مطلوب"));
    EXPECT_EQ(FormKit::linkError(QStringLiteral("x")), QString::fromUtf8("أدخل رابطًا صالحًا"));
}

TEST_F(FormKitTest, ATimeShowsInTheLanguagesShortFormat)
{
    EXPECT_FALSE(FormKit::timeText(9, 5).isEmpty());
    // Hours run from 0 to 23, so 24:00 is no time and gives an empty text.
    EXPECT_TRUE(FormKit::timeText(24, 0).isEmpty());
}

TEST(DropdownModelTable, ADropdownFindsItsChoiceOnlyByLabelAndValueTogether)
{
    const QList<DropdownModel> choices{{QStringLiteral("Male"), QStringLiteral("M")}, {QStringLiteral("Female"), QStringLiteral("F")}};
    const QVariantList list = DropdownModel::toList(choices);
    EXPECT_EQ(DropdownModel::indexOf(list, QStringLiteral("F")), 1);
    EXPECT_EQ(DropdownModel::indexOf(list, QVariant()), -1) << "no value: no choice shown";
    // The label matches but the value does not, so the two are different choices.
    EXPECT_FALSE((DropdownModel{QStringLiteral("Male"), QStringLiteral("F")} == choices[0]));
}
