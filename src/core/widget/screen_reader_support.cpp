#include "core/widget/screen_reader_support.h"

#include <QCoreApplication>

#include "core/widget/widget_kit.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QGuiApplication>
#include <QLocale>
#include <QMetaMethod>
#include <QPointer>
#include <QQmlContext>
#include <QtQml/qqml.h>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>
#include <unordered_set>

namespace tamsel {

namespace {

std::function<void(const QString &)> &announcementListener()
{
    static std::function<void(const QString &)> listener;
    return listener;
}

// The formats of a text item (Text.TextFormat).
enum TextFormat { PlainText = 0, RichText = 1, AutoText = 2, MarkdownText = 3, StyledText = 4 };

QObject *accessibleAttached(const QObject *item) { return accessibleObjectOf(item); }

QAccessible::Role attachedRole(const QObject *attached)
{
    return attached ? QAccessible::Role(attached->property("role").toInt()) : QAccessible::NoRole;
}

bool isButton(const QObject *item) { return item->inherits("QQuickAbstractButton"); }

// A switch or a check box shows a state, on or off, even where the view only hears its taps
// and decides the state itself (`checkable` false).
bool showsState(const QObject *button)
{
    return button->inherits("QQuickSwitch") || button->inherits("QQuickCheckBox");
}

// Whether a control can be used now: enabled, and not greyed by the kit's own switch (its
// buttons grey themselves and ignore taps through `isEnabled`, the item staying enabled).
bool isAvailable(const QQuickItem *control)
{
    const QVariant greyable = control->property("isEnabled");
    return control->isEnabled() && (greyable.typeId() != QMetaType::Bool || greyable.toBool());
}

// The role a Quick Controls button takes once a screen reader runs.
QAccessible::Role buttonRole(const QObject *button)
{
    if (button->inherits("QQuickTabButton"))
        return QAccessible::PageTab;
    if (button->inherits("QQuickMenuItem"))
        return QAccessible::MenuItem;
    if (button->inherits("QQuickItemDelegate"))
        return QAccessible::ListItem;
    if (button->inherits("QQuickRadioButton"))
        return QAccessible::RadioButton;
    if (button->inherits("QQuickCheckBox") || button->inherits("QQuickSwitch"))
        return QAccessible::CheckBox;
    return QAccessible::Button;
}

// A control a person presses, as the reader meets it (its Accessible object made).
bool isControl(const QQuickItem *item)
{
    const QObject *attached = accessibleAttached(item);
    // A page calls itself a page tab, yet it holds a page, and nobody presses it.
    if (!attached || item->inherits("QQuickPage"))
        return false;
    const QAccessible::Role role = attachedRole(attached);
    if (isButton(item))
        return role == QAccessible::NoRole || isPressableRole(role);
    return isPressableRole(role);
}

// Whether `item` reads what it holds itself: a control, a field, a wheel or a slider.
bool readsItsOwn(const QQuickItem *item)
{
    if (isButton(item) || isControl(item) || item->inherits("QQuickTumbler") || item->inherits("QQuickTextInput")
        || item->inherits("QQuickTextEdit"))
        return true;
    const QAccessible::Role role = attachedRole(accessibleAttached(item));
    return role == QAccessible::SpinBox || role == QAccessible::Slider;
}

// What a tap does to a Quick Controls button: a checkable one is toggled (a tab or a radio
// button only checked: pressing the current one keeps it), then it reports the click (a menu
// item is triggered by it and closes its menu).
void clickButton(QObject *button)
{
    const bool exclusive = button->property("autoExclusive").toBool();
    if (button->property("checkable").toBool() && !(exclusive && button->property("checked").toBool())) {
        QMetaObject::invokeMethod(button, "toggle");
        // As a tap does: a view that follows the person's changes (`onToggled`) hears it.
        QMetaObject::invokeMethod(button, "toggled");
    }
    QMetaObject::invokeMethod(button, "clicked");
}

// The separator between the parts a reader reads in one breath.
QString partSeparator()
{
    return QCoreApplication::translate("ScreenReaderSupport", ", ");
}

// Whether `read` says `text` already, as words of its own: a count "1" is not read in "1000" or
// in "#12", and is read again after them.
bool readsAlready(const QString &read, const QString &text)
{
    const QString words = read.simplified();
    const QString wanted = text.simplified();
    if (wanted.isEmpty())
        return true;
    const auto inWord = [](QChar c) { return c.isLetterOrNumber() || c.isMark(); };
    for (qsizetype at = words.indexOf(wanted); at >= 0; at = words.indexOf(wanted, at + 1)) {
        const qsizetype end = at + wanted.size();
        const bool startsWord = at == 0 || !inWord(words.at(at - 1)) || !inWord(wanted.front());
        const bool endsWord = end == words.size() || !inWord(words.at(end)) || !inWord(wanted.back());
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

// The texts shown inside `item`, in their order, that it reads as part of its name: not those
// of a control or a field inside it (which read their own) nor those the view leaves out.
void collectShownTexts(const QQuickItem *item, QStringList &texts)
{
    for (const QQuickItem *child : item->childItems()) {
        if (!child->isVisible() || qFuzzyIsNull(child->opacity()) || readsItsOwn(child))
            continue;
        if (child->inherits("QQuickText")) {
            const QObject *own = accessibleAttached(child);
            const bool left = own && own->property("ignored").toBool() && !readableText(child).isEmpty();
            const QString named = own ? own->property("name").toString() : QString();
            const QString readable = named.isEmpty() ? readableText(child) : named;
            if (!left && !readable.isEmpty())
                texts.append(readable);
        }
        collectShownTexts(child, texts);
    }
}

// The items under `item` that the reader meets, nearest first: those with an Accessible
// object; the others are passed through.
void collectAccessible(const QQuickItem *item, QList<QQuickItem *> &found)
{
    for (QQuickItem *child : item->childItems()) {
        const QObject *attached = accessibleAttached(child);
        if (attached && !attached->property("ignored").toBool())
            found.append(child);
        else
            collectAccessible(child, found);
    }
}

QList<QQuickItem *> accessibleChildren(const QQuickItem *item)
{
    QList<QQuickItem *> found;
    collectAccessible(item, found);
    return found;
}

QRect globalRect(const QQuickItem *item)
{
    const QQuickWindow *window = item->window();
    if (!window)
        return {};
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRect(window->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

} // namespace

QQuickItem *modalLayer(const QQuickWindow *window)
{
    for (QQuickItem *layer : window->contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (const QQuickItem *panel : layer->childItems()) {
            const QObject *popup = panel->parent();
            if (panel->isVisible() && popup && popup->inherits("QQuickPopup") && popup->property("modal").toBool()
                && popup->property("visible").toBool())
                return layer;
        }
    }
    return nullptr;
}

namespace {

// Marks the elements this support answers with.
class OwnElement {
public:
    virtual ~OwnElement() = default;
};

// Children shared by the two elements below.
class ItemTreeAccessible : public QAccessibleObject, public OwnElement {
public:
    using QAccessibleObject::QAccessibleObject;

    virtual QList<QQuickItem *> childItems() const = 0;

    QAccessibleInterface *child(int index) const override
    {
        const QList<QQuickItem *> items = childItems();
        return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items.at(index)) : nullptr;
    }
    int childCount() const override { return int(childItems().size()); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(childItems().indexOf(qobject_cast<QQuickItem *>(child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QList<QQuickItem *> items = childItems();
        for (auto it = items.crbegin(); it != items.crend(); ++it)
            if ((*it)->isVisible() && globalRect(*it).contains(x, y))
                return QAccessible::queryAccessibleInterface(*it);
        return nullptr;
    }
};

// A window as the reader meets it: behind an open modal popup, the page is out of reach.
class WindowAccessible final : public ItemTreeAccessible {
public:
    explicit WindowAccessible(QQuickWindow *window) : ItemTreeAccessible(window) {}

    QQuickWindow *quickWindow() const { return static_cast<QQuickWindow *>(object()); }
    QWindow *window() const override { return quickWindow(); }

    QList<QQuickItem *> childItems() const override
    {
        if (QQuickItem *layer = modalLayer(quickWindow()))
            return accessibleChildren(layer);
        return accessibleChildren(quickWindow()->contentItem());
    }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QAccessibleInterface *focusChild() const override
    {
        QQuickItem *focus = quickWindow()->activeFocusItem();
        while (focus && !accessibleAttached(focus))
            focus = focus->parentItem();
        return focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::Window; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.active = quickWindow()->isActive();
        s.invisible = !quickWindow()->isVisible();
        return s;
    }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? quickWindow()->title() : QString();
    }
    QRect rect() const override { return quickWindow()->frameGeometry(); }
};

// A control a person presses: its press reaches the control, its caption names it when the
// view gave no name, and it reads as unavailable while disabled.
class ControlAccessible final : public ItemTreeAccessible, public QAccessibleActionInterface {
public:
    explicit ControlAccessible(QQuickItem *item) : ItemTreeAccessible(item) {}

    QQuickItem *item() const { return static_cast<QQuickItem *>(object()); }
    QObject *attached() const { return accessibleAttached(item()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return QAccessibleObject::interface_cast(type);
    }

    QWindow *window() const override { return item()->window(); }
    QList<QQuickItem *> childItems() const override { return accessibleChildren(item()); }

    QAccessibleInterface *parent() const override { return accessibleParentOf(item()); }

    QAccessible::Role role() const override
    {
        const QAccessible::Role role = attachedRole(attached());
        // Qt Quick calls a switch that a tap does not turn a plain button.
        if (isButton(item()) && (role == QAccessible::NoRole || (role == QAccessible::Button && showsState(item()))))
            return buttonRole(item());
        return role;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        const QQuickItem *control = item();
        const QObject *own = attached();
        s.disabled = !isAvailable(control);
        s.invisible = !control->isVisible() || qFuzzyIsNull(control->opacity());
        s.focusable = control->activeFocusOnTab() || (own && own->property("focusable").toBool());
        s.focused = control->hasActiveFocus();
        s.pressed = own && own->property("pressed").toBool();
        s.defaultButton = own && own->property("defaultButton").toBool();
        s.checkable = checkable();
        s.checked = isChecked();
        // A tab or a row that is the current one is the selected one.
        const QAccessible::Role r = role();
        s.selectable = r == QAccessible::PageTab || r == QAccessible::ListItem;
        s.selected = (own && own->property("selected").toBool()) || (s.selectable && isChecked());
        return s;
    }

    QString text(QAccessible::Text kind) const override
    {
        const QObject *own = attached();
        switch (kind) {
        case QAccessible::Name: {
            QString name = own ? own->property("name").toString() : QString();
            if (name.isEmpty() && isButton(item()))
                name = item()->property("text").toString();
            // What the control shows beside its caption (a count, a date, a badge) is read
            // with it.
            QStringList texts;
            collectShownTexts(item(), texts);
            QStringList parts;
            if (!name.isEmpty())
                parts.append(name);
            for (const QString &text : std::as_const(texts))
                if (!readsAlready(parts.join(QLatin1Char(' ')), text))
                    parts.append(text);
            return parts.join(partSeparator());
        }
        case QAccessible::Description:
            return own ? own->property("description").toString() : QString();
        default:
            return {};
        }
    }

    QRect rect() const override { return globalRect(item()); }

    // ---- Actions ----
    QStringList actionNames() const override
    {
        QStringList names;
        if (!isAvailable(item()))
            return names;
        if (pressWired())
            names.append(pressAction());
        const QAccessible::Role r = role();
        const bool toggles = r == QAccessible::CheckBox || r == QAccessible::RadioButton || r == QAccessible::Button;
        if (toggleWired() || (toggles && checkable() && pressWired()))
            names.append(toggleAction());
        if (state().focusable)
            names.append(setFocusAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        if (!isAvailable(item()))
            return;
        QObject *own = attached();
        if (name == setFocusAction()) {
            item()->forceActiveFocus(Qt::OtherFocusReason);
        } else if (name == toggleAction() && own && signalIsConnected(own, "toggleAction()")) {
            QMetaObject::invokeMethod(own, "toggleAction");
        } else if (name == pressAction() || name == toggleAction()) {
            if (own && signalIsConnected(own, "pressAction()"))
                QMetaObject::invokeMethod(own, "pressAction");
            else if (isButton(item()))
                clickButton(item());
        }
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    bool pressWired() const
    {
        const QObject *own = attached();
        return isButton(item()) || (own && signalIsConnected(own, "pressAction()"));
    }
    bool toggleWired() const
    {
        const QObject *own = attached();
        return own && signalIsConnected(own, "toggleAction()");
    }
    bool checkable() const
    {
        const QObject *own = attached();
        return (own && own->property("checkable").toBool()) || item()->property("checkable").toBool() || showsState(item());
    }
    bool isChecked() const
    {
        const QObject *own = attached();
        return (own && own->property("checked").toBool()) || (checkable() && item()->property("checked").toBool());
    }
};

// An element that reads a value and steps it (a wheel, a slider, a scroll bar): its name and
// description as the view gave them, and the value as the element reads it.
class ValueElement : public LeafItemAccessible,
                     public OwnElement,
                     public QAccessibleValueInterface,
                     public QAccessibleActionInterface {
public:
    explicit ValueElement(QQuickItem *item) : LeafItemAccessible(item) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return LeafItemAccessible::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        const QObject *own = accessibleAttached(item());
        switch (kind) {
        case QAccessible::Name:
            return own ? own->property("name").toString() : QString();
        case QAccessible::Description:
            return own ? own->property("description").toString() : QString();
        case QAccessible::Value:
            return valueText();
        default:
            return {};
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

protected:
    virtual QString valueText() const = 0;
    // As the element shows: greyed when disabled, out of the reader's way when hidden or
    // fully transparent.
    QAccessible::State shownState() const
    {
        QAccessible::State s;
        s.disabled = !item()->isEnabled();
        s.invisible = !item()->isVisible() || qFuzzyIsNull(item()->opacity());
        return s;
    }
};

// A wheel (Tumbler) as a spin box: its name, the value it shows and a step either way. Its
// digits, laid on a path that wraps, would be read out of order.
class WheelAccessible final : public ValueElement {
public:
    using ValueElement::ValueElement;

    QAccessible::Role role() const override { return QAccessible::SpinBox; }
    QAccessible::State state() const override
    {
        QAccessible::State s = shownState();
        s.focusable = true;
        s.focused = item()->hasActiveFocus();
        return s;
    }
    QString valueText() const override { return shown(); }

    // ---- Value: the number shown; the wheel's numbers follow one another ----
    QVariant currentValue() const override { return offset() + index(); }
    void setCurrentValue(const QVariant &value) override { setIndex(value.toInt() - offset()); }
    QVariant maximumValue() const override { return offset() + count() - 1; }
    QVariant minimumValue() const override { return offset(); }
    QVariant minimumStepSize() const override { return 1; }

    // ---- Actions: a step up or down ----
    QStringList actionNames() const override
    {
        return item()->isEnabled() ? QStringList{increaseAction(), decreaseAction()} : QStringList{};
    }
    void doAction(const QString &name) override
    {
        if (!item()->isEnabled())
            return;
        if (name == increaseAction())
            setIndex(index() + 1);
        else if (name == decreaseAction())
            setIndex(index() - 1);
    }

private:
    int index() const { return item()->property("currentIndex").toInt(); }
    int count() const { return item()->property("count").toInt(); }
    void setIndex(int index) { item()->setProperty("currentIndex", qBound(0, index, qMax(0, count() - 1))); }
    QString shown() const
    {
        const QObject *current = item()->property("currentItem").value<QObject *>();
        return current ? current->property("text").toString() : QString::number(index());
    }
    int offset() const
    {
        bool number = false;
        const int value = shown().toInt(&number);
        return number ? value - index() : 0;
    }
};

// A slider or a progress bar: its value between its ends (a position of a duration, say), as
// Quick Controls name them (`value`, `from`, `to`), and a step up or down.
class RangeAccessible final : public ValueElement {
public:
    using ValueElement::ValueElement;

    QAccessible::Role role() const override
    {
        return item()->inherits("QQuickProgressBar") ? QAccessible::ProgressBar : QAccessible::Slider;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = shownState();
        s.focusable = movable();
        s.focused = item()->hasActiveFocus();
        return s;
    }
    QString valueText() const override { return QLocale().toString(currentValue().toDouble(), 'g', 6); }

    // ---- Value ----
    QVariant currentValue() const override { return item()->property("value").toDouble(); }
    void setCurrentValue(const QVariant &value) override
    {
        if (!movable())
            return;
        const double low = std::min(minimumValue().toDouble(), maximumValue().toDouble());
        const double high = std::max(minimumValue().toDouble(), maximumValue().toDouble());
        item()->setProperty("value", std::clamp(value.toDouble(), low, high));
        QMetaObject::invokeMethod(item(), "moved");
    }
    QVariant maximumValue() const override { return item()->property("to").toDouble(); }
    QVariant minimumValue() const override { return item()->property("from").toDouble(); }
    QVariant minimumStepSize() const override { return item()->property("stepSize").toDouble(); }

    // ---- Actions: a step up or down, as the arrow keys move it ----
    QStringList actionNames() const override
    {
        return movable() ? QStringList{increaseAction(), decreaseAction()} : QStringList{};
    }
    void doAction(const QString &name) override
    {
        if (!movable())
            return;
        if (name == increaseAction())
            QMetaObject::invokeMethod(item(), "increase");
        else if (name == decreaseAction())
            QMetaObject::invokeMethod(item(), "decrease");
        else
            return;
        QMetaObject::invokeMethod(item(), "moved");
    }

private:
    // A progress bar only shows; a slider moves while it is enabled.
    bool movable() const { return item()->inherits("QQuickSlider") && item()->isEnabled(); }
};

// A list's scroll bar (or scroll indicator): where the list stands, as the share of its way
// from the top (0) to the end (100) that it has come; a scroll bar a person may drag moves
// the list when the reader sets it or steps it. A list that fits its view has no way to go:
// its bar is out of the reader's way (Quick Controls keep it, with no value, a position and a
// size, that a reader would read as 0 of 0).
class ScrollPositionAccessible final : public ValueElement {
public:
    using ValueElement::ValueElement;

    // An indicator is a scroll bar that only shows (a reader names no role for an indicator).
    QAccessible::Role role() const override { return QAccessible::ScrollBar; }
    QAccessible::State state() const override
    {
        QAccessible::State s = shownState();
        s.invisible = s.invisible || span() <= 0;
        s.focusable = movable();
        return s;
    }
    QString valueText() const override
    {
        const QLocale locale;
        return locale.toString(qRound(currentValue().toDouble())) + locale.percent();
    }

    // ---- Value: the share of the way, 0 to 100 ----
    QVariant currentValue() const override
    {
        const double way = span();
        return way > 0 ? std::clamp(position() / way, 0.0, 1.0) * 100.0 : 0.0;
    }
    void setCurrentValue(const QVariant &value) override
    {
        if (!movable())
            return;
        setPosition(std::clamp(value.toDouble(), 0.0, 100.0) / 100.0 * span());
    }
    QVariant maximumValue() const override { return 100.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return stepShare() * 100.0; }

    // ---- Actions: a step towards the end or the top ----
    QStringList actionNames() const override
    {
        return movable() ? QStringList{increaseAction(), decreaseAction()} : QStringList{};
    }
    void doAction(const QString &name) override
    {
        if (!movable())
            return;
        if (name == increaseAction())
            setPosition(position() + stepShare() * span());
        else if (name == decreaseAction())
            setPosition(position() - stepShare() * span());
    }

private:
    double position() const { return item()->property("position").toDouble(); }
    // The positions the bar's start takes: from the top to where its end meets the list's.
    double span() const { return 1.0 - item()->property("size").toDouble(); }
    // A step is the bar's own (`stepSize`), else a tenth of the way.
    double stepShare() const
    {
        const double step = item()->property("stepSize").toDouble();
        return step > 0 ? step : 0.1;
    }
    void setPosition(double position)
    {
        item()->setProperty("position", std::clamp(position, 0.0, std::max(0.0, span())));
    }
    bool movable() const
    {
        return item()->inherits("QQuickScrollBar") && item()->isEnabled() && item()->property("interactive").toBool()
               && span() > 0;
    }
};

enum class Element { Qt, Window, Wheel, Range, Scroll, Control };

// Who answers for `object`: Qt Quick or this support.
Element elementOf(QObject *object)
{
    if (qobject_cast<QQuickWindow *>(object))
        return Element::Window;
    auto *item = qobject_cast<QQuickItem *>(object);
    if (item && item->inherits("QQuickTumbler") && accessibleAttached(item))
        return Element::Wheel;
    if (item && (item->inherits("QQuickSlider") || item->inherits("QQuickProgressBar")) && accessibleAttached(item))
        return Element::Range;
    if (item && (item->inherits("QQuickScrollBar") || item->inherits("QQuickScrollIndicator")))
        return Element::Scroll;
    if (item && !item->inherits("QQuickTextInput") && isControl(item))
        return Element::Control;
    return Element::Qt;
}

QAccessibleInterface *screenReaderFactory(const QString &className, QObject *object)
{
    // Asked once per class of the object's hierarchy: answer for its own class only.
    if (!object || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    switch (elementOf(object)) {
    case Element::Window:
        return new WindowAccessible(static_cast<QQuickWindow *>(object));
    case Element::Wheel:
        return new WheelAccessible(static_cast<QQuickItem *>(object));
    case Element::Range:
        return new RangeAccessible(static_cast<QQuickItem *>(object));
    case Element::Scroll:
        return new ScrollPositionAccessible(static_cast<QQuickItem *>(object));
    case Element::Control:
        return new ControlAccessible(static_cast<QQuickItem *>(object));
    case Element::Qt:
        break;
    }
    return nullptr;
}

// Keeps a text item's Accessible name on what the item shows.
class TextName final : public QObject {
    Q_OBJECT
public:
    TextName(QQuickItem *text, QObject *attached) : QObject(attached), m_text(text), m_attached(attached) {}

public Q_SLOTS:
    // A text with nothing to read (blank, or only direction marks) is no element until it
    // has some: an element without a name would be read as an empty line.
    void update()
    {
        if (!m_text || !m_attached)
            return;
        const QString readable = readableText(m_text);
        m_attached->setProperty("name", readable);
        m_attached->setProperty("ignored", readable.isEmpty() || leftOut(m_text));
    }

public:
    // A text under an item that the view leaves out of the reader's reach (a list that the
    // screen covers) is left out with it.
    static bool leftOut(const QQuickItem *text)
    {
        for (const QQuickItem *parent = text->parentItem(); parent; parent = parent->parentItem()) {
            const QObject *own = parent->inherits("QQuickText") ? nullptr : accessibleAttached(parent);
            if (own && own->property("ignored").toBool())
                return true;
        }
        return false;
    }

private:
    QPointer<QQuickItem> m_text;
    QObject *m_attached;
};

// Tells the reader each move of a slider's value.
class ValueFollower final : public QObject {
    Q_OBJECT
public:
    explicit ValueFollower(QQuickItem *range) : QObject(range), m_range(range) {}

public Q_SLOTS:
    void update()
    {
        if (!QAccessible::isActive())
            return;
        QAccessibleValueChangeEvent event(m_range, m_range->property("value"));
        QAccessible::updateAccessibility(&event);
    }

private:
    QQuickItem *m_range;
};

// Follows the views while a screen reader is active: makes each text item an element and
// announces each alert as it shows.
class ReaderTree final : public QObject, public QAccessible::ActivationObserver {
public:
    // One per application, gone with it.
    static ReaderTree &instance()
    {
        static QPointer<ReaderTree> tree;
        if (!tree)
            tree = new ReaderTree(qGuiApp);
        return *tree;
    }

    ~ReaderTree() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override
    {
        m_active = active;
        if (active)
            visitWindows();
    }

    void visitWindows()
    {
        for (QWindow *window : QGuiApplication::allWindows())
            if (auto *quick = qobject_cast<QQuickWindow *>(window)) {
                refresh(quick);
                visit(quick->contentItem(), true);
            }
    }

private:
    explicit ReaderTree(QObject *parent) : QObject(parent)
    {
        QAccessible::installActivationObserver(this);
        // A window made later: its items are met when it takes the focus.
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] {
            if (m_active)
                visitWindows();
        });
    }

    // Meets `item` and what lies under it; items met before are passed through, or skipped
    // with all they hold unless `thorough`.
    void visit(QQuickItem *item, bool thorough = false)
    {
        if (!item)
            return;
        if (!m_seen.insert(item).second) {
            if (thorough)
                for (QQuickItem *child : item->childItems())
                    visit(child, true);
            return;
        }
        connect(item, &QObject::destroyed, this, [this, item] { m_seen.erase(item); });
        // New children are met once made whole: an item is placed under its parent before its
        // bindings (a toast's name, say) are set.
        connect(item, &QQuickItem::childrenChanged, this, [this, item] {
            if (m_active)
                QTimer::singleShot(0, item, [this, item] {
                    for (QQuickItem *child : item->childItems())
                        visit(child);
                });
        });
        refresh(item);
        if (item->inherits("QQuickText"))
            exposeText(item);
        else if (elementOf(item) == Element::Range)
            followValue(item);
        else if (attachedRole(accessibleAttached(item)) == QAccessible::AlertMessage)
            announce(item);
        for (QQuickItem *child : item->childItems())
            visit(child, thorough);
    }

    // An element Qt Quick answered for before this support was installed (a page made before
    // the screen reader started) is answered again, by this support.
    static void refresh(QObject *object)
    {
        if (elementOf(object) == Element::Qt)
            return;
        QAccessibleInterface *cached = QAccessible::queryAccessibleInterface(object);
        if (cached && !dynamic_cast<OwnElement *>(cached))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
    }

    // A text inside a control is read through the control: its name, or its value (the
    // digits of a wheel, say, read as the wheel's value in their order).
    static bool insideControl(const QQuickItem *item)
    {
        // A field's hint is read as the field's name.
        for (const QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem())
            if (readsItsOwn(parent))
                return true;
        return false;
    }

    // The nearest element above `item` that a reader meets.
    static const QQuickItem *nearestElement(const QQuickItem *item)
    {
        const QQuickItem *parent = item->parentItem();
        while (parent && !accessibleAttached(parent))
            parent = parent->parentItem();
        return parent;
    }

    void exposeText(QQuickItem *text)
    {
        if (insideControl(text))
            return;
        // An element named after what it holds (a toast) reads it already.
        if (const QQuickItem *element = nearestElement(text)) {
            const QString readable = readableText(text);
            if (!readable.isEmpty() && accessibleAttached(element)->property("name").toString().contains(readable))
                return;
        }
        QObject *attached = accessibleAttached(text);
        // What the view says of its text (a name of its own, or ignored) stands.
        if (attached && (attached->property("ignored").toBool() || !attached->property("name").toString().isEmpty()))
            return;
        if (!attached) {
            // A text whose context has gone (its component is being torn down, its deletion
            // still to come) takes no attached object.
            QQmlContext *context = qmlContext(text);
            if (!context || !context->isValid()
                || !QQmlProperty::write(text, QStringLiteral("Accessible.role"), int(QAccessible::StaticText), context))
                return;
            attached = accessibleAttached(text);
            if (!attached)
                return;
        }
        if (attachedRole(attached) == QAccessible::NoRole)
            attached->setProperty("role", int(QAccessible::StaticText));
        // The name follows the text; the follower lives as long as the Accessible object.
        auto *follower = new TextName(text, attached);
        const int changed = text->metaObject()->indexOfSignal("textChanged(QString)");
        const QMetaMethod update = follower->metaObject()->method(follower->metaObject()->indexOfSlot("update()"));
        if (changed >= 0)
            connect(text, text->metaObject()->method(changed), follower, update);
        // ... and whether an item above it is left out.
        for (const QQuickItem *parent = text->parentItem(); parent; parent = parent->parentItem())
            if (const QObject *own = parent->inherits("QQuickText") ? nullptr : accessibleAttached(parent)) {
                const int ignoredChanged = own->metaObject()->indexOfSignal("ignoredChanged()");
                if (ignoredChanged >= 0)
                    connect(own, own->metaObject()->method(ignoredChanged), follower, update);
            }
        follower->update();
    }

    // A reader hears a slider's value move (a playing recording's position, say).
    static void followValue(QQuickItem *range)
    {
        auto *follower = new ValueFollower(range);
        const int changed = range->metaObject()->indexOfSignal("valueChanged()");
        if (changed >= 0)
            connect(range, range->metaObject()->method(changed), follower,
                    follower->metaObject()->method(follower->metaObject()->indexOfSlot("update()")));
    }

    static void announce(QQuickItem *alert)
    {
        if (announcementListener())
            announcementListener()(accessibleAttached(alert)->property("name").toString());
        QAccessibleEvent shown(alert, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
        QAccessibleEvent event(alert, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }

    bool m_active = false;
    std::unordered_set<const QQuickItem *> m_seen;
};

} // namespace

bool isPressableRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::ListItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

QObject *accessibleObjectOf(const QObject *item)
{
    QObject *first = nullptr;
    bool more = false;
    for (QObject *child : item->children())
        if (child->inherits("QQuickAccessibleAttached")) {
            more = first != nullptr;
            if (more)
                break;
            first = child;
        }
    if (!more)
        return first;
    // A check box or a switch made while a screen reader runs has two: Quick Controls make one
    // as the control is constructed, before QML knows the object, and QML makes another, the
    // one the view names (Accessible.name) and Qt Quick keeps up. The first is left behind,
    // empty: the reader reads the one QML holds for the item.
    auto *object = const_cast<QObject *>(item);
    QObject *own = qmlAttachedPropertiesObject(object, qmlAttachedPropertiesFunction(object, first->metaObject()), false);
    return own ? own : first;
}

QAccessibleInterface *accessibleParentOf(const QQuickItem *item)
{
    QQuickWindow *window = item->window();
    QQuickItem *parent = item->parentItem();
    while (parent && (!window || parent != window->contentItem()) && !accessibleObjectOf(parent))
        parent = parent->parentItem();
    if (!parent || (window && parent == window->contentItem()))
        return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    return QAccessible::queryAccessibleInterface(parent);
}

namespace {
// QObject keeps the question to its own class; a derived class may name it as a pointer to
// member.
class SignalPeek : public QObject {
public:
    static bool connected(const QObject *object, const char *signal)
    {
        const QMetaObject *meta = object->metaObject();
        const int index = meta->indexOfSignal(signal);
        constexpr auto isConnected = &SignalPeek::isSignalConnected;
        return index >= 0 && (object->*isConnected)(meta->method(index));
    }
};
} // namespace

LeafItemAccessible::LeafItemAccessible(QQuickItem *item) : QAccessibleObject(item) {}

QQuickItem *LeafItemAccessible::item() const { return static_cast<QQuickItem *>(object()); }

QWindow *LeafItemAccessible::window() const { return item()->window(); }

QAccessibleInterface *LeafItemAccessible::parent() const { return accessibleParentOf(item()); }

QRect LeafItemAccessible::rect() const { return globalRect(item()); }

bool signalIsConnected(const QObject *object, const char *signal)
{
    return SignalPeek::connected(object, signal);
}

QString readableText(const QQuickItem *text)
{
    const QString shown = text->property("text").toString();
    QString plain;
    switch (text->property("textFormat").toInt()) {
    case RichText:
    case StyledText:
        plain = QTextDocumentFragment::fromHtml(shown).toPlainText();
        break;
    case AutoText:
        plain = Qt::mightBeRichText(shown) ? QTextDocumentFragment::fromHtml(shown).toPlainText() : shown;
        break;
    case MarkdownText: {
        QTextDocument document;
        document.setMarkdown(shown);
        plain = document.toPlainText();
        break;
    }
    default:
        plain = shown;
    }
    plain.replace(QChar::Nbsp, QLatin1Char(' '));
    plain.replace(QChar::LineSeparator, QLatin1Char('\n'));
    // Spaces and the direction marks around a member's text (which a reader does not speak)
    // are left off at both ends: a text of nothing else is nothing to read.
    const auto unspoken = [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Format; };
    const auto first = std::find_if_not(plain.cbegin(), plain.cend(), unspoken);
    const auto last = std::find_if_not(plain.crbegin(), plain.crend(), unspoken).base();
    return first < last ? QString(first, last - first) : QString();
}

void setAnnouncementListener(std::function<void(const QString &text)> listener)
{
    announcementListener() = std::move(listener);
}

void installScreenReaderSupport()
{
    // Factories installed last are asked first; Qt Quick installs its own with the first
    // window, so this one goes in after that.
    QAccessible::removeFactory(&screenReaderFactory);
    QAccessible::installFactory(&screenReaderFactory);
    ReaderTree &tree = ReaderTree::instance();
    if (QAccessible::isActive())
        tree.accessibilityActiveChanged(true);
}

} // namespace tamsel

#include "screen_reader_support.moc"
