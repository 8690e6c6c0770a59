#pragma once

#include <QString>

#include <optional>

namespace halo_tally {

// The program's one app intent: sets whether a timer runs. Performing it changes nothing;
// no widget uses it.
struct StartTimerIntent {
    static QString title() { return QStringLiteral("Start a timer"); }
    static QString parameterTitle() { return QStringLiteral("Timer is running"); }

    std::optional<bool> value; // no default

    struct Result {};
    Result perform() const { return {}; }
};

} // namespace halo_tally
