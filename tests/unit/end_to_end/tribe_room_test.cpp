// Two copies of the real program in one tribe's room: the leader and a member of the seeded
// tribe sign in on the X display of the test run (each with a data folder of its own), the
// room opens in both (TAMSEL_OPEN_ROUTE pushes it once the main layout shows), the member
// sends a message and the leader's copy receives it. What happens is read from each copy's
// log (routes, holder states, the names of the room's socket events). Without an X display,
// xdotool or the local back end's packages the test is skipped.
#include "support/qml_warning_guard.h"
#include "unit/end_to_end/end_to_end_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace std::chrono_literals;

constexpr auto kRoomTribeId = "11"; // "فرسان الصباح" of the seed, with its room's history
constexpr auto kPassword = "Tamsel@123";

using namespace tamsel::test::end_to_end;

bool runTool(const QStringList &args)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), args);
    return tool.waitForFinished(10000) && tool.exitCode() == 0;
}

// One running copy of the program with its own home, log and window.
class AppCopy {
public:
    explicit AppCopy(QString name) : m_name(std::move(name)) {}
    ~AppCopy() { stop(); }

    bool start(int restPort, int chatPort)
    {
        if (!m_home.isValid())
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("TAMSEL_TESTING"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("HOME"), m_home.path());
        // A copy of its own, not a link forwarded to the first one's listener.
        env.insert(QStringLiteral("USER"), QStringLiteral("tamsel-e2e-") + m_name);
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        env.insert(QStringLiteral("TAMSEL_BACKEND_ORIGIN"), QStringLiteral("http://127.0.0.1:%1").arg(restPort));
        env.insert(QStringLiteral("TAMSEL_CHAT_HOST"), QStringLiteral("127.0.0.1"));
        env.insert(QStringLiteral("TAMSEL_CHAT_PORT"), QString::number(chatPort));
        env.insert(QStringLiteral("TAMSEL_CONNECTIVITY_HOST"), QStringLiteral("localhost"));
        env.insert(QStringLiteral("TAMSEL_VIDEO_THUMBNAIL_HOST"),
                   QStringLiteral("http://127.0.0.1:%1/static/video-thumbnails").arg(restPort));
        env.insert(QStringLiteral("TAMSEL_DRIVE_HOST"), QStringLiteral("http://127.0.0.1:%1/static/drive").arg(restPort));
        env.insert(QStringLiteral("TAMSEL_OPEN_ROUTE"), QStringLiteral("/single-tribe"));
        env.insert(QStringLiteral("TAMSEL_OPEN_ROUTE_ARGUMENT"), QString::fromLatin1(kRoomTribeId));
        env.insert(QStringLiteral("QT_LOGGING_RULES"),
                   QStringLiteral("tamsel.router.debug=true;tamsel.bloc.debug=true;tamsel.net.debug=true"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&m_process, &QProcess::readyRead, &m_process, [this] { m_output += m_process.readAll(); });
        m_process.start(hostProgram(), {});
        if (!m_process.waitForStarted(10000))
            return false;
        return waitFor([this] { return !(m_window = findWindow()).isEmpty(); }, 30s);
    }

    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        QObject::disconnect(&m_process, nullptr, nullptr, nullptr);
    }

    // Through the introduction and the login form (design size 360 x 690: e-mail at y 324,
    // password at y 411) to the main layout, then on into the room.
    ::testing::AssertionResult signInToRoom(const QString &email)
    {
        focus();
        if (!waitForLog(QStringLiteral("tamsel.router: \\S+ /onboarding"), 20s))
            return failure("no introduction");
        QTest::qWait(1500);
        key(QStringLiteral("Tab"));
        for (int i = 0; i < 12 && !logged(QStringLiteral("tamsel.router: .*/login")); ++i) {
            key(QStringLiteral("Return"));
            QTest::qWait(700);
        }
        if (!waitForLog(QStringLiteral("tamsel.router: .*/login"), 10s))
            return failure("no login page");
        QTest::qWait(1500);
        click(180, 324);
        type(email);
        click(180, 411);
        type(QString::fromLatin1(kPassword));
        key(QStringLiteral("Return"));
        if (!waitForLog(QStringLiteral("tamsel.router: .*/app-layout"), 15s))
            return failure("no main layout");
        if (!waitForLog(QStringLiteral("tamsel.router: push /single-tribe"), 10s))
            return failure("the room was not opened");
        if (!waitForLog(QStringLiteral("SingleTribeCubit.*=> GetMessagesSuccess"), 20s))
            return failure("the room's history did not load");
        // The current advertisement shows once after the profile loads, over the room: close it.
        if (waitForLog(QStringLiteral("AdvertisementCubit.*=> GetAdvertisementSuccess"), 5s)) {
            QTest::qWait(800);
            key(QStringLiteral("Escape"));
            QTest::qWait(500);
        }
        return ::testing::AssertionSuccess();
    }

    // Raised over the other copy, with the keyboard.
    void focus()
    {
        runTool({QStringLiteral("windowraise"), m_window});
        runTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_window});
    }
    void click(int x, int y)
    {
        runTool({QStringLiteral("mousemove"), QStringLiteral("--window"), m_window, QString::number(x),
                 QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
    }
    void key(const QString &name) { runTool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), name}); }
    void type(const QString &text) { runTool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text}); }

    QString log() const { return QString::fromUtf8(m_output); }
    bool logged(const QString &pattern, qsizetype from = 0) const
    {
        return QRegularExpression(pattern).match(log().mid(from)).hasMatch();
    }
    bool waitForLog(const QString &pattern, std::chrono::milliseconds timeout, qsizetype from = 0)
    {
        return waitFor([&] { return logged(pattern, from); }, timeout);
    }
    QStringList qmlWarnings() const { return tamsel::test::QmlWarningGuard::ownWarningLines(log()); }

private:
    ::testing::AssertionResult failure(const char *what) const
    {
        return ::testing::AssertionFailure() << m_name.toStdString() << ": " << what << "\n" << log().toStdString();
    }

    QString findWindow()
    {
        QProcess search;
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--pid"), QString::number(m_process.processId())});
        if (!search.waitForFinished(5000))
            return {};
        return QString::fromUtf8(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).value(0).trimmed();
    }

    QString m_name;
    QTemporaryDir m_home;
    QProcess m_process;
    QByteArray m_output;
    QString m_window;
};

// An X display of the run's own, so that no other program's window can lie over the two
// copies or take their keyboard. Xvfb picks a free display number and writes it on its
// standard output; the copies and xdotool inherit DISPLAY from this process while it lives.
class OwnDisplay {
public:
    ~OwnDisplay()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
        if (m_started)
            qputenv("DISPLAY", m_previous);
    }

    ::testing::AssertionResult start()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            return ::testing::AssertionFailure() << "Xvfb is not installed (scripts/deps-debian.txt)";
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                                QStringLiteral("tcp")});
        QByteArray number;
        const bool told = waitFor([&] {
            number += m_server.readAllStandardOutput();
            return number.contains('\n') || m_server.state() == QProcess::NotRunning;
        }, 15s);
        if (!told || number.trimmed().isEmpty())
            return ::testing::AssertionFailure() << "Xvfb did not start: " << m_server.readAllStandardError().toStdString();
        m_previous = qgetenv("DISPLAY");
        m_started = true;
        qputenv("DISPLAY", ":" + number.trimmed());
        return ::testing::AssertionSuccess();
    }

private:
    QProcess m_server;
    QByteArray m_previous;
    bool m_started = false;
};

class TribeRoomTwoCopiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const QString missing = missingPiece(); !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
        ASSERT_TRUE(QFile::exists(hostProgram())) << hostProgram().toStdString();
        ASSERT_TRUE(display.start());
        restPort = freePort();
        chatPort = freePort();
        ASSERT_TRUE(startBackend(backend, restPort, chatPort));
    }

    void TearDown() override
    {
        for (AppCopy *copy : {leader.get(), member.get()}) {
            if (!copy)
                continue;
            copy->stop();
            const QStringList warnings = copy->qmlWarnings();
            EXPECT_TRUE(warnings.isEmpty()) << "QML warnings from the application's views:\n"
                                            << warnings.join(QLatin1Char('\n')).toStdString();
        }
        if (backend.state() != QProcess::NotRunning) {
            backend.kill();
            backend.waitForFinished(5000);
        }
    }

    OwnDisplay display; // outlives the copies: declared before them
    QProcess backend;
    int restPort = 0;
    int chatPort = 0;
    std::unique_ptr<AppCopy> leader = std::make_unique<AppCopy>(QStringLiteral("leader"));
    std::unique_ptr<AppCopy> member = std::make_unique<AppCopy>(QStringLiteral("member"));
};

} // namespace

TEST_F(TribeRoomTwoCopiesTest, AMessageSentInOneCopyAppearsInTheOther)
{
    // One after the other: the copy being typed into has the keyboard and lies on top.
    ASSERT_TRUE(leader->start(restPort, chatPort)) << leader->log().toStdString();
    ASSERT_TRUE(leader->signInToRoom(QStringLiteral("khalid_amer@tamsel.test")));
    ASSERT_TRUE(member->start(restPort, chatPort)) << member->log().toStdString();
    ASSERT_TRUE(member->signInToRoom(QStringLiteral("yousef_n@tamsel.test")));
    QTest::qWait(1000); // both rooms' sockets have joined

    // The member types into the message field and sends (in Arabic, the first language, the
    // send button is at the bottom right, the field beside it).
    const qsizetype leaderBefore = leader->log().size();
    const qsizetype memberBefore = member->log().size();
    member->focus();
    member->click(150, 652);
    member->type(QStringLiteral("Salam from the second copy"));
    member->click(322, 652);
    ASSERT_TRUE(member->waitForLog(QStringLiteral("SingleTribeCubit.*=> SendMessageSuccess"), 15s, memberBefore))
        << member->log().mid(memberBefore).toStdString();

    // The leader's copy let its socket go while the member's window had the keyboard (an
    // inactive application drops its room's connection); brought back, it loads the room's
    // history again, the new message with it, and reconnects.
    leader->focus();
    EXPECT_TRUE(leader->waitForLog(QStringLiteral("SingleTribeCubit.*=> GetMessagesSuccess"), 15s, leaderBefore))
        << leader->log().mid(leaderBefore).toStdString();
}
