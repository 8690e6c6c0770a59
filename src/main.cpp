#include "app_main.h"

#include "core/logging/app_log.h"
#include "core/platform/crash_reporting/crash_reporting.h"
#include "core/platform/deep_links/deep_link_source.h"
#include "root/startup_sequence.h"
#include "root/tamsel_app.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

#include <memory>

namespace tamsel {

namespace {

QCoro::Task<void> startUp(StartupSequence &sequence, QQmlApplicationEngine &engine)
{
    try {
        co_await sequence.run();
    } catch (const std::exception &e) {
        // Nothing is shown when the start-up fails: record it and end.
        sequence.crashReporting()->recordError(QStringLiteral("start-up failed: ") + QString::fromUtf8(e.what()));
        qCCritical(lcStartup) << "start-up failed:" << e.what();
        QCoreApplication::exit(1);
        co_return;
    }
    sequence.startCrashReporting();
    if (!TamselApp::load(engine))
        QCoreApplication::exit(1);
}

} // namespace

int appMain(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Tamsel"));
    QGuiApplication::setApplicationName(QStringLiteral("tamsel"));

    // A link opened while the application runs goes to the running instance.
    if (const auto link = DesktopDeepLinkSource::linkFromArguments(QCoreApplication::arguments()))
        if (DesktopDeepLinkSource::forwardToRunningInstance(*link))
            return 0;

    QQuickStyle::setStyle(QStringLiteral("Material"));
    StartupSequence sequence = StartupSequence::desktop();
    sequence.bindCrashReporting();
    QQmlApplicationEngine engine;
    QCoro::connect(startUp(sequence, engine), &app, [] {});
    return app.exec();
}

} // namespace tamsel
