/*
 * Connects the settings page's switches to the cubit and its states back to the page. Tapping a
 * timed reminder that is off first emits pickTime(), and the request goes out only when
 * timePicked() brings a time back; switching off goes to the cubit at once. onState() then drives
 * the loading dialog, error toasts and subtitles.
 */
#include "features/profile/presentation/notifications_settings_page_state.h"

#include "core/bloc/run_detached.h"
#include "core/utilities/clock.h"
#include "features/profile/presentation/notifications_settings_cubit.h"
#include "l10n/localization_helper.h"
#include "l10n/translated_into.h"

#include <QCoroTask>

namespace tamsel {

using namespace notifications_settings;

NotificationsSettingsPageState::NotificationsSettingsPageState(QObject *parent) : CubitPageState(parent)
{
    connect(LocalizationHelper::instance(), &LocalizationHelper::languageChanged, this,
            &NotificationsSettingsPageState::subtitlesChanged);
}

void NotificationsSettingsPageState::setCubit(NotificationsSettingsCubit *cubit)
{
    if (!follow(cubit))
        return;
    emit cubitChanged();
    // The subtitles are built from the cubit's switches and times, so a new cubit makes them stale
    // too.
    emit subtitlesChanged();
}

QString NotificationsSettingsPageState::scheduledSubtitle(const QString &time)
{
    // The time is filled in after the translation, so the lookup uses the fixed text with %1;
    // 20:00 then takes the placeholder's position.
    return l10n::inArabic(QT_TRANSLATE_NOOP("ArabicInBothLanguages", "The notification will be sent daily at %1")).arg(time);
}

QString NotificationsSettingsPageState::motivationalSubtitle() const
{
    // Without a cubit, or with the switch off, the plain description is shown instead of a time.
    if (cubit() && cubit()->dailyMotivationOn())
        return scheduledSubtitle(cubit()->motivationalTimeText());
    return tr("Daily Motivational Messages");
}

QString NotificationsSettingsPageState::challengesSubtitle() const
{
    if (cubit() && cubit()->challengeReminderOn())
        return scheduledSubtitle(cubit()->challengesTimeText());
    return tr("Reminder to complete challenges");
}

void NotificationsSettingsPageState::motivationalSwitchTapped()
{
    if (!cubit())
        return;
    // Turning off needs no time. Turning on changes nothing until a time is picked, so a dismissed
    // picker leaves the switch off.
    if (cubit()->dailyMotivationOn())
        runDetached(cubit()->updateMotivationalNotifications(false), "updateMotivationalNotifications");
    else
        askForTime(Motivational);
}

void NotificationsSettingsPageState::challengesSwitchTapped()
{
    if (!cubit())
        return;
    if (cubit()->challengeReminderOn())
        runDetached(cubit()->updateChallengesNotifications(false), "updateChallengesNotifications");
    else
        askForTime(Challenges);
}

void NotificationsSettingsPageState::tribeSwitchTapped()
{
    // This switch has no time to choose, so the tap goes straight to the server.
    if (cubit())
        runDetached(cubit()->updateTribeNotifications(), "updateTribeNotifications");
}

void NotificationsSettingsPageState::timePicked(int reminder, int hour, int minute)
{
    const QTime time(hour, minute);
    // An hour and minute out of range, such as 24:00, give an invalid QTime and are dropped. The
    // cubit is checked again because it may have gone while the picker was open.
    if (!cubit() || !time.isValid())
        return;
    if (reminder == Motivational)
        runDetached(cubit()->updateMotivationalNotifications(true, time), "updateMotivationalNotifications");
    else if (reminder == Challenges)
        runDetached(cubit()->updateChallengesNotifications(true, time), "updateChallengesNotifications");
}

void NotificationsSettingsPageState::askForTime(Reminder reminder)
{
    // The picker opens at the current time of day, not at the reminder's stored time.
    const QTime now = clockNow().time();
    emit pickTime(reminder, now.hour(), now.minute());
}

void NotificationsSettingsPageState::onState(const QString &name)
{
    if (name == QLatin1String(LoadingState::kName) || name == QLatin1String(UpdateTribeNotificationsLoading::kName)) {
        // Stays open through the change states that come before SuccessState, since those match no
        // branch here.
        setLoadingDialogOpen(true);
    } else if (name == QLatin1String(SuccessState::kName)
               || name == QLatin1String(UpdateTribeNotificationsSuccess::kName)) {
        setLoadingDialogOpen(false);
    } else if (name == QLatin1String(ErrorState::kName) || name == QLatin1String(UpdateTribeNotificationsError::kName)) {
        // The dialog closes before the toast is shown.
        setLoadingDialogOpen(false);
        toast(cubit()->stateData().value(QStringLiteral("message")).toString(), ToastStates::error);
    }
    // Runs for any state, including the change states that carry a new time or switch.
    emit subtitlesChanged();
}

void NotificationsSettingsPageState::setLoadingDialogOpen(bool open)
{
    // Repeated requests for the same value raise no signal.
    if (m_loadingDialogOpen == open)
        return;
    m_loadingDialogOpen = open;
    emit loadingDialogOpenChanged();
}

} // namespace tamsel
