/*
 * Declares two value types made of text styles, which QML reads property by property, and the
 * shared light and dark instance of each. A theme holds copies of them, and a transition produces
 * new values instead of changing the shared ones. The properties are constant because a value type
 * cannot notify; bindings follow when the theme hands out a new value.
 */
#pragma once

#include "core/theme/text_style.h"

namespace tamsel {

// The application's own small set of text styles (`Theme.appTextTheme` in QML).
struct AppTextTheme {
    // Q_GADGET ends in a private section, so `public:` has to come back before the fields.
    Q_GADGET
    QML_VALUE_TYPE(appTextTheme)
    Q_PROPERTY(tamsel::TextStyle subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(tamsel::TextStyle whiteTitle MEMBER whiteTitle CONSTANT)
    Q_PROPERTY(tamsel::TextStyle boldCaption MEMBER boldCaption CONSTANT)

public:
    // The order of these fields matters: the themes are brace-initialised by position.
    TextStyle subtitle;
    TextStyle whiteTitle;
    TextStyle boldCaption;

    static AppTextTheme lerp(const AppTextTheme &a, const AppTextTheme &b, double t);
    friend bool operator==(const AppTextTheme &, const AppTextTheme &) = default;
};

const AppTextTheme &lightAppTextTheme();
const AppTextTheme &darkAppTextTheme();

// The standard text slots of a theme (`Theme.textTheme` in QML); unlisted slots are empty.
struct TextTheme {
    Q_GADGET
    QML_VALUE_TYPE(textTheme)
    Q_PROPERTY(tamsel::TextStyle displayMedium MEMBER displayMedium CONSTANT)
    Q_PROPERTY(tamsel::TextStyle displaySmall MEMBER displaySmall CONSTANT)
    Q_PROPERTY(tamsel::TextStyle headlineMedium MEMBER headlineMedium CONSTANT)
    Q_PROPERTY(tamsel::TextStyle headlineSmall MEMBER headlineSmall CONSTANT)
    Q_PROPERTY(tamsel::TextStyle titleLarge MEMBER titleLarge CONSTANT)
    Q_PROPERTY(tamsel::TextStyle titleMedium MEMBER titleMedium CONSTANT)
    Q_PROPERTY(tamsel::TextStyle titleSmall MEMBER titleSmall CONSTANT)
    Q_PROPERTY(tamsel::TextStyle bodyMedium MEMBER bodyMedium CONSTANT)
    Q_PROPERTY(tamsel::TextStyle bodySmall MEMBER bodySmall CONSTANT)
    Q_PROPERTY(tamsel::TextStyle labelMedium MEMBER labelMedium CONSTANT)
    Q_PROPERTY(tamsel::TextStyle labelSmall MEMBER labelSmall CONSTANT)

public:
    // A slot added here also needs a property above and an entry in the member list of
    // lerpTextTheme, or it stays empty during transitions.
    TextStyle displayMedium, displaySmall, headlineMedium, headlineSmall, titleLarge, titleMedium,
        titleSmall, bodyMedium, bodySmall, labelMedium, labelSmall;

    friend bool operator==(const TextTheme &, const TextTheme &) = default;
};

const TextTheme &lightTextTheme();
const TextTheme &darkTextTheme();

} // namespace tamsel
