/*
 * Lets QML tests script a fake network through a singleton that forwards to one FakeNetwork. The
 * first call that adds a route creates that network and reset() drops it; counting requests does
 * not create it and gives 0 without one. The language switch is separate and goes through the
 * session.
 */
#include "support/qml_fake_backend.h"

#include "core/utilities/app_session.h"
#include "l10n/localization_helper.h"

#include <QQmlEngine>

namespace tamsel::test {

QmlFakeBackend::QmlFakeBackend(QObject *parent) : QObject(parent) {}

QmlFakeBackend::~QmlFakeBackend() = default;

FakeNetwork &QmlFakeBackend::network()
{
    if (!m_network)
        m_network = std::make_unique<FakeNetwork>();
    return *m_network;
}

void QmlFakeBackend::reply(const QString &method, const QString &path, int status, const QJsonValue &body)
{
    network().on(method, path).reply(status, body);
}

void QmlFakeBackend::hang(const QString &method, const QString &path)
{
    network().on(method, path).hang();
}

void QmlFakeBackend::fail(const QString &method, const QString &path)
{
    network().on(method, path).fail(QNetworkReply::ConnectionRefusedError);
}

int QmlFakeBackend::requestCount(const QString &method, const QString &path) const
{
    return m_network ? int(m_network->requestsTo(method, path).size()) : 0;
}

void QmlFakeBackend::setLanguage(const QString &languageCode)
{
    // The session changes before the notification, so whoever reads it in response finds the new
    // language.
    session().appLanguage = languageCode;
    LocalizationHelper::instance()->notifyLanguageChanged();
}

void QmlFakeBackend::reset()
{
    m_network.reset();
}

void QmlFakeBackend::registerQmlType()
{
    // The engine calls this on first use and owns the object, so each engine has its own routes.
    qmlRegisterSingletonType<QmlFakeBackend>("TamselTest", 1, 0, "FakeBackend",
                                             [](QQmlEngine *, QJSEngine *) -> QObject * { return new QmlFakeBackend; });
}

} // namespace tamsel::test
