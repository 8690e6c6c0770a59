#pragma once

#include "core/bloc/cubit.h"
#include "core/network/models/general_response_model.h"
#include "core/network/network_result.h"

#include <QCoroTask>
#include <QTime>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class AccountStore;
class BackgroundServices;
class ProfileRepository;
class SecureStorageHelper;

// States of NotificationsSettingsCubit, in their own namespace (other holders have states
// named LoadingState, SuccessState and ErrorState too).
namespace notifications_settings {
TAMSEL_SIMPLE_STATE(NotificationsSettingsInitial)
TAMSEL_SIMPLE_STATE(ChangeMotivationalNotificationsState)
TAMSEL_SIMPLE_STATE(ChangeChallengesNotificationsState)
TAMSEL_SIMPLE_STATE(LoadingState)
TAMSEL_SIMPLE_STATE(SuccessState)
TAMSEL_MESSAGE_STATE(ErrorState)
TAMSEL_SIMPLE_STATE(UpdateTribeNotificationsLoading)
TAMSEL_SIMPLE_STATE(UpdateTribeNotificationsSuccess)
TAMSEL_MESSAGE_STATE(UpdateTribeNotificationsError)
} // namespace notifications_settings

// The notification settings page's holder: switches the message of the day, the daily
// challenges reminder and the tribe message notifications on the server and keeps the
// device's schedule in step. The switches themselves are the session values
// (dailyMotivationOn, challengeReminderOn, tribeNotificationsEnabled).
class NotificationsSettingsCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the page by its route")
    Q_PROPERTY(bool timesLoaded READ timesLoaded NOTIFY changed)
    Q_PROPERTY(bool dailyMotivationOn READ dailyMotivationOn NOTIFY changed)
    Q_PROPERTY(bool challengeReminderOn READ challengeReminderOn NOTIFY changed)
    Q_PROPERTY(bool tribeNotificationsEnabled READ tribeNotificationsEnabled NOTIFY changed)
    Q_PROPERTY(QString motivationalTimeText READ motivationalTimeText NOTIFY changed)
    Q_PROPERTY(QString challengesTimeText READ challengesTimeText NOTIFY changed)

public:
    // Reads both stored times.
    // `background` starts and cancels the message-of-the-day task.
    NotificationsSettingsCubit(std::shared_ptr<ProfileRepository> repository, std::shared_ptr<AccountStore> accountStore,
                               std::shared_ptr<SecureStorageHelper> secure, std::shared_ptr<BackgroundServices> background);

    const std::optional<QTime> &motivationalTime() const { return m_motivationalTime; }
    const std::optional<QTime> &challengesTime() const { return m_challengesTime; }
    bool timesLoaded() const { return m_motivationalTime && m_challengesTime; }
    bool dailyMotivationOn() const;
    bool challengeReminderOn() const;
    bool tribeNotificationsEnabled() const;
    // The kept times as "HH:mm" ("" before they are read).
    QString motivationalTimeText() const;
    QString challengesTimeText() const;

    // The stored time of each reminder (20:00 / 19:00 when none is stored).
    void getMotivationalTime();
    void getChallengesTime();

    // Sends the switch (and, when on, the time) to the server. Only an answer with `success`
    // true changes the device's schedule (then SuccessState); a refusal or a failure emits
    // ErrorState and leaves the switch and the schedule as they were.
    QCoro::Task<void> updateMotivationalNotifications(bool status, std::optional<QTime> time = std::nullopt);
    QCoro::Task<void> updateChallengesNotifications(bool status, std::optional<QTime> time = std::nullopt);

    // The device's side of each switch.
    QCoro::Task<void> openMotivationalNotifications(QTime time);
    void closeMotivationalNotifications();
    void openChallengesNotification(QTime time);
    void closeChallengesNotifications();

    // Asks the server to flip the tribe message notifications; the session value flips only
    // after an answer with `success` true.
    QCoro::Task<void> updateTribeNotifications();

signals:
    // With every state: the switches and the times may have changed.
    void changed();

private:
    // True when the server saved the change; otherwise emits ErrorState with the reason.
    bool saved(const NetworkResult<GeneralResponseModel> &result);

    std::shared_ptr<ProfileRepository> m_repository;
    std::shared_ptr<AccountStore> m_accountStore;
    std::shared_ptr<SecureStorageHelper> m_secure;
    std::shared_ptr<BackgroundServices> m_background;
    std::optional<QTime> m_motivationalTime;
    std::optional<QTime> m_challengesTime;
};

} // namespace tamsel
