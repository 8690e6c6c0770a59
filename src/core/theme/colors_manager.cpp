/*
 * Supplies the application's fixed colours as tables built in memory, with nothing read from disk.
 * The three palettes run parallel: the same index in each gives a primary colour and its two
 * tints, so a caller picks one index and reads all three with it. Each table is a function-local
 * static, built on the first call and then returned by const reference, which makes the functions
 * usable during the start-up of other static objects.
 */
#include "core/theme/colors_manager.h"

namespace tamsel {

namespace {

// QColor::fromRgb ignores the top byte and gives an opaque colour, so 0x1BC5CF needs no leading
// FF.
QColor rgb(QRgb value)
{
    return QColor::fromRgb(value);
}

// Fills the palette in list order. The list may hold at most kPaletteSize values; a shorter one
// would leave invalid QColors at the end.
ColorsManager::Palette makePalette(std::initializer_list<QRgb> values)
{
    ColorsManager::Palette palette;
    int i = 0;
    for (QRgb v : values)
        palette[i++] = rgb(v);
    return palette;
}

} // namespace

// The position of a colour is its identity, since choices are kept as an index: reordering entries
// would change the colour behind a stored choice.
const ColorsManager::Palette &ColorsManager::primaryPalette()
{
    static const Palette palette = makePalette({0x1BC5CF, 0x2F9CDB, 0xE9A81B, 0x50CD89, 0xE48EBB, 0x8743A4,
                                                0xEEE43C, 0x4BD259, 0x2C496F, 0xD79A3F, 0xD68C56, 0xDB5C5C,
                                                0x16B5BE});
    return palette;
}

// Entry i tints entry i of primaryPalette(), so both lists must keep the same order. Entries 0 and
// 12 share the tint 0xCCFCFF.
const ColorsManager::Palette &ColorsManager::lightTintPalette()
{
    static const Palette palette = makePalette({0xCCFCFF, 0xCCECFF, 0xFFEFCC, 0xCCFFE3, 0xFFCCE7, 0xF0CCFF,
                                                0xFFFCCC, 0xCCFFD1, 0xCCE2FF, 0xFFEBCC, 0xFFE1CC, 0xFFCCCC,
                                                0xCCFCFF});
    return palette;
}

const ColorsManager::Palette &ColorsManager::lighterTintPalette()
{
    static const Palette palette = makePalette({0xE5FEFF, 0xE5F6FF, 0xFFF7E5, 0xE5FFF1, 0xFFE5F3, 0xF7E5FF,
                                                0xFFFEE5, 0xE5FFE8, 0xE5F1FF, 0xFFF5E5, 0xFFF0E5, 0xFFE5E5,
                                                0xE5FEFF});
    return palette;
}

const AppColorScheme &ColorsManager::colorSchemeLight()
{
    static const AppColorScheme scheme = [] {
        AppColorScheme s;
        s.dark = false;
        // Same value as entry 0 of primaryPalette(), but written separately, so changing one
        // leaves the other.
        s.primary = rgb(0x1BC5CF);
        s.onPrimary = rgb(0xA7A7A7);
        s.primaryContainer = rgb(0xEAEAEA);
        s.onPrimaryContainer = rgb(0x636262);
        s.secondary = rgb(0xFFFFFF);
        s.onSecondary = rgb(0xFFFFFF);
        s.secondaryContainer = rgb(0xF7F9FA);
        s.onSecondaryContainer = rgb(0xFCF8F9);
        s.tertiary = rgb(0xF8F6F5);
        s.onTertiary = rgb(0xDBDBDB);
        s.tertiaryContainer = rgb(0xD9D9D9);
        s.onTertiaryContainer = rgb(0x888888);
        s.error = rgb(0xC30000);
        s.onError = rgb(0xC30000);
        s.surface = rgb(0xFFFFFF);
        s.onSurface = rgb(0xB6B8B8);
        s.surfaceContainer = rgb(0xFFFFFF);
        s.surfaceContainerHighest = rgb(0xF7F7F7);
        s.onSurfaceVariant = rgb(0xA8A8A8);
        s.outline = rgb(0x96A7AE);
        s.outlineVariant = rgb(0xF9B62C);
        s.inverseSurface = rgb(0xFFFFFF);
        s.onInverseSurface = rgb(0x25942D);
        s.inversePrimary = rgb(0x329F47);
        s.surfaceTint = rgb(0x383838);
        return s;
    }();
    return scheme;
}

const AppColorScheme &ColorsManager::colorSchemeDark()
{
    static const AppColorScheme scheme = [] {
        AppColorScheme s;
        s.dark = true;
        s.primary = rgb(0xFFFFFF);
        s.onPrimary = rgb(0xFFFFFF);
        s.primaryContainer = rgb(0x7E7E7E);
        s.onPrimaryContainer = rgb(0x000000);
        s.secondary = rgb(0xEAEAEA);
        s.onSecondary = rgb(0x222836);
        s.secondaryContainer = rgb(0x1B1C1E);
        s.onSecondaryContainer = rgb(0x383838);
        s.tertiary = rgb(0xF8F6F5);
        s.onTertiary = rgb(0x848484);
        s.tertiaryContainer = rgb(0x222836);
        s.onTertiaryContainer = rgb(0x888888);
        s.error = rgb(0xC30000);
        s.onError = rgb(0x1B1C1E);
        s.surface = rgb(0x27292B);
        s.onSurface = rgb(0xFFFFFF);
        // The one translucent colour in the two schemes. It is built from fractions because rgb()
        // would drop the opacity of 0.09.
        s.surfaceContainer = QColor::fromRgbF(0x03 / 255.0f, 0xA9 / 255.0f, 0xF4 / 255.0f, 0.09f);
        s.surfaceContainerHighest = rgb(0x2E2F34);
        s.onSurfaceVariant = rgb(0xA8A8A8);
        s.outline = rgb(0x96A7AE);
        s.outlineVariant = rgb(0xF9B62C);
        s.inverseSurface = rgb(0x000000);
        s.onInverseSurface = rgb(0x25942D);
        s.inversePrimary = rgb(0x329F47);
        s.surfaceTint = rgb(0xE4E4E4);
        return s;
    }();
    return scheme;
}

} // namespace tamsel
