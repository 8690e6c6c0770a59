#pragma once

#include <memory>

namespace tamsel {

class DatabaseHelper;

// The offline area's local store, over the local database.
class OfflineLocalService {
public:
    explicit OfflineLocalService(std::shared_ptr<DatabaseHelper> database) : m_database(std::move(database)) {}

    const std::shared_ptr<DatabaseHelper> &database() const { return m_database; }

private:
    std::shared_ptr<DatabaseHelper> m_database;
};

} // namespace tamsel
