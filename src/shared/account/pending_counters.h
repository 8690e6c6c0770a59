#pragma once

namespace tamsel {

// Lowers the signed-in user's pending counters by one when a moderator settles an item, so
// the badges follow at once without a profile load; a counter never goes below zero. The
// profile holder provides it through the registry (adapted in `src/root`); CurrentUser
// signals the change.
class PendingCounters {
public:
    virtual ~PendingCounters() = default;
    virtual void decreasePendingReports() = 0;
    virtual void decreasePendingVerificationRequests() = 0;
};

} // namespace tamsel
