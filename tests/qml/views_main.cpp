// Runs the view tests (tests/qml/tst_*.qml). Each test gets the application's QML module
// and a registry filled with the test doubles of the platform layers.
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/platform/social_sign_in/social_sign_in.h"
#include "core/router/go_router_config.h"
#include "core/utilities/app_session.h"
#include "features/app_layout/presentation/layout_hooks.h"
#include "support/qml_test_backend.h"

#include <QQmlEngine>
#include <QtQuickTest>

// Lets view tests set the session values and the current user's drawer view that the
// pages read (QML singleton `ViewTestSession` of module TamselTest).
class ViewTestSession : public QObject {
    Q_OBJECT
public:
    // An administrator whose rights open the reports entry (12 pending) and the
    // advertisements entry; `admin` false gives an ordinary user with the same profile.
    Q_INVOKABLE void setAdministrator(bool admin)
    {
        tamsel::session().isAdminUser = admin;
        tamsel::layoutHooks().drawerProfile = [] {
            tamsel::DrawerProfile profile;
            profile.canViewReports = true;
            profile.canViewAds = true;
            profile.pendingReports = 12;
            return std::optional<tamsel::DrawerProfile>(profile);
        };
    }
    // Every path of the application's route table, in the order the features added them.
    Q_INVOKABLE QStringList routePaths() const
    {
        QStringList paths;
        for (const tamsel::GoRoute &route : tamsel::GoRouterConfig::routes())
            paths.append(route.path);
        return paths;
    }
    // The Google account the sign-in double answers with; an empty id: the user closes the
    // chooser.
    Q_INVOKABLE void setGoogleAccount(const QString &id, const QString &email)
    {
        std::optional<tamsel::SocialAccount> account;
        if (!id.isEmpty())
            account = tamsel::SocialAccount{id, email, std::nullopt, std::nullopt, QStringLiteral("id-token")};
        googleDouble()->account = account;
    }
    // How often the sign-in double was asked for an account.
    Q_INVOKABLE int googleSignInCount() const { return googleDouble()->signInCount; }
    // Ends a session a test started: no token in the session or the store.
    Q_INVOKABLE void signOut()
    {
        tamsel::session().sessionToken.clear();
        try {
            tamsel::SecureStorageHelper::removeData(QStringLiteral("token"));
        } catch (const std::logic_error &) {
            // The store was never opened in this run: nothing was written to it.
        }
    }
    // Back to an ordinary user and unwired hooks.
    Q_INVOKABLE void reset()
    {
        tamsel::resetLayoutHooks();
        tamsel::session().isAdminUser = false;
    }

private:
    static std::shared_ptr<tamsel::FakeGoogleSignIn> googleDouble()
    {
        return std::dynamic_pointer_cast<tamsel::FakeGoogleSignIn>(tamsel::getIt().get<tamsel::GoogleSignIn>());
    }
};

class ViewTestSetup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        tamsel::configureDependencies(tamsel::PlatformEnvironment::Test);
        tamsel::test::QmlTestBackend::registerQmlType();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        static const int registered =
            qmlRegisterSingletonInstance("TamselTest", 1, 0, "ViewTestSession", &m_session);
        Q_UNUSED(registered);
    }

private:
    ViewTestSession m_session;
};

QUICK_TEST_MAIN_WITH_SETUP(views, ViewTestSetup)

#include "views_main.moc"
