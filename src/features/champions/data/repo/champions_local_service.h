#pragma once

#include <memory>

namespace tamsel {

class DatabaseHelper;

// The champions' local service over the device database; the champions keep nothing on the
// device yet.
class ChampionsLocalService {
public:
    explicit ChampionsLocalService(std::shared_ptr<DatabaseHelper> database) : m_database(std::move(database)) {}

private:
    std::shared_ptr<DatabaseHelper> m_database;
};

} // namespace tamsel
