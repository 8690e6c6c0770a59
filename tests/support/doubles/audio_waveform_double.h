#pragma once

// Test doubles of "core/platform/audio_waveform/audio_waveform.h".
#include "core/platform/audio_waveform/audio_waveform.h"

#include <QStringList>

namespace tamsel {

// Test double: answers every file with the same peaks (none when `answer` is empty) and
// keeps the files asked about.
class FakeAudioWaveform final : public AudioWaveform {
public:
    QList<qreal> answer{0.2, 0.6, 1.0, 0.4};
    QStringList paths;

    QCoro::Task<QList<qreal>> peaks(QString path, int bars) override
    {
        paths.append(path);
        if (bars <= 0)
            co_return {};
        co_return QList<qreal>(answer); // a copy: the answer stays for the test to compare
    }
};

} // namespace tamsel
