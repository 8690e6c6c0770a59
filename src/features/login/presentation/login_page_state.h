#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tamsel {

class LoginCubit;

// What the login page does on its holder's one-off states: navigation and toasts. When the
// page closes it closes the shared holder and resets it in the registry, unless another page
// on the stack still holds it.
class LoginPageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/login/presentation/login_cubit.h")
    Q_PROPERTY(tamsel::LoginCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit LoginPageState(QObject *parent = nullptr);
    ~LoginPageState() override;

    LoginCubit *cubit() const { return held<LoginCubit>(); }
    void setCubit(LoginCubit *cubit);
    // How the page ends the shared sign-in holder (the login module hands it over).
    void setHolderRelease(std::function<void(LoginCubit *)> release) { m_releaseHolder = std::move(release); }

signals:
    void cubitChanged();
    // The form must be validated again so that the server's field errors show.
    void revalidate();

private:
    void onState(const QString &name) override;
    void onDispose() override;

    std::function<void(LoginCubit *)> m_releaseHolder;
};

} // namespace tamsel
