#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace tamsel {

// The colour roles of a theme, used across the views as named colour slots.
struct AppColorScheme {
    Q_GADGET
    QML_VALUE_TYPE(appColorScheme)
    Q_PROPERTY(bool dark MEMBER dark CONSTANT)
    Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary CONSTANT)
    Q_PROPERTY(QColor primaryContainer MEMBER primaryContainer CONSTANT)
    Q_PROPERTY(QColor onPrimaryContainer MEMBER onPrimaryContainer CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER secondary CONSTANT)
    Q_PROPERTY(QColor onSecondary MEMBER onSecondary CONSTANT)
    Q_PROPERTY(QColor secondaryContainer MEMBER secondaryContainer CONSTANT)
    Q_PROPERTY(QColor onSecondaryContainer MEMBER onSecondaryContainer CONSTANT)
    Q_PROPERTY(QColor tertiary MEMBER tertiary CONSTANT)
    Q_PROPERTY(QColor onTertiary MEMBER onTertiary CONSTANT)
    Q_PROPERTY(QColor tertiaryContainer MEMBER tertiaryContainer CONSTANT)
    Q_PROPERTY(QColor onTertiaryContainer MEMBER onTertiaryContainer CONSTANT)
    Q_PROPERTY(QColor error MEMBER error CONSTANT)
    Q_PROPERTY(QColor onError MEMBER onError CONSTANT)
    Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
    Q_PROPERTY(QColor onSurface MEMBER onSurface CONSTANT)
    Q_PROPERTY(QColor surfaceContainer MEMBER surfaceContainer CONSTANT)
    Q_PROPERTY(QColor surfaceContainerHighest MEMBER surfaceContainerHighest CONSTANT)
    Q_PROPERTY(QColor onSurfaceVariant MEMBER onSurfaceVariant CONSTANT)
    Q_PROPERTY(QColor outline MEMBER outline CONSTANT)
    Q_PROPERTY(QColor outlineVariant MEMBER outlineVariant CONSTANT)
    Q_PROPERTY(QColor inverseSurface MEMBER inverseSurface CONSTANT)
    Q_PROPERTY(QColor onInverseSurface MEMBER onInverseSurface CONSTANT)
    Q_PROPERTY(QColor inversePrimary MEMBER inversePrimary CONSTANT)
    Q_PROPERTY(QColor surfaceTint MEMBER surfaceTint CONSTANT)

public:
    bool dark = false;
    QColor primary, onPrimary, primaryContainer, onPrimaryContainer;
    QColor secondary, onSecondary, secondaryContainer, onSecondaryContainer;
    QColor tertiary, onTertiary, tertiaryContainer, onTertiaryContainer;
    QColor error, onError;
    QColor surface, onSurface, surfaceContainer, surfaceContainerHighest, onSurfaceVariant;
    QColor outline, outlineVariant;
    QColor inverseSurface, onInverseSurface, inversePrimary, surfaceTint;

    friend bool operator==(const AppColorScheme &, const AppColorScheme &) = default;
};

// The fixed colours of the application: the thirteen primary colours the user can pick,
// their two tints, and the light and dark colour schemes.
class ColorsManager {
public:
    static constexpr int kPaletteSize = 13;
    using Palette = std::array<QColor, kPaletteSize>;

    static const Palette &primaryPalette();
    static const Palette &lightTintPalette();
    static const Palette &lighterTintPalette();

    // True for an index the palettes hold (0..12).
    static constexpr bool isValidIndex(int index) { return index >= 0 && index < kPaletteSize; }
    // The index used for a stored value: itself when valid, else the default colour 0
    // (only a damaged store can hold another value).
    static constexpr int sanitizedIndex(int index) { return isValidIndex(index) ? index : 0; }

    static const AppColorScheme &colorSchemeLight();
    static const AppColorScheme &colorSchemeDark();
};

} // namespace tamsel
