/*
 * Checks the app's theming first as plain values, then as a live object that moves from one theme
 * to another. The value tests compare the light and dark themes, and what buildAppTheme() makes of
 * them, with literal colours. The AppTheme tests set the transition's clock by hand, so they can
 * look at colours in between without waiting, and take buildAppTheme() as the state it must end
 * in. A mode or colour change has to come before the clock is moved, because it is what starts the
 * transition. Toast colours and the bundled fonts are checked last.
 */
#include "core/enum/toast_states.h"
#include "core/theme/app_fonts.h"
#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_styles.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tamsel;

namespace {
QColor hex(QRgb v)
{
    // fromRgb() ignores the alpha byte and makes the colour opaque, so a literal such as 0x1BC5CF,
    // whose top byte is zero, doesn't come out transparent.
    return QColor::fromRgb(v);
}
} // namespace

TEST(Palette, ThirteenColoursWithTheirTints)
{
    // Fatal on a mismatch, because the lines below index up to 12.
    ASSERT_EQ(ColorsManager::primaryPalette().size(), 13u);
    EXPECT_EQ(ColorsManager::primaryPalette()[0], hex(0x1BC5CF));
    EXPECT_EQ(ColorsManager::primaryPalette()[8], hex(0x2C496F));
    EXPECT_EQ(ColorsManager::lightTintPalette()[11], hex(0xFFCCCC));
    EXPECT_EQ(ColorsManager::lighterTintPalette()[5], hex(0xF7E5FF));
    // Index 12 is a darker cyan with the same tints as index 0.
    EXPECT_EQ(ColorsManager::primaryPalette()[12], hex(0x16B5BE));
    EXPECT_EQ(ColorsManager::lightTintPalette()[12], ColorsManager::lightTintPalette()[0]);
    EXPECT_EQ(ColorsManager::lighterTintPalette()[12], ColorsManager::lighterTintPalette()[0]);
}

TEST(Palette, IndexOutsideTheRangeSelectsTheDefaultColour)
{
    // One below the range, one just past the last index, and one far outside it.
    for (int bad : {-1, 13, 99})
        EXPECT_EQ(buildAppTheme(false, bad), buildAppTheme(false, 0)) << bad;
    // The last valid index must keep its own colour; a bound one too tight would turn it into the
    // default.
    EXPECT_EQ(buildAppTheme(true, 12).primaryColor, hex(0x16B5BE));
}

TEST(Themes, LightAndDarkColourSets)
{
    const AppThemeData &light = lightTheme();
    const AppThemeData &dark = darkTheme();
    EXPECT_EQ(light.scaffoldBackground, hex(0xF7F9FA));
    EXPECT_EQ(dark.scaffoldBackground, hex(0x0F1C24));
    EXPECT_EQ(light.appColors.strongText, hex(0x2D383E));
    EXPECT_EQ(dark.appColors.strongText, hex(0xFFFFFF));
    EXPECT_EQ(dark.appColors.shimmerBase, hex(0x282828));
    // The colour is translucent, so its RGB and its alpha are compared apart. An 8-bit alpha can't
    // hold 0.09 exactly: the nearest step is 23/255, about 0.0902, which the tolerance allows for.
    EXPECT_EQ(dark.appColors.cardBackground.rgb(), hex(0x03A9F4).rgb());
    EXPECT_NEAR(dark.appColors.cardBackground.alphaF(), 0.09, 0.003);
    EXPECT_EQ(light.colorScheme.primary, hex(0x1BC5CF));
    EXPECT_EQ(dark.colorScheme.primary, hex(0xFFFFFF));
    EXPECT_EQ(dark.colorScheme.onError, hex(0x1B1C1E));
    // No hint colour of its own: light text on the dark background, never black.
    EXPECT_EQ(dark.hintColor.rgb(), hex(0xFFFFFF).rgb());
    EXPECT_NEAR(dark.hintColor.alphaF(), 0.6, 0.01);
    EXPECT_EQ(light.appTextTheme.boldCaption, TextStyle(12, 700, hex(0x0F1C24)));
    EXPECT_EQ(dark.appTextTheme.boldCaption.color, hex(0xFFFFFF));
    EXPECT_EQ(light.textTheme.titleLarge, TextStyle(20, 700, hex(0x1E4547)));
    EXPECT_EQ(dark.textTheme.labelSmall, TextStyle(16, 300, hex(0xFFFFFF)));
    EXPECT_EQ(light.textTheme.bodyMedium.font().family(), QStringLiteral("Almarai"));
    EXPECT_EQ(light.textTheme.bodyMedium.font().weight(), QFont::Bold);
}

TEST(Themes, ChosenColourReplacesOnlyPrimaryAndTheTwoTints)
{
    for (bool isDark : {false, true}) {
        const AppThemeData &base = isDark ? darkTheme() : lightTheme();
        // A copy of its own, so putting colours back below leaves the shared base theme untouched.
        AppThemeData built = buildAppTheme(isDark, 2);
        EXPECT_EQ(built.primaryColor, hex(0xE9A81B));
        EXPECT_EQ(built.appColors.primaryTint, hex(0xFFEFCC));
        EXPECT_EQ(built.appColors.primaryTintLight, hex(0xFFF7E5));
        // The colour scheme's primary role stays fixed.
        EXPECT_EQ(built.colorScheme.primary, isDark ? hex(0xFFFFFF) : hex(0x1BC5CF));
        // Nothing else changes: put the three colours back and compare the whole theme.
        built.primaryColor = base.primaryColor;
        built.appColors.primaryTint = base.appColors.primaryTint;
        built.appColors.primaryTintLight = base.appColors.primaryTintLight;
        EXPECT_EQ(built, base);
    }
}

TEST(Themes, ColourSetCopyAndInterpolation)
{
    // Only the field set here is replaced; strongText, left unset, must come through from the
    // source.
    AppColorsExtension::Changes changes;
    changes.mutedText = hex(0x123456);
    const AppColorsExtension copy = lightAppColors().copyWith(changes);
    EXPECT_EQ(copy.mutedText, hex(0x123456));
    EXPECT_EQ(copy.strongText, lightAppColors().strongText);

    const AppColorsExtension mid = AppColorsExtension::lerp(lightAppColors(), darkAppColors(), 0.5);
    EXPECT_EQ(mid.dropdownText, QColor(128, 128, 128));
    const AppColorsExtension end = AppColorsExtension::lerp(lightAppColors(), darkAppColors(), 1.0);
    // Compared as 8 bits per channel: QColor keeps 16 bits for each, and its own equality would
    // also see tiny differences left by interpolating a translucent colour.
    EXPECT_EQ(end.cardBackground.rgba(), darkAppColors().cardBackground.rgba());
    EXPECT_EQ(end.strongText, darkAppColors().strongText);

    const TextStyle style = TextStyle::lerp(TextStyle(12, 400, Qt::black), TextStyle(20, 700, Qt::white), 0.5);
    EXPECT_DOUBLE_EQ(style.size, 16);
    // Halfway between 400 and 700 is 550, yet 600 is expected: a weight lands on a whole hundred,
    // while the size stays exact at (12 + 20) / 2 = 16.
    EXPECT_EQ(style.weight, 600);
}

TEST(Themes, ShadowsFollowTheMode)
{
    const auto light = ThemeStyles::getCardShadow(false);
    // Fatal, since both entries are indexed below.
    ASSERT_EQ(light.size(), 2);
    EXPECT_EQ(light[0].color.rgb(), hex(0xA1B2B1).rgb());
    EXPECT_NEAR(light[0].color.alphaF(), 0.2, 0.003);
    EXPECT_EQ(light[1].offset, QPointF(-0.1, -0.1));
    EXPECT_EQ(ThemeStyles::getCardShadow(true)[0].color.rgb(), QColor(Qt::white).rgb());
    EXPECT_EQ(ThemeStyles::getCapsulesShadow(false)[0].color.rgb(), QColor(Qt::black).rgb());
    EXPECT_EQ(ThemeStyles::getCardBlackShadow(false, 7)[0].blurRadius, 7);
}

TEST(AppThemeObject, SwitchesAtRunTime)
{
    AppTheme theme(nullptr);
    QSignalSpy changed(&theme, &AppTheme::themeChanged);
    EXPECT_EQ(theme.primaryColor(), hex(0x1BC5CF));

    theme.setDarkMode(true);
    theme.setPrimaryColor(2);
    // Jumps to the end of the transition; until then the getters return colours on the way, not
    // the final ones. One jump covers both changes, as the second carries on from wherever the
    // first had got to.
    theme.transition().setCurrentTime(AppTheme::kTransitionMs);
    EXPECT_EQ(theme.materialTheme(), 1);
    EXPECT_EQ(theme.scaffoldBackground(), hex(0x0F1C24));
    EXPECT_EQ(theme.primaryColor(), hex(0xE9A81B));
    EXPECT_EQ(theme.colors().primaryTint, hex(0xFFEFCC));
    // White comes from the dark mode; the chosen colour 2 doesn't reach this role.
    EXPECT_EQ(theme.colorScheme().primary, hex(0xFFFFFF));
    EXPECT_EQ(theme.data(), buildAppTheme(true, 2));

    // The changes above have already emitted, so the count is compared with this value rather than
    // with zero.
    const auto before = changed.count();
    theme.setPrimaryColor(2); // same value: no change
    EXPECT_EQ(changed.count(), before);
    theme.setPrimaryColor(42);
    // The index itself falls back to 0, not just the colour looked up with it.
    EXPECT_EQ(theme.primaryColorIndex(), 0);
}

// The colours move from the old theme to the new one over 200 ms, linearly; a change in the
// middle starts from the colours shown at that moment.
TEST(AppThemeObject, ColoursMoveLinearlyOverTheTransition)
{
    AppTheme theme(nullptr);
    const QColor light = hex(0xF7F9FA), dark = hex(0x0F1C24);
    theme.setDarkMode(true);
    // The mode flips at once; only the colours lag behind.
    EXPECT_TRUE(theme.darkMode());
    EXPECT_EQ(theme.materialTheme(), 1);
    EXPECT_EQ(theme.scaffoldBackground(), light); // nothing has moved yet
    EXPECT_EQ(theme.transition().state(), QAbstractAnimation::Running);

    // 50 of 200 ms is a quarter of the way, for text styles as well as backgrounds.
    theme.transition().setCurrentTime(50);
    EXPECT_EQ(theme.scaffoldBackground(), lerpColor(light, dark, 0.25));
    EXPECT_EQ(theme.textTheme().bodyMedium.color, lerpColor(hex(0x0F1C24), hex(0xFFFFFF), 0.25));
    theme.transition().setCurrentTime(100);
    const QColor halfway = lerpColor(light, dark, 0.5);
    EXPECT_EQ(theme.scaffoldBackground(), halfway);
    EXPECT_EQ(theme.colors().strongText, lerpColor(hex(0x2D383E), hex(0xFFFFFF), 0.5));

    theme.setPrimaryColor(2);
    // The change restarts the clock, but the background mustn't jump back to light or ahead to
    // dark.
    EXPECT_EQ(theme.scaffoldBackground(), halfway);
    theme.transition().setCurrentTime(100);
    // 100 ms into the new run covers half of what was left, so the background is about three
    // quarters of the way from light to dark. The primary colour had not moved during the first
    // run, so it is only halfway from its default.
    EXPECT_EQ(theme.scaffoldBackground(), lerpColor(halfway, dark, 0.5));
    EXPECT_EQ(theme.primaryColor(), lerpColor(hex(0x1BC5CF), hex(0xE9A81B), 0.5));

    theme.transition().setCurrentTime(AppTheme::kTransitionMs);
    EXPECT_EQ(theme.transition().state(), QAbstractAnimation::Stopped);
    // The whole theme must equal a freshly built one, with no rounding left over from the
    // interrupted run.
    EXPECT_EQ(theme.data(), buildAppTheme(true, 2));
}

TEST(ToastKinds, Colours)
{
    EXPECT_EQ(toastColor(ToastStates::success), hex(0x4CAF50));
    EXPECT_EQ(toastColor(ToastStates::warning), hex(0xFFEB3B));
    EXPECT_EQ(toastColor(ToastStates::error), hex(0xF44336));
    EXPECT_EQ(toastColor(ToastStates::info), hex(0x757575));
}

// Both shipped families load from the resources, and the like counts' font finds its own face
// rather than falling back to Almarai.
TEST(AppFonts, AlmaraiAndCairoAreInstalled)
{
    // Has to come first: the lookups below depend on the families being registered.
    ASSERT_TRUE(installAppFonts());
    EXPECT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(kAppFontFamily)));
    EXPECT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(kCairoFontFamily)));
    const AppTheme theme(nullptr);
    // QFontInfo describes the font actually matched, whereas QFont would only repeat the family
    // asked for and hide a fallback.
    const QFontInfo cairo(theme.cairoFont(13));
    EXPECT_EQ(cairo.family(), QString::fromLatin1(kCairoFontFamily));
    EXPECT_EQ(cairo.weight(), 600);
}
