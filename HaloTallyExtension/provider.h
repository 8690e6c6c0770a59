#pragma once

#include "simple_entry.h"

#include <QString>

#include <vector>

namespace halo_tally {

// A timeline: its entries and when the host may ask for the next one.
struct Timeline {
    enum class ReloadPolicy { AtEnd, Never };
    std::vector<SimpleEntry> entries;
    ReloadPolicy policy = ReloadPolicy::AtEnd;
};

// The timeline provider of all four widgets. It keeps nothing between requests: every
// snapshot and timeline reads the shared store afresh.
class Provider {
public:
    // `storeFile` is the group's store file (WidgetStore::defaultPath() on this machine).
    explicit Provider(QString storeFile) : m_storeFile(std::move(storeFile)) {}

    const QString &storeFile() const { return m_storeFile; }

    // What the host draws before it has a reading: 1 day, light, no tip. Reads nothing.
    SimpleEntry placeholder() const;
    // One reading of the store (also for previews in the widget gallery).
    SimpleEntry snapshot() const;
    // One reading of the store as the only entry, with the reload policy "at end".
    Timeline timeline() const;

private:
    SimpleEntry readEntry() const;

    QString m_storeFile;
};

} // namespace halo_tally
