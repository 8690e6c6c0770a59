#pragma once

#include "features/profile/presentation/profile_form_page_state.h"
#include "features/profile/presentation/user_name_field_state.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// The complete-profile page ("/complete-profile"): starts the form from the held profile,
// checks it on "Save" and sends it; a success closes the page with a toast, an error
// shows its message.
class CompleteProfilePageState : public ProfileFormPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(tamsel::UserNameFieldState *userNameField READ userNameField WRITE setUserNameField NOTIFY changed)
    // The name field's error, shown once the field was typed into or "Save" was pressed.
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    // The user-name field's error text, shown under the same rule.
    Q_PROPERTY(QString userNameError READ userNameError NOTIFY changed)
    // [{label, value}] of the gender drop-down.
    Q_PROPERTY(QVariantList genderChoices READ genderChoices NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)

public:
    explicit CompleteProfilePageState(QObject *parent = nullptr);

    UserNameFieldState *userNameField() const { return m_userNameField; }
    void setUserNameField(UserNameFieldState *field);

    QString nameError() const;
    QString userNameError() const;
    QVariantList genderChoices() const;
    bool isLoading() const;

    Q_INVOKABLE void nameEdited(const QString &text);
    Q_INVOKABLE void userNameEdited(const QString &text);
    // "Save": checks the form and sends it when it is valid; true when sent.
    Q_INVOKABLE bool save();

private:
    void onState(const QString &name) override;
    bool validate() const;

    QPointer<UserNameFieldState> m_userNameField;
    QMetaObject::Connection m_fieldConnection;
    bool m_nameTouched = false;
    bool m_userNameTouched = false;
    bool m_submitted = false;
};

} // namespace tamsel
