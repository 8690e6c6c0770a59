/*
 * Keeps the tips on the device as table rows, with a separate preference that records that the
 * table was filled. The two are written by separate calls, so a caller has to await the insert
 * before it marks the cache.
 */
#include "features/home/data/repo/home_local_service.h"

#include "core/helpers/database_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/utilities/clock.h"

namespace tamsel {

namespace {
const QString kTipsTable = QStringLiteral("TIPS");
}

TipsResponse HomeLocalService::getLocalTips()
{
    TipsResponse response{QStringLiteral("Success"), true, {}};
    // Rows come in the order of their id; an empty table gives the same successful response with
    // no items.
    for (const QVariantMap &row : m_db->getFromDatabase(kTipsTable, {}, {}, QStringLiteral("id")))
        response.data.items.append(TipModel::fromDatabase(row));
    return response;
}

QCoro::Task<void> HomeLocalService::insertTipsInDatabase(QList<TipModel> tips)
{
    QList<QVariantMap> rows;
    rows.reserve(tips.size());
    for (const TipModel &tip : tips)
        rows.append(tip.toJson());
    // The rows are moved into the closure, so the worker owns its data.
    auto writing = m_db->transactionInBackground([rows = std::move(rows)](DatabaseExecutor &tx) {
        tx.clearTable(kTipsTable);
        tx.insertAll(rows, kTipsTable);
    });
    co_await std::move(writing);
}

void HomeLocalService::clearTipsTables()
{
    m_db->clearTable(kTipsTable);
}

bool HomeLocalService::isTipsCached() const
{
    // Only the presence of a value counts; the date itself is not read, so age does not expire the
    // copy.
    return m_prefs->getString(QString::fromLatin1(SharedPrefKeys::tipsCacheDate)).has_value();
}

void HomeLocalService::markTipsCached()
{
    m_prefs->setString(QString::fromLatin1(SharedPrefKeys::tipsCacheDate), clockNow().toString(Qt::ISODateWithMs));
}

} // namespace tamsel
