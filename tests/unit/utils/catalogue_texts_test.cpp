#include "core/controllers/notifications/models/download_notification_model.h"
#include "core/utilities/app_date_formatter.h"
#include "core/widget/form_kit.h"
#include "core/widget/widget_kit.h"
#include "features/battle/data/models/battle_challenge_model.h"
#include "features/counter/domain/counter_catalog.h"
#include "features/help_stories/domain/help_content.h"
#include "features/tribe_chat/domain/tribe_member_rules.h"
#include "l10n/catalogue.h"
#include "l10n/translated_into.h"
#include "root/tamsel_app.h"
#include "shared/account/password_form_rules.h"
#include "shared/community/post_rules.h"
#include "support/session_language.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>

using namespace tamsel;

namespace {

struct Place {
    const char *name;
    std::function<QString()> text;
    const char *english; // what a person reads under English
    const char *arabic;  // and under Arabic
};

// A sample of the texts written in C++: free functions, static tables, QObject classes, a
// text with a gender, texts shown in Arabic under both languages.
const Place kPlaces[] = {
    {"form rule", [] { return PasswordFormRules::emailError(QStringLiteral("x"), std::nullopt); },
     "Please enter a valid email", "البريد الإليكتروني غير صحيح"},
    {"QObject class", [] { return FormKit::requiredError(QString()); }, "field required", "الحقل مطلوب"},
    {"post report reason", [] { return post_rules::reportReasons().at(1); }, "Impersonation", "انتحال شخصية"},
    {"tribe report reason", [] { return tribe_rules::reportReasons().last(); }, "Inciting arguments",
     "إثارة جدالات"},
    {"static table", [] { return getAchievements().at(5).title; }, "Bronze Cup", "كأس برونزي"},
    {"help task", [] { return help_content::tasks().first().text; }, "Do a plank exercise for 30 seconds",
     "مارس تمرين البلانك (Plank) لمدة 30 ثانية"},
    {"gender, female", [] { return WidgetKit::adminBadgeTitle(false, false, {}, QString(session().appLanguage)); }, "Admin", "مشرفة"},
    {"gender, male", [] { return WidgetKit::adminBadgeTitle(true, false, {}, QString(session().appLanguage)); }, "Admin", "مشرف"},
    {"Arabic in both", [] { return TamselApp::title(); }, "تامسل", "تامسل"},
    {"Arabic notification", [] { return DownloadNotificationModel::forFile(QStringLiteral("/f")).body; },
     "انقر لقتح الملف", "انقر لقتح الملف"},
};

} // namespace

TEST(CatalogueTexts, ConvertedPlacesReadAsBeforeInBothLanguages)
{
    for (const char *language : {"ar", "en", "ar"}) {
        const test::SessionLanguage shown(language);
        const bool english = QByteArray(language) == "en";
        for (const Place &place : kPlaces)
            EXPECT_EQ(place.text(), QString::fromUtf8(english ? place.english : place.arabic))
                << place.name << " in " << language;
    }
}

// The challenge tours keep both languages side by side whatever the language shown; the
// Arabic month and day names are the same that the formatter has always written.
TEST(CatalogueTexts, TextsOfAGivenLanguage)
{
    for (const char *language : {"ar", "en"}) {
        const test::SessionLanguage shown(language);
        const BattleChallengeModel first = getAllChallenges().first();
        EXPECT_EQ(first.nameEnglish, "First Steps") << language;
        EXPECT_EQ(first.nameArabic, QString::fromUtf8("الخطوات الأولى")) << language;
        EXPECT_EQ(first.badgeNameArabic, QString::fromUtf8("الوميض الأول")) << language;
        EXPECT_EQ(l10n::translatedInto(QStringLiteral("en"), "tamsel::FormKit", "field required"), "field required");
        EXPECT_EQ(l10n::translatedInto(QStringLiteral("ar"), "tamsel::FormKit", "field required"),
                  QString::fromUtf8("الحقل مطلوب"));
        EXPECT_EQ(l10n::translatedInto(QStringLiteral("ar"), "tamsel::FormKit", "not a catalogue text"),
                  "not a catalogue text");
    }

    // Qt's Arabic locale data, which the formatter reads, has the names it always wrote.
    QStringList months, days;
    for (int month = 1; month <= 12; ++month)
        months << AppDateFormatter::dateToFormat(QDateTime(QDate(2024, month, 1), QTime(9, 0)), QStringLiteral("MMMM"),
                                                 QStringLiteral("ar"));
    for (int day = 1; day <= 7; ++day) // 2024-01-01 is a Monday
        days << AppDateFormatter::dateToFormat(QDateTime(QDate(2024, 1, day), QTime(21, 0)), QStringLiteral("EEEE a"),
                                               QStringLiteral("ar"));
    EXPECT_EQ(months.join(u','), QString::fromUtf8("يناير,فبراير,مارس,أبريل,مايو,يونيو,يوليو,أغسطس,سبتمبر,أكتوبر,"
                                                   "نوفمبر,ديسمبر"));
    EXPECT_EQ(days.join(u','), QString::fromUtf8("الاثنين م,الثلاثاء م,الأربعاء م,الخميس م,الجمعة م,السبت م,الأحد م"));
}

// Regression: Qt's own views (the picture picker's file dialog) kept their English buttons
// ("Open", "Cancel") and labels ("Filter") under Arabic: Qt's own catalogue was never read.
// The texts Qt's catalogue carries come from it, the two it lacks from ours; all follow a
// switch of language.
TEST(CatalogueTexts, QtsOwnDialogTextsStayedEnglishUnderArabic)
{
    const l10n::CatalogueTranslator *catalogue = l10n::installedCatalogue();
    ASSERT_NE(catalogue, nullptr);
    if (!catalogue->hasQtCatalogue(QStringLiteral("ar")))
        GTEST_SKIP() << "Qt's Arabic catalogue is not on this system ("
                     << l10n::CatalogueTranslator::qtCataloguePath(QStringLiteral("ar")).toStdString()
                     << "; Debian's qt6-translations-l10n has it)";
    const struct {
        const char *context;
        const char *english;
        const char *arabic;
    } texts[] = {
        {"QPlatformTheme", "Open", "افتح"},
        {"QPlatformTheme", "Cancel", "ألغِ"},
        {"FileDialog", "Filter", "تصفية"},
        {"FileDialog", "File name", "اسم الملف"},
    };
    for (const char *language : {"ar", "en", "ar"}) {
        const test::SessionLanguage shown(language);
        const bool english = QByteArray(language) == "en";
        for (const auto &text : texts)
            EXPECT_EQ(QCoreApplication::translate(text.context, text.english),
                      QString::fromUtf8(english ? text.english : text.arabic))
                << text.context << " " << text.english << " in " << language;
    }
}
