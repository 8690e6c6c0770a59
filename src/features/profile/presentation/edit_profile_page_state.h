#pragma once

#include "features/profile/presentation/profile_cubit.h"
#include "features/profile/presentation/profile_form_page_state.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class ClipboardCopy;

// The edit page ("/edit-profile"): starts the profile holder's form (`cubit`) from the held
// profile, shows the loading dialog while an edit is sent (an error ends in a toast), the
// card values that need a rule, the change-name dialog's check and the start of an account
// deletion.
class EditProfilePageState : public ProfileFormPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool loadingDialog READ loadingDialog NOTIFY changed)
    Q_PROPERTY(QString genderText READ genderText NOTIFY changed)

public:
    explicit EditProfilePageState(QObject *parent = nullptr);
    ~EditProfilePageState() override;

    void setClipboardCopy(std::shared_ptr<ClipboardCopy> copy) { m_copy = std::move(copy); }

    bool loadingDialog() const { return m_loadingDialog; }
    // "Male" for "M", otherwise "Female".
    QString genderText() const;

    // The change-name field's error: "Please enter your name" for an empty text.
    Q_INVOKABLE QString nameError(const QString &text) const;
    // "Confirm" of the change-name dialog: false (nothing sent) while the name is empty;
    // otherwise sends the new first name and answers true (the dialog closes).
    Q_INVOKABLE bool confirmChangeName();
    // The copy icon of a card.
    Q_INVOKABLE void copy(const QString &text);
    Q_INVOKABLE void openChangePassword();
    // "Delete Account" of the deletion dialog.
    Q_INVOKABLE void deleteAccount();

signals:
    // The account was deleted: its loading dialog closes.
    void deletionFinished();

private:
    void onState(const QString &name) override;

    bool m_loadingDialog = false;
    std::shared_ptr<ClipboardCopy> m_copy;
};

} // namespace tamsel
