#pragma once

#include <QCoroTask>

namespace tamsel {

// Locks the screen to upright portrait.
class OrientationLock {
public:
    virtual ~OrientationLock() = default;
    virtual QCoro::Task<void> lockPortraitUp() = 0;
};

// A desktop window has no orientation: nothing to do.
class DesktopOrientationLock final : public OrientationLock {
public:
    QCoro::Task<void> lockPortraitUp() override { co_return; }
};

} // namespace tamsel
