#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// What the journey map draws, in item coordinates of its content (the drawing area's inset
// included): the dots of the path and the box of each day's circle. Set the two scale
// factors; everything follows.
class JourneyMapLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double widthFactor READ widthFactor WRITE setWidthFactor NOTIFY layoutChanged)
    Q_PROPERTY(double heightFactor READ heightFactor WRITE setHeightFactor NOTIFY layoutChanged)
    Q_PROPERTY(double contentWidth READ contentWidth NOTIFY layoutChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY layoutChanged)
    // Dot centres (points).
    Q_PROPERTY(QVariantList dots READ dots NOTIFY layoutChanged)
    Q_PROPERTY(double dotRadius READ dotRadius NOTIFY layoutChanged)
    // Top-left corners of the 90 circle boxes (points), day 1 first.
    Q_PROPERTY(QVariantList circles READ circles NOTIFY layoutChanged)
    Q_PROPERTY(double circleBox READ circleBox NOTIFY layoutChanged)
    Q_PROPERTY(double circleRadius READ circleRadius NOTIFY layoutChanged)
    Q_PROPERTY(double circleBorder READ circleBorder NOTIFY layoutChanged)

public:
    explicit JourneyMapLayout(QObject *parent = nullptr);

    double widthFactor() const { return m_w; }
    double heightFactor() const { return m_h; }
    void setWidthFactor(double factor);
    void setHeightFactor(double factor);

    double contentWidth() const;
    double contentHeight() const;
    QVariantList dots() const { return m_dots; }
    double dotRadius() const;
    QVariantList circles() const { return m_circles; }
    double circleBox() const;
    double circleRadius() const;
    double circleBorder() const;

signals:
    void layoutChanged();

private:
    void rebuild();

    double m_w = 1;
    double m_h = 1;
    QVariantList m_dots;
    QVariantList m_circles;
};

} // namespace tamsel
