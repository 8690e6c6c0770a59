#include "core/theme/app_theme_data.h"

namespace tamsel {

namespace {

QColor alpha(QColor c, float a)
{
    c.setAlphaF(a);
    return c;
}

} // namespace

const AppThemeData &lightTheme()
{
    static const AppThemeData theme = [] {
        AppThemeData t;
        t.dark = false;
        t.primaryColor = QColor::fromRgb(0x1BC5CF);
        t.scaffoldBackground = QColor::fromRgb(0xF7F9FA);
        t.canvasColor = QColor::fromRgb(0xFFFFFF);
        t.cardColor = QColor::fromRgb(0xFFFFFF);
        t.primaryColorLight = QColor::fromRgb(0xFFFFFF);
        t.primaryColorDark = QColor::fromRgb(0x000000);
        t.hintColor = QColor::fromRgb(0x8E9A9B);
        t.dividerColor = QColor::fromRgb(0x666666);
        t.dividerThemeColor = QColor::fromRgb(0x1E4547);
        t.iconColor = QColor::fromRgb(0x1E4547);
        t.splashColor = Qt::transparent;
        t.highlightColor = alpha(Qt::black, 0.1f);
        t.shadowColor = alpha(Qt::black, 0.08f);
        t.cursorColor = QColor::fromRgb(0x000000);
        t.appBarBackground = QColor::fromRgb(0xF7F9FA);
        t.appBarForeground = QColor::fromRgb(0x000000);
        t.appBarTitle = TextStyle(14, 800, QColor::fromRgb(0x000000));
        t.appBarToolbarText = TextStyle(21, 700, QColor::fromRgb(0x000000), 1.5);
        t.textButtonText = TextStyle(14, 500, QColor::fromRgb(0x000000));
        t.pickerBackground = QColor::fromRgb(0xFFFFFF);
        t.pickerHeaderBackground = QColor::fromRgb(0xE7F9FA);
        t.pickerText = QColor::fromRgb(0x000000);
        t.colorScheme = ColorsManager::colorSchemeLight();
        t.textTheme = lightTextTheme();
        t.appColors = lightAppColors();
        t.appTextTheme = lightAppTextTheme();
        return t;
    }();
    return theme;
}

const AppThemeData &darkTheme()
{
    static const AppThemeData theme = [] {
        AppThemeData t;
        t.dark = true;
        t.primaryColor = QColor::fromRgb(0xFFFFFF);
        t.scaffoldBackground = QColor::fromRgb(0x0F1C24);
        t.canvasColor = QColor::fromRgb(0x000000);
        t.cardColor = QColor::fromRgb(0x222836);
        t.primaryColorLight = QColor::fromRgb(0xEAEAEA);
        t.primaryColorDark = QColor::fromRgb(0xB6B8B8);
        t.dividerColor = QColor::fromRgb(0xFFFFFF);
        t.dividerThemeColor = QColor::fromRgb(0xEAEAEA);
        t.iconColor = QColor::fromRgb(0xEAEAEA);
        t.splashColor = alpha(Qt::white, 0.1f);
        t.highlightColor = alpha(Qt::white, 0.1f);
        t.shadowColor = alpha(Qt::white, 0.05f);
        t.cursorColor = QColor::fromRgb(0xFFFFFF);
        t.appBarBackground = QColor::fromRgb(0x222836);
        t.appBarForeground = QColor::fromRgb(0xFFFFFF);
        t.appBarTitle = TextStyle(14, 800, QColor::fromRgb(0xFFFFFF));
        t.appBarToolbarText = TextStyle(21, 700, QColor::fromRgb(0xFFFFFF), 1.5);
        t.pickerBackground = QColor::fromRgb(0x222836);
        t.pickerHeaderBackground = QColor::fromRgb(0x0F1C24);
        t.pickerText = QColor::fromRgb(0xFFFFFF);
        t.colorScheme = ColorsManager::colorSchemeDark();
        t.textTheme = darkTextTheme();
        t.appColors = darkAppColors();
        t.appTextTheme = darkAppTextTheme();
        return t;
    }();
    return theme;
}

AppThemeData buildAppTheme(bool isDarkMode, int primaryIndex)
{
    const int i = ColorsManager::sanitizedIndex(primaryIndex);
    AppThemeData theme = isDarkMode ? darkTheme() : lightTheme();
    theme.primaryColor = ColorsManager::primaryPalette()[i];
    AppColorsExtension::Changes tints;
    tints.primaryTint = ColorsManager::lightTintPalette()[i];
    tints.primaryTintLight = ColorsManager::lighterTintPalette()[i];
    theme.appColors = theme.appColors.copyWith(tints);
    return theme;
}

} // namespace tamsel
