/*
 * Works out what the home widgets show and hands it to the widget service. The counter path goes
 * from the active flag to the stored start date, then to a day count; the tip path loads every row
 * of TIPS and draws one. The two paths share no state and each catches its own exceptions, so a
 * failure ends as a logged warning and a false answer.
 */
#include "core/background_service/background_utils.h"

#include "core/controllers/home_widgets_service.h"
#include "core/helpers/database_helper.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/logging/app_log.h"
#include "core/utilities/clock.h"
#include "core/utilities/counter_date.h"
#include "core/utilities/utils.h"

#include <QRandomGenerator>

#include <cstdlib>

namespace tamsel {

qint64 BackgroundUtils::wholeDaysBetween(const QDateTime &from, const QDateTime &to)
{
    constexpr qint64 msecsPerDay = 24LL * 60 * 60 * 1000;
    // Integer division drops the part day before the sign goes: 47 hours give 1, and so do minus
    // 47 hours, when the start lies ahead of now.
    return std::llabs(from.msecsTo(to) / msecsPerDay);
}

QCoro::Task<bool> BackgroundUtils::updateBackgroundCounter(std::shared_ptr<SecureStorageHelper> secure,
                                                          std::shared_ptr<HomeWidgetsService> widgets)
{
    try {
        // An absent flag also differs from "1", so a counter that was never started ends here as a
        // success.
        if (secure->getData(QLatin1String(SecureStorageKeys::counterActive)) != QStringLiteral("1"))
            co_return true;
        const std::optional<QString> stored =
            secure->getData(QLatin1String(SecureStorageKeys::counterStartDate));
        const QDateTime now = clockNow();
        // An absent or unparsable date falls back to the same `now` used below, so the widget gets
        // 0 days.
        const QDateTime start = (stored ? parseCounterDate(*stored) : std::nullopt).value_or(now);
        const int days = int(wholeDaysBetween(start, now));
        // Checked only once a counter is known to run; without one, a missing widget service still
        // answers true.
        if (!widgets)
            co_return false;
        co_await widgets->updateHomeCounterWidget(days);
        co_return true;
    } catch (const std::exception &e) {
        qCWarning(lcPlatform) << "background counter update failed:" << e.what();
        co_return false;
    }
}

std::optional<TipsResponse> BackgroundUtils::readLocalTips(DatabaseHelper &db)
{
    try {
        const QList<QVariantMap> rows = db.getFromDatabase(QStringLiteral("TIPS"));
        TipsResponse response{QStringLiteral("Success"), true, {}};
        for (const QVariantMap &row : rows)
            response.data.items.append(TipModel::fromDatabase(row));
        return response;
    } catch (const std::exception &e) {
        qCWarning(lcPlatform) << "Error fetching local Tips:" << e.what();
        return std::nullopt;
    }
}

QCoro::Task<bool> BackgroundUtils::updateBackgroundDailyInfo(std::shared_ptr<DatabaseHelper> db,
                                                          std::shared_ptr<HomeWidgetsService> widgets)
{
    if (!db || !widgets)
        co_return false;
    try {
        const std::optional<TipsResponse> tips = readLocalTips(*db);
        if (!tips || tips->data.items.isEmpty())
            co_return false;
        QRandomGenerator random = QRandomGenerator::securelySeeded();
        // bounded(n) draws from 0 to n - 1, which needs the non-empty check above. `tip` refers
        // into `tips`, which lives in the coroutine frame and so outlasts the co_await.
        const TipModel &tip = tips->data.items.at(random.bounded(int(tips->data.items.size())));
        co_await widgets->updateDailyInfo(tip.description.value_or(QString()));
        co_return true;
    } catch (const std::exception &e) {
        qCWarning(lcPlatform) << "background tip update failed:" << e.what();
        co_return false;
    }
}

} // namespace tamsel
