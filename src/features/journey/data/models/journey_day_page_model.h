#pragma once

#include <QColor>
#include <QObject>
#include <QString>

namespace tamsel {

// The look of one of the five reading page kinds of a journey day.
struct JourneyDayPageModel {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QColor firstTint MEMBER firstTint)
    Q_PROPERTY(QColor secondTint MEMBER secondTint)
    Q_PROPERTY(QString icon MEMBER icon)
public:
    QString title;
    QColor color;      // the strong colour
    QColor firstTint;  // the light tint the day page's gradient starts with
    QColor secondTint; // the lighter tint behind the title and icon
    QString icon;      // SVG asset path

    bool operator==(const JourneyDayPageModel &) const = default;
};

} // namespace tamsel
