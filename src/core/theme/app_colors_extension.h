#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tamsel {

// The application's own colour set carried by each theme (`Theme.colors` in QML).
struct AppColorsExtension {
    Q_GADGET
    QML_VALUE_TYPE(appColorsExtension)
    Q_PROPERTY(QColor cardBackground MEMBER cardBackground CONSTANT)
    Q_PROPERTY(QColor dropdownText MEMBER dropdownText CONSTANT)
    Q_PROPERTY(QColor panelBackground MEMBER panelBackground CONSTANT)
    Q_PROPERTY(QColor iconBackground MEMBER iconBackground CONSTANT)
    Q_PROPERTY(QColor primaryTint MEMBER primaryTint CONSTANT)
    Q_PROPERTY(QColor primaryTintLight MEMBER primaryTintLight CONSTANT)
    Q_PROPERTY(QColor shimmerBase MEMBER shimmerBase CONSTANT)
    Q_PROPERTY(QColor shimmerHighlight MEMBER shimmerHighlight CONSTANT)
    Q_PROPERTY(QColor mutedText MEMBER mutedText CONSTANT)
    Q_PROPERTY(QColor strongText MEMBER strongText CONSTANT)

public:
    QColor cardBackground;   // contact card background
    QColor dropdownText;     // drop-down and option-menu texts
    QColor panelBackground;  // panels
    QColor iconBackground;   // round icon backgrounds of challenges and badges
    QColor primaryTint;      // badge and tab backgrounds; follows the chosen primary colour
    QColor primaryTintLight; // selection backgrounds; follows the chosen primary colour
    QColor shimmerBase;      // loading placeholders
    QColor shimmerHighlight;
    QColor mutedText;        // secondary texts, unselected tabs
    QColor strongText;       // ranking rows and strong texts

    // The colours to replace; unset ones keep this set's value.
    struct Changes {
        std::optional<QColor> cardBackground, dropdownText, panelBackground, iconBackground, primaryTint,
            primaryTintLight, shimmerBase, shimmerHighlight, mutedText, strongText;
    };
    AppColorsExtension copyWith(const Changes &changes) const;
    // Every colour interpolated linearly between `a` (t = 0) and `b` (t = 1).
    static AppColorsExtension lerp(const AppColorsExtension &a, const AppColorsExtension &b, double t);

    friend bool operator==(const AppColorsExtension &, const AppColorsExtension &) = default;
};

const AppColorsExtension &lightAppColors();
const AppColorsExtension &darkAppColors();

} // namespace tamsel
