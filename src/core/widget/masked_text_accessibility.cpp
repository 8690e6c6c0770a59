#include "core/widget/masked_text_accessibility.h"

#include "core/widget/screen_reader_support.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

namespace tamsel {

namespace {

// The echo modes of a text input (TextInput.EchoMode).
constexpr int kEchoNormal = 0;

class MaskedTextInputAccessible final : public LeafItemAccessible,
                                        public QAccessibleTextInterface,
                                        public QAccessibleActionInterface {
public:
    explicit MaskedTextInputAccessible(QQuickItem *item) : LeafItemAccessible(item) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return LeafItemAccessible::interface_cast(type);
    }

    QAccessibleInterface *focusChild() const override { return nullptr; }

    QAccessible::Role role() const override { return QAccessible::EditableText; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        const QQuickItem *input = item();
        s.editable = !input->property("readOnly").toBool();
        s.readOnly = !s.editable;
        s.focusable = input->isEnabled();
        s.focused = input->hasActiveFocus();
        s.disabled = !input->isEnabled();
        s.invisible = !input->isVisible();
        s.passwordEdit = masked();
        s.selectableText = !masked();
        return s;
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name: {
            // Qt Quick answers no Accessible.name for a password edit; the kit's fields keep
            // their label in `accessibleLabel` as well.
            QString name = attachedText("name");
            if (name.isEmpty())
                name = item()->property("accessibleLabel").toString();
            return name.isEmpty() ? item()->property("placeholderText").toString() : name;
        }
        case QAccessible::Description:
            return attachedText("description");
        case QAccessible::Value:
            return shownText();
        default:
            return QString();
        }
    }

    void setText(QAccessible::Text kind, const QString &text) override
    {
        if (kind == QAccessible::Value && !item()->property("readOnly").toBool())
            item()->setProperty("text", text);
    }

    // ---- Text: what the field shows, the mask of a password ----
    QString text(int start, int end) const override { return shownText().mid(start, end - start); }
    int characterCount() const override { return int(shownText().size()); }
    int cursorPosition() const override { return item()->property("cursorPosition").toInt(); }
    void setCursorPosition(int position) override { item()->setProperty("cursorPosition", position); }
    int selectionCount() const override { return selectionStart() == selectionEnd() ? 0 : 1; }
    void selection(int index, int *start, int *end) const override
    {
        *start = index == 0 ? selectionStart() : 0;
        *end = index == 0 ? selectionEnd() : 0;
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { QMetaObject::invokeMethod(item(), "deselect"); }
    void setSelection(int, int start, int end) override
    {
        QMetaObject::invokeMethod(item(), "select", Q_ARG(int, start), Q_ARG(int, end));
    }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = offset;
        *end = offset;
        return {};
    }

    // ---- Actions: a screen reader moves the focus into the field ----
    QStringList actionNames() const override { return {setFocusAction()}; }
    void doAction(const QString &name) override
    {
        if (name == setFocusAction())
            item()->forceActiveFocus(Qt::OtherFocusReason);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // A text of the item's `Accessible` attached properties, as the view set it.
    QString attachedText(const char *name) const
    {
        if (const QObject *attached = accessibleObjectOf(item()))
            return attached->property(name).toString();
        QQmlContext *context = qmlContext(item());
        if (!context)
            return {};
        return QQmlProperty::read(item(), QStringLiteral("Accessible.") + QLatin1String(name), context).toString();
    }
    bool masked() const { return item()->property("echoMode").toInt() != kEchoNormal; }
    // The field's own shown text: the mask characters of a password field (nothing for
    // "no echo"), the text itself otherwise.
    QString shownText() const { return item()->property("displayText").toString(); }
    int selectionStart() const { return masked() ? 0 : item()->property("selectionStart").toInt(); }
    int selectionEnd() const { return masked() ? 0 : item()->property("selectionEnd").toInt(); }
};

QAccessibleInterface *maskedTextFactory(const QString &className, QObject *object)
{
    // Asked once per class of the object's hierarchy: answer for the input's own class.
    if (!object || !object->inherits("QQuickTextInput") || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    return new MaskedTextInputAccessible(static_cast<QQuickItem *>(object));
}

} // namespace

void installMaskedTextAccessibility()
{
    // Factories installed last are asked first; Qt Quick installs its own with the first
    // window, so this one goes in after that.
    QAccessible::removeFactory(&maskedTextFactory);
    QAccessible::installFactory(&maskedTextFactory);
}

} // namespace tamsel
