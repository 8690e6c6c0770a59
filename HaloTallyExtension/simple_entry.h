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

    // The most of a tip that is kept (UTF-16 units): far more than the ten lines the large
    // widget shows, and a bound on the work of laying out whatever the store holds.
    static constexpr qsizetype dailyInfoMaxLength = 2000;
    // The tip cut to dailyInfoMaxLength, never between the halves of a surrogate pair.
    static QString cappedDailyInfo(QString text)
    {
        if (text.size() <= dailyInfoMaxLength)
            return text;
        qsizetype end = dailyInfoMaxLength;
        if (text.at(end - 1).isHighSurrogate())
            --end;
        text.truncate(end);
        return text;
    }

    // Equal values, whatever the date of the reading.
    bool sameValues(const SimpleEntry &other) const
    {
        return counter == other.counter && darkMode == other.darkMode && timerValue == other.timerValue &&
               dailyInfo == other.dailyInfo;
    }
};

} // namespace halo_tally
