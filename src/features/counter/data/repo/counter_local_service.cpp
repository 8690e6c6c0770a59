/*
 * Keeps the last stored list of war events in the database and gives it back in the shape of a
 * server answer. Reading reports success even for an empty table, so callers must look at the list
 * itself to learn whether anything is stored.
 */
#include "features/counter/data/repo/counter_local_service.h"

#include "core/helpers/database_helper.h"
#include "core/utilities/clock.h"

namespace tamsel {

namespace {
const QString kWarEventsTable = QStringLiteral("WAR_EVENTS");
}

WarTitlesResponse CounterLocalService::getLocalWarEvents() const
{
    const QDateTime now = clockNow();
    QList<WarTitleModel> events;
    for (const QVariantMap &row : m_database->getFromDatabase(kWarEventsTable, {}, {}, QStringLiteral("id")))
        events.append(WarTitleModel::fromRow(row, now));
    WarTitlesResponse response;
    response.message = QStringLiteral("Success");
    response.success = true;
    response.data = events;
    return response;
}

void CounterLocalService::insertWarEventsInDatabase(const QList<WarTitleModel> &events) const
{
    // Clearing and inserting belong together: if an insert fails, the rollback keeps the previous
    // copy instead of a partial one. An empty list simply empties the table.
    m_database->transactionOnData([&events](DatabaseExecutor &db) {
        db.clearTable(kWarEventsTable);
        for (const WarTitleModel &event : events)
            db.insertIntoDatabase(event.toRow(), kWarEventsTable);
    });
}

void CounterLocalService::clearEventsTables() const
{
    m_database->clearTable(kWarEventsTable);
}

} // namespace tamsel
