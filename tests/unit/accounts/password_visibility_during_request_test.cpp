#include "accounts_test.h"
#include "features/change_password/presentation/change_password_cubit.h"
#include "features/forget_password/presentation/forget_password_cubit.h"
#include "features/login/presentation/login_cubit.h"
#include "features/register/presentation/register_cubit.h"

#include <chrono>
#include <functional>

using namespace tamsel;
using namespace tamsel::test;
using namespace std::chrono_literals;

namespace {

// One password form: the request it sends, its eye button and its spinner.
struct PasswordForm {
    const char *name;
    QString path;
    std::function<QCoro::Task<void>()> send;
    std::function<void()> toggleVisibility;
    std::function<bool()> busy;
};

using PasswordVisibilityTest = AccountsTest;

// The fault: the eye button emitted a state, the spinner read "the last state is the loading
// one", so a tap on the eye ended the spinner while the request still ran and let the button
// send a second request.
TEST_F(PasswordVisibilityTest, TogglingVisibilityDuringARequestKeepsTheSpinnerAndSendsOnce)
{
    const auto login = getIt().get<LoginCubit>();
    const auto registration = getIt().get<RegisterCubit>();
    const auto change = getIt().get<ChangePasswordCubit>();
    const auto recovery = getIt().get<ForgetPasswordCubit>();
    const QList<PasswordForm> forms{
        {"login", "/api/v2/login", [&] { return login->login(); }, [&] { login->changePasswordVisibility(); },
         [&] { return login->isLoggingIn(); }},
        {"registration", "/api/v2/register", [&] { return registration->registerUserTask(); },
         [&] { registration->changePasswordConfirmationVisibility(); }, [&] { return registration->isLoading(); }},
        {"password change", "/api/settings/password", [&] { return change->changePassword(); },
         [&] { change->changePasswordVisibility(2); }, [&] { return change->isBusy(); }},
        {"password recovery", "/api/v2/password/reset", [&] { return recovery->resetPassword(); },
         [&] { recovery->changePasswordVisibility(); }, [&] { return recovery->isResetting(); }},
    };

    for (const PasswordForm &form : forms) {
        SCOPED_TRACE(form.name);
        startCase();
        network().on("POST", form.path).reply(200, QJsonObject{{"success", false}, {"message", "No"}}).after(200ms);

        QCoro::Task<void> first = form.send();
        ASSERT_TRUE(form.busy());
        form.toggleVisibility();
        EXPECT_TRUE(form.busy()) << "the spinner stays while the request runs";
        QCoro::Task<void> second = form.send(); // a tap on the still-busy button
        runTask(std::move(second));
        runTask(std::move(first));

        EXPECT_FALSE(form.busy());
        EXPECT_EQ(network().requestsTo("POST", form.path).size(), 1);
    }
    registration->close();
}

} // namespace
