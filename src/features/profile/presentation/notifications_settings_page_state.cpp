#include "features/profile/presentation/notifications_settings_page_state.h"

#include "core/bloc/follow_cubit.h"
#include "core/utilities/clock.h"
#include "core/utilities/utils.h"
#include "features/profile/presentation/notifications_settings_cubit.h"
#include "l10n/localization_helper.h"

#include <QCoroTask>

namespace tamsel {

using namespace notifications_settings;

NotificationsSettingsPageState::NotificationsSettingsPageState(QObject *parent) : QObject(parent)
{
    connect(LocalizationHelper::instance(), &LocalizationHelper::languageChanged, this,
            &NotificationsSettingsPageState::subtitlesChanged);
}

void NotificationsSettingsPageState::setCubit(NotificationsSettingsCubit *cubit)
{
    const auto follow = [this](const QString &state) {
        onState(state);
        emit subtitlesChanged();
    };
    if (!followCubit(m_cubit, m_connection, cubit, this, follow))
        return;
    emit cubitChanged();
    emit subtitlesChanged();
}

QString NotificationsSettingsPageState::scheduledSubtitle(const QString &time)
{
    return QStringLiteral("سيتم إرسال الإشعار يومياً عند الساعة ") + time;
}

QString NotificationsSettingsPageState::motivationalSubtitle() const
{
    if (m_cubit && m_cubit->dailyMotivationOn())
        return scheduledSubtitle(m_cubit->motivationalTimeText());
    return LocalizationHelper::instance()->pick(QStringLiteral("Daily Motivational Messages"),
                                                QStringLiteral("رسائل تحفيزية يومية"));
}

QString NotificationsSettingsPageState::challengesSubtitle() const
{
    if (m_cubit && m_cubit->challengeReminderOn())
        return scheduledSubtitle(m_cubit->challengesTimeText());
    return LocalizationHelper::instance()->pick(QStringLiteral("Reminder to complete challenges"),
                                                QStringLiteral("لتذكيرك بإتمام التحديات"));
}

void NotificationsSettingsPageState::motivationalSwitchTapped()
{
    if (!m_cubit)
        return;
    if (m_cubit->dailyMotivationOn())
        QCoro::connect(m_cubit->updateMotivationalNotifications(false), this, [] {});
    else
        askForTime(Motivational);
}

void NotificationsSettingsPageState::challengesSwitchTapped()
{
    if (!m_cubit)
        return;
    if (m_cubit->challengeReminderOn())
        QCoro::connect(m_cubit->updateChallengesNotifications(false), this, [] {});
    else
        askForTime(Challenges);
}

void NotificationsSettingsPageState::tribeSwitchTapped()
{
    if (m_cubit)
        QCoro::connect(m_cubit->updateTribeNotifications(), this, [] {});
}

void NotificationsSettingsPageState::timePicked(int reminder, int hour, int minute)
{
    const QTime time(hour, minute);
    if (!m_cubit || !time.isValid())
        return;
    if (reminder == Motivational)
        QCoro::connect(m_cubit->updateMotivationalNotifications(true, time), this, [] {});
    else if (reminder == Challenges)
        QCoro::connect(m_cubit->updateChallengesNotifications(true, time), this, [] {});
}

void NotificationsSettingsPageState::askForTime(Reminder reminder)
{
    const QTime now = clockNow().time();
    emit pickTime(reminder, now.hour(), now.minute());
}

void NotificationsSettingsPageState::onState(const QString &name)
{
    if (name == QLatin1String(LoadingState::kName) || name == QLatin1String(UpdateTribeNotificationsLoading::kName)) {
        setLoadingDialogOpen(true);
    } else if (name == QLatin1String(SuccessState::kName)
               || name == QLatin1String(UpdateTribeNotificationsSuccess::kName)) {
        setLoadingDialogOpen(false);
    } else if (name == QLatin1String(ErrorState::kName) || name == QLatin1String(UpdateTribeNotificationsError::kName)) {
        setLoadingDialogOpen(false);
        Utils::showToast(m_cubit->stateData().value(QStringLiteral("message")).toString(), ToastStates::error);
    }
}

void NotificationsSettingsPageState::setLoadingDialogOpen(bool open)
{
    if (m_loadingDialogOpen == open)
        return;
    m_loadingDialogOpen = open;
    emit loadingDialogOpenChanged();
}

} // namespace tamsel
