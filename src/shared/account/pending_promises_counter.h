#pragma once

namespace tamsel {

// The administrator's count of promises waiting for review: a decision lowers it by one
// (never below zero). The profile's holder keeps the count; `src/root` provides it here.
class PendingPromisesCounter {
public:
    virtual ~PendingPromisesCounter() = default;
    virtual void decrease() = 0;
};

} // namespace tamsel
