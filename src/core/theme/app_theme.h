#pragma once

#include "core/theme/app_theme_data.h"

#include <QObject>
#include <QVariantAnimation>
#include <QQmlEngine>
#include <QVariantList>

namespace tamsel {

// The theme the views bind to (`Theme` in QML): the light or dark theme with the chosen
// primary colour. Switching the mode or the colour moves every colour from its old value to
// the new one over 200 ms, linearly; every property notifies through `themeChanged` at each
// step, so all bindings follow. `darkMode`, `primaryColorIndex` and `materialTheme` name the
// chosen theme at once.
class AppTheme : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON

    Q_PROPERTY(bool darkMode READ darkMode WRITE setDarkMode NOTIFY themeChanged)
    Q_PROPERTY(int primaryColorIndex READ primaryColorIndex WRITE setPrimaryColor NOTIFY themeChanged)
    Q_PROPERTY(QColor primaryColor READ primaryColor NOTIFY themeChanged)
    Q_PROPERTY(QVariantList primaryPalette READ primaryPaletteList CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)

    Q_PROPERTY(tamsel::AppColorsExtension colors READ colors NOTIFY themeChanged)
    Q_PROPERTY(tamsel::AppTextTheme appTextTheme READ appTextTheme NOTIFY themeChanged)
    Q_PROPERTY(tamsel::TextTheme textTheme READ textTheme NOTIFY themeChanged)
    Q_PROPERTY(tamsel::AppColorScheme colorScheme READ colorScheme NOTIFY themeChanged)

    Q_PROPERTY(QColor scaffoldBackground READ scaffoldBackground NOTIFY themeChanged)
    Q_PROPERTY(QColor canvasColor READ canvasColor NOTIFY themeChanged)
    Q_PROPERTY(QColor cardColor READ cardColor NOTIFY themeChanged)
    Q_PROPERTY(QColor hintColor READ hintColor NOTIFY themeChanged)
    Q_PROPERTY(QColor dividerColor READ dividerColor NOTIFY themeChanged)
    Q_PROPERTY(QColor iconColor READ iconColor NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor NOTIFY themeChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor NOTIFY themeChanged)
    Q_PROPERTY(QColor cursorColor READ cursorColor NOTIFY themeChanged)
    Q_PROPERTY(QColor appBarBackground READ appBarBackground NOTIFY themeChanged)
    Q_PROPERTY(QColor appBarForeground READ appBarForeground NOTIFY themeChanged)
    Q_PROPERTY(tamsel::TextStyle appBarTitle READ appBarTitle NOTIFY themeChanged)
    Q_PROPERTY(QColor cardShadowColor READ cardShadowColor NOTIFY themeChanged)
    Q_PROPERTY(QColor capsulesShadowColor READ capsulesShadowColor NOTIFY themeChanged)

    // Values for the Material style: Material.theme, Material.primary, Material.accent,
    // Material.background and Material.foreground.
    Q_PROPERTY(int materialTheme READ materialTheme NOTIFY themeChanged)
    Q_PROPERTY(QColor materialPrimary READ primaryColor NOTIFY themeChanged)
    Q_PROPERTY(QColor materialAccent READ primaryColor NOTIFY themeChanged)
    Q_PROPERTY(QColor materialBackground READ scaffoldBackground NOTIFY themeChanged)
    Q_PROPERTY(QColor materialForeground READ materialForeground NOTIFY themeChanged)

public:
    // No default constructor: QML must take the process-wide instance through create().
    explicit AppTheme(QObject *parent);

    // The theme of this process, set up from the session cache's dark-mode flag and colour.
    static AppTheme *instance();
    static AppTheme *create(QQmlEngine *, QJSEngine *);

    // The theme as shown now (between two themes while a transition runs).
    const AppThemeData &data() const { return m_data; }
    // The chosen theme, which `data()` reaches when the transition ends.
    const AppThemeData &target() const { return m_target; }

    static constexpr int kTransitionMs = 200;
    // The colour transition; tests step it with setCurrentTime().
    QVariantAnimation &transition() { return m_transition; }

    bool darkMode() const { return m_dark; }
    int primaryColorIndex() const { return m_index; }
    Q_INVOKABLE void setDarkMode(bool dark);
    // Takes an index 0..12; another value selects the default colour 0.
    Q_INVOKABLE void setPrimaryColor(int index);

    QColor primaryColor() const { return m_data.primaryColor; }
    QVariantList primaryPaletteList() const;
    QString fontFamily() const { return QString::fromLatin1(kAppFontFamily); }
    AppColorsExtension colors() const { return m_data.appColors; }
    AppTextTheme appTextTheme() const { return m_data.appTextTheme; }
    TextTheme textTheme() const { return m_data.textTheme; }
    AppColorScheme colorScheme() const { return m_data.colorScheme; }
    QColor scaffoldBackground() const { return m_data.scaffoldBackground; }
    QColor canvasColor() const { return m_data.canvasColor; }
    QColor cardColor() const { return m_data.cardColor; }
    QColor hintColor() const { return m_data.hintColor; }
    QColor dividerColor() const { return m_data.dividerColor; }
    QColor iconColor() const { return m_data.iconColor; }
    QColor highlightColor() const { return m_data.highlightColor; }
    QColor shadowColor() const { return m_data.shadowColor; }
    QColor cursorColor() const { return m_data.cursorColor; }
    QColor appBarBackground() const { return m_data.appBarBackground; }
    QColor appBarForeground() const { return m_data.appBarForeground; }
    TextStyle appBarTitle() const { return m_data.appBarTitle; }
    QColor cardShadowColor() const;
    QColor capsulesShadowColor() const;
    int materialTheme() const { return m_dark ? 1 : 0; }
    QColor materialForeground() const { return m_data.textTheme.bodyMedium.color; }

    // A text style of the given size and weight (100..900) in the application font.
    Q_INVOKABLE QFont font(qreal size, int weight = 400) const;
    // The same in Cairo (shipped at weight 600 only).
    Q_INVOKABLE QFont cairoFont(qreal size, int weight = 600) const;
    // The colour of a toast kind (ToastStates.Success ... ToastStates.Info).
    Q_INVOKABLE QColor toastColor(int state) const;
    // The card shadow's colour for a given light-mode colour (white at 0.08 in dark mode).
    Q_INVOKABLE QColor cardShadowColorFor(const QColor &lightColor) const;

signals:
    void themeChanged();

private:
    void rebuild();
    void applyProgress(const QVariant &progress);

    bool m_dark = false;
    int m_index = 0;
    AppThemeData m_data;   // shown now
    AppThemeData m_from;   // where the running transition started
    AppThemeData m_target; // the chosen theme
    QVariantAnimation m_transition;
};

} // namespace tamsel
