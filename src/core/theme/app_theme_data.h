#pragma once

#include "core/theme/app_colors_extension.h"
#include "core/theme/app_text_theme.h"
#include "core/theme/colors_manager.h"

namespace tamsel {

// Everything a theme fixes: the general colours, the colour scheme, the text styles and the
// application's own colour and text sets. `lightTheme()` and `darkTheme()` are the two fixed
// themes; `buildAppTheme` makes the tinted copy the application shows.
struct AppThemeData {
    bool dark = false;
    QColor primaryColor;
    QColor scaffoldBackground;
    QColor canvasColor;
    QColor cardColor;
    QColor primaryColorLight;
    QColor primaryColorDark;
    QColor hintColor;
    QColor dividerColor;
    QColor dividerThemeColor;
    QColor iconColor;
    QColor splashColor;
    QColor highlightColor;
    QColor shadowColor;
    QColor cursorColor;
    // App bar: background, the colour of its icons and texts, icon size, title and toolbar text.
    QColor appBarBackground;
    QColor appBarForeground;
    qreal appBarIconSize = 28;
    TextStyle appBarTitle;
    TextStyle appBarToolbarText;
    // Flat text buttons (light theme only; empty in the dark one).
    TextStyle textButtonText;
    // Date and time pickers.
    QColor pickerBackground;
    QColor pickerHeaderBackground;
    QColor pickerText;

    AppColorScheme colorScheme;
    TextTheme textTheme;
    AppColorsExtension appColors;
    AppTextTheme appTextTheme;

    friend bool operator==(const AppThemeData &, const AppThemeData &) = default;
};

const AppThemeData &lightTheme();
const AppThemeData &darkTheme();

// The theme of the application: the dark or light theme with its primary colour and its two
// tint colours taken from entry `primaryIndex` of the palettes. The colour scheme's primary
// role stays as the theme has it. An index outside 0..12 is read as 0.
AppThemeData buildAppTheme(bool isDarkMode, int primaryIndex);

// The theme between `a` (t = 0) and `b` (t = 1): every colour and text style interpolated
// linearly; the mode flag, sizes of the app bar icons and colours that one side leaves unset
// switch to `b`'s only at t = 1.
AppThemeData lerpAppTheme(const AppThemeData &a, const AppThemeData &b, double t);

} // namespace tamsel
