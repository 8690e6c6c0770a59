#pragma once

#include <memory>

namespace tamsel {

class DatabaseHelper;

// The media's local service over the device database; the media keep nothing on the device
// yet.
class MediaLocalService {
public:
    explicit MediaLocalService(std::shared_ptr<DatabaseHelper> database) : m_database(std::move(database)) {}

private:
    std::shared_ptr<DatabaseHelper> m_database;
};

} // namespace tamsel
