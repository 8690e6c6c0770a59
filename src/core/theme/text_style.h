#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// One text style of the themes: family Almarai, a pixel size, a weight and a colour.
// QML reads `font` and `color` (`font: Theme.textTheme.bodyMedium.font`).
struct TextStyle {
    Q_GADGET
    QML_VALUE_TYPE(textStyle)
    Q_PROPERTY(QFont font READ font CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(qreal size MEMBER size CONSTANT)
    Q_PROPERTY(int weight MEMBER weight CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty CONSTANT)

public:
    qreal size = 0;  // 0: an empty slot
    int weight = 400; // CSS-like 100..900
    QColor color;
    qreal lineHeight = 0; // multiple of the size; 0: the font's own

    TextStyle() = default;
    TextStyle(qreal size, int weight, QColor color, qreal lineHeight = 0)
        : size(size), weight(weight), color(color), lineHeight(lineHeight) {}

    bool isEmpty() const { return size <= 0; }
    QFont font() const;

    TextStyle withColor(QColor c) const { TextStyle s = *this; s.color = c; return s; }
    TextStyle withSize(qreal s) const { TextStyle t = *this; t.size = s; return t; }
    TextStyle withWeight(int w) const { TextStyle t = *this; t.weight = w; return t; }

    // Size, weight and colour interpolated linearly (the weight to the nearest 100).
    static TextStyle lerp(const TextStyle &a, const TextStyle &b, double t);

    friend bool operator==(const TextStyle &, const TextStyle &) = default;
};

// Linear interpolation of each ARGB channel.
QColor lerpColor(const QColor &a, const QColor &b, double t);

// The application's font family.
inline constexpr const char *kAppFontFamily = "Almarai";
// The family of the few texts drawn in Cairo (the promises' like counts).
inline constexpr const char *kCairoFontFamily = "Cairo";

// The colour emoji face (Debian's fonts-noto-color-emoji): drawn for every character the
// application's face lacks, before the system's own fallbacks (see installAppFonts).
inline constexpr const char *kEmojiFontFamily = "Noto Color Emoji";

} // namespace tamsel
