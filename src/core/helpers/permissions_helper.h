#pragma once

namespace tamsel {

// Storage permission of downloads: this platform needs none.
class PermissionsHelper {
public:
    static bool checkStoragePermission() { return true; }
};

} // namespace tamsel
