#pragma once

// Test doubles of "core/utilities/clock.h".
#include "core/utilities/clock.h"

namespace tamsel {

// Test double: a clock that stands still until it is moved.
class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime now) : m_now(std::move(now)) {}
    QDateTime now() const override { return m_now; }
    void setNow(const QDateTime &now) { m_now = now; }
    void advanceSecs(qint64 seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
};

} // namespace tamsel
