/*
 * Lets QML tests steer the test doubles: network answers, connectivity, web engine, sound output
 * and language. The network calls share one FakeNetwork, created by the first route and dropped by
 * reset(); the methods that look back at requests read it if it exists and give an empty result
 * otherwise. The other setters reach into the service registry or the session, so the connectivity
 * and web engine switches take effect only while the registry holds the matching fakes.
 */
#include "support/qml_test_backend.h"

#include "l10n/catalogue.h"

#include <QJSValue>

#include "core/di/service_locator.h"
#include "core/platform/connectivity/connectivity_service.h"
#include "core/utilities/app_session.h"
#include "core/widget/widget_kit.h"
#include "l10n/localization_helper.h"
#include "support/fake_network.h"
#include "support/test_doubles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>

namespace tamsel::test {

QmlTestBackend::QmlTestBackend(QObject *parent) : QObject(parent) {}
QmlTestBackend::~QmlTestBackend() = default;

FakeNetwork &QmlTestBackend::network()
{
    if (!m_network)
        m_network = std::make_unique<FakeNetwork>();
    return *m_network;
}

void QmlTestBackend::replyFile(const QString &method, const QString &path, int status, const QString &fixture)
{
    network().on(method, path).replyFile(status, fixture);
}

QVariant QmlTestBackend::fixture(const QString &fixture) const
{
    QFile file(testDataPath(fixture));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).toVariant();
}

void QmlTestBackend::reply(const QString &method, const QString &path, int status, const QVariant &body)
{
    // A JavaScript object or array can arrive wrapped in a QJSValue; unwrapping gives the plain
    // map or list that QJsonValue::fromVariant() converts.
    QVariant plain = body.metaType() == QMetaType::fromType<QJSValue>() ? body.value<QJSValue>().toVariant() : body;
    // Text is parsed as JSON: "[1,2]" answers with that array. Whatever is not an array becomes an
    // object, so a bare value or text that does not parse answers with {}.
    if (plain.metaType() == QMetaType::fromType<QString>()) {
        const QJsonDocument document = QJsonDocument::fromJson(plain.toString().toUtf8());
        network().on(method, path).reply(status, document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()));
        return;
    }
    network().on(method, path).reply(status, QJsonValue::fromVariant(plain));
}

void QmlTestBackend::replyAfter(const QString &method, const QString &path, int status, const QVariant &body, int delayMs)
{
    // Text is not parsed here, unlike in reply(): "[1,2]" would go out as a JSON string.
    const QVariant plain = body.metaType() == QMetaType::fromType<QJSValue>() ? body.value<QJSValue>().toVariant() : body;
    network().on(method, path).reply(status, QJsonValue::fromVariant(plain)).after(std::chrono::milliseconds(delayMs));
}

bool QmlTestBackend::replyLocalFile(const QString &method, const QString &path, int status, const QString &filePath,
                                    const QString &contentType)
{
    QFile file(filePath);
    // On failure no route is added. On success the bytes are read now, so later changes to the
    // file do not reach the answer.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    network().on(method, path).replyRaw(status, file.readAll(), contentType.toUtf8());
    return true;
}

void QmlTestBackend::reset()
{
    // Connectivity and language are not put back here; a test that changed them has to do so
    // itself.
    m_network.reset();
    setWebEngineStarts(true);
    setSoundOutput(true);
}

void QmlTestBackend::hang(const QString &method, const QString &path)
{
    network().on(method, path).hang();
}

void QmlTestBackend::fail(const QString &method, const QString &path)
{
    network().on(method, path).fail(QNetworkReply::ConnectionRefusedError);
}

int QmlTestBackend::requestCount(const QString &method, const QString &path) const
{
    return m_network ? static_cast<int>(m_network->requestsTo(method, path).size()) : 0;
}

QStringList QmlTestBackend::queries(const QString &method, const QString &path) const
{
    QStringList out;
    // Queries come back decoded, so a test compares with "q=a b" where the request carried
    // "q=a%20b".
    if (m_network)
        for (const RecordedRequest &request : m_network->requestsTo(method, path))
            out.append(request.query().query(QUrl::FullyDecoded));
    return out;
}

QString QmlTestBackend::lastBody(const QString &method, const QString &path) const
{
    if (!m_network)
        return {};
    const auto requests = m_network->requestsTo(method, path);
    // last() needs a list that is not empty, hence the check first.
    return requests.isEmpty() ? QString() : QString::fromUtf8(requests.last().body);
}

QStringList QmlTestBackend::unmatchedRequests() const
{
    QStringList requests;
    if (m_network)
        for (const RecordedRequest &request : m_network->unmatched())
            requests.append(request.method + QLatin1Char(' ') + request.path());
    return requests;
}

void QmlTestBackend::setOnline(bool online)
{
    // The cast gives null when the registry holds another implementation, and the call then does
    // nothing.
    if (auto fake = std::dynamic_pointer_cast<FakeConnectivityService>(getIt().get<ConnectivityService>()))
        fake->setOnline(online);
}

namespace {

std::shared_ptr<FakeWebEngineRuntime> fakeWebEngine()
{
    return std::dynamic_pointer_cast<FakeWebEngineRuntime>(getIt().get<WebEngineRuntime>());
}

} // namespace

void QmlTestBackend::setWebEngineStarts(bool starts)
{
    if (const auto engine = fakeWebEngine())
        engine->starts = starts;
}

void QmlTestBackend::setSoundOutput(bool present)
{
    // The factory is replaced rather than a player changed, so players made earlier keep the
    // output they had. `present` is captured by value because the factory outlives this call.
    getIt().registerFactory<AudioPlayer>([present] {
        auto player = std::make_shared<FakeAudioPlayer>();
        player->output = present;
        return player;
    });
}

int QmlTestBackend::webViewsOpen() const
{
    const auto engine = fakeWebEngine();
    // -1 means that no fake engine is registered, which keeps that case apart from 0, no view
    // open.
    return engine ? engine->viewsOpen : -1;
}

void QmlTestBackend::setLanguage(const QString &code)
{
    // The session and the widget kit take the new code before the notification, so that whatever
    // refreshes on it reads the new language from both.
    session().appLanguage = code;
    WidgetKit::instance()->setLanguage(code);
    LocalizationHelper::instance()->notifyLanguageChanged();
}

bool QmlTestBackend::hasQtCatalogue(const QString &code) const
{
    const l10n::CatalogueTranslator *catalogue = l10n::installedCatalogue();
    // Also false when no catalogue translator is installed at all.
    return catalogue && catalogue->hasQtCatalogue(code);
}

void QmlTestBackend::registerQmlType()
{
    // The engine creates the object on first use and owns it, so the fake network it holds ends
    // with the engine at the latest.
    qmlRegisterSingletonType<QmlTestBackend>("TamselTest", 1, 0, "TestBackend",
                                             [](QQmlEngine *, QJSEngine *) -> QObject * { return new QmlTestBackend; });
}

} // namespace tamsel::test
