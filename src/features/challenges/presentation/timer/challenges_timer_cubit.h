#pragma once

#include "core/widget/minute_countdown.h"

namespace tamsel {

// The challenges' countdown (the next season's start, the round's end): one per dialog,
// started when the dialog opens and stopped when it goes.
class ChallengesTimerCubit : public MinuteCountdown {
    Q_OBJECT
    QML_ELEMENT

public:
    using MinuteCountdown::MinuteCountdown;
};

} // namespace tamsel
