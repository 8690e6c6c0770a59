/*
 * Keeps the current entry of each widget kind and renews it on two triggers: growing sequence
 * numbers in the reload file, and one timer per kind armed from the timeline's policy. Both lead
 * to reloadTimeline(), which asks the provider, stores the entry, rearms the timer and emits
 * entryChanged(). The constructor only fills in placeholders and connects the timers; start()
 * brings the first timelines and the watching. m_handled, the last note acted on, decides what
 * counts as new.
 */
#include "widget_host.h"

#include "halo_tally_bundle.h"
#include "widget_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace halo_tally {

WidgetHost::WidgetHost(Provider provider, std::chrono::milliseconds refreshBudget, QObject *parent)
    : QObject(parent), m_provider(std::move(provider)), m_refreshBudget(refreshBudget),
      m_reloadFile(WidgetStore::reloadPathFor(m_provider.storeFile()))
{
    for (const WidgetConfiguration &w : HaloTallyBundle::widgets())
        m_entries.insert(w.kind, m_provider.placeholder());

    // Each file event restarts this timer, so the 50 ms count from the last one: events at 0, 20
    // and 40 ms cause a single check at 90 ms.
    m_settle.setSingleShot(true);
    m_settle.setInterval(50);
    connect(&m_settle, &QTimer::timeout, this, &WidgetHost::checkReloadRequests);
    m_poll.setInterval(2000);
    connect(&m_poll, &QTimer::timeout, this, &WidgetHost::checkReloadRequests);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        watch();
        m_settle.start();
    });
    // QFileSystemWatcher drops a file that is removed or renamed, so the path has to be added
    // again after a replacement.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        watch();
        m_settle.start();
    });
}

SimpleEntry WidgetHost::entry(const QString &kind) const
{
    return m_entries.value(kind, m_provider.placeholder());
}

std::optional<QDateTime> WidgetHost::nextPolicyReload(const QString &kind) const
{
    const auto it = m_policyDue.constFind(kind);
    if (it == m_policyDue.cend())
        return std::nullopt;
    return *it;
}

void WidgetHost::start()
{
    // The note is read before the reload, so a request written in between still looks new to the
    // next check. Read afterwards, it could be marked as handled without its data having been
    // fetched.
    if (const std::optional<ReloadNote> note = readReloadNote())
        m_handled = *note;
    reloadAllTimelines();
    watch();
    m_poll.start();
}

void WidgetHost::reloadTimeline(const QString &kind)
{
    if (!HaloTallyBundle::widget(kind))
        return;
    const Timeline timeline = m_provider.timeline();
    m_requests[kind] += 1;
    // An empty timeline leaves the previous entry showing, though the request is still counted and
    // the signal still sent.
    if (!timeline.entries.empty())
        m_entries.insert(kind, timeline.entries.back());
    schedulePolicyReload(kind, timeline);
    emit entryChanged(kind);
}

void WidgetHost::reloadAllTimelines()
{
    for (const WidgetConfiguration &w : HaloTallyBundle::widgets())
        reloadTimeline(w.kind);
}

void WidgetHost::checkReloadRequests()
{
    const std::optional<ReloadNote> note = readReloadNote();
    if (!note)
        return;
    if (note->sequence < m_handled.sequence) {
        // The requests started counting afresh (a new store): reload everything once.
        m_handled = *note;
        reloadAllTimelines();
        return;
    }
    if (note->sequence == m_handled.sequence)
        return;
    const ReloadNote before = m_handled;
    m_handled = *note;
    // A kind missing from a note counts as 0, so its first request is noticed. Going from {a: 3,
    // b: 5} to {a: 3, b: 6} reloads only b.
    for (const WidgetConfiguration &w : HaloTallyBundle::widgets())
        if (note->kinds.value(w.kind) > before.kinds.value(w.kind))
            reloadTimeline(w.kind);
}

std::optional<WidgetHost::ReloadNote> WidgetHost::readReloadNote() const
{
    QFile file(m_reloadFile);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    // Text that does not parse gives a null document, so a half-written file is skipped with
    // m_handled unchanged, and a later check can still pick up the request.
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject object = doc.object();
    ReloadNote note;
    note.sequence = object.value(QStringLiteral("sequence")).toInteger();
    const QJsonObject kinds = object.value(QStringLiteral("kinds")).toObject();
    for (auto it = kinds.begin(); it != kinds.end(); ++it)
        note.kinds.insert(it.key(), it.value().toInteger());
    return note;
}

void WidgetHost::watch()
{
    const QString folder = QFileInfo(m_reloadFile).absolutePath();
    QDir().mkpath(folder);
    if (!m_watcher.directories().contains(folder))
        m_watcher.addPath(folder);
    if (QFileInfo::exists(m_reloadFile) && !m_watcher.files().contains(m_reloadFile))
        m_watcher.addPath(m_reloadFile);
}

void WidgetHost::schedulePolicyReload(const QString &kind, const Timeline &timeline)
{
    auto &timer = m_policyTimers[kind];
    if (!timer) {
        timer = std::make_shared<QTimer>();
        timer->setSingleShot(true);
        connect(timer.get(), &QTimer::timeout, this, [this, kind] { reloadTimeline(kind); });
    }
    // Any reload cancels the kind's earlier deadline first, so a requested reload postpones the
    // policy one, and a policy other than AtEnd leaves none pending.
    timer->stop();
    m_policyDue.remove(kind);
    if (timeline.policy != Timeline::ReloadPolicy::AtEnd)
        return;
    // The timeline ends with its last entry; the host asks again once its budget allows.
    const QDateTime now = QDateTime::currentDateTime();
    QDateTime end = timeline.entries.empty() ? now : timeline.entries.back().date;
    // A last entry dated in the past counts as ending now; otherwise the wait would be shorter
    // than the budget.
    if (end < now)
        end = now;
    const QDateTime due = end.addMSecs(m_refreshBudget.count());
    m_policyDue.insert(kind, due);
    // QTimer takes an int of milliseconds, so a wait beyond about 24.8 days is cut to that and
    // ends before the recorded due time.
    timer->start(int(qMin<qint64>(now.msecsTo(due), std::numeric_limits<int>::max())));
}

} // namespace halo_tally
