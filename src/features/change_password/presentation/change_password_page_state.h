#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"
#include "features/change_password/presentation/change_password_cubit.h"

#include <QtQml/qqmlregistration.h>

namespace tamsel {

class ChangePasswordCubit;
class GoRouter;

// The change-password page's press and its reactions: a success closes the page and opens
// the success page; an error shows the field errors again and a toast.
class ChangePasswordPageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(tamsel::ChangePasswordCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit ChangePasswordPageState(QObject *parent = nullptr);

    ChangePasswordCubit *cubit() const { return held<ChangePasswordCubit>(); }
    void setCubit(ChangePasswordCubit *cubit);
    void setRouter(GoRouter *router) { m_router = router; }

    // "Confirm Password Change": clears the server errors, checks the form and sends it.
    Q_INVOKABLE void submit();

signals:
    void cubitChanged();

private:
    void onState(const QString &name) override;

    GoRouter *m_router = nullptr;
};

} // namespace tamsel
