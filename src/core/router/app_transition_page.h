#pragma once

#include <QString>

namespace tamsel {

// The slide used by a fifth of the routes: the incoming page slides in horizontally from
// the trailing edge over the outgoing one, 350 ms forward and 300 ms back. The view side is
// in the root window; this decides which routes use it.
class AppTransitionPage {
public:
    static constexpr int forwardDurationMs = 350;
    static constexpr int reverseDurationMs = 300;

    static bool usedBy(const QString &path);
};

} // namespace tamsel
