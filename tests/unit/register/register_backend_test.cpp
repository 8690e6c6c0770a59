/*
 * Runs a registration from end to end against a running local back end: the form's cubit checks
 * the user name and registers, then plain HTTP calls fetch the code, verify the address and log
 * in. The steps build on each other, since the code exists only after a successful registration.
 * The plain calls go around the application's client, so they show what the server stored and not
 * what the client believes. Navigation is only recorded.
 */
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/network_access_manager_provider.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"
#include "features/register/presentation/register_cubit.h"
#include "support/local_backend.h"
#include "support/network_test.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

using namespace tamsel;
using namespace tamsel::account;
using namespace tamsel::registration;

namespace {

// A plain call to the back end, outside the application's client.
QJsonObject plainCall(const QByteArray &method, const QUrl &url, const QJsonObject &body = {})
{
    // Shared by the calls and kept alive between them, so that it outlives each reply it creates.
    static QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setRawHeader("X_APP_SECRET", AppConfig::instance().appSecret.toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // The body goes along with every method, so a GET without a given body carries an empty JSON
    // object.
    QNetworkReply *reply = manager.sendCustomRequest(request, method, QJsonDocument(body).toJson());
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Ends the wait after ten seconds if no answer comes. What was read by then is parsed as it
    // is, and text that isn't a whole JSON object yields an empty object, which the callers'
    // checks then reject.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

// Stands in for the router and notes the target paths only; the kind of navigation and its
// argument are dropped.
struct NoNavigation final : RootNavigator {
    QStringList calls;
    bool hasContext() const override { return true; }
    QString currentLocation() const override { return {}; }
    void go(const QString &l, const QVariant &) override { calls << l; }
    void push(const QString &l, const QVariant &) override { calls << l; }
    void pushReplacement(const QString &l, const QVariant &) override { calls << l; }
    void pushAndRemoveUntil(const QString &l, const QVariant &) override { calls << l; }
};

} // namespace

// Against the local back end (backend/), when TAMSEL_BACKEND_ORIGIN names it: a new account
// is registered through the form, then its e-mailed code confirms the address.
TEST(RegisterBackend, RegistersAndTheMailedCodeVerifiesTheAccount)
{
    const QString origin = test::LocalBackend::origin();
    if (origin.isEmpty())
        GTEST_SKIP() << "TAMSEL_BACKEND_ORIGIN is not set";
    const test::LocalBackend backend(origin);
    session().deviceId = QStringLiteral("e2e-device");

    // The time in milliseconds makes the e-mail address new on each run, so the account of an
    // earlier run isn't in the way. The user name takes the last six digits: 1715369415250 gives
    // "layla_415250".
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    const QString email = QStringLiteral("new.%1@tamsel.test").arg(stamp);
    auto cubit = getIt().get<RegisterCubit>();
    NoNavigation navigator;
    cubit->setNavigator([&navigator] { return &navigator; });

    cubit->setUserName(QStringLiteral("ahmad_salem"));
    // The refusal has to arrive before the name is changed, or the later success could not be told
    // from a first check that never ended.
    QTRY_VERIFY_WITH_TIMEOUT(cubit->isIn<VerifyUserNameError>(), 5000);
    EXPECT_FALSE(cubit->userNameError().isEmpty()) << "a seed account's name is taken";

    cubit->setFirstName(QStringLiteral("Layla"));
    cubit->setUserName(QStringLiteral("layla_") + stamp.right(6));
    cubit->setEmail(email);
    cubit->setPassword(QStringLiteral(" Secret123 "));
    cubit->setPasswordConfirmation(QStringLiteral(" Secret123 "));
    cubit->selectGender(QStringLiteral("F"), QStringLiteral("Female"));
    // The name check runs on its own after the typing, so the form is submitted only once the new
    // name is known to be free.
    QTRY_VERIFY_WITH_TIMEOUT(cubit->isIn<VerifyUserNameSuccess>(), 5000);

    ASSERT_TRUE(cubit->submit());
    QTRY_VERIFY_WITH_TIMEOUT(!cubit->isLoading(), 10000);
    ASSERT_TRUE(cubit->isIn<RegisterSuccess>()) << cubit->stateData().value("message").toString().toStdString();
    // Two navigations in this order: the code page first, then the success page.
    EXPECT_EQ(navigator.calls, (QStringList{"/otp", "/success-page"}));

    // The back end's test endpoint hands out the codes mailed to an address, which replaces
    // reading a mailbox; the first entry is used.
    const QJsonObject codes = plainCall("GET", QUrl(origin + "/__test/codes?email=" + email));
    const QString code = codes.value("data").toArray().at(0).toObject().value("code").toString();
    ASSERT_EQ(code.size(), 6);
    const QJsonObject verified = plainCall("POST", QUrl(origin + "/api/v2/email/verify"),
                                           {{"code", code}, {"email", email}, {"FCM", ""}});
    EXPECT_EQ(verified.value("success"), true);
    EXPECT_FALSE(verified.value("data").toObject().value("token").toString().isEmpty());

    // The password was kept as typed, blanks and all: a login with it works.
    const QJsonObject login = plainCall("POST", QUrl(origin + "/api/v2/login"),
                                        {{"email", email}, {"password", " Secret123 "}, {"FCM", ""}, {"device_id", "e2e-device"}});
    EXPECT_EQ(login.value("success"), true);

    cubit->close();
}
