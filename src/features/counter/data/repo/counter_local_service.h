#pragma once

#include "features/counter/data/models/counter_models.h"

#include <memory>

namespace tamsel {

class DatabaseHelper;

// The offline copy of the war events (table WAR_EVENTS).
class CounterLocalService {
public:
    explicit CounterLocalService(std::shared_ptr<DatabaseHelper> database) : m_database(std::move(database)) {}

    // Every row, as a successful answer ("Success").
    WarTitlesResponse getLocalWarEvents() const;
    // Replaces the table's rows with the events, in one transaction.
    void insertWarEventsInDatabase(const QList<WarTitleModel> &events) const;
    void clearEventsTables() const;

private:
    std::shared_ptr<DatabaseHelper> m_database;
};

} // namespace tamsel
