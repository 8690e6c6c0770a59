#pragma once

#include "core/widget/minute_countdown.h"

namespace tamsel {

// The posting cool-down's countdown: one per cool-down dialog, started when the dialog opens
// and stopped when it goes.
class PromisesTimerCubit : public MinuteCountdown {
    Q_OBJECT
    QML_ELEMENT

public:
    using MinuteCountdown::MinuteCountdown;
};

} // namespace tamsel
