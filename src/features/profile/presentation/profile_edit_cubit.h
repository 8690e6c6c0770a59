#pragma once

#include "core/bloc/cubit.h"
#include "features/profile/data/repo/profile_repository.h"
#include "features/profile/presentation/profile_cubit.h"
// VerifyUserName* and SelectGender are shared with the registration form.
#include "shared/account/account_form_states.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class ImageCropper;
class ImagePicker;

namespace profile {
TAMSEL_SIMPLE_STATE(UpdateProfileLoading)
TAMSEL_SIMPLE_STATE(UpdateProfileSuccess)
TAMSEL_MESSAGE_STATE(UpdateProfileError)
TAMSEL_SIMPLE_STATE(CropImage)
} // namespace profile

// The profile's editing form of one page (the edit page with its change-name dialog and
// user-name card, and the complete-profile page): the texts of the name and user-name
// fields, the chosen gender and the picked picture, the user-name check, and the edits sent
// to the server. An accepted edit hands the answer's user to the profile holder, which
// keeps and caches it.
class ProfileEditCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    // The form: texts of the name and user-name fields, the chosen gender and the picked
    // picture (a local path, empty when none), and a key that changes with every
    // initProfileForm so that a form shown again starts afresh.
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY formChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY formChanged)
    Q_PROPERTY(QString gender READ gender NOTIFY formChanged)
    Q_PROPERTY(QString picture READ picture NOTIFY formChanged)
    Q_PROPERTY(int formKey READ formKey NOTIFY formChanged)
    // An edit is on its way.
    Q_PROPERTY(bool updating READ isUpdating NOTIFY busyChanged)

public:
    ProfileEditCubit(std::shared_ptr<ProfileRepository> repository, std::shared_ptr<ProfileCubit> holder,
                     std::shared_ptr<ImagePicker> picker, std::shared_ptr<ImageCropper> cropper);

    QString firstName() const { return m_firstName; }
    void setFirstName(const QString &text);
    QString userName() const { return m_userName; }
    void setUserName(const QString &text);
    QString gender() const { return m_gender.value_or(QString()); }
    QString picture() const { return m_picture.value_or(QString()); }
    int formKey() const { return m_formKey; }
    bool isUpdating() const { return m_updating; }

    // The holder's profile (none before the first load).
    const std::optional<ProfileModel> &profile() const { return m_holder->profile(); }

    // Starts the form again from the held profile: no picture, name and user name of the
    // profile (empty when absent), its gender.
    Q_INVOKABLE void initProfileForm();
    // Lets the user pick a picture and keeps it; emits nothing.
    QCoro::Task<void> selectImage();
    Q_INVOKABLE void startSelectImage();
    // Picks a picture, crops it to a square and uploads it; cancelling either step sends nothing.
    QCoro::Task<void> updateImage();
    Q_INVOKABLE void startUpdateImage();
    // Keeps the chosen gender ("M" or "F").
    Q_INVOKABLE void selectGender(const QString &gender);
    // Asks whether the user-name field's text is free.
    QCoro::Task<void> verifyUserName();
    Q_INVOKABLE void startVerifyUserName();

    // POST /settings/account with only the field each one names.
    QCoro::Task<void> updateFirstName();
    Q_INVOKABLE void startUpdateFirstName();
    QCoro::Task<void> updateUsername();
    Q_INVOKABLE void startUpdateUsername();
    QCoro::Task<void> updateProfileImage();
    Q_INVOKABLE void startUpdateProfileImage();
    // The complete-profile form: name, user name, gender and the picture when one was
    // picked. Nothing while an update is under way.
    QCoro::Task<void> updateProfile();
    Q_INVOKABLE void startUpdateProfile();

signals:
    // A field of the form changed.
    void formChanged();
    // An edit started or the last one ended.
    void busyChanged();

private:
    void setUpdating(bool on);
    // Sends one edit and hands the answer's user to the holder; `takeGender` also sets the
    // session's gender from it.
    QCoro::Task<void> sendUpdate(UpdateProfileFields fields, bool takeGender);

    std::shared_ptr<ProfileRepository> m_repository;
    std::shared_ptr<ProfileCubit> m_holder;
    std::shared_ptr<ImagePicker> m_picker;
    std::shared_ptr<ImageCropper> m_cropper;
    QString m_firstName;
    QString m_userName;
    std::optional<QString> m_gender;
    std::optional<QString> m_picture;
    int m_formKey = 0;
    bool m_updating = false;
    int m_updates = 0;
};

} // namespace tamsel
