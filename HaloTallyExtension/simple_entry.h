#pragma once

#include <QDateTime>
#include <QString>

namespace halo_tally {

// One timeline entry: what the widgets draw, read from the shared widget store at `date`.
struct SimpleEntry {
    QDateTime date;
    qint64 counter = 0;        // whole clean days, used unchanged (may be negative)
    bool darkMode = false;     // chooses the background of the three counter widgets
    qint64 timerValue = 0;     // carried along; no widget shows it
    QString dailyInfo = QStringLiteral(" ");

    // Equal values, whatever the date of the reading.
    bool sameValues(const SimpleEntry &other) const
    {
        return counter == other.counter && darkMode == other.darkMode && timerValue == other.timerValue &&
               dailyInfo == other.dailyInfo;
    }
};

} // namespace halo_tally
