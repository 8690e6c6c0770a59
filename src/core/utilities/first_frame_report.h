#pragma once

class QQuickItem;
class QQuickWindow;
class QSizeF;

namespace tamsel {

// With TAMSEL_REPORT_FIRST_FRAME=1 in the environment, prints one line on the standard error
// when `window` has swapped its first frame that draws the page: the first swap after a scene
// graph synchronisation in which an item of the window draws something (itemTreeDrawsContent).
// The line holds the time since the process started (as the kernel counts it, so the loading of
// the libraries is in it), the processor time spent so far and the peak resident memory (VmHWM).
// scripts/measure_start.sh reads it; the bare window of the benchmarks prints the same line.
// With TAMSEL_FIRST_FRAME_PICTURE=file.png as well, the window as the screen shows it after that
// swap is saved there, to see what the line measured. Does nothing without the variable.
void reportFirstFrameWhenAsked(QQuickWindow *window);

// Whether `root` or an item below it draws in an area of `area`'s size at the scene's origin:
// a visible item with contents, a size and an opacity above zero that lies at least partly
// inside the area. A window's own items (its content item, an empty overlay or stack) draw
// nothing; a page's picture, text or rectangle does.
bool itemTreeDrawsContent(const QQuickItem *root, const QSizeF &area);

} // namespace tamsel
