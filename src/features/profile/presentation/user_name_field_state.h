#pragma once

#include "features/profile/presentation/profile_cubit.h"

#include "core/di/view_wiring.h"
#include "core/enum/toast_states.h"
#include "core/utilities/debouncer.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class ToastService;

// A user-name field on a profile editing form (the edit page's card and the
// complete-profile form): the live check of the typed name 800 ms after the last change,
// the busy flag and the error buffer fed by the form's check states, the line under the
// field, the card's editing mode and its button. The pending check goes with the field.
class UserNameFieldState : public QObject, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(tamsel::ProfileCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    // Whether the line under the field shows the buffer's message (the card) or leaves it to
    // the field's error text (the form).
    Q_PROPERTY(bool messageInStatus READ messageInStatus WRITE setMessageInStatus NOTIFY changed)
    // The line under the field, and whether it is the check's error or says "available".
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(bool statusIsError READ statusIsError NOTIFY changed)
    Q_PROPERTY(bool statusIsAvailable READ statusIsAvailable NOTIFY changed)
    // The form's check of the field: its text ("" also while a check runs) and whether it passes.
    Q_PROPERTY(QString validationError READ validationError NOTIFY changed)
    Q_PROPERTY(bool valid READ valid NOTIFY changed)
    // The rules sentence as [{text, highlighted}] pieces.
    Q_PROPERTY(QVariantList rulePieces READ rulePieces NOTIFY changed)

public:
    static constexpr int kMinLength = 5;
    static constexpr int kFocusDelayMs = 100;

    explicit UserNameFieldState(QObject *parent = nullptr);
    ~UserNameFieldState() override;

    ProfileCubit *cubit() const { return m_cubit; }
    void setCubit(ProfileCubit *cubit);
    // The queue the field's toasts go to (the profile module hands it over).
    void setToastService(std::shared_ptr<ToastService> toasts);

    bool busy() const { return m_busy; }
    QString errorMessage() const { return m_error; }
    bool editing() const { return m_editing; }
    bool messageInStatus() const { return m_messageInStatus; }
    void setMessageInStatus(bool on);
    QString statusText() const;
    // The line's kind: "busy", "error", "available" or "" (nothing).
    QString statusKind() const;
    bool statusIsError() const { return statusKind() == QLatin1String("error"); }
    bool statusIsAvailable() const { return statusKind() == QLatin1String("available"); }
    QString validationError() const;
    bool valid() const;
    QVariantList rulePieces() const;

    // A change of the field's text: kept in the form; a text of 5 characters or more
    // (re)starts the 800 ms wait before the check.
    Q_INVOKABLE void textEdited(const QString &text);
    // The card's button: checks the text, then enters editing mode (the field takes the focus
    // 100 ms later) or, in editing mode, saves the user name.
    Q_INVOKABLE void pressButton();

signals:
    void cubitChanged();
    void changed();
    // The field should take the keyboard focus.
    void focusRequested();

private:
    void onState(const QString &name);
    QString text() const;
    void toast(const QString &message, ToastStates state) const;

    QPointer<ProfileCubit> m_cubit;
    QMetaObject::Connection m_stateConnection;
    QMetaObject::Connection m_formConnection;
    Debouncer m_debouncer;
    std::shared_ptr<ToastService> m_toasts;
    bool m_busy = false;
    QString m_error;
    bool m_editing = false;
    bool m_messageInStatus = true;
};

} // namespace tamsel
