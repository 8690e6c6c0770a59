// The real application as a new user meets it: the host program on the X display of the
// test run (Xvfb under ctest), against its own local back end on free ports, driven by the
// keyboard through xdotool. It watches the application's log for what happens on screen
// (routes, holder states, shown toasts). A QML warning from the application's own views in
// that log fails the test. Every wait is bounded; without an X display or xdotool the test
// is skipped.
#include "support/qml_warning_guard.h"
#include "unit/end_to_end/end_to_end_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace std::chrono_literals;

using namespace tamsel::test::end_to_end;

class LoginFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const QString missing = missingPiece(); !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
        ASSERT_TRUE(QFile::exists(hostProgram())) << hostProgram().toStdString();
        ASSERT_TRUE(home.isValid());

        restPort = freePort();
        const int chatPort = freePort();
        ASSERT_TRUE(startBackend(backend, restPort, chatPort));
        chatPortText = QString::number(chatPort);
    }

    void TearDown() override
    {
        stopApp();
        expectNoQmlWarnings();
        if (backend.state() != QProcess::NotRunning) {
            backend.kill();
            backend.waitForFinished(5000);
        }
    }

    // A run of the program logged no QML warning from the application's own views.
    void expectNoQmlWarnings() const
    {
        const QStringList warnings = tamsel::test::QmlWarningGuard::ownWarningLines(log());
        EXPECT_TRUE(warnings.isEmpty()) << "QML warnings from the application's views:\n"
                                        << warnings.join(QLatin1Char('\n')).toStdString();
    }

    // Starts the host program with a data folder of its own (kept between two starts).
    void startApp()
    {
        expectNoQmlWarnings();
        output.clear();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("TAMSEL_TESTING"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("TAMSEL_BACKEND_ORIGIN"), QStringLiteral("http://127.0.0.1:%1").arg(restPort));
        env.insert(QStringLiteral("TAMSEL_CHAT_HOST"), QStringLiteral("127.0.0.1"));
        env.insert(QStringLiteral("TAMSEL_CHAT_PORT"), chatPortText);
        env.insert(QStringLiteral("TAMSEL_CONNECTIVITY_HOST"), QStringLiteral("localhost"));
        env.insert(QStringLiteral("TAMSEL_VIDEO_THUMBNAIL_HOST"),
                   QStringLiteral("http://127.0.0.1:%1/static/video-thumbnails").arg(restPort));
        env.insert(QStringLiteral("TAMSEL_DRIVE_HOST"), QStringLiteral("http://127.0.0.1:%1/static/drive").arg(restPort));
        env.insert(QStringLiteral("QT_LOGGING_RULES"),
                   QStringLiteral("tamsel.router.debug=true;tamsel.bloc.debug=true;tamsel.toast.debug=true"));
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&app, &QProcess::readyRead, &app, [this] { output += app.readAll(); });
        app.start(hostProgram(), {});
        ASSERT_TRUE(app.waitForStarted(10000));
        // The window, then the keyboard focus on it.
        ASSERT_TRUE(waitFor([this] { return !(windowId = findWindow()).isEmpty(); }, 30s))
            << "no window: " << log().toStdString();
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId});
    }

    void stopApp()
    {
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished(5000);
        }
        if (app.isOpen())
            output += app.readAll();
        QObject::disconnect(&app, nullptr, nullptr, nullptr);
    }

    QString findWindow()
    {
        QProcess search;
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--pid"), QString::number(app.processId())});
        if (!search.waitForFinished(5000))
            return {};
        return QString::fromUtf8(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).value(0).trimmed();
    }

    void xdotool(const QStringList &args)
    {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), args);
        ASSERT_TRUE(tool.waitForFinished(10000));
    }
    void click(int x, int y)
    {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), windowId, QString::number(x),
                 QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
    }
    void key(const QString &name) { xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), name}); }
    void type(const QString &text)
    {
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
    }

    QString log() const { return QString::fromUtf8(output); }
    // Whether the log holds a line matching `pattern` after position `from`.
    bool logged(const QString &pattern, qsizetype from = 0) const
    {
        return QRegularExpression(pattern).match(log().mid(from)).hasMatch();
    }
    bool waitForLog(const QString &pattern, std::chrono::milliseconds timeout, qsizetype from = 0)
    {
        return waitFor([&] { return logged(pattern, from); }, timeout);
    }

    // Entries of the notification schedule file (-1 while there is none).
    int scheduledEntries() const
    {
        QDirIterator it(home.path(), {QStringLiteral("scheduled_notifications.json")}, QDir::Files,
                        QDirIterator::Subdirectories);
        if (!it.hasNext())
            return -1;
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        return int(QJsonDocument::fromJson(file.readAll()).array().size());
    }

    // The current advertisement shows once after the profile loads, over the main layout: the
    // user closes it as anyone would, with Esc.
    void closeAdvertisement(qsizetype from)
    {
        if (!waitForLog(QStringLiteral("AdvertisementCubit.*=> GetAdvertisementSuccess"), 5s, from))
            return;
        QTest::qWait(800);
        key(QStringLiteral("Escape"));
        QTest::qWait(500);
    }

    // Esc twice on the main layout closes the application: a window that answers does so at once.
    void expectClosesOnDoubleEscape()
    {
        QElapsedTimer answer;
        answer.start();
        key(QStringLiteral("Escape"));
        QTest::qWait(300);
        key(QStringLiteral("Escape"));
        ASSERT_TRUE(waitFor([this] { return app.state() == QProcess::NotRunning; }, 10s))
            << "the main layout did not answer the keyboard within 10 s";
        EXPECT_EQ(app.exitCode(), 0);
        EXPECT_LT(answer.elapsed(), 5000) << "the main layout took " << answer.elapsed() << " ms to answer";
    }

    QTemporaryDir home;
    QProcess backend;
    QProcess app;
    QByteArray output;
    QString windowId;
    QString chatPortText;
    int restPort = 0;
};

} // namespace

TEST_F(LoginFlowTest, ANewUserSignsInAndTheMainLayoutAnswers)
{
    startApp();
    // The introduction first: its button takes the keyboard focus, Enter goes on to the end.
    ASSERT_TRUE(waitForLog(QStringLiteral("tamsel.router: \\S+ /onboarding"), 20s)) << log().toStdString();
    QTest::qWait(1500);
    key(QStringLiteral("Tab"));
    for (int i = 0; i < 12 && !logged(QStringLiteral("tamsel.router: .*/login")); ++i) {
        key(QStringLiteral("Return"));
        QTest::qWait(700);
    }
    ASSERT_TRUE(waitForLog(QStringLiteral("tamsel.router: .*/login"), 10s)) << log().toStdString();
    QTest::qWait(1500);

    // A wrong password: the server's message shows as a toast.
    // The fields are clicked (design size 360 x 690: e-mail at y 324, password at y 411).
    const qsizetype beforeWrong = log().size();
    click(180, 324);
    type(QStringLiteral("member@tamsel.test"));
    click(180, 411);
    type(QStringLiteral("not-the-password"));
    key(QStringLiteral("Return"));
    ASSERT_TRUE(waitForLog(QStringLiteral("tamsel.toast: shown: \\S+"), 15s, beforeWrong))
        << "no toast for a wrong password: " << log().mid(beforeWrong).toStdString();
    EXPECT_FALSE(logged(QStringLiteral("/app-layout"), beforeWrong));

    // The right one: the main layout, with the profile loaded.
    const qsizetype beforeLogin = log().size();
    click(180, 411);
    key(QStringLiteral("ctrl+a"));
    type(QStringLiteral("Tamsel@123"));
    key(QStringLiteral("Return"));
    ASSERT_TRUE(waitForLog(QStringLiteral("tamsel.router: .*/app-layout"), 15s, beforeLogin)) << log().toStdString();
    ASSERT_TRUE(waitForLog(QStringLiteral("ProfileCubit.*=> GetProfileSuccess"), 20s, beforeLogin))
        << log().mid(beforeLogin).toStdString();
    closeAdvertisement(beforeLogin);
    expectClosesOnDoubleEscape();

    // A start with the session: the main layout at once, the profile's announcements
    // scheduled (a daily one over years among them) while the layout keeps answering.
    startApp();
    ASSERT_TRUE(waitForLog(QStringLiteral("tamsel.router: \\S+ /app-layout"), 20s)) << log().toStdString();
    ASSERT_TRUE(waitForLog(QStringLiteral("ProfileCubit.*=> GetProfileSuccess"), 20s)) << log().toStdString();
    ASSERT_TRUE(waitFor([this] { return scheduledEntries() > 1400; }, 30s))
        << "scheduled entries: " << scheduledEntries();
    closeAdvertisement(0);
    expectClosesOnDoubleEscape();
}
