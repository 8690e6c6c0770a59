#pragma once

#include <QColor>
#include <QList>
#include <QPointF>

namespace tamsel {

// One soft shadow under a box.
struct BoxShadow {
    QColor color;
    QPointF offset;
    qreal blurRadius = 0;
    friend bool operator==(const BoxShadow &, const BoxShadow &) = default;
};

// Shared shadows of cards and the colours of the date and time pickers.
class ThemeStyles {
public:
    static constexpr qreal kBorderRadius10 = 10;
    static QColor defaultCardShadowColor() { return QColor::fromRgb(0xA1B2B1); }

    // Two blur-3 shadows at (0.1, 0.1) and (-0.1, -0.1): white at alpha 0.08 in dark mode,
    // else `color` (default #A1B2B1) at alpha 0.2.
    static QList<BoxShadow> getCardShadow(bool darkMode, QColor color = defaultCardShadowColor());
    // Two shadows at (0.2, 0.2) and (-0.2, -0.2) with `blurRadius`: white at alpha 0.08 in dark
    // mode, else black at alpha 0.2.
    static QList<BoxShadow> getCardBlackShadow(bool darkMode, qreal blurRadius);
    // As the card shadow, but black at alpha 0.2 in light mode.
    static QList<BoxShadow> getCapsulesShadow(bool darkMode);
    // One shadow, offset 0, blur 10, in the theme's shadow colour.
    static QList<BoxShadow> getProfileCardShadow(const QColor &themeShadowColor);

    static QColor cancelButtonColor() { return QColor::fromRgb(0xF44336); }
};

} // namespace tamsel
