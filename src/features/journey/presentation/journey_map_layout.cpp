/*
 * Turns the geometry's points into lists QML can draw, shifted by the inset. A changed scale
 * factor rebuilds both lists from a temporary geometry and then emits one signal for all
 * properties; sizes are computed on request from the current factors.
 */
#include "features/journey/presentation/journey_map_layout.h"

#include "features/journey/domain/journey_map_geometry.h"

#include <QPointF>

namespace tamsel {

using G = JourneyMapGeometry;

JourneyMapLayout::JourneyMapLayout(QObject *parent) : QObject(parent) { rebuild(); }

void JourneyMapLayout::setWidthFactor(double factor)
{
    // Zero and negative factors are ignored and the previous scale stays; an almost equal one
    // skips the rebuild.
    if (factor <= 0 || qFuzzyCompare(factor, m_w))
        return;
    m_w = factor;
    rebuild();
}

void JourneyMapLayout::setHeightFactor(double factor)
{
    if (factor <= 0 || qFuzzyCompare(factor, m_h))
        return;
    m_h = factor;
    rebuild();
}

double JourneyMapLayout::contentWidth() const { return (G::drawWidth + 2 * G::insetX) * m_w; }
double JourneyMapLayout::contentHeight() const { return (G::drawHeight + 2 * G::insetY) * m_h; }
double JourneyMapLayout::dotRadius() const { return G::dotRadius * m_w; }
double JourneyMapLayout::circleBox() const { return 2 * G::circleOffset * m_w; }
double JourneyMapLayout::circleRadius() const { return G::circleRadius * m_w; }
double JourneyMapLayout::circleBorder() const { return G::circleBorder * m_w; }

void JourneyMapLayout::rebuild()
{
    const G geometry(m_w, m_h);
    const QPointF origin(G::insetX * m_w, G::insetY * m_h);
    // Both parts use the width factor, so the box stays square and centred on its day when the
    // factors differ. At factor 1, a day at (100, 200) gets its corner at (85, 195).
    const QPointF toCorner(G::circleOffset * m_w, G::circleOffset * m_w);
    m_dots.clear();
    for (const QPointF &dot : geometry.dots())
        m_dots << QVariant::fromValue(dot + origin);
    m_circles.clear();
    for (const QPointF &day : geometry.dayPositions())
        m_circles << QVariant::fromValue(day + origin - toCorner);
    emit layoutChanged();
}

} // namespace tamsel
