/*
 * Checks what one day of the journey shows, from heading and titles to texts, icons and colours,
 * and then the shipped texts themselves. The fixture opens a day by setting language and index
 * before the pages are built, and the tests read the resulting cubit. Day indexes count from 0 and
 * headings from 1, so index 89 is "Day 90". The text tests need no fixture, as they call
 * AppPagesContent directly.
 */
#include "core/di/service_locator.h"
#include "core/utilities/app_session.h"
#include "features/journey/data/app_pages_content.h"
#include "features/journey/presentation/journey_cubit.h"
#include "journey_fixture.h"
#include "support/state_recorder.h"

#include <QSet>

using namespace tamsel;
using namespace tamsel::journey;
using namespace tamsel::test;

namespace {

// The texts of day 1 exactly as written for the journey, kinds 0 to 4.
const char *const kDayOne[] = {
    "لقد وضعت قدمك على طريق النجاة، ليس فقط بتركك الفعل، بل بما هو أعمقبالاعتراف. هذا اليوم لا يُقاس بساعاته، بل بنيّتك الصادقة فيه. اعترافك بأنك في قبضة إدمان، وأنك لم تعد تملك السيطرة، يفتح الباب أمام الشفاء. عقلك، منذ لحظة القرار، يبدأ بإرسال إشارات انقطاع إلى الدوائر العصبية المرتبطة بالمحفزات السريعة. تبدأ فجوة في إفراز الدوبامين، ذلك الناقل العصبي المرتبط بالمتعة، فتشعر بفراغ داخلي، انزعاج، وربما حتى قلق جسدي. لكنه \"ألم ولادة\"، لا ألم سقوط. في اليوم الأول، لا تنتظر التحسن، بل انتظر الثبات.\n",
    "بدأ دماغك يستعيد توازنه تدريجيًا، مع أول انحسار في التحفيز المفرط للدوبامين. إنها لحظة فارقة تؤذن بانطلاق عملية التعافي العصبي.",
    "تشعر بقلق واضح، وتداهمك رغبة قوية لاختراق القرار. دماغك يطالب بجرعته المعتادة من الدوبامين، في لحظة تُعد من أشد لحظات الانسحاب الأولي.",
    "ما هو إدمان الإباحية؟\nإدمان الإباحية هو اضطراب سلوكي قائم على التكرار القهري لمشاهدة المواد الإباحية، بحيث تصبح عادة يصعب التحكم فيها رغم الأذى الناتج عنها. يشبه هذا الإدمان الإدمان على المخدرات من حيث التأثير على دوائر المكافأة في الدماغ، حيث يُغمر الجسم بالدوبامين مع كل مشاهدة، مما يخلق حالة من الاعتماد العصبي والنفسي.",
    "ابدأ يومك بصلاة الفجر جماعة، فهي أول حصن في وجه الشيطان. اغتسل بنية التجدد، ونظف أسنانك. اشرب ماءً ببطء عند الاستيقاظ، وابدأ تمشية خفيفة بعد الصلاة. قل: \"اللهم أعني على ذكرك وشكرك وحسن عبادتك\"."
};

class JourneyDayTest : public JourneyTest {
protected:
    // The order of the steps matters: language and index have to be in place when initPages()
    // builds the pages. The index is passed on unchecked, which lets a test hand in values outside
    // the journey.
    std::shared_ptr<JourneyCubit> openDay(int index, const char *language)
    {
        session().appLanguage = QString::fromLatin1(language);
        auto cubit = getIt().get<JourneyCubit>();
        cubit->setDayIndex(index);
        cubit->initPages();
        return cubit;
    }
};

TEST_F(JourneyDayTest, DayNinetyShowsItsHeadingAndTheNinetiethTextOfEveryKind)
{
    const auto &texts = AppPagesContent::getAllJourneyPages();
    for (const char *language : {"ar", "en"}) {
        SCOPED_TRACE(language);
        auto day = openDay(89, language);
        // Comparing with a QByteArray compares the characters; two plain char pointers would only
        // be compared by address.
        EXPECT_EQ(day->heading(), QString::fromUtf8(language == QByteArray("en") ? "Day 90" : "يوم 90"));
        const QVariantList pages = day->pagesForView();
        ASSERT_EQ(pages.size(), 5);
        for (int kind = 0; kind < 5; ++kind) {
            // Guards the access to index 89, the last valid one in a list of 90. The kind serves
            // both as the key of the text list and as the position of the page.
            ASSERT_EQ(texts.value(kind).size(), 90);
            EXPECT_EQ(pages.at(kind).toMap().value("text").toString(), texts.value(kind).at(89)) << kind;
        }
    }
}

TEST_F(JourneyDayTest, EnglishSessionShowsEnglishTitlesAndTheArabicTexts)
{
    // Titles and icons are listed in the order of the kinds, since the loop below uses the kind as
    // index into both.
    const QStringList english{"Recovery under scrutiny", "spoils of war", "common obstacles", "question and answer", "today advice"};
    QStringList arabic;
    for (const char *title : {"التعافي تحت المجهر", "غنائم الحرب", "عقبات شائعة", "سؤال وجواب", "نصيحة اليوم"})
        arabic << QString::fromUtf8(title);
    const QStringList icons{"info.svg", "spoils.svg", "alert_triangle.svg", "question.svg", "lamp.svg"};
    // Both rounds expect the same texts and icons, so the title is the only thing here that the
    // language may change.
    for (const bool isEnglish : {true, false}) {
        auto day = openDay(0, isEnglish ? "en" : "ar");
        const QVariantList pages = day->pagesForView();
        ASSERT_EQ(pages.size(), 5);
        for (int kind = 0; kind < 5; ++kind) {
            const QVariantMap page = pages.at(kind).toMap();
            EXPECT_EQ(page.value("title").toString(), (isEnglish ? english : arabic).at(kind));
            EXPECT_EQ(page.value("text").toString(), QString::fromUtf8(kDayOne[kind])) << "the texts are Arabic in both languages";
            EXPECT_EQ(page.value("icon").toString(), "assets/icons/" + icons.at(kind));
        }
    }
}

TEST_F(JourneyDayTest, PageColoursAndTheGradientFollowThePageShown)
{
    const auto pages = JourneyCubit::getPages();
    ASSERT_EQ(pages.size(), 5);
    // rgba() returns 0xAARRGGBB, so the leading FF means fully opaque and the colour itself is
    // F28618.
    EXPECT_EQ(pages.at(0).color.rgba(), 0xFFF28618u);
    EXPECT_EQ(pages.at(1).firstTint.rgba(), 0xFFCCFFD7u);
    EXPECT_EQ(pages.at(3).secondTint.rgba(), 0xFFF4E5FFu);
    EXPECT_EQ(pages.at(4).color.rgba(), 0xFF008CF7u);

    // Opening the fifth day still starts at page 0: day index and page index are independent.
    auto day = openDay(4, "ar");
    EXPECT_EQ(day->pageIndex(), 0);
    EXPECT_EQ(day->gradientStart().rgba(), 0xFFFFE6CCu);
    StateRecorder recorder(*day);
    day->changePage(2);
    // Changing to the page already shown is not filtered out, so two calls give two states.
    day->changePage(2);
    EXPECT_EQ(recorder.names, (QStringList{"ChangePage", "ChangePage"}));
    EXPECT_EQ(day->pageIndex(), 2);
    EXPECT_EQ(day->gradientStart().rgba(), 0xFFFFCCCDu);
    EXPECT_EQ(day->gradientEnd().rgba(), 0xFFEF2125u);
}

TEST_F(JourneyDayTest, DayIndexOutsideTheJourneyIsClamped)
{
    // An index below the range moves to 0 and one above it to 89, so -3 opens day 1 and 140 opens
    // day 90.
    EXPECT_EQ(openDay(-3, "ar")->heading(), QString::fromUtf8("يوم 1"));
    EXPECT_EQ(openDay(140, "en")->heading(), "Day 90");
    auto day = openDay(0, "en");
    // Page indexes are limited in the same way: 9 becomes 4, the last of the five pages.
    day->changePage(9);
    EXPECT_EQ(day->pageIndex(), 4);
}

// The shipped texts: five kinds of ninety days, day 1 as written, no text repeated within a
// kind, and every question followed by its answer on a new line.
TEST(JourneyTextsTest, AssetHoldsNinetyDistinctDaysOfEveryKind)
{
    const auto &texts = AppPagesContent::getAllJourneyPages();
    ASSERT_EQ(texts.size(), 5);
    for (int kind = 0; kind < 5; ++kind) {
        SCOPED_TRACE(kind);
        const QStringList list = texts.value(kind);
        EXPECT_EQ(list.size(), 90);
        ASSERT_FALSE(list.isEmpty());
        // Compared without trimming, so even the line break at the end of the first text has to
        // match.
        EXPECT_EQ(list.first(), QString::fromUtf8(kDayOne[kind]));
        // Starts empty for each kind, so a text may appear under two kinds but not twice under
        // one.
        QSet<QString> seen;
        for (int day = 0; day < list.size(); ++day) {
            // Trimmed first, so that texts differing only in outer white space count as repeats
            // and one made of white space counts as empty.
            const QString text = list.at(day).trimmed();
            EXPECT_FALSE(text.isEmpty()) << "day " << day + 1;
            EXPECT_FALSE(seen.contains(text)) << "day " << day + 1 << " repeats an earlier text";
            seen.insert(text);
            if (kind == 3) {
                // After trimming, a break that is neither first nor last has text on both sides.
                // "Q?\nA" has its break at 2 with a last index of 3 and passes; without a break
                // the result is -1 and the first check fails.
                const qsizetype lineBreak = text.indexOf(QLatin1Char('\n'));
                EXPECT_GT(lineBreak, 0) << "day " << day + 1;
                EXPECT_LT(lineBreak, text.size() - 1) << "day " << day + 1 << " has no answer";
            }
        }
    }
}

TEST(JourneyTextsTest, ParserKeepsOnlyTextsOfTheFiveKinds)
{
    // The number 3 is dropped without losing its neighbours "a" and "b", and key "7" is ignored.
    // The kinds left out still count, so the result holds five entries.
    const auto pages = AppPagesContent::parseJourneyPages(R"({"0": ["a", 3, "b"], "4": ["c"], "7": ["x"]})");
    EXPECT_EQ(pages.size(), 5);
    EXPECT_EQ(pages.value(0), (QStringList{"a", "b"}));
    EXPECT_TRUE(pages.value(1).isEmpty());
    EXPECT_EQ(pages.value(4), QStringList{"c"});
    // Unreadable input gives empty lists instead of an error, so the caller sees days without
    // texts.
    EXPECT_EQ(AppPagesContent::parseJourneyPages("not json").value(2), QStringList{});
}

} // namespace
