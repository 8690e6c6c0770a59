#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

class NotificationsSettingsCubit;

// What the notification settings page does with its switches and its holder's states:
// turning a reminder on asks for a time first (`pickTime`, answered by `timePicked`; a
// cancelled picker sends nothing), turning it off sends at once; the loading dialog and
// the error toasts follow the states.
class NotificationsSettingsPageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/profile/presentation/notifications_settings_cubit.h")
    Q_PROPERTY(tamsel::NotificationsSettingsCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
    Q_PROPERTY(bool loadingDialogOpen READ loadingDialogOpen NOTIFY loadingDialogOpenChanged)
    Q_PROPERTY(QString motivationalSubtitle READ motivationalSubtitle NOTIFY subtitlesChanged)
    Q_PROPERTY(QString challengesSubtitle READ challengesSubtitle NOTIFY subtitlesChanged)

public:
    // Which reminder a time is picked for.
    enum Reminder { Motivational = 1, Challenges = 2 };
    Q_ENUM(Reminder)

    explicit NotificationsSettingsPageState(QObject *parent = nullptr);

    NotificationsSettingsCubit *cubit() const { return held<NotificationsSettingsCubit>(); }
    void setCubit(NotificationsSettingsCubit *cubit);
    bool loadingDialogOpen() const { return m_loadingDialogOpen; }
    // "Daily ..." while off; the scheduled time while on.
    QString motivationalSubtitle() const;
    QString challengesSubtitle() const;

    // The subtitle of a reminder that is on at `time` ("HH:mm"), in both languages.
    static QString scheduledSubtitle(const QString &time);

    Q_INVOKABLE void motivationalSwitchTapped();
    Q_INVOKABLE void challengesSwitchTapped();
    Q_INVOKABLE void tribeSwitchTapped();
    // The picker's answer for `reminder`.
    Q_INVOKABLE void timePicked(int reminder, int hour, int minute);

signals:
    void cubitChanged();
    void loadingDialogOpenChanged();
    void subtitlesChanged();
    // Open the time picker for `reminder`, starting at hour:minute (now).
    void pickTime(int reminder, int hour, int minute);

private:
    void onState(const QString &name) override;
    void setLoadingDialogOpen(bool open);
    void askForTime(Reminder reminder);

    bool m_loadingDialogOpen = false;
};

} // namespace tamsel
