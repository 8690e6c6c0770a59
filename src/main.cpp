#include "app_main.h"

#include "root/background_dispatcher.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "core/platform/audio_player/audio_player.h"
#include "core/platform/crash_reporting/crash_reporting.h"
#include "core/platform/deep_links/deep_link_source.h"
#include "core/platform/web_engine/web_engine_runtime.h"
#include "root/startup_sequence.h"
#include "root/tamsel_app.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

#include <memory>
#include <optional>

namespace tamsel {

namespace {

QCoro::Task<void> startUp(StartupSequence &sequence, QQmlApplicationEngine &engine)
{
    try {
        co_await sequence.run();
    } catch (const std::exception &e) {
        // Nothing is shown when the start-up fails, and crash reporting has not started yet.
        // A desktop process without a window would stay unseen: it ends.
        qCCritical(lcStartup) << "start-up failed:" << e.what();
        QCoreApplication::exit(1);
        co_return;
    }
    sequence.startCrashReporting();
    if (!TamselApp::load(engine))
        QCoreApplication::exit(1);
}

// The task name after `--background-task`, when the command line asks for one.
std::optional<QString> backgroundTaskArgument(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--background-task") == 0)
            return i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
    }
    return std::nullopt;
}

void setApplicationNames()
{
    // Both the interface and the background process find their data folders by these.
    QCoreApplication::setOrganizationName(QStringLiteral("Tamsel"));
    QCoreApplication::setApplicationName(QStringLiteral("tamsel"));
}

// `tamsel --background-task NAME`: one background execution, no window. Also the command a
// system timer runs.
int backgroundMain(int argc, char *argv[], const QString &taskName)
{
    // This process never shows anything, also when started without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    setApplicationNames();
    if (taskName.isEmpty()) {
        qCCritical(lcStartup) << "usage: tamsel --background-task <task name>";
        return 2;
    }
    return runBackgroundTask(taskName);
}

} // namespace

int appMain(int argc, char *argv[])
{
    if (const std::optional<QString> task = backgroundTaskArgument(argc, argv))
        return backgroundMain(argc, argv, *task);

    // The favourites' video player (a web engine view) is loaded the first time a video
    // plays; it shares its OpenGL context with the windows, which must be asked for before
    // the application object exists, and as root its sandbox is turned off before then. Nothing
    // of the web engine is loaded at start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    DesktopWebEngineRuntime::prepareProcess();
    QGuiApplication app(argc, argv);
    setApplicationNames();

    // A link opened while the application runs goes to the running instance.
    if (const auto link = DesktopDeepLinkSource::linkFromArguments(QCoreApplication::arguments()))
        if (DesktopDeepLinkSource::forwardToRunningInstance(*link))
            return 0;

    QQuickStyle::setStyle(QStringLiteral("Material"));
    StartupSequence sequence = StartupSequence::desktop();
    sequence.bindCrashReporting();
    QQmlApplicationEngine engine;
    runDetached(startUp(sequence, engine), "startUp");
    return app.exec();
}

} // namespace tamsel

// The media backend is fixed by the first player, decoder or video view of the process, so it is
// chosen as the application object is made, before any of them: in the application, its tests
// and its tools alike, and no view or player has to see to it.
static void chooseMediaBackend()
{
    tamsel::useMediaBackend();
}
Q_COREAPP_STARTUP_FUNCTION(chooseMediaBackend)
