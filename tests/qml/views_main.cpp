// Runs the view tests (tests/qml/tst_*.qml). Each test gets the application's QML module
// and a registry filled with the test doubles of the platform layers. A QML warning from the
// project's own files fails the test function that was running when it came.
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/platform/web_engine/web_engine_runtime.h"
#include "support/loopback_page_server.h"
#include "support/qml_test_backend.h"
#include "support/qml_warning_guard.h"
#include "support/test_picture_network.h"
#include "support/view_test_session.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTest>
#include <QtQuickTest>

class ViewTestSetup : public QObject {
    Q_OBJECT
public:
    ViewTestSetup()
    {
        // As the application: the web engine of the video player is loaded on first use.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        // As the application: under root (the test machines) without the engine's sandbox.
        tamsel::DesktopWebEngineRuntime::prepareProcess();
    }

public slots:
    void applicationAvailable()
    {
        tamsel::configureDependencies(tamsel::PlatformEnvironment::Test);
        tamsel::test::QmlTestBackend::registerQmlType();
        tamsel::test::LoopbackPageServer::registerQmlType();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_warnings.watch(engine);
        engine->setNetworkAccessManagerFactory(&m_pictures);
        static const bool registered = [this] {
            tamsel::test::ViewTestSession::registerQmlType(&m_session);
            return true;
        }();
        Q_UNUSED(registered);
    }

private:
    static void failOnWarning(const QQmlError &warning)
    {
        // A picture that a test makes fail on purpose is reported by Qt's picture item; what
        // the view then shows is that test's to check.
        if (warning.description().contains(QLatin1String(tamsel::test::TestPictureNetworkFactory::kUnreachablePictureHost)))
            return;
        const QByteArray message = "QML warning from the application's views: " + warning.toString().toUtf8();
        const QUrl url = warning.url();
        const QByteArray file = (url.isLocalFile() ? url.toLocalFile() : url.toString()).toUtf8();
        QTest::qFail(message.constData(), file.constData(), warning.line());
    }

    tamsel::test::ViewTestSession m_session;
    tamsel::test::TestPictureNetworkFactory m_pictures;
    tamsel::test::QmlWarningGuard m_warnings{&ViewTestSetup::failOnWarning};
};

QUICK_TEST_MAIN_WITH_SETUP(views, ViewTestSetup)

#include "views_main.moc"
