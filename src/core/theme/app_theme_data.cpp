/*
 * Defines the two base themes and the two operations on them: buildAppTheme makes a chosen theme
 * from a mode and a colour index, and lerpAppTheme makes the theme shown between two others. The
 * base themes are built once, on first use, and then copied, so a chosen tint never ends up in
 * them. Mixing walks lists of member pointers, with helpers that cope with a field one theme
 * leaves unset. A field added to the theme data needs a place in the matching list to take part in
 * transitions.
 */
#include "core/theme/app_theme_data.h"

#include <array>

namespace tamsel {

namespace {

// A text style between two others; an empty slot on either side switches at the end.
TextStyle mixStyle(const TextStyle &a, const TextStyle &b, double t)
{
    if (t >= 1.0)
        return b;
    // The dark theme sets no textButtonText, so on the way from light to dark the light style (14,
    // 500, black) holds until t reaches 1, and on the way back the slot stays empty until then.
    if (a.isEmpty() || b.isEmpty())
        return a;
    return TextStyle::lerp(a, b, t);
}

QColor alpha(QColor c, float a)
{
    // Changes its own copy of the colour; the alpha is a share from 0 to 1, so 0.08 is about 20 of
    // 255.
    c.setAlphaF(a);
    return c;
}

// A colour between two others; when one is unset (a theme without that colour) the colour
// keeps `a` until the end.
QColor mixColor(const QColor &a, const QColor &b, double t)
{
    if (t >= 1.0)
        return b;
    // An invalid colour has no meaningful components to mix, so it must not reach lerpColor.
    if (!a.isValid() || !b.isValid())
        return a;
    return lerpColor(a, b, t);
}

// Writes the mix of a's and b's value to `out` for each listed member. Members not listed keep
// what `out` already held, so it matters how the caller starts `out`. The entries of one list
// share one member type, hence separate lists for colours and styles.
template <typename T, typename Member, typename Mix, std::size_t N>
void mixMembers(T &out, const T &a, const T &b, double t, const std::array<Member, N> &members, Mix mix)
{
    for (Member m : members)
        out.*m = mix(a.*m, b.*m, t);
}

AppColorScheme lerpScheme(const AppColorScheme &a, const AppColorScheme &b, double t)
{
    using S = AppColorScheme;
    static constexpr std::array members{
        &S::primary, &S::onPrimary, &S::primaryContainer, &S::onPrimaryContainer, &S::secondary,
        &S::onSecondary, &S::secondaryContainer, &S::onSecondaryContainer, &S::tertiary, &S::onTertiary,
        &S::tertiaryContainer, &S::onTertiaryContainer, &S::error, &S::onError, &S::surface, &S::onSurface,
        &S::surfaceContainer, &S::surfaceContainerHighest, &S::onSurfaceVariant, &S::outline,
        &S::outlineVariant, &S::inverseSurface, &S::onInverseSurface, &S::inversePrimary, &S::surfaceTint};
    // Starts from a whole scheme, so a field missing from the list would still hold a real value:
    // a's during the transition, b's at the end.
    S out = t >= 1.0 ? b : a;
    mixMembers(out, a, b, t, members, mixColor);
    return out;
}

TextTheme lerpTextTheme(const TextTheme &a, const TextTheme &b, double t)
{
    using T = TextTheme;
    static constexpr std::array members{&T::displayMedium, &T::displaySmall, &T::headlineMedium,
                                        &T::headlineSmall, &T::titleLarge,    &T::titleMedium,
                                        &T::titleSmall,    &T::bodyMedium,    &T::bodySmall,
                                        &T::labelMedium,   &T::labelSmall};
    // Starting empty is enough because the list names all eleven slots.
    T out;
    mixMembers(out, a, b, t, members, mixStyle);
    return out;
}

} // namespace

const AppThemeData &lightTheme()
{
    // Runs at the first call and gets the colour set and text themes through functions that build
    // them on demand, so nothing here depends on the order in which globals are initialised.
    static const AppThemeData theme = [] {
        AppThemeData t;
        t.dark = false;
        t.primaryColor = QColor::fromRgb(0x1BC5CF);
        t.scaffoldBackground = QColor::fromRgb(0xF7F9FA);
        t.canvasColor = QColor::fromRgb(0xFFFFFF);
        t.cardColor = QColor::fromRgb(0xFFFFFF);
        t.primaryColorLight = QColor::fromRgb(0xFFFFFF);
        t.primaryColorDark = QColor::fromRgb(0x000000);
        t.hintColor = QColor::fromRgb(0x8E9A9B);
        t.dividerColor = QColor::fromRgb(0x666666);
        t.dividerThemeColor = QColor::fromRgb(0x1E4547);
        t.iconColor = QColor::fromRgb(0x1E4547);
        t.splashColor = Qt::transparent;
        t.highlightColor = alpha(Qt::black, 0.1f);
        t.shadowColor = alpha(Qt::black, 0.08f);
        t.cursorColor = QColor::fromRgb(0x000000);
        t.appBarBackground = QColor::fromRgb(0xF7F9FA);
        t.appBarForeground = QColor::fromRgb(0x000000);
        t.appBarTitle = TextStyle(14, 800, QColor::fromRgb(0x000000));
        t.appBarToolbarText = TextStyle(21, 700, QColor::fromRgb(0x000000), 1.5);
        t.textButtonText = TextStyle(14, 500, QColor::fromRgb(0x000000));
        t.pickerBackground = QColor::fromRgb(0xFFFFFF);
        t.pickerHeaderBackground = QColor::fromRgb(0xE7F9FA);
        t.pickerText = QColor::fromRgb(0x000000);
        t.colorScheme = ColorsManager::colorSchemeLight();
        t.textTheme = lightTextTheme();
        t.appColors = lightAppColors();
        t.appTextTheme = lightAppTextTheme();
        return t;
    }();
    return theme;
}

const AppThemeData &darkTheme()
{
    static const AppThemeData theme = [] {
        AppThemeData t;
        t.dark = true;
        t.primaryColor = QColor::fromRgb(0xFFFFFF);
        t.scaffoldBackground = QColor::fromRgb(0x0F1C24);
        t.canvasColor = QColor::fromRgb(0x000000);
        t.cardColor = QColor::fromRgb(0x222836);
        t.primaryColorLight = QColor::fromRgb(0xEAEAEA);
        t.primaryColorDark = QColor::fromRgb(0xB6B8B8);
        // The dark theme names no hint colour: the toolkit's default for dark themes.
        t.hintColor = alpha(Qt::white, 0.6f);
        t.dividerColor = QColor::fromRgb(0xFFFFFF);
        t.dividerThemeColor = QColor::fromRgb(0xEAEAEA);
        t.iconColor = QColor::fromRgb(0xEAEAEA);
        t.splashColor = alpha(Qt::white, 0.1f);
        t.highlightColor = alpha(Qt::white, 0.1f);
        t.shadowColor = alpha(Qt::white, 0.05f);
        t.cursorColor = QColor::fromRgb(0xFFFFFF);
        t.appBarBackground = QColor::fromRgb(0x222836);
        t.appBarForeground = QColor::fromRgb(0xFFFFFF);
        t.appBarTitle = TextStyle(14, 800, QColor::fromRgb(0xFFFFFF));
        t.appBarToolbarText = TextStyle(21, 700, QColor::fromRgb(0xFFFFFF), 1.5);
        t.pickerBackground = QColor::fromRgb(0x222836);
        t.pickerHeaderBackground = QColor::fromRgb(0x0F1C24);
        t.pickerText = QColor::fromRgb(0xFFFFFF);
        t.colorScheme = ColorsManager::colorSchemeDark();
        t.textTheme = darkTextTheme();
        t.appColors = darkAppColors();
        t.appTextTheme = darkAppTextTheme();
        return t;
    }();
    return theme;
}

AppThemeData buildAppTheme(bool isDarkMode, int primaryIndex)
{
    // Made valid first because it indexes three palettes, which must all cover the same range.
    const int i = ColorsManager::sanitizedIndex(primaryIndex);
    AppThemeData theme = isDarkMode ? darkTheme() : lightTheme();
    // Replaces the base theme's own primary, white in the dark theme and 0x1BC5CF in the light
    // one. The colour scheme stays the base theme's, whatever the index.
    theme.primaryColor = ColorsManager::primaryPalette()[i];
    AppColorsExtension::Changes tints;
    tints.primaryTint = ColorsManager::lightTintPalette()[i];
    tints.primaryTintLight = ColorsManager::lighterTintPalette()[i];
    theme.appColors = theme.appColors.copyWith(tints);
    return theme;
}

AppThemeData lerpAppTheme(const AppThemeData &a, const AppThemeData &b, double t)
{
    if (t >= 1.0)
        return b;
    using D = AppThemeData;
    static constexpr std::array colors{
        &D::primaryColor, &D::scaffoldBackground, &D::canvasColor, &D::cardColor, &D::primaryColorLight,
        &D::primaryColorDark, &D::hintColor, &D::dividerColor, &D::dividerThemeColor, &D::iconColor,
        &D::splashColor, &D::highlightColor, &D::shadowColor, &D::cursorColor, &D::appBarBackground,
        &D::appBarForeground, &D::pickerBackground, &D::pickerHeaderBackground, &D::pickerText};
    static constexpr std::array styles{&D::appBarTitle, &D::appBarToolbarText, &D::textButtonText};
    // Begins as `a`, so `dark` keeps the old mode until the end: from light to dark it is still
    // false at t = 0.5.
    D out = a;
    mixMembers(out, a, b, t, colors, mixColor);
    mixMembers(out, a, b, t, styles, mixStyle);
    out.colorScheme = lerpScheme(a.colorScheme, b.colorScheme, t);
    out.textTheme = lerpTextTheme(a.textTheme, b.textTheme, t);
    // Needs no check for unset colours: both base sets fill all ten.
    out.appColors = AppColorsExtension::lerp(a.appColors, b.appColors, t);
    out.appTextTheme = AppTextTheme::lerp(a.appTextTheme, b.appTextTheme, t);
    return out;
}

} // namespace tamsel
