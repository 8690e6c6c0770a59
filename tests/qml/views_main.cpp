// Runs the view tests (tests/qml/tst_*.qml). Each test gets the application's QML module
// and a registry filled with the test doubles of the platform layers.
#include "core/di/injection.h"
#include "core/utilities/app_session.h"
#include "l10n/localization_helper.h"
#include "support/fake_network.h"

#include <QJSValue>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// `TestHooks` (import TamselTest): canned back-end answers for the views under test (until
// the first reply() the network stays offline; reset() makes it offline again), and the
// language of the session.
class TestHooks : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void reply(const QString &method, const QString &path, int status, const QVariant &body)
    {
        if (!m_network)
            m_network = std::make_unique<tamsel::test::FakeNetwork>();
        // A JavaScript object arrives wrapped as a QJSValue.
        const QVariant plain = body.metaType() == QMetaType::fromType<QJSValue>() ? body.value<QJSValue>().toVariant() : body;
        m_network->on(method, path).reply(status, QJsonValue::fromVariant(plain));
    }
    Q_INVOKABLE int requestCount(const QString &method, const QString &path) const
    {
        return m_network ? int(m_network->requestsTo(method, path).size()) : 0;
    }
    Q_INVOKABLE void reset() { m_network.reset(); }
    // "en" or "ar" for the texts the views pick with L.t (set WidgetKit.language beside it).
    Q_INVOKABLE void setLanguage(const QString &code)
    {
        tamsel::session().appLanguage = code;
        emit tamsel::LocalizationHelper::instance()->languageChanged();
    }

private:
    std::unique_ptr<tamsel::test::FakeNetwork> m_network;
};

class ViewTestSetup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { tamsel::configureDependencies(tamsel::PlatformEnvironment::Test); }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        static TestHooks *hooks = [] {
            auto *h = new TestHooks;
            qmlRegisterSingletonInstance("TamselTest", 1, 0, "TestHooks", h);
            return h;
        }();
        Q_UNUSED(hooks)
    }
};

QUICK_TEST_MAIN_WITH_SETUP(views, ViewTestSetup)

#include "views_main.moc"
