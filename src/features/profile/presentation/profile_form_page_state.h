#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

class ProfileCubit;

// What the complete-profile and edit-profile pages share: the form holder (`cubit`), started
// afresh from the held profile when the page takes it, the texts that follow the language
// (`changed` on a language change), and the toast of a failed send.
class ProfileFormPageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ANONYMOUS
    Q_MOC_INCLUDE("features/profile/presentation/profile_cubit.h")
    Q_PROPERTY(tamsel::ProfileCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    ProfileCubit *cubit() const { return held<ProfileCubit>(); }
    // Taking the form starts it afresh (initProfileForm).
    void setCubit(ProfileCubit *cubit);

signals:
    void cubitChanged();
    void changed();

protected:
    explicit ProfileFormPageState(QObject *parent = nullptr);

    // "Please enter your name" for an empty name, otherwise "".
    static QString nameRequiredError(const QString &name);
    // "Male" for "M", otherwise "Female".
    static QString genderLabel(const QString &code);
    // The failed send's message, as an error toast.
    void toastSendError() const;
};

} // namespace tamsel
