/*
 * Keeps the theme QML binds to and animates it from one look to the next. A setter records the
 * choice and calls rebuild, which takes the shown theme as the start, builds the target and runs
 * the transition. Each step then replaces the shown theme in applyProgress and emits themeChanged,
 * on which bindings read the getters again. The process-wide object reads the session only when
 * instance is first called.
 */
#include "core/theme/app_theme.h"

#include "core/enum/toast_states.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_styles.h"
#include "core/utilities/app_session.h"

namespace tamsel {

AppTheme::AppTheme(QObject *parent)
    : QObject(parent), m_data(buildAppTheme(false, 0)), m_from(m_data), m_target(m_data)
{
    m_transition.setDuration(kTransitionMs);
    m_transition.setEasingCurve(QEasingCurve::Linear);
    m_transition.setStartValue(0.0);
    m_transition.setEndValue(1.0);
    // Connected last, so setting the start and end values cannot reach applyProgress.
    connect(&m_transition, &QVariantAnimation::valueChanged, this, &AppTheme::applyProgress);
}

AppTheme *AppTheme::instance()
{
    static AppTheme *theme = [] {
        auto *t = new AppTheme(nullptr);
        t->m_dark = session().isDarkMode;
        t->m_index = ColorsManager::sanitizedIndex(session().appPrimaryColor);
        t->m_target = buildAppTheme(t->m_dark, t->m_index);
        // All three themes start equal, so the saved look shows at once, without a transition.
        t->m_data = t->m_from = t->m_target;
        return t;
    }();
    return theme;
}

AppTheme *AppTheme::create(QQmlEngine *, QJSEngine *)
{
    installAppFonts();
    AppTheme *theme = instance();
    // The object is shared by the whole process, so a QML engine must not delete it.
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
    // Made valid before the comparison: with colour 0 chosen, 99 also becomes 0 and no transition
    // starts.
    const int i = ColorsManager::sanitizedIndex(index);
    if (i == m_index)
        return;
    m_index = i;
    rebuild();
}

void AppTheme::rebuild()
{
    // A change during a transition starts from the colours shown at that moment.
    m_transition.stop();
    m_from = m_data;
    m_target = buildAppTheme(m_dark, m_index);
    emit themeChanged(); // the chosen mode and index
    m_transition.start();
}

void AppTheme::applyProgress(const QVariant &progress)
{
    const double t = progress.toDouble();
    // The end takes the target itself, not a mix, so data() then equals target() exactly; 50 ms
    // into the 200 gives t = 0.25.
    m_data = t >= 1.0 ? m_target : lerpAppTheme(m_from, m_target, t);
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
    // Follows the chosen mode, not m_data, so it changes at once instead of fading.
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

QFont AppTheme::cairoFont(qreal size, int weight) const
{
    QFont font = TextStyle(size, weight, QColor()).font();
    font.setFamilies({QString::fromLatin1(kCairoFontFamily)});
    return font;
}

QColor AppTheme::toastColor(int state) const
{
    // Checked before the cast, so a number outside the range gets the info colour. The `tamsel::`
    // is needed because this method hides the free function of the same name.
    if (state < int(ToastStates::success) || state > int(ToastStates::info))
        return tamsel::toastColor(ToastStates::info);
    return tamsel::toastColor(static_cast<ToastStates>(state));
}

} // namespace tamsel
