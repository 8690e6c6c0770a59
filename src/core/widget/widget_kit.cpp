/*
 * Holds the interface language in one object shared by C++ and QML, and answers the widgets'
 * questions about placement, gestures and texts. Those answers come from static functions that
 * work from their arguments and leave the object unchanged, so only a language change sends a
 * signal.
 */
#include "core/widget/widget_kit.h"

#include "core/widget/drag_rules.h"
#include "core/widget/dropdown_model.h"

#include "core/utilities/app_session.h"
#include "core/utilities/web_address.h"
#include "l10n/translated_into.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>

namespace tamsel {

WidgetKit::WidgetKit(QObject *parent) : QObject(parent), m_language(QStringLiteral("ar")) {}

WidgetKit *WidgetKit::instance()
{
    static WidgetKit *kit = [] {
        auto *k = new WidgetKit;
        // Set directly rather than through setLanguage(), as nobody can be connected yet.
        k->m_language = session().appLanguage;
        return k;
    }();
    return kit;
}

WidgetKit *WidgetKit::create(QQmlEngine *, QJSEngine *)
{
    WidgetKit *kit = instance();
    // The object outlives any one engine, so QML must not take ownership and delete it.
    QJSEngine::setObjectOwnership(kit, QJSEngine::CppOwnership);
    return kit;
}

void WidgetKit::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    m_language = language;
    emit languageChanged();
}

QUrl WidgetKit::playableFromServer(const QString &address)
{
    const QUrl url(address.trimmed());
    return isWebAddress(url) ? url : QUrl();
}

QString WidgetKit::requiredFieldError(const QString &value, bool isOptional)
{
    if (!isOptional && value.isEmpty())
        return QStringLiteral("Required Field");
    return {};
}

QString WidgetKit::adminBadgeTitle(bool isMale, bool useCustomTitle, const QString &customTitle,
                                   const QString &language)
{
    if (useCustomTitle)
        return customTitle;
    struct Text {
        const char *source;
        const char *disambiguation;
    };
    // The macro only marks the texts for translation. Both sources read "Admin", so the
    // disambiguation is what tells the two forms apart in the lookup below.
    static constexpr Text male = QT_TRANSLATE_NOOP3("tamsel::WidgetKit", "Admin", "male");
    static constexpr Text female = QT_TRANSLATE_NOOP3("tamsel::WidgetKit", "Admin", "female");
    const Text &title = isMale ? male : female;
    return l10n::translatedInto(language, "tamsel::WidgetKit", title.source, title.disambiguation);
}

qreal WidgetKit::dragShift(qreal dx, bool rightToLeft)
{
    return drag_rules::childShift(dx, rightToLeft);
}

bool WidgetKit::dragRunsAction(qreal dx, bool rightToLeft)
{
    return drag_rules::runsAction(dx, rightToLeft);
}

bool WidgetKit::dragStarted(qreal dx)
{
    return drag_rules::isDrag(dx, QGuiApplication::styleHints()->startDragDistance());
}

QPointF WidgetKit::menuPosition(const QRectF &anchor, const QSizeF &menu, const QSizeF &window, bool mirrored,
                                qreal margin)
{
    // The position along one side: `wanted` pushed into [margin, extent - size - margin].
    const auto inside = [margin](qreal wanted, qreal size, qreal extent) {
        // The outer max wins when the menu is too large and the upper bound falls below the
        // margin.
        return std::max(margin, std::min(wanted, extent - size - margin));
    };
    const qreal x = mirrored ? anchor.left() : anchor.right() - menu.width();
    qreal y = anchor.bottom();
    // Opens above only if there is room there too. With a margin of 8, a window 700 high and a
    // button from 600 to 640, a menu 120 high would end at 760, past 692, so it starts at 480.
    if (y + menu.height() > window.height() - margin && anchor.top() - menu.height() >= margin)
        y = anchor.top() - menu.height();
    return {inside(x, menu.width(), window.width()), inside(y, menu.height(), window.height())};
}

int WidgetKit::dropdownIndex(const QVariantList &choices, const QVariant &value)
{
    return DropdownModel::indexOf(choices, value);
}

bool WidgetKit::snackBarSwipedAway(qreal dy, qreal height)
{
    // A bar 50 high goes at 21 but stays at 19; one without height yet never goes.
    return height > 0 && dy > 0.4 * height;
}

qreal WidgetKit::bottomSheetHeight(qreal contentHeight, qreal windowHeight, bool scrollable)
{
    // In a window 800 high, content of 600 gets 450 when fixed and 600 when scrollable.
    const qreal limit = scrollable ? windowHeight : windowHeight * 9.0 / 16.0;
    // std::clamp needs its upper bound no lower than its lower one, hence the max for a negative
    // window height.
    return std::clamp(contentHeight, 0.0, std::max(limit, 0.0));
}

} // namespace tamsel
