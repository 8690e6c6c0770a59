/*
 * Builds the shadow lists for cards; a paired shadow uses one colour and blur twice, shifted
 * equally towards opposite corners so that the edge shows on all sides.
 */
#include "core/theme/theme_styles.h"

namespace tamsel {

namespace {

QColor withAlpha(QColor c, float alpha)
{
    c.setAlphaF(alpha);
    return c;
}

QList<BoxShadow> pair(const QColor &color, qreal offset, qreal blur)
{
    return {BoxShadow{color, QPointF(offset, offset), blur}, BoxShadow{color, QPointF(-offset, -offset), blur}};
}

} // namespace

QList<BoxShadow> ThemeStyles::getCardShadow(bool darkMode, QColor color)
{
    return pair(darkMode ? withAlpha(Qt::white, 0.08f) : withAlpha(color, 0.2f), 0.1, 3);
}

QList<BoxShadow> ThemeStyles::getCardBlackShadow(bool darkMode, qreal blurRadius)
{
    return pair(darkMode ? withAlpha(Qt::white, 0.08f) : withAlpha(Qt::black, 0.2f), 0.2, blurRadius);
}

QList<BoxShadow> ThemeStyles::getCapsulesShadow(bool darkMode)
{
    // Black matters only in light mode: the dark branch ignores the colour passed in.
    return getCardShadow(darkMode, Qt::black);
}

QList<BoxShadow> ThemeStyles::getProfileCardShadow(const QColor &themeShadowColor)
{
    return {BoxShadow{themeShadowColor, QPointF(0, 0), 10}};
}

} // namespace tamsel
