#pragma once

#include "core/models/tips_response.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace tamsel {

class DatabaseHelper;
class HomeWidgetsService;
class SecureStorageHelper;

// The work of the counter and tip background tasks. Both run in the background process, read
// what they need from storage and write through the widget service they are handed (which
// each task holds); they never raise, they answer false on any failure.
class BackgroundUtils {
public:
    // With a running counter (counter_active "1" in `secure`): writes the whole days
    // elapsed since counter_start_date (now when absent or unreadable; 24-hour periods,
    // truncated, absolute value) to the widget store. Answers true, also when no counter
    // runs (then nothing is written); false on any failure.
    static QCoro::Task<bool> updateBackgroundCounter(std::shared_ptr<SecureStorageHelper> secure,
                                                     std::shared_ptr<HomeWidgetsService> widgets);
    // Writes one tip drawn at random from the local table TIPS of `db` as the widget's tip of
    // the day (its description, "" without one). False without a database or a widget
    // service, or when the table cannot be read or is empty; nothing is written then.
    static QCoro::Task<bool> updateBackgroundDailyInfo(std::shared_ptr<DatabaseHelper> db,
                                                       std::shared_ptr<HomeWidgetsService> widgets);

    // The rows of TIPS as a TipsResponse ("Success", true); nothing on a database error.
    static std::optional<TipsResponse> readLocalTips(DatabaseHelper &db);
    // Whole 24-hour periods between the two moments, truncated, as an absolute value.
    static qint64 wholeDaysBetween(const QDateTime &from, const QDateTime &to);
};

} // namespace tamsel
