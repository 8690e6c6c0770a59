#pragma once

#include "core/models/tips_response.h"

#include <QCoroTask>

#include <memory>

namespace tamsel {

class DatabaseHelper;
class SharedPrefHelper;

// The device's copy of the tips: the table TIPS and the preference tips_cache_date, the
// moment the table was filled. Database errors (DatabaseError) reach the caller.
class HomeLocalService {
public:
    HomeLocalService(std::shared_ptr<DatabaseHelper> db, std::shared_ptr<SharedPrefHelper> prefs)
        : m_db(std::move(db)), m_prefs(std::move(prefs))
    {
    }

    // The rows of TIPS as an answer ("Success", true).
    TipsResponse getLocalTips();
    // Replaces the rows of TIPS by `tips` in one transaction (all or none), on a worker
    // thread.
    QCoro::Task<void> insertTipsInDatabase(QList<TipModel> tips);
    void clearTipsTables();
    // True once tips_cache_date is stored.
    bool isTipsCached() const;
    // Stores tips_cache_date (the current local date-time, ISO-8601).
    void markTipsCached();

private:
    std::shared_ptr<DatabaseHelper> m_db;
    std::shared_ptr<SharedPrefHelper> m_prefs;
};

} // namespace tamsel
