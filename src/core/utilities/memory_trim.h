#pragma once

namespace tamsel {

// Hands the memory that the allocator keeps free (in the main heap and in the arenas of
// worker threads that decoded answers and pictures at start-up) back to the system. Cheap
// once the start-up's bursts are over; does nothing where the C library has no such call.
void releaseFreeMemory();

// Calls releaseFreeMemory once, `delayMs` from now (on the calling thread's event loop).
void releaseFreeMemoryLater(int delayMs);

} // namespace tamsel
