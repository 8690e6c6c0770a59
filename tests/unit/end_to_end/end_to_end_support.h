#pragma once

// What the end-to-end runs share: free ports, the local back end's folder, the host program
// built beside the tests, and a bounded wait with the event loop running.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace tamsel::test::end_to_end {

inline int freePort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    return server.serverPort();
}

inline QString backendDir()
{
    return QDir(QStringLiteral(TAMSEL_TEST_DATA_DIR)).absoluteFilePath(QStringLiteral("../../backend"));
}

inline QString hostProgram()
{
    const QString fromEnv = qEnvironmentVariable("TAMSEL_HOST_PROGRAM");
    if (!fromEnv.isEmpty())
        return fromEnv;
    // Built next to the test programs.
    const QDir dir(QCoreApplication::applicationDirPath());
    for (const QString &candidate : {QStringLiteral("tamsel"), QStringLiteral("../src/tamsel")})
        if (QFile::exists(dir.absoluteFilePath(candidate)))
            return dir.absoluteFilePath(candidate);
    return dir.absoluteFilePath(QStringLiteral("tamsel"));
}

// Waits, with the event loop running, until `done` holds; false after `timeout`.
inline bool waitFor(const std::function<bool()> &done, std::chrono::milliseconds timeout)
{
    return QTest::qWaitFor(done, int(timeout.count()));
}

// Why a run cannot go on here (empty when it can): no X display, no xdotool, or the local
// back end's packages are not installed.
inline QString missingPiece()
{
    if (qEnvironmentVariable("DISPLAY").isEmpty())
        return QStringLiteral("no X display (ctest runs under xvfb-run)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return QStringLiteral("xdotool is not installed (scripts/deps-debian.txt)");
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()
        || !QDir(backendDir() + QStringLiteral("/node_modules")).exists())
        return QStringLiteral("the local back end's packages are not installed (cd backend && npm ci)");
    return {};
}

// Starts the local back end on these ports and waits until its REST port answers.
inline ::testing::AssertionResult startBackend(QProcess &backend, int restPort, int chatPort)
{
    using namespace std::chrono_literals;
    if (restPort <= 0 || chatPort <= 0)
        return ::testing::AssertionFailure() << "no free port";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAMSEL_LOCAL_REST_PORT"), QString::number(restPort));
    env.insert(QStringLiteral("TAMSEL_LOCAL_CHAT_PORT"), QString::number(chatPort));
    backend.setProcessEnvironment(env);
    backend.setProcessChannelMode(QProcess::MergedChannels);
    backend.start(QStringLiteral("node"), {backendDir() + QStringLiteral("/src/index.js")});
    if (!backend.waitForStarted(10000))
        return ::testing::AssertionFailure() << "node did not start";
    const bool up = waitFor([restPort] {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(restPort));
        return socket.waitForConnected(200);
    }, 20s);
    if (!up)
        return ::testing::AssertionFailure() << "the local back end did not come up: " << backend.readAll().toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace tamsel::test::end_to_end
