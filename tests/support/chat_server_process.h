#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>

namespace tamsel::test {

// The local chat server (backend/src/chat/standalone.js) as a child process, with the
// test-control calls of its /__test/ endpoints. Every wait is bounded.
class ChatServerProcess {
public:
    // `backendDir` is the back end's folder (holding package.json and node_modules).
    explicit ChatServerProcess(QString backendDir, QStringList extraArgs = {});
    ~ChatServerProcess();

    // What is missing for the server to run ("node is not installed", or the packages of
    // the back end in `backendDir`); an empty text when nothing is.
    static QString missingRequirement(const QString &backendDir);

    // Starts the server on `port` (0: any free port, kept for later restarts) and waits until
    // it listens. False, with errorText() telling why, when it did not come up.
    bool start(int port = 0, std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Kills the server, as a crash would.
    void kill();

    int port() const { return m_port; }
    QString url() const;
    QString errorText() const { return m_error; }

    // The connected sockets as the server sees them (`authorization`, `tribe_id`, `user_id`,
    // `rooms`).
    QJsonArray sockets();
    // Emits `event` with `payload` to a tribe's room, a user's sockets or (both empty) everyone.
    bool emitEvent(const QString &event, const QJsonValue &payload, const QString &tribeId = {},
                   const QString &userId = {});
    bool disconnectAll();

private:
    QJsonObject request(const QByteArray &verb, const QString &path, const QJsonObject &body = {});

    QString m_backendDir;
    QStringList m_extraArgs;
    QProcess m_process;
    QByteArray m_output;
    QString m_error;
    int m_port = 0;
};

} // namespace tamsel::test
