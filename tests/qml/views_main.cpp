// Runs the view tests (tests/qml/tst_*.qml). Each test gets the application's QML module
// and a registry filled with the test doubles of the platform layers.
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/router/go_router_config.h"
#include "core/utilities/app_session.h"
#include "core/utilities/toast_service.h"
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
    // Whether the device offers biometrics (the settings page's lock entry).
    Q_INVOKABLE void setDeviceSupportsBiometrics(bool supported)
    {
        tamsel::session().deviceSupportsBiometrics = supported;
    }
    // The texts of the toasts waiting to be shown, oldest first; `clearToasts` empties the queue.
    Q_INVOKABLE QStringList toasts() const
    {
        QStringList texts;
        for (const tamsel::Toast &toast : tamsel::getIt().get<tamsel::ToastService>()->pending())
            texts.append(toast.message);
        return texts;
    }
    Q_INVOKABLE void clearToasts()
    {
        auto service = tamsel::getIt().get<tamsel::ToastService>();
        while (service->takeNext()) {
        }
    }
    // Back to an ordinary user and unwired hooks.
    Q_INVOKABLE void reset()
    {
        tamsel::resetLayoutHooks();
        tamsel::session().isAdminUser = false;
        tamsel::session().deviceSupportsBiometrics = false;
    }
};

class ViewTestSetup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        tamsel::configureDependencies(tamsel::PlatformEnvironment::Test);
        // The stores of the test environment (in memory), as the start-up opens them.
        tamsel::SecureStorageHelper::init();
        tamsel::SharedPrefHelper::init();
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
