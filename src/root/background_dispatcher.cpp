#include "root/background_dispatcher.h"

#include "core/background_service/background_services.h"
#include "core/background_service/background_utils.h"
#include "core/bloc/run_detached.h"
#include "core/controllers/home_widgets_service.h"
#include "core/di/injection.h"
#include "core/helpers/database_helper.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/logging/app_log.h"
#include "core/utilities/app_session.h"
#include "root/service_wiring.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <stdexcept>

namespace tamsel {

namespace {

// This process has no session cache: the widgets' theme flag comes from the stored choice.
void loadStoredTheme()
{
    try {
        session().isDarkMode =
            getIt().get<SecureStorageHelper>()->getData(QLatin1String(SecureStorageKeys::dark)) == QStringLiteral("1");
    } catch (const std::exception &e) {
        qCWarning(lcPlatform) << "stored theme unreadable, the widgets get the light one:" << e.what();
    }
}

// What a process of its own needs before a task can run: local notifications, the
// registry, the secure store, the preferences and the stored theme. The running
// application has them all.
QCoro::Task<void> prepareOwnProcess()
{
    if (!QCoreApplication::instance())
        throw std::logic_error("no application object in the background process");
    co_await wiring::initLocalNotificationsForBackground();
    configureDependencies(currentPlatformEnvironment());
    getIt().get<SecureStorageHelper>();
    // As at the application's start: a database repaired here resets the cache stamps in the
    // preferences, or the lists it emptied would count as current in both processes.
    co_await wiring::initSharedPreferences();
    loadStoredTheme();
}

QCoro::Task<bool> runTask(QString taskName)
{
    if (taskName == QLatin1String(BackgroundTaskNames::counter)) {
        const std::shared_ptr<HomeWidgetsService> widgets = getIt().get<HomeWidgetsService>();
        runDetached(widgets->initHomeWidgets(), "widget store initialisation");
        const bool answer = co_await BackgroundUtils::updateBackgroundCounter(getIt().get<SecureStorageHelper>(), widgets);
        co_return answer;
    }
    if (taskName == QLatin1String(BackgroundTaskNames::dailyInfo)) {
        const std::shared_ptr<HomeWidgetsService> widgets = getIt().get<HomeWidgetsService>();
        runDetached(widgets->initHomeWidgets(), "widget store initialisation");
        std::shared_ptr<DatabaseHelper> db = getIt().isRegistered<DatabaseHelper>() ? getIt().get<DatabaseHelper>() : nullptr;
        const bool answer = co_await BackgroundUtils::updateBackgroundDailyInfo(std::move(db), widgets);
        co_return answer;
    }
    if (taskName == QLatin1String(BackgroundTaskNames::dailyNotification)) {
        co_await wiring::showMotivationalNotification();
        co_return true;
    }
    co_return false;
}

} // namespace

QCoro::Task<bool> callbackDispatcher(QString taskName)
{
    try {
        const bool answer = co_await runTask(taskName);
        co_return answer;
    } catch (const std::exception &e) {
        throw std::runtime_error(e.what());
    }
}

int runBackgroundTask(const QString &taskName)
{
    qCInfo(lcPlatform) << "background task:" << taskName;
    int exitCode = 2;
    bool done = false;
    QEventLoop loop;
    auto runner = [&]() -> QCoro::Task<void> {
        try {
            co_await prepareOwnProcess();
            const bool answer = co_await callbackDispatcher(taskName);
            exitCode = answer ? 0 : 1;
        } catch (const std::exception &e) {
            qCCritical(lcPlatform) << "background task failed:" << taskName << e.what();
            exitCode = 2;
        }
        done = true;
        loop.quit();
    };
    auto running = runner();
    if (!done)
        loop.exec();
    qCInfo(lcPlatform) << "background task" << taskName << "answered with exit code" << exitCode;
    return exitCode;
}

} // namespace tamsel
