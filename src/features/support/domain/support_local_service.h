#pragma once

#include "core/helpers/database_helper.h"

#include <memory>

namespace tamsel {

// The support content's local store over the database; nothing is read from it (its table
// only exists in the schema).
class SupportLocalService {
public:
    explicit SupportLocalService(std::shared_ptr<DatabaseHelper> database) : m_database(std::move(database)) {}
    const std::shared_ptr<DatabaseHelper> &database() const { return m_database; }

private:
    std::shared_ptr<DatabaseHelper> m_database;
};

} // namespace tamsel
