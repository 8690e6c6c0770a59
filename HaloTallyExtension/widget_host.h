#pragma once

#include "provider.h"
#include "widget_family.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <vector>

namespace halo_tally {

// This machine's stand-in for the platform's widget host. It holds the placed widgets,
// asks the provider for their timelines, and asks again
//  - when the application requests a reload: the application's widget bridge rewrites
//    "widget_reload.json" beside the store, giving every kind the sequence number of its
//    last request; the host watches that file and reloads exactly the kinds whose number
//    grew since it last looked;
//  - when a timeline with the policy "at end" has run out: its only entry is dated at the
//    reading, so the host asks again after its refresh budget (15 minutes by default).
class WidgetHost : public QObject {
    Q_OBJECT
public:
    struct Placement {
        QString kind;
        WidgetFamily family;
    };

    WidgetHost(Provider provider, std::chrono::milliseconds refreshBudget = std::chrono::minutes(15),
               QObject *parent = nullptr);

    const Provider &provider() const { return m_provider; }
    // The entry each kind shows now: the placeholder until its first timeline arrives.
    SimpleEntry entry(const QString &kind) const;
    // How many timelines the host has asked for a kind.
    int timelineRequests(const QString &kind) const { return m_requests.value(kind); }
    // When the host will next ask for a kind's timeline by the timeline's policy.
    std::optional<QDateTime> nextPolicyReload(const QString &kind) const;

    // Shows placeholders, then asks for every kind's first timeline and starts watching the
    // application's reload requests.
    void start();
    // Asks for a new timeline of one kind, or of every kind.
    void reloadTimeline(const QString &kind);
    void reloadAllTimelines();
    // Reads the reload requests and reloads the kinds asked for since the last look.
    void checkReloadRequests();

signals:
    void entryChanged(const QString &kind);

private:
    struct ReloadNote {
        qint64 sequence = 0;
        QHash<QString, qint64> kinds;
    };
    std::optional<ReloadNote> readReloadNote() const;
    void watch();
    void schedulePolicyReload(const QString &kind, const Timeline &timeline);

    Provider m_provider;
    std::chrono::milliseconds m_refreshBudget;
    QString m_reloadFile;
    QHash<QString, SimpleEntry> m_entries;
    QHash<QString, int> m_requests;
    QHash<QString, std::shared_ptr<QTimer>> m_policyTimers;
    QHash<QString, QDateTime> m_policyDue;
    ReloadNote m_handled;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;  // gathers the burst of requests of one application write
    QTimer m_poll;    // in case the file-system watcher misses a replaced file
};

} // namespace halo_tally
