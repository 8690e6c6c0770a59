#pragma once

#include <QCoroTask>
#include <QString>

namespace tamsel {

// Shared helpers used across the application. The helpers are grouped by concern; each
// group is implemented in its own source file next to this header.
class Utils {
public:
    // ---- Session cache (utils_session_cache.cpp) ----
    // Loads the session cache from the secure store; never reports an error.
    static QCoro::Task<void> getCachedData();
    // The logout reset of the session cache and the stores.
    static void resetCachedData();

    // ---- Links, media, hashtags, colours, levels (utils.cpp) ----
};

} // namespace tamsel
