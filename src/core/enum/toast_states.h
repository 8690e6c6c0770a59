#pragma once

#include <QColor>

namespace tamsel {

// Kinds of toast; each has its own background colour.
enum class ToastStates { success, warning, error, info };

// The background colour of a toast of this kind.
inline QColor toastColor(ToastStates state)
{
    switch (state) {
    case ToastStates::success:
        return QColor(0x4C, 0xAF, 0x50);
    case ToastStates::warning:
        return QColor(0xFF, 0xEB, 0x3B);
    case ToastStates::error:
        return QColor(0xF4, 0x43, 0x36);
    case ToastStates::info:
        break;
    }
    return QColor(0x75, 0x75, 0x75); // grey shade 600
}

} // namespace tamsel
