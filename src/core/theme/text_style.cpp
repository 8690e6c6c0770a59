/*
 * Turns a text style into a QFont and blends two styles or colours, bringing weights and colour
 * channels into range.
 */
#include "core/theme/text_style.h"

#include <algorithm>
#include <cmath>

namespace tamsel {

QFont TextStyle::font() const
{
    QFont f(QString::fromLatin1(kAppFontFamily));
    if (size > 0)
        f.setPixelSize(qMax(1, qRound(size)));
    f.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    return f;
}

QColor lerpColor(const QColor &a, const QColor &b, double t)
{
    // A `t` outside 0..1 extrapolates, so each channel is clamped to what QColor accepts.
    const auto mix = [t](int x, int y) { return std::clamp(int(std::lround(x + (y - x) * t)), 0, 255); };
    const QColor ra = a.toRgb();
    const QColor rb = b.toRgb();
    return QColor(mix(ra.red(), rb.red()), mix(ra.green(), rb.green()), mix(ra.blue(), rb.blue()),
                  mix(ra.alpha(), rb.alpha()));
}

TextStyle TextStyle::lerp(const TextStyle &a, const TextStyle &b, double t)
{
    TextStyle out;
    out.size = a.size + (b.size - a.size) * t;
    const double w = a.weight + (b.weight - a.weight) * t;
    // Rounds in hundreds: 340 becomes 3.4, then 3, then 300; a halfway 450 goes up to 500.
    out.weight = std::clamp(int(std::lround(w / 100.0)) * 100, 100, 900);
    out.color = lerpColor(a.color, b.color, t);
    out.lineHeight = a.lineHeight + (b.lineHeight - a.lineHeight) * t;
    return out;
}

} // namespace tamsel
