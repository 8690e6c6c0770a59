#pragma once

#include <QMetaObject>

#include <functional>

class QObject;

namespace tamsel {

struct TrackerModel;

// What the counter needs of the current-user holder: the server's copy of the counter that
// came with the last successful profile load. The profile holder provides it through the
// registry.
class ProfileTrackerFeed {
public:
    using Handler = std::function<void(const TrackerModel &tracker)>;
    virtual ~ProfileTrackerFeed() = default;
    // Calls `loaded` with the tracker after every successful profile load whose profile has
    // one, while `context` lives; and at once when such a profile is already loaded.
    virtual QMetaObject::Connection watchTracker(QObject *context, Handler loaded) = 0;
};

} // namespace tamsel
