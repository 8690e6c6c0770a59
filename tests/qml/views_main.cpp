// Runs the view tests (tests/qml/tst_*.qml). Each test gets the application's QML module
// and a registry filled with the test doubles of the platform layers.
#include "core/di/injection.h"
#include "support/qml_fake_backend.h"

#include <QQmlEngine>
#include <QtQuickTest>

class ViewTestSetup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { tamsel::configureDependencies(tamsel::PlatformEnvironment::Test); }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        tamsel::test::QmlFakeBackend::registerQmlType();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(views, ViewTestSetup)

#include "views_main.moc"
