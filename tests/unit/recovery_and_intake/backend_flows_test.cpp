// Against the local back end (backend/), when TAMSEL_BACKEND_ORIGIN names it: the whole
// password recovery of a seed account, then a login with the new password over plain HTTP,
// and the password change with a wrong current password. Each test puts the seed password
// back so that other tests find the accounts as seeded.
#include "core/config/app_config.h"
#include "core/network/dio_factory.h"
#include "core/network/network_access_manager_provider.h"
#include "features/change_password/presentation/change_password_cubit.h"
#include "features/forget_password/presentation/forget_password_cubit.h"
#include "flow_support.h"
#include "support/local_backend.h"
#include "support/network_test.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

#include <optional>

using namespace tamsel;
using namespace tamsel::test;

namespace {

// Both tests expect the account to have this password when they start, and their last request sets
// it again.
const QString kSeedPassword = QStringLiteral("Tamsel@123");

// Runs the flows against a live back end and checks them from a second side: the cubits work
// through the application's own client, while call() and the helpers built on it use a separate
// network manager. A login that succeeds there shows that the server itself holds the new
// password, not merely that the cubit reported success.
class LocalBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        origin = test::LocalBackend::origin();
        // GTEST_SKIP returns from SetUp, so the backend is not created and the test body does not
        // run. TearDown still runs, and resetting the empty optional does nothing.
        if (origin.isEmpty())
            GTEST_SKIP() << "TAMSEL_BACKEND_ORIGIN is not set";
        backend.emplace(origin);
        // The tests compare messages word for word, so the language must be fixed to English
        // before a cubit sends anything.
        session().appLanguage = QStringLiteral("en");
    }
    void TearDown() override { backend.reset(); }

    // A plain HTTP call, outside the application's client: {status, body}.
    std::pair<int, QJsonObject> call(const QString &method, const QString &path, const QJsonObject &body = {},
                                     const QString &token = {})
    {
        QNetworkRequest request(QUrl(origin + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("Accept", "application/json");
        request.setRawHeader("X_APP_SECRET", AppConfig::instance().appSecret.toUtf8());
        request.setRawHeader("X-App_Locale", "en");
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        // A GET goes out with an empty body, so the body argument counts only for the other
        // methods.
        QNetworkReply *reply = manager.sendCustomRequest(request, method.toUtf8(),
                                                         method == "GET" ? QByteArray() : QJsonDocument(body).toJson());
        // The reply signals its end from the event loop, which first runs again in wait(), so
        // connecting the spy after sending misses nothing.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        finished.wait(10000);
        // Without an HTTP response, as after a refused connection or the ten second timeout, the
        // attribute is invalid and the status becomes 0. A body that is not a JSON object gives an
        // empty object. Callers therefore test the status and need no separate error path.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        // Deletion waits for the event loop, so the reply outlives the spy that is still watching
        // it in this scope.
        reply->deleteLater();
        return {status, answer};
    }

    // Returns the session token, or an empty string for any status but 200, so the tests use it
    // both to obtain a token and to prove that a password is refused.
    QString login(const QString &email, const QString &password)
    {
        const auto [status, answer] = call("POST", "/api/v2/login",
                                           {{"email", email}, {"password", password}, {"FCM", ""}, {"device_id", "e2e"}});
        return status == 200 ? answer["data"]["token"].toString() : QString();
    }

    // Reads the code through the back end's test route, in place of a mailbox. The address is
    // percent-encoded for the query, so "@" travels as "%40". An empty result means that the
    // request failed or no code was listed, and the caller's length check then stops the test.
    QString latestResetCode(const QString &email)
    {
        const auto [status, answer] = call("GET", "/__test/codes?purpose=reset&email=" + QUrl::toPercentEncoding(email));
        const QJsonArray codes = answer["data"].toArray();
        return status == 200 && !codes.isEmpty() ? codes.first()["code"].toString() : QString();
    }

    QString origin;
    std::optional<test::LocalBackend> backend;
    QNetworkAccessManager manager;
};

} // namespace

TEST_F(LocalBackendTest, RecoversAPasswordAndLogsInWithIt)
{
    const QString email = QStringLiteral("sara@tamsel.test");
    // The spaces at both ends are deliberate: they reveal whether the password is trimmed anywhere
    // on its way to the server.
    const QString newPassword = QStringLiteral(" Recovered 42 ");
    auto cubit = getIt().get<ForgetPasswordCubit>();

    cubit->setEmail(email);
    runTask(cubit->resetPasswordRequest());
    ASSERT_EQ(cubit->stateName(), "ResetPasswordRequestSuccess") << cubit->stateData().value("message").toString().toStdString();

    const QString code = latestResetCode(email);
    ASSERT_EQ(code.size(), 6);
    // The wrong code must differ from the real one: "000000" is sent unless that is the real code,
    // and then "111111".
    runTask(cubit->passwordResetCheck(code == "000000" ? "111111" : "000000"));
    EXPECT_EQ(cubit->stateName(), "ResetPasswordCheckError");
    EXPECT_EQ(cubit->stateData().value("message").toString(), "The verification code is incorrect");

    // The right code must still be accepted after the failed attempt, on the same cubit.
    runTask(cubit->passwordResetCheck(code));
    ASSERT_EQ(cubit->stateName(), "ResetPasswordCheckSuccess");
    cubit->setPassword(newPassword);
    cubit->setPasswordConfirmation(newPassword);
    runTask(cubit->resetPassword());
    ASSERT_EQ(cubit->stateName(), "ResetPasswordSuccess");

    // Logging in with "Recovered 42" must fail and with the spaces must succeed. Only the pair
    // shows that the spaces were stored.
    EXPECT_TRUE(login(email, newPassword.trimmed()).isEmpty()) << "the password was sent as typed";
    const QString token = login(email, newPassword);
    ASSERT_FALSE(token.isEmpty());

    // Back to the seed password.
    const auto [status, answer] = call("POST", "/api/settings/password",
                                       {{"current_password", newPassword},
                                        {"new_password", kSeedPassword},
                                        {"new_password_confirmation", kSeedPassword}},
                                       token);
    EXPECT_EQ(status, 200) << QJsonDocument(answer).toJson().toStdString();
}

TEST_F(LocalBackendTest, ChangePasswordShowsAWrongCurrentPasswordUnderItsField)
{
    const QString email = QStringLiteral("sara@tamsel.test");
    // The login bypasses the application, so its token has to be put into the session by hand
    // before the cubit sends its request.
    session().sessionToken = login(email, kSeedPassword);
    ASSERT_FALSE(session().sessionToken.isEmpty());
    auto cubit = getIt().get<ChangePasswordCubit>();

    // The new password and its confirmation match, which leaves the current password as the only
    // wrong entry.
    cubit->setCurrentPassword("not-the-password");
    cubit->setNewPassword("changed-1");
    cubit->setNewPasswordConfirmation("changed-1");
    runTask(cubit->changePassword());
    ASSERT_EQ(cubit->stateName(), "ChangePasswordError");
    EXPECT_FALSE(cubit->validateForm());
    EXPECT_EQ(cubit->fieldErrors().value("currentPassword").toString(), "The current password is incorrect");

    // Drops the error of the failed attempt before the retry. The new password and confirmation
    // entered above stay in the cubit, so only the current password is replaced.
    cubit->resetValidation();
    cubit->setCurrentPassword(kSeedPassword);
    runTask(cubit->changePassword());
    ASSERT_EQ(cubit->stateName(), "ChangePasswordSuccess");
    EXPECT_FALSE(login(email, "changed-1").isEmpty());

    // The second change runs with the token obtained before the first, and "changed-1" is now the
    // current password.
    cubit->setCurrentPassword("changed-1");
    cubit->setNewPassword(kSeedPassword);
    cubit->setNewPasswordConfirmation(kSeedPassword);
    runTask(cubit->changePassword());
    EXPECT_EQ(cubit->stateName(), "ChangePasswordSuccess");
}
