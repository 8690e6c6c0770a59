/*
 * Holds the schedule in m_entries, a map from notification id to entry, mirrors it to a JSON file
 * and aims one single-shot timer at the earliest entry. Scheduling and cancelling call load()
 * first, so that save(), which rewrites the whole file, does not drop entries stored by an earlier
 * run. The timer runs fireDue(), which hands due entries to present(), moves repeating ones to
 * their next time, removes the others and calls arm() again. present() sends over D-Bus without
 * waiting; the reply fills m_presented and m_serverIds, through which later click and close
 * signals find their notification.
 */
#include "core/platform/local_notifications/desktop_local_notifications.h"

#include "core/utilities/json_fields.h"
#include "core/logging/app_log.h"
#include "core/utilities/clock.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>

#include <algorithm>
#include <limits>

namespace tamsel {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// The notification specification reserves this key for a click on the notification itself, so
// present() sends it first and onActionInvoked() turns it back into "no action chosen".
const QString kDefaultAction = QStringLiteral("default");
// The longest single wait: the schedule is looked at again at least this often, so a
// changed clock or a suspended machine cannot delay a notification for long.
constexpr qint64 kMaxWaitMs = 60 * 1000;

// The keys are the file format: detailsFromJson() reads the same names, so a key renamed on one
// side only loses that field for schedules already on disk.
QJsonObject detailsToJson(const NotificationDetails &d)
{
    QJsonArray actions;
    for (const NotificationAction &a : d.actions)
        actions.append(QJsonObject{{QStringLiteral("id"), a.id}, {QStringLiteral("title"), a.title}});
    return QJsonObject{{QStringLiteral("channelId"), d.channelId},
                       {QStringLiteral("channelName"), d.channelName},
                       {QStringLiteral("channelDescription"), json::orNull(d.channelDescription)},
                       {QStringLiteral("bigText"), d.bigText},
                       {QStringLiteral("contentTitle"), json::orNull(d.contentTitle)},
                       {QStringLiteral("categoryIdentifier"), d.categoryIdentifier},
                       {QStringLiteral("actions"), actions}};
}

NotificationDetails detailsFromJson(const QJsonObject &o)
{
    NotificationDetails d;
    d.channelId = json::looseText(o, "channelId");
    d.channelName = json::looseText(o, "channelName");
    d.channelDescription = json::looseOptText(o, "channelDescription");
    d.bigText = json::looseText(o, "bigText");
    d.contentTitle = json::looseOptText(o, "contentTitle");
    d.categoryIdentifier = json::looseText(o, "categoryIdentifier");
    for (const QJsonValue &a : json::looseArray(o, "actions"))
        d.actions << NotificationAction{json::looseText(a.toObject(), "id"), json::looseText(a.toObject(), "title")};
    return d;
}

// A date-time in its zone, as text that keeps the zone.
QJsonObject dateTimeToJson(const QDateTime &t)
{
    return QJsonObject{{QStringLiteral("utcMs"), double(t.toMSecsSinceEpoch())},
                       {QStringLiteral("zone"), QString::fromUtf8(t.timeZone().id())}};
}

// An object without "utcMs" gives an invalid date-time, which makes load() skip the entry. The
// instant is rebuilt in UTC and then moved to the stored zone, because nextFireTime() repeats by
// the wall clock of that zone.
QDateTime dateTimeFromJson(const QJsonValue &v)
{
    const QJsonObject o = v.toObject();
    if (!o.contains(QStringLiteral("utcMs")))
        return {};
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(qint64(json::looseNumber(o, "utcMs")), Qt::UTC);
    const QTimeZone zone(json::looseText(o, "zone").toUtf8());
    // With an unknown zone id the instant stays the same, but repeats then follow the system's
    // zone.
    return zone.isValid() ? utc.toTimeZone(zone) : utc.toLocalTime();
}

} // namespace

DesktopLocalNotifications::DesktopLocalNotifications(QString schedulePath, QObject *parent)
    : QObject(parent), m_path(std::move(schedulePath))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &DesktopLocalNotifications::fireDue);
}

DesktopLocalNotifications::~DesktopLocalNotifications() = default;

std::shared_ptr<DesktopLocalNotifications> DesktopLocalNotifications::processInstance()
{
    // Built on the first call and shared from then on. The data folder depends on the application
    // and organization names, so these must be set before that call.
    static const std::shared_ptr<DesktopLocalNotifications> instance = std::make_shared<DesktopLocalNotifications>(
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath(QStringLiteral("scheduled_notifications.json")));
    return instance;
}

bool DesktopLocalNotifications::hasDesktopService() const
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(kService);
}

bool DesktopLocalNotifications::initialize(TapHandler onTap)
{
    m_onTap = std::move(onTap);
    // The signals are subscribed to once, while the handler is replaced at every call.
    if (!m_listening) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (bus.isConnected()) {
            bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                        SLOT(onActionInvoked(uint, QString)));
            bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                        SLOT(onNotificationClosed(uint, uint)));
        }
        m_listening = true;
    }
    // The stored entries must be in memory before fireDue() looks for due ones; it ends in arm(),
    // which starts the timer for what remains.
    load();
    fireDue();
    return true;
}

std::optional<NotificationLaunchDetails> DesktopLocalNotifications::getNotificationAppLaunchDetails()
{
    // The desktop cannot start the application from a notification.
    return NotificationLaunchDetails{false, std::nullopt};
}

void DesktopLocalNotifications::show(int id, const QString &title, const QString &body,
                                     const NotificationDetails &details, const std::optional<QString> &payload)
{
    present(id, title, body, details, payload);
}

void DesktopLocalNotifications::zonedSchedule(int id, const QString &title, const QString &body,
                                              const QDateTime &scheduledAt, const NotificationDetails &details,
                                              const std::optional<QString> &payload,
                                              DateTimeComponents matchComponents)
{
    load();
    // The check comes before the insert, so a rejected time leaves an entry already held under
    // this id untouched. A repeating notification whose scheduledAt has passed is accepted and
    // gets its next occurrence.
    const std::optional<QDateTime> next = nextFireTime(scheduledAt, matchComponents, QDateTime::fromMSecsSinceEpoch(clockNowMSecs(), Qt::UTC));
    if (!next)
        throw LocalNotificationsError("Must be a date in the future");
    m_entries.insert(id, Entry{PendingNotification{id, title, body, payload, scheduledAt, matchComponents, details},
                               *next});
    save();
    arm();
}

void DesktopLocalNotifications::cancel(int id)
{
    load();
    if (m_entries.remove(id) > 0)
        save();
    // Also takes down a notification already on screen. m_serverIds keeps its entry here;
    // onNotificationClosed() removes it when the service reports the closing.
    if (const auto it = m_serverIds.constFind(id); it != m_serverIds.constEnd() && hasDesktopService())
        QDBusConnection::sessionBus().asyncCall(
            QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"))
            << *it);
    arm();
}

void DesktopLocalNotifications::zonedScheduleMany(const QList<PendingNotification> &notifications)
{
    if (notifications.isEmpty())
        return;
    load();
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(clockNowMSecs(), Qt::UTC);
    bool added = false;
    // The file is written once, also when one of the list fails: those before it stay.
    auto finish = qScopeGuard([&] {
        if (added) {
            save();
            arm();
        }
    });
    // If the second of three notifications is a one-off already past, the first is inserted, the
    // throw leaves the loop, the guard saves and arms, and the third is not looked at.
    for (const PendingNotification &n : notifications) {
        const std::optional<QDateTime> next = nextFireTime(n.scheduledAt, n.matchComponents, now);
        if (!next)
            throw LocalNotificationsError("Must be a date in the future");
        m_entries.insert(n.id, Entry{n, *next});
        added = true;
    }
}

void DesktopLocalNotifications::cancelMany(const QList<int> &ids)
{
    if (ids.isEmpty())
        return;
    load();
    bool removed = false;
    for (int id : ids) {
        // remove() has to stand left of the ||: the other way round, the first hit would
        // short-circuit the later removals and leave those entries scheduled.
        removed = m_entries.remove(id) > 0 || removed;
        if (const auto it = m_serverIds.constFind(id); it != m_serverIds.constEnd() && hasDesktopService())
            QDBusConnection::sessionBus().asyncCall(
                QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"))
                << *it);
    }
    if (removed)
        save();
    arm();
}

void DesktopLocalNotifications::cancelAll()
{
    load();
    m_entries.clear();
    // Written even when nothing is left: the file then holds "[]", so the entries do not come back
    // at the next start.
    save();
    if (hasDesktopService()) {
        for (uint serverId : std::as_const(m_serverIds))
            QDBusConnection::sessionBus().asyncCall(
                QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"))
                << serverId);
    }
    m_serverIds.clear();
    m_timer.stop();
}

QList<PendingNotification> DesktopLocalNotifications::pendingNotificationRequests()
{
    load();
    QList<PendingNotification> list;
    for (const Entry &e : std::as_const(m_entries))
        list << e.notification;
    return list;
}

std::optional<bool> DesktopLocalNotifications::requestNotificationsPermission()
{
    return std::nullopt; // the desktop asks nothing
}

QString DesktopLocalNotifications::localTimeZoneName()
{
    return QString::fromUtf8(QTimeZone::systemTimeZoneId());
}

void DesktopLocalNotifications::load()
{
    if (m_loaded)
        return;
    // Set before the file is opened, so a missing file counts as an empty schedule and is not
    // tried again. Reading once also keeps later calls from putting the file's contents over
    // changes made in memory.
    m_loaded = true;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue &value : entries) {
        const QJsonObject o = value.toObject();
        PendingNotification n;
        n.id = json::looseInt(o, "id");
        n.title = json::looseText(o, "title");
        n.body = json::looseText(o, "body");
        n.payload = json::looseOptText(o, "payload");
        n.scheduledAt = dateTimeFromJson(json::field(o, "scheduledAt"));
        // The number is the position in DateTimeComponents, so the order of that enum is part of
        // the file format. Clamping keeps the cast in range: a stored 7 becomes 2 (DateAndTime), a
        // -1 becomes 0 (None).
        n.matchComponents = static_cast<DateTimeComponents>(
            std::clamp(json::looseInt(o, "match"), 0, int(DateTimeComponents::DateAndTime)));
        n.details = detailsFromJson(json::looseObject(o, "details"));
        const QDateTime next = dateTimeFromJson(json::field(o, "nextFire"));
        if (n.scheduledAt.isValid() && next.isValid())
            m_entries.insert(n.id, Entry{n, next});
    }
}

void DesktopLocalNotifications::save()
{
    ++m_saveCount;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the real one at commit(), so a failed
    // write leaves the previous schedule in place. The entries in memory are kept either way.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcNotify) << "notification schedule not saved:" << file.errorString();
        return;
    }
    // The file is one compact JSON array, written an entry at a time: a daily announcement
    // over several years is thousands of entries, and the whole array built in memory first
    // (and then its text) took several megabytes at each write.
    file.write("[");
    bool first = true;
    for (const Entry &e : std::as_const(m_entries)) {
        const PendingNotification &n = e.notification;
        const QJsonObject entry{{QStringLiteral("id"), n.id},
                                {QStringLiteral("title"), n.title},
                                {QStringLiteral("body"), n.body},
                                {QStringLiteral("payload"), json::orNull(n.payload)},
                                {QStringLiteral("scheduledAt"), dateTimeToJson(n.scheduledAt)},
                                {QStringLiteral("match"), int(n.matchComponents)},
                                {QStringLiteral("details"), detailsToJson(n.details)},
                                {QStringLiteral("nextFire"), dateTimeToJson(e.nextFire)}};
        if (!first)
            file.write(",");
        first = false;
        file.write(QJsonDocument(entry).toJson(QJsonDocument::Compact));
    }
    file.write("]");
    if (!file.commit())
        qCWarning(lcNotify) << "notification schedule not saved:" << file.errorString();
}

// Runs from the timer and from initialize(). An entry missed several times is shown once: a daily
// one due on Monday at 09:00, with the application started on Thursday at 10:00, appears once and
// moves on to Friday 09:00.
void DesktopLocalNotifications::fireDue()
{
    // Instants only: a local date-time would look the zone up on the disk at each comparison,
    // once per entry, and a daily announcement keeps thousands of entries.
    const qint64 nowMs = clockNowMSecs();
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(nowMs, Qt::UTC);
    bool changed = false;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->nextFireMs > nowMs) {
            ++it;
            continue;
        }
        const PendingNotification n = it->notification;
        // A notification that fell due while the application was not running is shown now.
        present(n.id, n.title, n.body, n.details, n.payload);
        changed = true;
        // The search starts one second after now because nextFireTime() accepts a time equal to
        // `from`: a daily 09:00 entry handled at exactly 09:00:00 would otherwise get the same
        // instant again and be shown twice.
        const auto next = n.matchComponents == DateTimeComponents::None
                              ? std::nullopt
                              : nextFireTime(n.scheduledAt, n.matchComponents, now.addSecs(1));
        if (next) {
            it->setNextFire(*next);
            ++it;
        } else {
            it = m_entries.erase(it);
        }
    }
    if (changed)
        save();
    arm();
}

void DesktopLocalNotifications::arm()
{
    m_timer.stop();
    if (m_entries.isEmpty())
        return;
    qint64 earliest = std::numeric_limits<qint64>::max();
    for (const Entry &e : std::as_const(m_entries))
        earliest = std::min(earliest, e.nextFireMs);
    // An overdue entry gives a wait of 0. One due in five minutes gives 300000, cut to 60000; the
    // timer then finds nothing due and arms again until the remaining time fits.
    const qint64 wait = std::clamp<qint64>(earliest - clockNowMSecs(), 0, kMaxWaitMs);
    m_timer.start(std::chrono::milliseconds(wait));
}

void DesktopLocalNotifications::present(int id, const QString &title, const QString &body,
                                        const NotificationDetails &details, const std::optional<QString> &payload)
{
    if (!hasDesktopService()) {
        qCInfo(lcNotify).noquote() << "notification" << id << "on channel" << details.channelId << ":" << title;
        return;
    }
    QStringList actions{kDefaultAction, title};
    for (const NotificationAction &a : details.actions)
        actions << a.id << a.title;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // Notify fixes the order: application name, id to replace, icon, summary, body, actions,
    // hints, timeout. The id 0 asks for a new notification, while the id of an earlier showing
    // replaces that one on screen. A timeout of -1 leaves the duration to the service.
    call << QCoreApplication::applicationName() << m_serverIds.value(id, 0u) << QString() << title << body << actions
         << QVariantMap{{QStringLiteral("category"), details.categoryIdentifier}} << -1;
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    // The id and payload are captured by value, as the references given to present() may be gone
    // when the reply arrives. Passing `this` as context drops the callback if the object is
    // destroyed first.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, id, payload](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError())
            qCWarning(lcNotify) << "desktop notification failed:" << reply.error().message();
        else {
            m_presented.insert(reply.value(), Presented{id, payload});
            m_serverIds.insert(id, reply.value());
        }
        w->deleteLater();
    });
}

void DesktopLocalNotifications::onActionInvoked(uint serverId, const QString &actionKey)
{
    // An id not found here is not a showing this object still tracks, so the signal is ignored.
    // The entry stays after a click and goes when the notification closes.
    const auto it = m_presented.constFind(serverId);
    if (it == m_presented.constEnd() || !m_onTap)
        return;
    NotificationResponse response{it->id, it->payload,
                                  actionKey == kDefaultAction ? std::nullopt : std::optional<QString>(actionKey)};
    m_onTap(response);
}

void DesktopLocalNotifications::onNotificationClosed(uint serverId, uint)
{
    const auto it = m_presented.constFind(serverId);
    if (it == m_presented.constEnd())
        return;
    // Only the latest showing may clear the link: if our id 7 was shown as 41 and later as 42,
    // closing 41 must leave 7 pointing at 42, or cancel(7) could not close it.
    if (m_serverIds.value(it->id) == serverId)
        m_serverIds.remove(it->id);
    m_presented.erase(it);
}

} // namespace tamsel
