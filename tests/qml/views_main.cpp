// Runs the view tests (tests/qml/tst_*.qml). Each test gets the application's QML module
// and a registry filled with the test doubles of the platform layers.
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "support/qml_test_backend.h"
#include "support/view_test_session.h"

#include <QQmlEngine>
#include <QtQuickTest>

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
        static const bool registered = [this] {
            tamsel::test::ViewTestSession::registerQmlType(&m_session);
            return true;
        }();
        Q_UNUSED(registered);
    }

private:
    tamsel::test::ViewTestSession m_session;
};

QUICK_TEST_MAIN_WITH_SETUP(views, ViewTestSetup)

#include "views_main.moc"
