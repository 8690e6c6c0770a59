#pragma once

#include "core/helpers/database_helper.h"

#include <memory>

namespace tamsel {

// The inbox's local store over the database; the inbox page reads nothing from it (its
// table is only emptied at logout).
class NotificationsLocalService {
public:
    explicit NotificationsLocalService(std::shared_ptr<DatabaseHelper> database) : m_database(std::move(database)) {}
    const std::shared_ptr<DatabaseHelper> &database() const { return m_database; }

private:
    std::shared_ptr<DatabaseHelper> m_database;
};

} // namespace tamsel
