#pragma once

// Test doubles of "core/platform/photo_library/photo_library.h".
#include "core/platform/photo_library/photo_library.h"

#include <QStringList>

namespace tamsel {

// Test double: access as the test sets it (`allowed` now, `grantOnRequest` when asked);
// records the requests and the added files; `failAdd` makes adding fail.
class FakePhotoLibrary final : public PhotoLibrary {
public:
    bool allowed = true;
    bool grantOnRequest = true;
    bool failAdd = false;
    int accessRequests = 0;
    QStringList added;

    bool canAddPhotos() const override { return allowed; }
    QCoro::Task<bool> requestAccess() override
    {
        ++accessRequests;
        allowed = grantOnRequest;
        co_return allowed;
    }
    void addImage(const QString &filePath) override
    {
        if (failAdd)
            throw PhotoLibraryError("refused");
        added << filePath;
    }
};

} // namespace tamsel
