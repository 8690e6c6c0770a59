#pragma once

#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QUrl>

namespace tamsel {

// The rules behind the shared widgets (`WidgetKit` in QML): which language their fixed texts
// use, form-field validation, the administrator badge's title and the swipe gesture's limits.
class WidgetKit : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(WidgetKit)
    QML_SINGLETON
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(bool isEnglish READ isEnglish NOTIFY languageChanged)
    Q_PROPERTY(Qt::LayoutDirection layoutDirection READ layoutDirection NOTIFY languageChanged)

public:
    // The instance of this process, starting with the session cache's language.
    static WidgetKit *instance();
    static WidgetKit *create(QQmlEngine *, QJSEngine *);

    QString language() const { return m_language; }
    // "en" for English, any other code shows Arabic.
    void setLanguage(const QString &language);
    bool isEnglish() const { return m_language == QLatin1String("en"); }
    Qt::LayoutDirection layoutDirection() const { return isEnglish() ? Qt::LeftToRight : Qt::RightToLeft; }

    // A recording or video a server gave, to play: the address when it is a web address
    // (http or https), else none, so that a server's answer never has a local file or a
    // resource played.
    Q_INVOKABLE static QUrl playableFromServer(const QString &address);

    // The error a form field shows for `value`: "Required Field" when it is empty and the
    // field is not optional, else an empty text.
    Q_INVOKABLE static QString requiredFieldError(const QString &value, bool isOptional);

    // The administrator badge's title: the custom title when told to use one (empty when none
    // is given), else "Admin" in `language`, by gender where the language has two forms.
    Q_INVOKABLE static QString adminBadgeTitle(bool isMale, bool useCustomTitle, const QString &customTitle,
                                               const QString &language);

    // DragWidget (drag_rules.h): the sideways shift of the dragged child while the pointer has
    // moved `dx` (positive to the right), and whether a drag that ended there runs its action.
    Q_INVOKABLE static qreal dragShift(qreal dx, bool rightToLeft);
    Q_INVOKABLE static bool dragRunsAction(qreal dx, bool rightToLeft);
    // Whether a press that has moved `dx` sideways is a drag (the platform's drag distance).
    Q_INVOKABLE static bool dragStarted(qreal dx);

    // Layouts for widths above 800 logical pixels.
    Q_INVOKABLE static bool isTablet(qreal width) { return width > 800.0; }

    // CustomDropdown: the position of the choice ({label, value} maps) holding `value`; -1
    // when none does, so the box shows no choice.
    Q_INVOKABLE static int dropdownIndex(const QVariantList &choices, const QVariant &value);

    // Where a menu of `menu` size opens for its button at `anchor` (both in the window's
    // coordinates), kept `margin` inside a window of `window` size: below the button, or above
    // it when it does not fit below; its end aligned with the button's end in the reading
    // direction (the button's right edge left to right, its left edge when `mirrored`),
    // pushed in from the window's edges. A menu larger than the window starts at the margin.
    Q_INVOKABLE static QPointF menuPosition(const QRectF &anchor, const QSizeF &menu, const QSizeF &window,
                                            bool mirrored, qreal margin);

    // How long the feedback pieces stay: the snack bar at the bottom and the banner at the top.
    static constexpr int kSnackBarMs = 2000;
    static constexpr int kTopFlushBarMs = 3000;
    Q_INVOKABLE static int snackBarMs() { return kSnackBarMs; }
    Q_INVOKABLE static int topFlushBarMs() { return kTopFlushBarMs; }
    // Whether a snack bar `height` high that was dragged `dy` down (positive downwards) and let
    // go goes away: beyond 40 % of its height; an upward drag never dismisses it.
    Q_INVOKABLE static bool snackBarSwipedAway(qreal dy, qreal height);

    // The height of the shared bottom sheet for content `contentHeight` high in a window
    // `windowHeight` high: the content's, up to the whole window when the sheet scrolls
    // (`scrollable`), else up to 9/16 of it.
    Q_INVOKABLE static qreal bottomSheetHeight(qreal contentHeight, qreal windowHeight, bool scrollable);

    // The height of the date wheel's pop-up at the bottom, in design units.
    static constexpr qreal kDatePickerHeight = 300;
    Q_INVOKABLE static qreal datePickerHeight() { return kDatePickerHeight; }

    // Whether a tap on a button runs its action.
    Q_INVOKABLE static bool buttonAcceptsTap(bool isLoading, bool isEnabled) { return !isLoading && isEnabled; }

signals:
    void languageChanged();

private:
    // Not default-constructible from outside, so that QML takes the one instance from
    // create() instead of making its own.
    explicit WidgetKit(QObject *parent = nullptr);

    QString m_language;
};

} // namespace tamsel
