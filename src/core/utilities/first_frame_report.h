#pragma once

class QQuickWindow;

namespace tamsel {

// With TAMSEL_REPORT_FIRST_FRAME=1 in the environment, prints one line on the standard error
// when `window` has swapped its first frame: the time since the process started (as the
// kernel counts it, so the loading of the libraries is in it), the processor time spent so
// far and the peak resident memory (VmHWM). scripts/measure_start.sh reads it; the bare
// window of the benchmarks prints the same line. Does nothing without the variable.
void reportFirstFrameWhenAsked(QQuickWindow *window);

} // namespace tamsel
