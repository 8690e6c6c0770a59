#pragma once

#include <QAccessible>
#include <QAccessibleObject>
#include <QString>

#include <functional>

class QQuickItem;
class QQuickWindow;

namespace tamsel {

// What a screen reader meets in the views, beyond what Qt Quick gives by itself:
//
// - every Text a person reads is an element of its own: static text named by its content
//   (plain text: markup is read as the words it shows). A text inside a control (a button's
//   caption, a post's time, a tab's count) is read through the control's name and stays out.
//   A text the view names or ignores itself keeps what the view said; the texts under an item
//   the view ignores (a list the screen covers) are left out with it.
// - a control a person presses (button, tab, menu item, list row, link, check box) offers a
//   press action that reaches it (a switch or a check box turns either way and tells the view,
//   as a tap does), names itself after its caption when the view gave no name, reads what
//   else it shows after its name, and reads as unavailable while it is disabled.
// - a slider or a progress bar reads its value between its ends (`value`, `from`, `to`), and
//   a slider moves a step on the reader's increase and decrease.
// - a list's scroll bar (or scroll indicator) reads where the list stands, 0 to 100 percent
//   of its way; a scroll bar moves the list on the reader's increase, decrease and value. A
//   list that fits its view has no way to go, and its bar reads as not shown.
// - while a modal popup (dialog, sheet, the drawer) is open, the window offers only the
//   popups: the page behind it is out of the reader's reach.
// - an alert (a toast: Accessible.AlertMessage) is announced when it shows.
//
// Nothing of this runs until a screen reader is active. Installed once the first window
// exists, so that it is asked before Qt Quick's own.
void installScreenReaderSupport();

// Told the text of each alert as it is announced to the platform (which hears it only while a
// screen reader runs): for tools that follow what a reader is told. Empty: nobody.
void setAnnouncementListener(std::function<void(const QString &text)> listener);

// The Accessible object of a QML item, when the item has one (a reader meets only those).
QObject *accessibleObjectOf(const QObject *item);

// The element a reader meets above `item`: the nearest item with an Accessible object, else
// the item's window.
QAccessibleInterface *accessibleParentOf(const QQuickItem *item);

// An element of a QML item with nothing under it (a field, a wheel): its place in the tree
// and on the screen.
class LeafItemAccessible : public QAccessibleObject {
public:
    explicit LeafItemAccessible(QQuickItem *item);

    QQuickItem *item() const;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QRect rect() const override;
};

// Whether a reader offers a press action on an element of this role (a button, tab, menu
// item, list row, link, check box).
bool isPressableRole(QAccessible::Role role);

// Whether `signal` ("pressAction()") of `object` has a receiver, QML handlers included.
bool signalIsConnected(const QObject *object, const char *signal);

// What a screen reader reads for a text item: its text as plain words.
QString readableText(const QQuickItem *text);

// The window's popup layer while a modal popup (dialog, sheet, drawer) is open in it, else
// null: what lies behind it is out of a reader's reach.
QQuickItem *modalLayer(const QQuickWindow *window);

} // namespace tamsel
