// Every page of the route table as a screen reader meets it: each control a person can press
// (a mouse area or tap handler that acts, a Quick Controls button, anything that calls itself
// a button, tab, check box or link) is an accessible element with a pressable role, a name,
// and a press (or toggle) action that is wired to something; a greyed one reads as
// unavailable. Every text a person reads is an element of its own (static text named by its
// content) or is read through the named control it lies in. Behind an open modal popup the
// page is out of reach. The pages are opened with the page renderer's window, its sample
// arguments and its sample answers of the back end; a QML warning fails the walk too. The
// walk is in English; TAMSEL_ACCESSIBILITY_LANGUAGE=ar walks the Arabic pages.
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/widget/masked_text_accessibility.h"
#include "core/widget/screen_reader_support.h"
#include "support/qml_test_backend.h"
#include "support/qml_warning_guard.h"
#include "support/test_picture_network.h"
#include "support/view_test_session.h"

#include <QAccessible>
#include <QColor>
#include <QEventLoop>
#include <QFont>
#include <QHash>
#include <QJSValue>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <set>

using namespace tamsel;

namespace {

// The pages are drawn in the style of the application (set before any view loads controls).
class MaterialStyle : public ::testing::Environment {
public:
    void SetUp() override { QQuickStyle::setStyle(QStringLiteral("Material")); }
};
[[maybe_unused]] const auto *const kMaterialStyle = ::testing::AddGlobalTestEnvironment(new MaterialStyle);

// One look at a page: a route, and what is done to it once it has settled.
struct View {
    QString path;
    int layoutTab = -1;      // the main layout's bottom-bar page to show
    bool openDrawer = false; // the main layout's drawer
    QString scenario = QStringLiteral("content"); // the sample answers: content, empty, error, loading
};

// Routes whose pages show more than their first look: the main layout's pages and drawer.
const View kExtraViews[] = {
    {QStringLiteral("/app-layout"), 1}, {QStringLiteral("/app-layout"), 2}, {QStringLiteral("/app-layout"), 3},
    {QStringLiteral("/app-layout"), 4}, {QStringLiteral("/app-layout"), 0, true},
};

void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool anyConnected(const QObject *object, std::initializer_list<const char *> signatures)
{
    for (const char *signature : signatures)
        if (signalIsConnected(object, signature))
            return true;
    return false;
}

// A control that acts on a press: a mouse area or tap handler with a handler, or a button of
// Quick Controls. A mouse area without one only keeps presses from what lies under it.
bool isPressable(const QQuickItem *item)
{
    if (item->inherits("QQuickAbstractButton"))
        return true;
    // MouseArea.enabled is the area's own switch, apart from the item's.
    if (item->inherits("QQuickMouseArea"))
        return item->property("enabled").toBool()
               && anyConnected(item, {"clicked(QQuickMouseEvent*)", "pressed(QQuickMouseEvent*)", "released(QQuickMouseEvent*)",
                                   "pressAndHold(QQuickMouseEvent*)", "doubleClicked(QQuickMouseEvent*)"});
    for (const QObject *child : item->children()) {
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool()
            && anyConnected(child, {"tapped(QEventPoint,Qt::MouseButton)", "singleTapped(QEventPoint,Qt::MouseButton)",
                                    "doubleTapped(QEventPoint,Qt::MouseButton)", "longPressed()", "pressedChanged()"}))
            return true;
    }
    return false;
}

// What the walk expects to be pressable: what the reader support makes pressable, and a combo
// box, which opens its list on a press.
bool expectsPress(QAccessible::Role role) { return isPressableRole(role) || role == QAccessible::ComboBox; }

// The item's Accessible attached object, when it has one.
const QObject *accessibleAttached(const QQuickItem *item)
{
    for (const QObject *child : item->children())
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    return nullptr;
}

// The press of an element reaches the control: the reader is offered a press (or toggle)
// action; a text field takes the focus.
bool pressIsWired(QAccessibleInterface *iface)
{
    if (iface->role() == QAccessible::EditableText || iface->role() == QAccessible::ComboBox)
        return iface->state().focusable;
    const QAccessibleActionInterface *actions = iface->actionInterface();
    if (!actions)
        return false;
    const QStringList names = actions->actionNames();
    return names.contains(QAccessibleActionInterface::pressAction()) || names.contains(QAccessibleActionInterface::toggleAction());
}

// "Type(objectName) < Parent(...) < ..." over four levels: enough to find the control.
QString describe(const QQuickItem *item)
{
    QStringList parts;
    // A popup's panel says which popup it belongs to (its object parent).
    if (item && item->inherits("QQuickPopupItem") && item->parent()) {
        const QObject *popup = item->parent();
        const QString type = QString::fromLatin1(popup->metaObject()->className()).section(QStringLiteral("_QML"), 0, 0);
        parts.append(popup->objectName().isEmpty() ? type : type + QLatin1Char('(') + popup->objectName() + QLatin1Char(')'));
    }
    for (int level = 0; item && level < 4; ++level, item = item->parentItem()) {
        QString type = QString::fromLatin1(item->metaObject()->className());
        type = type.section(QStringLiteral("_QML"), 0, 0);
        parts.append(item->objectName().isEmpty() ? type : type + QLatin1Char('(') + item->objectName() + QLatin1Char(')'));
    }
    return parts.join(QStringLiteral(" < "));
}

// What a screen reader reads for the element. A Quick Controls button, page or dialog names
// itself after its text or title only when a screen reader ran while it was made (here it
// starts later), so that text or title stands in for a name it did not take.
QString spokenName(const QQuickItem *item, QAccessibleInterface *iface)
{
    QString name = iface->text(QAccessible::Name);
    if (name.trimmed().isEmpty() && item->inherits("QQuickAbstractButton"))
        name = item->property("text").toString();
    if (name.trimmed().isEmpty() && item->inherits("QQuickPage"))
        name = item->property("title").toString();
    if (name.trimmed().isEmpty() && item->inherits("QQuickPopupItem") && item->parent())
        name = item->parent()->property("title").toString();
    return name.trimmed();
}

// Shown to a person, greyed or not.
bool isShown(const QQuickItem *item)
{
    return item->isVisible() && item->opacity() > 0;
}

// What the walk counts on a page: controls and those with a name, texts and those exposed.
struct Tally {
    int controls = 0;
    int named = 0;
    int texts = 0;
    int exposed = 0;
    QHash<QString, int> names; // how many controls carry each name
};

// What a screen reader can reach from the window: each element's item with all it speaks for
// it (its name, value and description), and the static texts with where they stand.
struct Reached {
    QHash<const QQuickItem *, QString> spoken;
    struct Static {
        const QQuickItem *item;
        QString name;
    };
    QList<Static> statics;
};

// Words compared as a reader speaks them: every run of spaces and line breaks as one space.
QString spokenForm(const QString &text) { return text.simplified(); }

// Everything the reader reaches from `window`, going down its elements.
Reached reachedFrom(QQuickWindow *window)
{
    Reached reached;
    std::set<const QObject *> seen;
    std::function<void(QAccessibleInterface *, int)> collect = [&](QAccessibleInterface *iface, int depth) {
        const int count = iface->childCount();
        for (int i = 0; i < count && depth < 96; ++i) {
            QAccessibleInterface *child = iface->child(i);
            // What is not shown (a tab behind the current one) is passed over by a reader.
            if (!child || !child->object() || child->state().invisible || !seen.insert(child->object()).second)
                continue;
            if (const auto *item = qobject_cast<const QQuickItem *>(child->object())) {
                const QString name = spokenName(item, child);
                reached.spoken.insert(item, spokenForm(name + QLatin1Char('\n') + child->text(QAccessible::Value)
                                                       + QLatin1Char('\n') + child->text(QAccessible::Description)));
                if (child->role() == QAccessible::StaticText && !name.isEmpty())
                    reached.statics.append({item, spokenForm(name)});
            }
            collect(child, depth + 1);
        }
    };
    collect(QAccessible::queryAccessibleInterface(window), 0);
    return reached;
}

// Whether a text a person reads reaches the reader: as an element of its own that reads it, or
// through the element it lies in (a control, a field, a group) that reads it as part of its name.
// A wheel or a slider reads the choice it stands at: its other numbers are read as it moves.
// A sign drawn as a letter (a star, a cross, an arrow) is the picture of the control it draws
// and is read as that control's name.
bool textIsRead(const QQuickItem *text, const QString &readable, const Reached &reached)
{
    const bool sign = std::none_of(readable.cbegin(), readable.cend(), [](QChar c) { return c.isLetterOrNumber(); });
    for (const QQuickItem *item = text; item; item = item->parentItem()) {
        const auto it = reached.spoken.constFind(item);
        if (it == reached.spoken.cend())
            continue;
        if (it->contains(readable) || (sign && !it->isEmpty()))
            return true;
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(const_cast<QQuickItem *>(item));
            iface && (iface->role() == QAccessible::SpinBox || iface->role() == QAccessible::Slider) && !it->isEmpty())
            return true;
    }
    return false;
}

// An item that draws text: a text, a label, a field or a text area (not one that hides what
// it holds, as a password field does).
bool drawsText(const QQuickItem *item)
{
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit"))
        return true;
    return item->inherits("QQuickTextInput") && item->property("echoMode").toInt() == 0;
}

// Whether a rectangle is filled with a gradient (whose colours the walk does not judge).
bool hasGradient(const QQuickItem *rectangle)
{
    const QVariant gradient = rectangle->property("gradient");
    if (gradient.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue value = gradient.value<QJSValue>();
        return !value.isUndefined() && !value.isNull();
    }
    return gradient.isValid() && !gradient.isNull();
}

// The texts a person sees in the window, in the order they are drawn, and what hides them:
// a text lies inside the window and inside every clipping item above it, and a solid
// rectangle drawn later over its middle hides it.
struct Drawn {
    struct Text {
        QQuickItem *item;
        QRectF shown; // in the window
        int order;
    };
    struct Solid {
        const QQuickItem *item;
        QRectF rect;
        int order;
        bool popup; // drawn over the page for a while (a menu, a list) or floating over it (a button)
    };
    QList<Text> texts;
    QList<Solid> solids; // solid rectangles, in the drawing order
    int order = 0;

    void visit(QQuickItem *item, QRectF clip, qreal opacity, bool popup = false)
    {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        popup = popup || item->inherits("QQuickPopupItem") || item->inherits("QQuickAbstractButton");
        opacity *= item->opacity();
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (item->clip())
            clip = clip.intersected(rect);
        // Children below their parent (negative z) are drawn first, then the item, then the rest.
        QList<QQuickItem *> children = item->childItems();
        std::stable_sort(children.begin(), children.end(), [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
        for (QQuickItem *child : children)
            if (child->z() < 0)
                visit(child, clip, opacity, popup);
        const QRectF shown = rect.intersected(clip);
        const int place = order++;
        if (drawsText(item) && !shown.isEmpty() && !readableText(item).isEmpty())
            texts.append({item, shown, place});
        if (item->inherits("QQuickRectangle") && qFuzzyCompare(opacity, 1.0) && !shown.isEmpty()
            && item->property("color").value<QColor>().alpha() == 255 && !hasGradient(item))
            solids.append({item, shown, place, popup});
        for (QQuickItem *child : children)
            if (child->z() >= 0)
                visit(child, clip, opacity, popup);
    }

    // What a solid drawn later covers: by the page itself (it stays hidden) or by a popup.
    enum class Cover { None, Page, Popup };
    Cover coverOf(const Text &text, const QQuickItem **by = nullptr) const
    {
        const QPointF middle = text.shown.center();
        Cover cover = Cover::None;
        for (const Solid &solid : solids)
            if (solid.order > text.order && solid.rect.contains(middle)) {
                if (by)
                    *by = solid.item;
                if (!solid.popup)
                    return Cover::Page;
                cover = Cover::Popup;
            }
        return cover;
    }
};

class RouteAccessibilityTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        QStandardPaths::setTestModeEnabled(true);
        configureDependencies(PlatformEnvironment::Test);
        test::QmlTestBackend::registerQmlType();
        session = new test::ViewTestSession;
        test::ViewTestSession::registerQmlType(session);
    }

    void SetUp() override
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The pages' pictures come from memory: the walk never reaches the real network.
        engine.setNetworkAccessManagerFactory(&pictures);
        engine.load(QUrl::fromLocalFile(QStringLiteral(TAMSEL_TEST_DATA_DIR "/../tools/render_pages/render_pages.qml")));
        ASSERT_FALSE(engine.rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        ASSERT_NE(window, nullptr);
        // As the application does.
        installMaskedTextAccessibility();
        installScreenReaderSupport();
        warnings.watch(&engine);
    }

    QStringList routePaths() const
    {
        QVariant result;
        QMetaObject::invokeMethod(window, "routePaths", Q_RETURN_ARG(QVariant, result));
        return result.toStringList();
    }

    // The sample scenarios worth a look for `path`, "content" first.
    QStringList scenarios(const QString &path) const
    {
        QVariant result;
        QMetaObject::invokeMethod(window, "scenarios", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, path));
        return result.toStringList();
    }

    // The pages' language: English, or Arabic with TAMSEL_ACCESSIBILITY_LANGUAGE=ar (the same
    // walk over the right-to-left pages).
    static QString walkLanguage()
    {
        return qEnvironmentVariable("TAMSEL_ACCESSIBILITY_LANGUAGE") == QLatin1String("ar") ? QStringLiteral("ar")
                                                                                           : QStringLiteral("en");
    }

    // Opens the view; answers "" or what went wrong.
    QString show(const View &view)
    {
        QVariant result;
        QMetaObject::invokeMethod(window, "show", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, view.path),
                                  Q_ARG(QVariant, walkLanguage()), Q_ARG(QVariant, false), Q_ARG(QVariant, 0),
                                  Q_ARG(QVariant, view.scenario));
        if (!result.toString().isEmpty())
            return result.toString();
        settle(400);
        auto *page = window->property("page").value<QQuickItem *>();
        if (view.layoutTab >= 0) {
            auto *cubit = page->property("layoutCubit").value<QObject *>();
            if (!cubit || !QMetaObject::invokeMethod(cubit, "changeBottomNavBarIndex", Q_ARG(int, view.layoutTab)))
                return QStringLiteral("could not show the layout's page %1").arg(view.layoutTab);
        }
        if (view.openDrawer && !QMetaObject::invokeMethod(page, "openDrawer"))
            return QStringLiteral("could not open the drawer");
        if (view.layoutTab >= 0 || view.openDrawer)
            settle(400);
        // As when a screen reader starts: Quick Controls give their roles and names only then
        // (the offscreen platform never reports one running, so the controls are told).
        QAccessible::setActive(true);
        return {};
    }

    // The page's popups (dialogs, sheets, menus, drop-down lists) that are closed now: those
    // the page holds, and one of each kind that its list rows hold (a row's options menu).
    QList<QPointer<QObject>> closedPopups() const
    {
        QList<QPointer<QObject>> popups;
        auto *page = window->property("page").value<QQuickItem *>();
        if (!page)
            return popups;
        const auto add = [&](QObject *popup) {
            if (!popup->property("visible").toBool() && !popups.contains(popup))
                popups.append(popup);
        };
        // A drop-down makes its list when first asked for it.
        for (QObject *box : page->findChildren<QObject *>())
            if (box->inherits("QQuickComboBox"))
                (void)box->property("popup");
        for (QObject *object : page->findChildren<QObject *>())
            if (object->inherits("QQuickPopup"))
                add(object);
        // A list's rows are not the page's children: they are met in the drawn tree.
        QSet<QString> kinds;
        std::function<void(QQuickItem *)> rows = [&](QQuickItem *item) {
            if (item->inherits("QQuickComboBox"))
                (void)item->property("popup");
            for (QObject *object : item->findChildren<QObject *>(Qt::FindDirectChildrenOnly))
                if (object->inherits("QQuickPopup") && !popups.contains(object)) {
                    const QString kind = QString::fromLatin1(object->metaObject()->className()) + object->objectName();
                    if (!kinds.contains(kind)) {
                        kinds.insert(kind);
                        add(object);
                    }
                }
            for (QQuickItem *child : item->childItems())
                rows(child);
        };
        rows(page);
        return popups;
    }

    // The page's modal popups that are open now.
    QList<QPointer<QObject>> openModalPopups() const
    {
        QList<QPointer<QObject>> popups;
        if (auto *page = window->property("page").value<QQuickItem *>())
            for (QObject *object : page->findChildren<QObject *>())
                if (object->inherits("QQuickPopup") && object->property("visible").toBool() && object->property("modal").toBool())
                    popups.append(object);
        return popups;
    }

    // The faults of the controls shown in the window, one line each.
    QStringList faults(Tally *tally = nullptr) const
    {
        QStringList found;
        std::set<const QQuickItem *> checked;
        Tally counted;
        walk(window->contentItem(), found, checked, counted);
        checkTexts(found, counted);
        if (tally)
            *tally = counted;
        return found;
    }

    static void walk(QQuickItem *item, QStringList &found, std::set<const QQuickItem *> &checked, Tally &tally)
    {
        if (!isShown(item))
            return;
        QAccessibleInterface *own = QAccessible::queryAccessibleInterface(item);
        // A press area marked Accessible.ignored (a dialog's backdrop, say) has another way in.
        const QObject *attached = accessibleAttached(item);
        const bool pressable = isPressable(item) && !(attached && attached->property("ignored").toBool());
        // A page calls itself a page tab, yet it is not pressed: it only needs a name (below).
        const bool page = item->inherits("QQuickPage");
        if (pressable || (own && !page && expectsPress(own->role()))) {
            // The element a screen reader shows for it: itself or the nearest ancestor with a role.
            QQuickItem *element = item;
            QAccessibleInterface *iface = own;
            while (element && (!iface || iface->role() == QAccessible::Client || iface->role() == QAccessible::NoRole)) {
                element = element->parentItem();
                iface = element ? QAccessible::queryAccessibleInterface(element) : nullptr;
            }
            if (!element || !iface)
                found.append(describe(item) + QStringLiteral(": no accessible element"));
            else if (checked.insert(element).second)
                check(element, iface, element == item ? QString() : describe(item), found, tally);
        }
        // A wheel, a slider or a spin box says what it sets.
        if (item->inherits("QQuickSlider") || item->inherits("QQuickTumbler") || item->inherits("QQuickSpinBox")
            || item->inherits("QQuickDial")) {
            ++tally.controls;
            if (!own || spokenName(item, own).isEmpty())
                found.append(describe(item) + QStringLiteral(" sets a value without a name"));
            else
                ++tally.named;
        }
        // A field says what goes into it (a drop-down's shown choice is read by the drop-down).
        if (own && own->role() == QAccessible::EditableText && spokenName(item, own).isEmpty()
            && !(item->parentItem() && item->parentItem()->inherits("QQuickComboBox")))
            found.append(describe(item) + QStringLiteral(" is a field without a name"));
        // A slider reads where it stands between its ends.
        if (own && (own->role() == QAccessible::Slider || own->role() == QAccessible::ProgressBar)) {
            QAccessibleValueInterface *value = own->valueInterface();
            if (!value || value->maximumValue().toDouble() <= value->minimumValue().toDouble())
                found.append(describe(item) + QStringLiteral(" reads its value as %1 of %2")
                                                  .arg(value ? value->currentValue().toString() : QStringLiteral("nothing"),
                                                       value ? value->maximumValue().toString() : QStringLiteral("nothing")));
        }
        // A page or a dialog is announced by its name when it shows.
        if (own && (item->inherits("QQuickPage") || own->role() == QAccessible::Dialog)
            && spokenName(item, own).isEmpty())
            found.append(describe(item) + QStringLiteral(" lacks a name"));
        // A tab's caption is read and shown as written.
        if (item->inherits("QQuickTabButton") && item->property("font").value<QFont>().capitalization() == QFont::AllUppercase)
            found.append(describe(item) + QStringLiteral(" upper-cases its caption"));
        for (QQuickItem *child : item->childItems())
            walk(child, found, checked, tally);
    }

    // Every text a person sees is read, once; what the screen hides, the reader does not read.
    // Behind an open modal popup a person sees the popups only.
    void checkTexts(QStringList &found, Tally &tally) const
    {
        QQuickItem *root = modalLayer(window);
        if (!root)
            root = window->contentItem();
        const Reached reached = reachedFrom(window);
        Drawn drawn;
        drawn.visit(root, QRectF(QPointF(0, 0), QSizeF(window->size())), 1.0);
        for (const Drawn::Text &text : drawn.texts) {
            const QString readable = spokenForm(readableText(text.item));
            // Under an open popup or a floating button a text is out of sight for a while (the
            // list scrolls it out), not hidden.
            const QQuickItem *by = nullptr;
            const Drawn::Cover cover = drawn.coverOf(text, &by);
            if (cover == Drawn::Cover::Page && reached.spoken.contains(text.item))
                found.append(describe(text.item) + QStringLiteral(" is hidden on the screen (under %1), yet read: \"%2\"")
                                                       .arg(describe(by), readable.left(40)));
            if (cover != Drawn::Cover::None)
                continue;
            ++tally.texts;
            if (textIsRead(text.item, readable, reached))
                ++tally.exposed;
            else
                found.append(describe(text.item) + QStringLiteral(" reads \"%1\" to no one").arg(readable.left(40)));
        }
        // One text drawn over itself (an outline, a shadow) is read once.
        QHash<QString, QList<const QQuickItem *>> byName;
        for (const Reached::Static &element : reached.statics)
            byName[element.name].append(element.item);
        for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
            const QList<const QQuickItem *> &items = it.value();
            for (qsizetype i = 0; i < items.size(); ++i) {
                const QRectF first = items[i]->mapRectToScene(QRectF(0, 0, items[i]->width(), items[i]->height()));
                int copies = 1;
                for (qsizetype j = i + 1; j < items.size(); ++j) {
                    const QRectF other = items[j]->mapRectToScene(QRectF(0, 0, items[j]->width(), items[j]->height()));
                    const QRectF common = first.intersected(other);
                    if (!common.isEmpty() && common.width() * common.height() >= 0.5 * std::min(first.width() * first.height(), other.width() * other.height()))
                        ++copies;
                }
                if (copies > 1) {
                    found.append(describe(items[i]) + QStringLiteral(" is read %1 times: \"%2\"").arg(copies).arg(it.key().left(40)));
                    break;
                }
            }
        }
    }

    // `control` names the pressable control that `element` speaks for, when it is another item.
    static void check(const QQuickItem *element, QAccessibleInterface *iface, const QString &control, QStringList &found,
                      Tally &tally)
    {
        QStringList missing;
        const bool editable = iface->role() == QAccessible::EditableText;
        if ((!expectsPress(iface->role()) && !editable) || element->inherits("QQuickPage"))
            missing.append(QStringLiteral("a pressable role (it is %1)").arg(int(iface->role())));
        ++tally.controls;
        const QString name = spokenName(element, iface);
        if (name.isEmpty()) {
            missing.append(QStringLiteral("a name"));
        } else {
            ++tally.named;
            ++tally.names[name];
        }
        // A greyed control is read as unavailable and offers nothing to press.
        const QVariant greyable = element->property("isEnabled"); // the kit's buttons grey themselves
        if (!element->isEnabled() || (greyable.typeId() == QMetaType::Bool && !greyable.toBool())) {
            if (!iface->state().disabled)
                found.append(describe(element) + QStringLiteral(" is greyed yet reported as enabled"));
        } else if (!pressIsWired(iface)) {
            missing.append(QStringLiteral("an action"));
        }
        if (!missing.isEmpty())
            found.append(describe(element) + QStringLiteral(" lacks ") + missing.join(QStringLiteral(", "))
                         + (control.isEmpty() ? QString() : QStringLiteral(" (for ") + control + QLatin1Char(')')));
    }

    // The elements the reader reaches from the window that lie on the page (not in a popup).
    QStringList reachablePageElements() const
    {
        QStringList found;
        auto *page = window->property("page").value<QQuickItem *>();
        std::function<void(QAccessibleInterface *, int)> collect = [&](QAccessibleInterface *iface, int depth) {
            for (int i = 0; i < iface->childCount() && depth < 64; ++i) {
                QAccessibleInterface *child = iface->child(i);
                if (!child)
                    continue;
                auto *item = qobject_cast<QQuickItem *>(child->object());
                if (item && page && (item == page || page->isAncestorOf(item)))
                    found.append(describe(item));
                else
                    collect(child, depth + 1);
            }
        };
        collect(QAccessible::queryAccessibleInterface(window), 0);
        return found;
    }

    static inline test::ViewTestSession *session = nullptr;
    test::TestPictureNetworkFactory pictures;
    QQmlApplicationEngine engine;
    test::QmlWarningGuard warnings;
    QQuickWindow *window = nullptr;
};

} // namespace

TEST_F(RouteAccessibilityTest, EveryPressableControlOfEveryPageHasARoleANameAndAnAction)
{
    const QStringList paths = routePaths();
    ASSERT_FALSE(paths.isEmpty());
    std::vector<View> views;
    for (const QString &path : paths)
        for (const QString &scenario : scenarios(path))
            views.push_back(View{path, -1, false, scenario});
    for (const View &extra : kExtraViews) {
        EXPECT_TRUE(paths.contains(extra.path)) << qPrintable(extra.path) << " is not a route";
        views.push_back(extra);
    }
    for (const View &view : views) {
        const QString label = QStringLiteral("%1%2%3%4").arg(view.path,
                                                             view.scenario == QLatin1String("content") ? QString() : QLatin1Char(' ') + view.scenario,
                                                             view.layoutTab >= 0 ? QStringLiteral(" page %1").arg(view.layoutTab) : QString(),
                                                             view.openDrawer ? QStringLiteral(" drawer") : QString());
        SCOPED_TRACE(label.toStdString());
        const QString error = show(view);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        Tally tally;
        for (const QString &fault : faults(&tally))
            ADD_FAILURE() << qPrintable(label) << ": " << qPrintable(fault);
        std::cout << qPrintable(label) << ": named controls " << tally.named << "/" << tally.controls << ", exposed texts "
                  << tally.exposed << "/" << tally.texts << std::endl;
        for (auto it = tally.names.cbegin(); it != tally.names.cend(); ++it)
            if (it.value() > 1)
                std::cout << "  " << it.value() << " controls named \"" << qPrintable(it.key()) << "\"" << std::endl;
        // The drawer is modal: the page behind it is out of reach.
        if (view.openDrawer)
            for (const QString &element : reachablePageElements())
                ADD_FAILURE() << qPrintable(label) << ": the reader reaches " << qPrintable(element) << " behind the drawer";
        for (const QString &warning : warnings.warnings())
            ADD_FAILURE() << qPrintable(label) << ": " << qPrintable(warning);
        warnings.clear();
        // A dialog the page opened by itself (a running round's timer) is closed, and the page
        // under it is looked at too.
        if (!view.openDrawer)
            for (const QPointer<QObject> &popup : openModalPopups()) {
                QMetaObject::invokeMethod(popup, "close");
                settle(300);
                QAccessible::setActive(true);
                for (const QString &fault : faults())
                    ADD_FAILURE() << qPrintable(label) << " with its dialog closed: " << qPrintable(fault);
                for (const QString &warning : warnings.warnings())
                    ADD_FAILURE() << qPrintable(label) << " with its dialog closed: " << qPrintable(warning);
                warnings.clear();
            }
        if (view.layoutTab >= 0 || view.openDrawer || view.scenario != QLatin1String("content"))
            continue;
        // Then each of its popups, opened one at a time.
        for (const QPointer<QObject> &popup : closedPopups()) {
            if (!popup)
                continue;
            const QString name = popup->objectName().isEmpty()
                                     ? QString::fromLatin1(popup->metaObject()->className()).section(QStringLiteral("_QML"), 0, 0)
                                     : popup->objectName();
            QMetaObject::invokeMethod(popup, "open");
            settle(300);
            QAccessible::setActive(true);
            for (const QString &fault : faults())
                ADD_FAILURE() << qPrintable(label) << " with " << qPrintable(name) << " open: " << qPrintable(fault);
            if (popup && popup->property("modal").toBool() && popup->property("opened").toBool())
                for (const QString &element : reachablePageElements())
                    ADD_FAILURE() << qPrintable(label) << " with " << qPrintable(name) << " open: the reader reaches "
                                  << qPrintable(element) << " behind it";
            for (const QString &warning : warnings.warnings())
                ADD_FAILURE() << qPrintable(label) << " with " << qPrintable(name) << " open: " << qPrintable(warning);
            warnings.clear();
            if (popup)
                QMetaObject::invokeMethod(popup, "close");
            settle(300);
        }
    }
}
