#include "core/theme/app_theme.h"

#include "core/enum/toast_states.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_styles.h"
#include "core/utilities/app_session.h"

namespace tamsel {

AppTheme::AppTheme(QObject *parent) : QObject(parent), m_data(buildAppTheme(false, 0)) {}

AppTheme *AppTheme::instance()
{
    static AppTheme *theme = [] {
        auto *t = new AppTheme(nullptr);
        t->m_dark = session().isDarkMode;
        t->m_index = ColorsManager::sanitizedIndex(session().appPrimaryColor);
        t->rebuild();
        return t;
    }();
    return theme;
}

AppTheme *AppTheme::create(QQmlEngine *, QJSEngine *)
{
    installAppFonts();
    AppTheme *theme = instance();
    QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
    return theme;
}

void AppTheme::setDarkMode(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    rebuild();
}

void AppTheme::setPrimaryColor(int index)
{
    const int i = ColorsManager::sanitizedIndex(index);
    if (i == m_index)
        return;
    m_index = i;
    rebuild();
}

void AppTheme::rebuild()
{
    m_data = buildAppTheme(m_dark, m_index);
    emit themeChanged();
}

QVariantList AppTheme::primaryPaletteList() const
{
    QVariantList list;
    for (const QColor &c : ColorsManager::primaryPalette())
        list.append(c);
    return list;
}

QColor AppTheme::cardShadowColor() const
{
    return ThemeStyles::getCardShadow(m_dark).first().color;
}

QColor AppTheme::capsulesShadowColor() const
{
    return ThemeStyles::getCapsulesShadow(m_dark).first().color;
}

QColor AppTheme::cardShadowColorFor(const QColor &lightColor) const
{
    return ThemeStyles::getCardShadow(m_dark, lightColor).first().color;
}

QFont AppTheme::font(qreal size, int weight) const
{
    return TextStyle(size, weight, QColor()).font();
}

QColor AppTheme::toastColor(int state) const
{
    if (state < int(ToastStates::success) || state > int(ToastStates::info))
        return tamsel::toastColor(ToastStates::info);
    return tamsel::toastColor(static_cast<ToastStates>(state));
}

} // namespace tamsel
