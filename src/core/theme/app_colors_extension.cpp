/*
 * Builds the light and dark colour sets once each, on first use, and derives further sets from
 * them. A theme starts as a copy of one set, copyWith then puts in the tints of the chosen primary
 * colour, and lerp mixes two finished sets while a transition runs. None of these functions
 * changes its inputs, so the shared sets stay as built. A colour added to the struct must also be
 * listed by hand in copyWith, lerp and both sets.
 */
#include "core/theme/app_colors_extension.h"

#include "core/theme/text_style.h"

namespace tamsel {

AppColorsExtension AppColorsExtension::copyWith(const Changes &c) const
{
    // Fields left unset in `c` fall back to this set: with only primaryTint given, the other nine
    // colours come out as they were.
    AppColorsExtension out = *this;
    out.cardBackground = c.cardBackground.value_or(cardBackground);
    out.dropdownText = c.dropdownText.value_or(dropdownText);
    out.panelBackground = c.panelBackground.value_or(panelBackground);
    out.iconBackground = c.iconBackground.value_or(iconBackground);
    out.primaryTint = c.primaryTint.value_or(primaryTint);
    out.primaryTintLight = c.primaryTintLight.value_or(primaryTintLight);
    out.shimmerBase = c.shimmerBase.value_or(shimmerBase);
    out.shimmerHighlight = c.shimmerHighlight.value_or(shimmerHighlight);
    out.mutedText = c.mutedText.value_or(mutedText);
    out.strongText = c.strongText.value_or(strongText);
    return out;
}

AppColorsExtension AppColorsExtension::lerp(const AppColorsExtension &a, const AppColorsExtension &b, double t)
{
    // `out` starts with invalid colours, so a field not assigned here would have no colour during
    // a transition.
    AppColorsExtension out;
    out.cardBackground = lerpColor(a.cardBackground, b.cardBackground, t);
    out.dropdownText = lerpColor(a.dropdownText, b.dropdownText, t);
    out.panelBackground = lerpColor(a.panelBackground, b.panelBackground, t);
    out.iconBackground = lerpColor(a.iconBackground, b.iconBackground, t);
    out.primaryTint = lerpColor(a.primaryTint, b.primaryTint, t);
    out.primaryTintLight = lerpColor(a.primaryTintLight, b.primaryTintLight, t);
    out.shimmerBase = lerpColor(a.shimmerBase, b.shimmerBase, t);
    out.shimmerHighlight = lerpColor(a.shimmerHighlight, b.shimmerHighlight, t);
    out.mutedText = lerpColor(a.mutedText, b.mutedText, t);
    out.strongText = lerpColor(a.strongText, b.strongText, t);
    return out;
}

const AppColorsExtension &lightAppColors()
{
    static const AppColorsExtension colors = [] {
        AppColorsExtension c;
        c.cardBackground = QColor::fromRgb(0xE5FEFF);
        c.dropdownText = QColor::fromRgb(0x000000);
        c.panelBackground = QColor::fromRgb(0xEBF0F1);
        c.iconBackground = QColor::fromRgb(0xE6E6E6);
        c.primaryTint = QColor::fromRgb(0xCCFCFF);
        c.primaryTintLight = QColor::fromRgb(0xE5FEFF);
        c.shimmerBase = QColor::fromRgb(0xF7F7F7);
        c.shimmerHighlight = QColor::fromRgb(0xD6D6D6);
        c.mutedText = QColor::fromRgb(0x717171);
        c.strongText = QColor::fromRgb(0x2D383E);
        return c;
    }();
    return colors;
}

const AppColorsExtension &darkAppColors()
{
    static const AppColorsExtension colors = [] {
        AppColorsExtension c;
        QColor card(0x03A9F4);
        // The constructor gives an opaque colour, so the alpha has to follow it: 0.09 is about 23
        // of 255, a faint tint through which the surface behind shows.
        card.setAlphaF(0.09f);
        c.cardBackground = card;
        c.dropdownText = QColor::fromRgb(0xFFFFFF);
        c.panelBackground = QColor::fromRgb(0x222836);
        c.iconBackground = QColor::fromRgb(0xE6E6E6);
        c.primaryTint = QColor::fromRgb(0xCCFCFF);
        c.primaryTintLight = QColor::fromRgb(0xE5FEFF);
        c.shimmerBase = QColor::fromRgb(0x282828);
        c.shimmerHighlight = QColor::fromRgb(0x383838);
        c.mutedText = QColor::fromRgb(0x717171);
        c.strongText = QColor::fromRgb(0xFFFFFF);
        return c;
    }();
    return colors;
}

} // namespace tamsel
