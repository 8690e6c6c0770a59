#pragma once

#include <memory>

namespace tamsel {

class DatabaseHelper;

// The promises' local service over the device database; the promises keep nothing on the
// device yet.
class PromisesLocalService {
public:
    explicit PromisesLocalService(std::shared_ptr<DatabaseHelper> database) : m_database(std::move(database)) {}

private:
    std::shared_ptr<DatabaseHelper> m_database;
};

} // namespace tamsel
