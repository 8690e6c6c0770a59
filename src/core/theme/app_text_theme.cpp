/*
 * Supplies the text styles of both themes and mixes the small application set during a transition.
 * Each accessor builds its theme on the first call and then returns the same constant object,
 * which the base themes copy. The standard slots come from one table, makeTextTheme, read once per
 * mode.
 */
#include "core/theme/app_text_theme.h"

namespace tamsel {

AppTextTheme AppTextTheme::lerp(const AppTextTheme &a, const AppTextTheme &b, double t)
{
    AppTextTheme out;
    // Styles are mixed directly, with no check for empty ones, because both themes fill all three.
    out.subtitle = TextStyle::lerp(a.subtitle, b.subtitle, t);
    out.whiteTitle = TextStyle::lerp(a.whiteTitle, b.whiteTitle, t);
    out.boldCaption = TextStyle::lerp(a.boldCaption, b.boldCaption, t);
    return out;
}

const AppTextTheme &lightAppTextTheme()
{
    // Values go in by position: subtitle, whiteTitle, boldCaption.
    static const AppTextTheme theme{TextStyle(12, 400, QColor::fromRgb(0x717171)), TextStyle(17, 700, QColor::fromRgb(0xFFFFFF)),
                                    TextStyle(12, 700, QColor::fromRgb(0x0F1C24))};
    return theme;
}

const AppTextTheme &darkAppTextTheme()
{
    // Only boldCaption differs from the light theme: white in place of 0x0F1C24.
    static const AppTextTheme theme{TextStyle(12, 400, QColor::fromRgb(0x717171)), TextStyle(17, 700, QColor::fromRgb(0xFFFFFF)),
                                    TextStyle(12, 700, QColor::fromRgb(0xFFFFFF))};
    return theme;
}

namespace {

// The slots share sizes and weights in both themes; only the colours differ.
TextTheme makeTextTheme(bool dark)
{
    // Picks one half of each pair: c(0x000000, 0xFFFFFF) gives black for the light theme and white
    // for the dark one.
    const auto c = [dark](QRgb light, QRgb darkColor) { return QColor::fromRgb(dark ? darkColor : light); };
    TextTheme t;
    t.displayMedium = TextStyle(16, 700, c(0x000000, 0xFFFFFF));
    t.displaySmall = TextStyle(12, 700, c(0x2D383E, 0xFFFFFF));
    t.headlineMedium = TextStyle(14, 700, c(0x1BC5CF, 0x1BC5CF));
    t.headlineSmall = TextStyle(12, 400, c(0x7A7A7A, 0x7A7A7A));
    t.titleLarge = TextStyle(20, 700, c(0x1E4547, 0xFFFFFF));
    t.titleMedium = TextStyle(16, 400, c(0x8E9A9B, 0xFFFFFF));
    t.titleSmall = TextStyle(14, 500, c(0x8E9A9B, 0xFFFFFF));
    t.bodyMedium = TextStyle(16, 700, c(0x0F1C24, 0xFFFFFF));
    t.bodySmall = TextStyle(14, 400, c(0x313131, 0xFFFFFF));
    t.labelMedium = TextStyle(16, 400, c(0xFFFFFF, 0xFFFFFF));
    t.labelSmall = TextStyle(16, 300, c(0x000000, 0xFFFFFF));
    return t;
}

} // namespace

const TextTheme &lightTextTheme()
{
    static const TextTheme theme = makeTextTheme(false);
    return theme;
}

const TextTheme &darkTextTheme()
{
    static const TextTheme theme = makeTextTheme(true);
    return theme;
}

} // namespace tamsel
