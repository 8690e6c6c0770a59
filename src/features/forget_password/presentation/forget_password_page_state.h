#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"
#include "features/forget_password/presentation/forget_password_cubit.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

class ForgetPasswordCubit;
class GoRouter;

// What one page of the password recovery does when pressed and how it reacts to the shared
// holder: toasts and navigation. A page reacts only to the calls it started itself, so the
// pages lying under the current one stay quiet while the holder works for the top page.
class ForgetPasswordPageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(tamsel::ForgetPasswordCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
    Q_PROPERTY(Step step READ step WRITE setStep NOTIFY stepChanged)

public:
    enum Step { EmailStep = 1, CodeStep = 2, NewPasswordStep = 3 };
    Q_ENUM(Step)

    explicit ForgetPasswordPageState(QObject *parent = nullptr);

    ForgetPasswordCubit *cubit() const { return held<ForgetPasswordCubit>(); }
    void setCubit(ForgetPasswordCubit *cubit);
    Step step() const { return m_step; }
    void setStep(Step step);
    // The router that the reactions navigate with (the application's router by default).
    void setRouter(GoRouter *router) { m_router = router; }

    // The e-mail page opened: every field starts empty.
    Q_INVOKABLE void opened();
    // The step's button: checks the step's form and, when it passes, starts the call.
    // `typedCode` is the code page's field.
    Q_INVOKABLE void submit(const QString &typedCode = QString());
    // The code page's "Send": asks for a new code.
    Q_INVOKABLE void resend();

    static QString successTitle();
    static QString successMessage();

signals:
    void cubitChanged();
    void stepChanged();

private:
    enum class Call { None, Request, Check, Reset };

    void onState(const QString &name) override;
    GoRouter *router() const;

    Step m_step = EmailStep;
    Call m_pending = Call::None;
    GoRouter *m_router = nullptr;
};

} // namespace tamsel
