/*
 * Asks glibc to return free heap memory to the system, at once or from a one-shot timer.
 */
#include "core/utilities/memory_trim.h"

#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tamsel {

void releaseFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void releaseFreeMemoryLater(int delayMs)
{
    QTimer::singleShot(delayMs, [] { releaseFreeMemory(); });
}

} // namespace tamsel
