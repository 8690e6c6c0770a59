#pragma once

#include "core/counter/counter_levels.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace tamsel {

// One achievement (medal, cup or shield); its level is its position in getAchievements().
struct AchievementModel {
    QString title;
    QString description;
    QString image; // asset path
};

// One counter shape; its number is its position in counters().
struct CounterModel {
    QString title;
    QColor color;         // tints the shape's label on the shapes page
    QString image;        // preview picture of the shapes page
    QString counterImage; // picture drawn over the counter fill (light or dark variant)
};

// The nineteen achievements in level order, in the current language.
QList<AchievementModel> getAchievements();

// The twelve counter shapes in shape order, titled in the current language; the counter picture is the dark variant when
// `dark` is set. A new list on every call, so a change of theme shows on the next build.
QList<CounterModel> counters(bool dark);
// The same for the session's theme.
QList<CounterModel> counters();

} // namespace tamsel
