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
#include "core/widget/screen_reader_support.h"
#include "support/qml_test_backend.h"
#include "support/qml_warning_guard.h"
#include "support/test_picture_network.h"
#include "support/view_test_session.h"

#include <QAccessible>
#include <QEventLoop>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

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

// Whether a text a person reads reaches the reader: as an element of its own with a name, or
// through a named control (or a named element that speaks for it) it lies in.
bool textIsRead(const QQuickItem *text, const QString &readable)
{
    QAccessibleInterface *own = QAccessible::queryAccessibleInterface(const_cast<QQuickItem *>(text));
    const QObject *attached = accessibleAttached(text);
    const bool ignored = attached && attached->property("ignored").toBool();
    if (own && !ignored && !own->text(QAccessible::Name).trimmed().isEmpty())
        return true;
    for (QQuickItem *parent = text->parentItem(); parent; parent = parent->parentItem()) {
        QAccessibleInterface *iface = accessibleAttached(parent) ? QAccessible::queryAccessibleInterface(parent) : nullptr;
        if (!iface)
            continue;
        const QString name = spokenName(parent, iface);
        // A page calls itself a page tab: it does not read what it holds.
        const bool control = !parent->inherits("QQuickPage")
                             && (expectsPress(iface->role()) || parent->inherits("QQuickAbstractButton"));
        if (control && !name.isEmpty())
            return true;
        // A wheel or a slider reads its value, a field its hint as its name.
        const QAccessible::Role role = iface->role();
        if ((role == QAccessible::SpinBox || role == QAccessible::Slider || role == QAccessible::EditableText) && !name.isEmpty())
            return true;
        // An element that names itself after what it holds (a card, a toast) speaks for it.
        if (name.contains(readable))
            return true;
    }
    return false;
}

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

    // The page's popups (dialogs, sheets, menus) that are closed now.
    QList<QPointer<QObject>> closedPopups() const
    {
        QList<QPointer<QObject>> popups;
        if (auto *page = window->property("page").value<QQuickItem *>())
            for (QObject *object : page->findChildren<QObject *>())
                if (object->inherits("QQuickPopup") && !object->property("visible").toBool())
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
        if (tally)
            *tally = counted;
        return found;
    }

    static void walk(QQuickItem *item, QStringList &found, std::set<const QQuickItem *> &checked, Tally &tally)
    {
        if (!isShown(item))
            return;
        if (item->inherits("QQuickText")) {
            const QString readable = readableText(item);
            if (!readable.isEmpty() && item->width() > 0 && item->height() > 0) {
                ++tally.texts;
                if (textIsRead(item, readable))
                    ++tally.exposed;
                else
                    found.append(describe(item) + QStringLiteral(" reads \"%1\" to no one").arg(readable.left(40)));
            }
        }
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
