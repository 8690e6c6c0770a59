#pragma once

#include "core/platform/home_widget/home_widget_bridge.h"

#include <QCoroTask>
#include <QString>

#include <array>
#include <memory>

namespace tamsel {

// The keys of the shared widget store "group.halo_tally" and their types.
namespace HomeWidgetKeys {
inline constexpr char counter[] = "counter";             // integer: whole clean days, never negative
inline constexpr char darkMode[] = "darkMode";           // boolean: the application shows its dark theme
inline constexpr char timer[] = "timer";                 // integer: always written as 0
inline constexpr char dailyInfo[] = "dailyInfo";         // text: the tip of the day
inline constexpr char activeCounter[] = "activeCounter"; // boolean: a recovery counter runs
} // namespace HomeWidgetKeys

// The writer of the shared widget store: the application's only channel to the home-screen
// widgets. Holds no state but the bridge it is made with, which keeps the selected app group.
// The registry holds one; whatever writes to the widgets takes it through its constructor.
// Each task holds the bridge itself, so it may outlive the service that started it. Failures
// of a selection or a save reach the caller (values saved before the failure keep their new
// values and no reload is requested), except in updateDailyInfo, which never fails. Reload
// requests are fire-and-forget.
class HomeWidgetsService {
public:
    static constexpr char appGroupId[] = "group.halo_tally";
    // The most of a tip written to the store (UTF-16 units, never half a surrogate pair): the
    // tip comes from the server, and the widget shows ten lines at most. The widget program
    // keeps the same bound when it reads.
    static constexpr qsizetype dailyInfoMaxLength = 2000;

    // The four widget kinds, in the order in which they are reloaded.
    static const std::array<HomeWidgetKind, 4> &widgetKinds();

    explicit HomeWidgetsService(std::shared_ptr<HomeWidgetBridge> bridge);

    // Selects the suite, saves darkMode = the session's isDarkMode, reloads all.
    QCoro::Task<void> initHomeWidgets() const;
    // Selects the suite, saves counter = days, reloads all.
    QCoro::Task<void> updateHomeCounterWidget(int days) const;
    // Selects the suite, saves darkMode = dark, reloads all.
    QCoro::Task<void> updateHomeWidgetTheme(bool dark) const;
    // Saves activeCounter = true and reloads all. It relies on an earlier operation of the
    // process having selected the suite; when none has, it selects it itself.
    QCoro::Task<void> setActiveCounter() const;
    // Selects the suite, saves activeCounter = false, timer = 0, counter = 0,
    // dailyInfo = " " in this order, reloads all. darkMode stays as it is.
    QCoro::Task<void> stopHomeWidgetCounter() const;
    // Selects the suite, saves dailyInfo = text (cut to dailyInfoMaxLength) and reloads only
    // "DailyInfoWidget". Never
    // fails: a failure is logged and ignored.
    QCoro::Task<void> updateDailyInfo(QString text) const;
    // Requests a reload of the four kinds in their order, without waiting for the host.
    QCoro::Task<void> updateAllWidgets() const;

private:
    static void requestReload(HomeWidgetBridge &bridge, const HomeWidgetKind &kind);
    // The reload of the four kinds on `bridge`, which the task holds.
    static QCoro::Task<void> reloadAll(std::shared_ptr<HomeWidgetBridge> bridge);

    std::shared_ptr<HomeWidgetBridge> m_bridge;
};

} // namespace tamsel
