/*
 * Gives each kind of toast its colour and ties the C++ enum to the one QML sees.
 */
#include "core/enum/toast_states.h"

namespace tamsel {

// Success must be 0 and Info 3 in both, so a kind added before Info in just one enum stops the
// build.
static_assert(int(ToastStates::success) == ToastStatesQml::Success && int(ToastStates::info) == ToastStatesQml::Info);

QColor toastColor(ToastStates state)
{
    switch (state) {
    case ToastStates::success:
        return QColor::fromRgb(0x4CAF50);
    case ToastStates::warning:
        return QColor::fromRgb(0xFFEB3B);
    case ToastStates::error:
        return QColor::fromRgb(0xF44336);
    case ToastStates::info:
        return QColor::fromRgb(0x757575);
    }
    // Reached only by a value outside the enum.
    return QColor::fromRgb(0x757575);
}

} // namespace tamsel
