/*
 * Checks the country list: the codes and names it holds, what the picker offers for a search text,
 * names by interface language, and the flag a row shows. The tests call CountryList directly, and
 * most picker results are turned into plain lists of codes, so a comparison shows both content and
 * order. The flag test lays text out with the application's font, so it needs a QGuiApplication to
 * be running.
 */
#include "test_environment.h"

#include "core/utilities/countries.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QSet>
#include <QTextLayout>

using namespace tamsel;

namespace {

QStringList codes(const QList<CountryModel> &countries)
{
    QStringList out;
    for (const CountryModel &country : countries)
        out.append(country.countryCode);
    return out;
}

} // namespace

TEST(CountriesTest, EveryCountryHasAUniqueCodeAndBothNames)
{
    const QList<CountryModel> &all = CountryList::all();
    // An empty or badly cut list would pass the loop below with nothing checked, so the size is
    // asserted first.
    ASSERT_GT(all.size(), 200);
    QSet<QString> seen;
    for (const CountryModel &country : all) {
        EXPECT_EQ(country.countryCode.size(), 2) << country.name.toStdString();
        EXPECT_FALSE(country.name.isEmpty()) << country.countryCode.toStdString();
        EXPECT_FALSE(country.nameAr.isEmpty()) << country.countryCode.toStdString();
        EXPECT_FALSE(seen.contains(country.countryCode)) << country.countryCode.toStdString();
        seen.insert(country.countryCode);
    }
}

TEST(CountriesTest, PickerLeavesOutTheExcludedCodesInBothLanguages)
{
    for (const bool english : {true, false}) {
        const QStringList offered = codes(CountryList::pickable(QString(), english));
        EXPECT_FALSE(offered.contains(QStringLiteral("IL")));
        EXPECT_TRUE(offered.contains(QStringLiteral("PS")));
        // An empty search filters nothing, so the picker must offer the whole list less leftOut().
        // The size catches a country dropped by mistake, which the two codes above would not show.
        // The sum works only while the left-out codes are themselves in all().
        EXPECT_EQ(offered.size(), CountryList::all().size() - CountryList::leftOut().size());
    }
}

TEST(CountriesTest, NameOfReadsTheInterfaceLanguage)
{
    struct Case {
        QString code;
        bool english;
        std::optional<QString> expected;
    };
    // The lower-case "eg" must find the same country as "EG". An unknown or empty code gives no
    // value rather than an empty name.
    const QList<Case> cases{
        {QStringLiteral("EG"), true, QStringLiteral("Egypt")},
        {QStringLiteral("eg"), false, QStringLiteral("مصر")},
        {QStringLiteral("SA"), false, QStringLiteral("المملكة العربية السعودية")},
        {QStringLiteral("ZZ"), true, std::nullopt},
        {QString(), false, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CountryList::nameOf(c.code, c.english), c.expected) << c.code.toStdString();
}

TEST(CountriesTest, SearchMatchesEitherNameAndSortsByTheShownOne)
{
    // The names shown are English here, yet an Arabic search text still has to match.
    const QStringList byArabic = codes(CountryList::pickable(QStringLiteral("مصر"), true));
    EXPECT_EQ(byArabic, QStringList{QStringLiteral("EG")});
    const QStringList united = codes(CountryList::pickable(QStringLiteral("united"), true));
    ASSERT_GE(united.size(), 3);
    EXPECT_LT(united.indexOf(QStringLiteral("AE")), united.indexOf(QStringLiteral("GB")));
    EXPECT_LT(united.indexOf(QStringLiteral("GB")), united.indexOf(QStringLiteral("US")));
}

// A country row showed two empty boxes before each name on a desktop without an emoji font:
// what a row shows is laid out here with the application's font and its fallbacks, and no
// letter may come out as the missing glyph.
TEST(CountriesTest, CountryRowShowsNoEmptyBoxesWithoutAnEmojiFont)
{
    for (const QString &code : {QStringLiteral("JO"), QStringLiteral("SA"), QStringLiteral("GB")}) {
        const std::optional<CountryModel> country = CountryList::byCode(code);
        ASSERT_TRUE(country.has_value());
        const QString flag = country->shownFlag();
        EXPECT_TRUE(flag.isEmpty() || flag == country->flagEmoji());
        // No flag is a valid answer, and then there is nothing to lay out.
        if (flag.isEmpty())
            continue;
        QTextLayout layout(flag, QGuiApplication::font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        // Glyph index 0 is a font's missing glyph. Fallback fonts bring glyph runs of their own,
        // so the check covers the whole list of runs.
        for (const QGlyphRun &run : layout.glyphRuns())
            EXPECT_FALSE(run.glyphIndexes().contains(0u)) << code.toStdString();
    }
}
