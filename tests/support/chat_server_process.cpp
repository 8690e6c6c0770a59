/*
 * Runs the Node chat server as a child process and controls it over HTTP. start() launches it and
 * reads the port from the line it prints once it listens; url() is built on that port, so the
 * control calls need a successful start() first. They go through request(), where a timeout or a
 * non-JSON reply becomes an empty object and so reads as false or an empty array.
 */
#include "support/chat_server_process.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <memory>

namespace tamsel::test {

ChatServerProcess::ChatServerProcess(QString backendDir, QStringList extraArgs)
    : m_backendDir(QDir::cleanPath(std::move(backendDir))), m_extraArgs(std::move(extraArgs))
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                     [this] { m_output += m_process.readAllStandardOutput(); });
}

ChatServerProcess::~ChatServerProcess()
{
    // m_output is destroyed before m_process, so the child must be gone by then: late output would
    // reach the lambda that appends to m_output.
    kill();
}

QString ChatServerProcess::missingRequirement(const QString &backendDir)
{
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
        return QStringLiteral("node is not installed");
    if (!QFileInfo::exists(backendDir + QStringLiteral("/node_modules/socket.io")))
        return QStringLiteral("the back end's packages are missing: run `npm ci` in ") + backendDir;
    return {};
}

bool ChatServerProcess::start(int port, std::chrono::milliseconds timeout)
{
    // Clearing comes after kill(), whose wait can still deliver output; an old listening line left
    // in the buffer would end the wait below at once with the old port.
    kill();
    m_output.clear();
    m_error.clear();
    m_error = missingRequirement(m_backendDir);
    if (!m_error.isEmpty())
        return false;
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    QStringList args{m_backendDir + QStringLiteral("/src/chat/standalone.js"), QStringLiteral("--port"),
                     QString::number(port), QStringLiteral("--exit-on-stdin-close")};
    args << m_extraArgs;
    m_process.start(node, args);

    const QByteArray marker("listening http://");
    // A child that exits or cannot be launched ends the wait early, so `up` alone does not prove
    // success and the marker is looked for again.
    const bool up = QTest::qWaitFor(
        [&] { return m_output.contains(marker) || m_process.state() == QProcess::NotRunning; },
        static_cast<int>(timeout.count()));
    const qsizetype at = m_output.indexOf(marker);
    if (!up || at < 0) {
        m_error = QStringLiteral("chat server did not start: ")
                  + QString::fromUtf8(m_output + m_process.readAllStandardError());
        kill();
        return false;
    }
    const qsizetype end = m_output.indexOf('\n', at);
    // The 10 is the length of "listening " with its space: with `at` 0 and `end` 31, the address
    // is the 21 characters from 10 to 30.
    const QUrl url(QString::fromUtf8(m_output.mid(at + 10, end < 0 ? -1 : end - at - 10)).trimmed());
    m_port = url.port();
    return m_port > 0;
}

void ChatServerProcess::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(5000);
}

QString ChatServerProcess::url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QJsonArray ChatServerProcess::sockets()
{
    return request("GET", QStringLiteral("/__test/sockets")).value(QStringLiteral("data")).toArray();
}

bool ChatServerProcess::emitEvent(const QString &event, const QJsonValue &payload, const QString &tribeId,
                                  const QString &userId)
{
    QJsonObject body{{QStringLiteral("event"), event}, {QStringLiteral("payload"), payload}};
    if (!tribeId.isEmpty())
        body.insert(QStringLiteral("tribe_id"), tribeId);
    if (!userId.isEmpty())
        body.insert(QStringLiteral("user_id"), userId);
    return request("POST", QStringLiteral("/__test/emit"), body).value(QStringLiteral("status")).toBool();
}

bool ChatServerProcess::disconnectAll()
{
    return request("POST", QStringLiteral("/__test/disconnect-all")).value(QStringLiteral("status")).toBool();
}

QJsonObject ChatServerProcess::request(const QByteArray &verb, const QString &path, const QJsonObject &body)
{
    // Declared before the reply so that it is destroyed after it; otherwise the manager would
    // delete its child reply and unique_ptr would delete it again.
    QNetworkAccessManager manager;
    QNetworkRequest req(QUrl(url() + path));
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // Shorter than the 6000 ms wait below, so a stalled transfer is aborted and finishes before
    // that wait gives up.
    req.setTransferTimeout(5000);
    std::unique_ptr<QNetworkReply> reply(
        verb == "GET" ? manager.get(req) : manager.post(req, QJsonDocument(body).toJson(QJsonDocument::Compact)));
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 6000))
        return {};
    return QJsonDocument::fromJson(reply->readAll()).object();
}

} // namespace tamsel::test
