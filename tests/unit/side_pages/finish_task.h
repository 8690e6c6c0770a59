#pragma once

#include "support/network_test.h"

namespace tamsel::test {

// Runs a state holder's operation (a task without a value) to its end.
inline void finish(QCoro::Task<void> task)
{
    auto done = [](QCoro::Task<void> inner) -> QCoro::Task<bool> {
        co_await std::move(inner);
        co_return true;
    };
    await(done(std::move(task)));
}

} // namespace tamsel::test
