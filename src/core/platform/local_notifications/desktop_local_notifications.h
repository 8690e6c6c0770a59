#pragma once

#include "core/platform/local_notifications/local_notifications_plugin.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QTimer>

namespace tamsel {

// This desktop's local notifications. The schedule is kept in a JSON file in the data
// folder; while the application runs a timer shows what falls due. Notifications go to the
// desktop's notification service over D-Bus (org.freedesktop.Notifications) when there is
// one, else to the log; a click reported by the desktop comes back through the tap handler.
class DesktopLocalNotifications final : public QObject, public LocalNotificationsPlugin {
    Q_OBJECT

public:
    explicit DesktopLocalNotifications(QString schedulePath, QObject *parent = nullptr);
    ~DesktopLocalNotifications() override;

    // The instance of this process (schedule file in the application's data folder).
    static std::shared_ptr<DesktopLocalNotifications> processInstance();

    bool initialize(TapHandler onTap) override;
    std::optional<NotificationLaunchDetails> getNotificationAppLaunchDetails() override;
    void show(int id, const QString &title, const QString &body, const NotificationDetails &details,
              const std::optional<QString> &payload) override;
    void zonedSchedule(int id, const QString &title, const QString &body, const QDateTime &scheduledAt,
                       const NotificationDetails &details, const std::optional<QString> &payload,
                       DateTimeComponents matchComponents) override;
    void cancel(int id) override;
    void cancelAll() override;
    void zonedScheduleMany(const QList<PendingNotification> &notifications) override;
    void cancelMany(const QList<int> &ids) override;
    // How often the schedule file was written (each write replaces the whole file).
    int saveCount() const { return m_saveCount; }
    QList<PendingNotification> pendingNotificationRequests() override;
    std::optional<bool> requestNotificationsPermission() override;
    QString localTimeZoneName() override;

private slots:
    void onActionInvoked(uint serverId, const QString &actionKey);
    void onNotificationClosed(uint serverId, uint reason);

private:
    struct Entry {
        Entry(PendingNotification n, const QDateTime &next)
            : notification(std::move(n)), nextFire(next), nextFireMs(next.toMSecsSinceEpoch())
        {
        }
        void setNextFire(const QDateTime &next)
        {
            nextFire = next;
            nextFireMs = next.toMSecsSinceEpoch();
        }

        PendingNotification notification;
        QDateTime nextFire;
        // The instant of nextFire, taken once: each check compares instants, and a local
        // date-time looks the zone up on the disk at every conversion.
        qint64 nextFireMs = 0;
    };
    struct Presented {
        int id = 0;
        std::optional<QString> payload;
    };

    void load();
    void save();
    void fireDue();
    void arm();
    void present(int id, const QString &title, const QString &body, const NotificationDetails &details,
                 const std::optional<QString> &payload);
    bool hasDesktopService() const;

    QString m_path;
    QMap<int, Entry> m_entries;
    QHash<uint, Presented> m_presented; // by the desktop's notification id
    QHash<int, uint> m_serverIds;       // our id -> the desktop's id of its last showing
    QTimer m_timer;
    TapHandler m_onTap;
    bool m_loaded = false;
    bool m_listening = false;
    int m_saveCount = 0;
};

} // namespace tamsel
