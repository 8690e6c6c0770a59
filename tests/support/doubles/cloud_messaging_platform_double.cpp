/*
 * Counts each initialize call and keeps its options before it may throw, so failed attempts show
 * too.
 */
#include "support/doubles/cloud_messaging_platform_double.h"

#include <stdexcept>

namespace tamsel {

QCoro::Task<void> FakeCloudMessagingPlatform::initialize(CloudProjectOptions o)
{
    ++initializeCount;
    options = o;
    if (fail)
        throw std::runtime_error("cloud messaging unavailable");
    co_return;
}

} // namespace tamsel
