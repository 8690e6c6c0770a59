#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

class LoginCubit;

// What the login page does on its holder's one-off states: navigation and toasts. When the
// page closes it closes the shared holder and resets it in the registry, unless another page
// on the stack still holds it.
class LoginPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/login/presentation/login_cubit.h")
    Q_PROPERTY(tamsel::LoginCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit LoginPageState(QObject *parent = nullptr);
    ~LoginPageState() override;

    LoginCubit *cubit() const { return m_cubit; }
    void setCubit(LoginCubit *cubit);

    // The page is being removed.
    Q_INVOKABLE void dispose();

signals:
    void cubitChanged();
    // The form must be validated again so that the server's field errors show.
    void revalidate();

private:
    void onState();

    QPointer<LoginCubit> m_cubit;
    QMetaObject::Connection m_connection;
    bool m_disposed = false;
};

} // namespace tamsel
