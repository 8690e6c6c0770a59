#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

class FemaleVerificationCubit;
class GoRouter;
class ProfileCubit;

// What the recording sheet does on its holder's states: an error is a toast; a success
// marks the current user's verification request as pending (cached too), closes the sheet
// and the verification page and shows the server's message.
class FemaleVerificationSheetState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/profile/presentation/female_verification_cubit.h")
    Q_MOC_INCLUDE("features/profile/presentation/profile_cubit.h")
    Q_PROPERTY(tamsel::FemaleVerificationCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
    Q_PROPERTY(tamsel::ProfileCubit *profileCubit READ profileCubit WRITE setProfileCubit NOTIFY profileCubitChanged)
    Q_PROPERTY(QString textToRead READ textToRead NOTIFY textToReadChanged)

public:
    explicit FemaleVerificationSheetState(QObject *parent = nullptr);

    FemaleVerificationCubit *cubit() const { return held<FemaleVerificationCubit>(); }
    void setCubit(FemaleVerificationCubit *cubit);
    ProfileCubit *profileCubit() const { return m_profileCubit; }
    void setProfileCubit(ProfileCubit *cubit);
    void setRouter(GoRouter *router) { m_router = router; }

    // The text to read aloud, in the current language.
    QString textToRead() const;

signals:
    void cubitChanged();
    void profileCubitChanged();
    void textToReadChanged();
    // Close the sheet (the page closes right after).
    void closeSheet();

private:
    void onState(const QString &name) override;

    QPointer<ProfileCubit> m_profileCubit;
    GoRouter *m_router = nullptr;
};

} // namespace tamsel
