#pragma once

#include <QMetaObject>
#include <QString>

#include <functional>

class QObject;

namespace tamsel {

struct TrackerModel;

// What the counter needs of the current-user holder: the server's copy of the counter that
// came with the last successful profile load, and whether that load failed (the counter's
// views must not offer a new start while the server's counter is unknown). The profile
// holder provides it through the registry.
class ProfileTrackerFeed {
public:
    using Handler = std::function<void(const TrackerModel &tracker)>;
    virtual ~ProfileTrackerFeed() = default;
    // Calls `loaded` with the tracker after every successful profile load whose profile has
    // one, while `context` lives; and at once when such a profile is already loaded.
    virtual QMetaObject::Connection watchTracker(QObject *context, Handler loaded) = 0;
    // Calls `changed` whenever the profile holder changes (a load starts, ends or fails; the
    // experience points move after a victory or a slip), while `context` lives.
    virtual QMetaObject::Connection watchProfile(QObject *context, std::function<void()> changed) = 0;
    // Calls `state` with the name of each new state of the profile holder
    // ("DecreasePendingReportsNumber", ...), while `context` lives.
    virtual QMetaObject::Connection watchStates(QObject *context, std::function<void(const QString &state)> state) = 0;
    // The last profile load failed (until the next one starts); its message, as it came.
    virtual bool loadFailed() const = 0;
    virtual QString loadError() const = 0;
};

} // namespace tamsel
