#pragma once

#include <QCoroTask>

namespace tamsel {

// Lets work that the user does not wait for (scheduling notifications, reminders) start only
// once the window has drawn its next frame, and then after the events that wait: a page
// change that was just asked for is on screen first. Without a shown window (the background
// task, C++ tests) it only lets the waiting events run first.
QCoro::Task<void> afterNextFrame();

} // namespace tamsel
