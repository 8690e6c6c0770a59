/*
 * Keeps periodic tasks in a list mirrored to a JSON file and starts each one when its time comes.
 * The constructor loads the list, but nothing runs until initialize() sets the dispatcher and the
 * started flag. From then on a single-shot timer drives a loop: runDueTasks() picks the due names,
 * launch() moves the next run forward, saves and awaits the dispatcher, and reschedule() arms the
 * timer again. The list of running names stops a task from overlapping itself. The shared alive
 * flag lets a suspended launch() notice that the manager is gone.
 */
#include "core/platform/background_tasks/background_task_manager.h"

#include "core/bloc/run_detached.h"
#include "core/di/injection.h"
#include "core/helpers/damaged_file.h"
#include "core/logging/app_log.h"
#include "core/platform/connectivity/connectivity_service.h"
#include "core/utilities/json_fields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace tamsel {

namespace {

using NetworkType = BackgroundTaskConstraints::NetworkType;

constexpr qint64 kLongestWaitMs = 60LL * 60 * 1000; // the timer wakes at least every hour

// The next run is written in UTC with milliseconds, the same format load() parses, so a restart
// continues the schedule instead of beginning a new delay.
QJsonObject toJson(const PeriodicTaskRegistration &r, const QDateTime &nextRunAt)
{
    const BackgroundTaskConstraints &c = r.constraints;
    return QJsonObject{
        {QStringLiteral("uniqueName"), r.uniqueName},
        {QStringLiteral("taskName"), r.taskName},
        {QStringLiteral("frequencySeconds"), qint64(r.frequency.count())},
        {QStringLiteral("initialDelaySeconds"), qint64(r.initialDelay.count())},
        {QStringLiteral("tag"), r.tag},
        {QStringLiteral("constraints"),
         QJsonObject{
             {QStringLiteral("networkType"), c.networkType == NetworkType::connected ? QStringLiteral("connected")
                                                                                   : QStringLiteral("notRequired")},
             {QStringLiteral("requiresBatteryNotLow"), c.requiresBatteryNotLow},
             {QStringLiteral("requiresCharging"), c.requiresCharging},
             {QStringLiteral("requiresDeviceIdle"), c.requiresDeviceIdle},
             {QStringLiteral("requiresStorageNotLow"), c.requiresStorageNotLow},
         }},
        {QStringLiteral("nextRunAt"), nextRunAt.toUTC().toString(Qt::ISODateWithMs)},
    };
}

// Does not reject anything itself: load() drops a result without a unique name or task name. Any
// network type other than the exact text "connected" reads as notRequired.
PeriodicTaskRegistration registrationFromJson(const QJsonObject &o)
{
    PeriodicTaskRegistration r;
    r.uniqueName = json::looseText(o, "uniqueName");
    r.taskName = json::looseText(o, "taskName");
    r.frequency = std::chrono::seconds(json::looseInteger(o, "frequencySeconds"));
    r.initialDelay = std::chrono::seconds(json::looseInteger(o, "initialDelaySeconds"));
    r.tag = json::looseText(o, "tag");
    const QJsonObject c = json::looseObject(o, "constraints");
    r.constraints.networkType = json::looseText(c, "networkType") == QLatin1String("connected")
                                    ? NetworkType::connected
                                    : NetworkType::notRequired;
    r.constraints.requiresBatteryNotLow = json::looseBool(c, "requiresBatteryNotLow");
    r.constraints.requiresCharging = json::looseBool(c, "requiresCharging");
    r.constraints.requiresDeviceIdle = json::looseBool(c, "requiresDeviceIdle");
    r.constraints.requiresStorageNotLow = json::looseBool(c, "requiresStorageNotLow");
    return r;
}

} // namespace

DesktopBackgroundTaskManager::DesktopBackgroundTaskManager(QString registrationsFile,
                                                           std::shared_ptr<ConnectivityService> connectivity,
                                                           std::chrono::seconds minimumInterval)
    : m_file(std::move(registrationsFile)), m_connectivity(std::move(connectivity)),
      m_minimumInterval(minimumInterval), m_timer(std::make_unique<QTimer>())
{
    m_timer->setSingleShot(true);
    // The timer is the context object as well as the sender, and the manager owns it, so the
    // callback that captures `this` cannot fire after the manager is destroyed.
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] { runDueTasks(); });
    load();
}

// Each launch() holds its own reference to this flag, so it can still read it after a co_await,
// when the members may no longer exist.
DesktopBackgroundTaskManager::~DesktopBackgroundTaskManager()
{
    *m_alive = false;
}

QString DesktopBackgroundTaskManager::defaultRegistrationsFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("background_tasks.json"));
}

void DesktopBackgroundTaskManager::load()
{
    QFile file(m_file);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        // Left as it is: the next change of a registration tries to write it again.
        qCWarning(lcPlatform) << "background task registrations cannot be read";
        return;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (error.error != QJsonParseError::NoError || !doc.isArray()) {
        // Keep the damaged file for inspection, under a name of its own so that a later damage
        // never replaces it; the tasks get registered again by the application's own flows.
        damaged_file::setAside(m_file);
        qCWarning(lcPlatform) << "background task registrations unreadable, moved aside";
        return;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QJsonValue &value : doc.array()) {
        const QJsonObject o = value.toObject();
        PeriodicTaskRegistration r = registrationFromJson(o);
        if (r.uniqueName.isEmpty() || r.taskName.isEmpty())
            continue;
        // A time already past is kept, so the task is due at the first check. It then runs once,
        // however many periods were missed, because launch() counts the next run from the current
        // time. A missing or unreadable time falls back to the initial delay counted from now.
        QDateTime next = QDateTime::fromString(json::looseText(o, "nextRunAt"), Qt::ISODateWithMs);
        if (!next.isValid())
            next = now.addSecs(r.initialDelay.count());
        m_entries.push_back(Entry{std::move(r), next.toUTC()});
    }
}

// Writes the whole list each time. QSaveFile replaces the old file only on commit, and the commit
// is reached only when every byte was written, so a failed save leaves the previous file intact.
void DesktopBackgroundTaskManager::save() const
{
    QJsonArray array;
    for (const Entry &e : m_entries)
        array.append(toJson(e.registration, e.nextRunAt));
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    QSaveFile file(m_file);
    const QByteArray bytes = QJsonDocument(array).toJson(QJsonDocument::Indented);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw BackgroundTaskError("the background task registrations cannot be written");
}

void DesktopBackgroundTaskManager::initialize(Dispatcher dispatcher)
{
    m_dispatcher = std::move(dispatcher);
    m_started = true;
    // The zero delay puts the first check off until control is back in the event loop, so the
    // dispatcher is never called from inside initialize().
    QTimer::singleShot(0, m_timer.get(), [this] { runDueTasks(); });
}

void DesktopBackgroundTaskManager::registerPeriodicTask(const PeriodicTaskRegistration &registration)
{
    const auto existing = std::find_if(m_entries.cbegin(), m_entries.cend(), [&](const Entry &e) {
        return e.registration.uniqueName == registration.uniqueName;
    });
    // Returns before saving or rescheduling, so registering the same task at every start neither
    // rewrites the file nor pushes its next run back.
    if (existing != m_entries.cend())
        return;
    m_entries.push_back(
        Entry{registration, QDateTime::currentDateTimeUtc().addSecs(registration.initialDelay.count())});
    // The list and the file must agree: if the save fails, the new entry, which is still the last
    // one, is taken out again before the caller sees the error.
    try {
        save();
    } catch (...) {
        m_entries.pop_back();
        throw;
    }
    reschedule();
}

void DesktopBackgroundTaskManager::cancelByUniqueName(const QString &uniqueName)
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const Entry &e) { return e.registration.uniqueName == uniqueName; });
    if (it == m_entries.end())
        return;
    // The entry and its index are copied first because erase() invalidates the iterator. A failed
    // save puts the entry back at the same place, which keeps the order of registration.
    const Entry removed = *it;
    const auto position = it - m_entries.begin();
    m_entries.erase(it);
    try {
        save();
    } catch (...) {
        m_entries.insert(m_entries.begin() + position, removed);
        throw;
    }
    reschedule();
}

std::vector<PeriodicTaskRegistration> DesktopBackgroundTaskManager::registrations() const
{
    std::vector<PeriodicTaskRegistration> list;
    for (const Entry &e : m_entries)
        list.push_back(e.registration);
    return list;
}

QDateTime DesktopBackgroundTaskManager::nextRunAt(const QString &uniqueName) const
{
    for (const Entry &e : m_entries)
        if (e.registration.uniqueName == uniqueName)
            return e.nextRunAt;
    return {};
}

// The longer of the two wins: with a minimum of 900 s, a frequency of 60 s gives 900 s and one of
// 3600 s stays 3600 s.
std::chrono::seconds DesktopBackgroundTaskManager::period(const PeriodicTaskRegistration &registration) const
{
    return std::max(registration.frequency, m_minimumInterval);
}

// Arms the timer for the nearest next run. An overdue task gives 0 ms, one due in ten minutes
// 600000 ms, and if all are more than an hour away the timer wakes after 3600000 ms and finds
// nothing due. Before initialize() it does nothing, so tasks can be registered earlier without
// starting any.
void DesktopBackgroundTaskManager::reschedule()
{
    if (!m_started)
        return;
    if (m_entries.empty()) {
        m_timer->stop();
        return;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    qint64 wait = kLongestWaitMs;
    // Running tasks are left out: one that outlasts its own period would be overdue and give a
    // wait of 0 again and again until it ended. launch() calls reschedule() when it finishes,
    // which brings the task back in.
    for (const Entry &e : m_entries)
        if (!m_running.contains(e.registration.uniqueName))
            wait = std::min(wait, std::max<qint64>(0, now.msecsTo(e.nextRunAt)));
    m_timer->start(std::chrono::milliseconds(wait));
}

void DesktopBackgroundTaskManager::runDueTasks()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Names are collected before anything is launched, because a launched task may register or
    // cancel tasks and so change the list during the loop.
    QStringList due;
    for (const Entry &e : m_entries)
        if (e.nextRunAt <= now && !m_running.contains(e.registration.uniqueName))
            due << e.registration.uniqueName;
    for (const QString &name : due)
        runDetached(launch(name), "background task");
    reschedule();
}

// Runs one task from the constraint check to the dispatcher's answer. Other code can run at each
// co_await, so afterwards the alive flag is checked before any member is touched, and the entry is
// looked up anew.
QCoro::Task<void> DesktopBackgroundTaskManager::launch(QString uniqueName)
{
    const std::shared_ptr<bool> alive = m_alive;
    // Marked before the first co_await, so that a timer tick during the network check cannot start
    // the same task twice. The returns below that leave a living manager take the name out again.
    m_running << uniqueName;
    // Searches by name on every call, since a pointer into the vector goes stale when an entry is
    // added or removed.
    auto find = [this, &uniqueName]() -> Entry * {
        for (Entry &e : m_entries)
            if (e.registration.uniqueName == uniqueName)
                return &e;
        return nullptr;
    };

    bool networkMissing = false;
    if (find() && find()->registration.constraints.networkType == NetworkType::connected && m_connectivity) {
        const ConnectivityResult network = co_await m_connectivity->checkConnectivity();
        if (!*alive)
            co_return;
        networkMissing = network == ConnectivityResult::none;
    }

    Entry *entry = find();
    if (!entry) { // cancelled meanwhile
        m_running.removeAll(uniqueName);
        co_return;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Without a network the retry comes after the minimum interval rather than the full period:
    // for a daily task and a minimum of 900 s, in 900 s instead of 86400 s.
    const std::chrono::seconds wait = networkMissing ? std::min(period(entry->registration), m_minimumInterval)
                                                     : period(entry->registration);
    // The next run is set before this one starts, so a run that crashes is not repeated
    // at once.
    entry->nextRunAt = now.addSecs(wait.count());
    // A failed save does not stop the run: the new time already holds in memory, and only a
    // restart would go back to the older time in the file.
    try {
        save();
    } catch (const std::exception &e) {
        qCWarning(lcPlatform) << "background task schedule not saved:" << e.what();
    }
    if (networkMissing) {
        qCInfo(lcPlatform) << "background task waits for the network:" << entry->registration.taskName;
        m_running.removeAll(uniqueName);
        reschedule();
        co_return;
    }

    // While the application runs, a due task runs here, beside the interface: the
    // application has everything the task needs, and a second copy of the program would
    // only bring it all up again.
    const QString taskName = entry->registration.taskName;
    qCInfo(lcPlatform) << "background task starts:" << taskName;
    bool answer = false;
    // From here on only the copied task name is used, not `entry`, because the task may cancel its
    // own registration while it runs. With no dispatcher, or after a caught exception, the answer
    // stays false. The answer is only logged: a failed task waits for its normal next run.
    if (m_dispatcher) {
        try {
            answer = co_await m_dispatcher(taskName);
        } catch (const std::exception &e) {
            qCWarning(lcPlatform) << "background task" << taskName << "failed:" << e.what();
        }
    }
    if (!*alive)
        co_return;
    qCInfo(lcPlatform) << "background task" << taskName << "answered" << answer;
    m_running.removeAll(uniqueName);
    reschedule();
}

// The manager is built, and its file read, at the first request. The connectivity service is also
// looked up only then.
TAMSEL_DI_MODULE(di_order::Core, background_tasks)
{
    getIt.registerLazySingleton<BackgroundTaskManager>([] {
        return std::make_shared<DesktopBackgroundTaskManager>(DesktopBackgroundTaskManager::defaultRegistrationsFile(),
                                                              ::tamsel::getIt().get<ConnectivityService>());
    });
}

} // namespace tamsel
