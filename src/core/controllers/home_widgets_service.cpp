/*
 * Writes the values shown by the home-screen widgets into a shared store and asks the platform to
 * redraw them. Each operation that saves selects the app group on the bridge, writes its keys and
 * only then requests the reload, so that the widgets read the new values. Failures of a reload
 * request stop in requestReload, while those of a save pass to the awaiting caller, except for the
 * daily tip.
 */
#include "core/controllers/home_widgets_service.h"

#include "core/di/injection.h"
#include "core/logging/app_log.h"
#include "core/utilities/app_session.h"

namespace tamsel {

namespace {

QString suite()
{
    return QLatin1String(HomeWidgetsService::appGroupId);
}

QString key(const char *name)
{
    return QLatin1String(name);
}

// The tip cut to the store's bound, never between the halves of a surrogate pair.
QString cappedTip(QString text)
{
    // Lengths count UTF-16 units. With a bound of 2000, a longer text whose unit 1999 is a high
    // surrogate has its other half at 2000, so the cut moves back and 1999 units remain. A text of
    // exactly 2000 units returns unchanged.
    if (text.size() <= HomeWidgetsService::dailyInfoMaxLength)
        return text;
    qsizetype end = HomeWidgetsService::dailyInfoMaxLength;
    if (text.at(end - 1).isHighSurrogate())
        --end;
    text.truncate(end);
    return text;
}

} // namespace

HomeWidgetsService::HomeWidgetsService(std::shared_ptr<HomeWidgetBridge> bridge) : m_bridge(std::move(bridge)) {}

// Built once, on the first call. The order matters beyond the reloads: updateDailyInfo picks its
// widget by index 3, so a reordering here must be matched there.
const std::array<HomeWidgetKind, 4> &HomeWidgetsService::widgetKinds()
{
    static const std::array<HomeWidgetKind, 4> kinds{{
        {QStringLiteral("HaloTally"), QStringLiteral("HomeWidgetReceiver"),
         QStringLiteral("com.r_k_qorvin.tamsel.HomeWidget")},
        {QStringLiteral("ProgressCounter"), QStringLiteral("LinearCounterReceiver"),
         QStringLiteral("com.r_k_qorvin.tamsel.LinearCounterProgress")},
        {QStringLiteral("CircularProgressCounter"), QStringLiteral("CircularCounterReceiver"),
         QStringLiteral("com.r_k_qorvin.tamsel.CircularCounterWidget")},
        {QStringLiteral("DailyInfoWidget"), QStringLiteral("DailyInfoReceiver"),
         QStringLiteral("com.r_k_qorvin.tamsel.DailyInfoWidget")},
    }};
    return kinds;
}

void HomeWidgetsService::requestReload(HomeWidgetBridge &bridge, const HomeWidgetKind &kind)
{
    // Caught for each kind, so that one refused request does not keep reloadAll from the kinds
    // after it. The stored values are already written by then.
    try {
        bridge.updateWidget(kind);
    } catch (const std::exception &e) {
        qCDebug(lcPlatform) << "widget reload request failed:" << kind.iOSName << e.what();
    }
}

QCoro::Task<void> HomeWidgetsService::initHomeWidgets() const
{
    // The local copy lives in the coroutine's frame and keeps the bridge alive without reading the
    // service's member again.
    const std::shared_ptr<HomeWidgetBridge> b = m_bridge;
    b->setAppGroupId(suite());
    b->saveWidgetData(key(HomeWidgetKeys::darkMode), session().isDarkMode);
    co_await reloadAll(b);
}

QCoro::Task<void> HomeWidgetsService::updateHomeCounterWidget(int days) const
{
    const std::shared_ptr<HomeWidgetBridge> b = m_bridge;
    b->setAppGroupId(suite());
    b->saveWidgetData(key(HomeWidgetKeys::counter), qint64(days));
    co_await reloadAll(b);
}

QCoro::Task<void> HomeWidgetsService::updateHomeWidgetTheme(bool dark) const
{
    const std::shared_ptr<HomeWidgetBridge> b = m_bridge;
    b->setAppGroupId(suite());
    b->saveWidgetData(key(HomeWidgetKeys::darkMode), dark);
    co_await reloadAll(b);
}

QCoro::Task<void> HomeWidgetsService::setActiveCounter() const
{
    const std::shared_ptr<HomeWidgetBridge> b = m_bridge;
    // Normally an earlier operation (the profile load's initHomeWidgets) has selected the
    // suite; a counter started before that would otherwise write nowhere.
    if (!b->appGroupId())
        b->setAppGroupId(suite());
    b->saveWidgetData(key(HomeWidgetKeys::activeCounter), true);
    co_await reloadAll(b);
}

QCoro::Task<void> HomeWidgetsService::stopHomeWidgetCounter() const
{
    const std::shared_ptr<HomeWidgetBridge> b = m_bridge;
    b->setAppGroupId(suite());
    // The running flag is cleared first: if a later save throws, the counter is already marked as
    // stopped.
    b->saveWidgetData(key(HomeWidgetKeys::activeCounter), false);
    b->saveWidgetData(key(HomeWidgetKeys::timer), qint64(0));
    b->saveWidgetData(key(HomeWidgetKeys::counter), qint64(0));
    b->saveWidgetData(key(HomeWidgetKeys::dailyInfo), QStringLiteral(" "));
    co_await reloadAll(b);
}

QCoro::Task<void> HomeWidgetsService::updateDailyInfo(QString text) const
{
    // The try covers the selection and the save, which in the other operations reach the caller.
    // `text` is taken by value, so the task owns the string it cuts.
    try {
        const std::shared_ptr<HomeWidgetBridge> b = m_bridge;
        b->setAppGroupId(suite());
        b->saveWidgetData(key(HomeWidgetKeys::dailyInfo), cappedTip(std::move(text)));
        requestReload(*b, widgetKinds()[3]);
    } catch (const std::exception &e) {
        qCWarning(lcPlatform) << "daily tip not written to the widget store:" << e.what();
    }
    // Without an await in the body, this statement is what makes the function a coroutine and
    // gives the caller a finished task.
    co_return;
}

QCoro::Task<void> HomeWidgetsService::updateAllWidgets() const
{
    return reloadAll(m_bridge);
}

QCoro::Task<void> HomeWidgetsService::reloadAll(std::shared_ptr<HomeWidgetBridge> bridge)
{
    for (const HomeWidgetKind &kind : widgetKinds())
        requestReload(*bridge, kind);
    co_return;
}

TAMSEL_DI_MODULE(di_order::Core, home_widgets)
{
    // Lazy: the service is made at its first request, and the bridge is looked up only then, so
    // their order of registration does not matter.
    getIt.registerLazySingleton<HomeWidgetsService>(
        [&getIt] { return std::make_shared<HomeWidgetsService>(getIt.get<HomeWidgetBridge>()); });
}

} // namespace tamsel
