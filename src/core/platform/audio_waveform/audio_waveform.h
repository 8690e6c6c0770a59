#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>

#include <span>
#include <vector>

class QAudioBuffer;

namespace tamsel {

// Reads the loudness outline of a local audio file: `bars` peaks from 0 to 1, one per equal
// slice of the recording, the loudest 1. A file that cannot be read or decoded, or holds only
// silence, gives no peaks.
class AudioWaveform {
public:
    virtual ~AudioWaveform() = default;
    virtual QCoro::Task<QList<qreal>> peaks(QString path, int bars) = 0;
};

// This machine's form: Qt Multimedia decodes the file on a worker thread.
class DesktopAudioWaveform final : public AudioWaveform {
public:
    QCoro::Task<QList<qreal>> peaks(QString path, int bars) override;
};

namespace waveform {

// Collects the decoded audio as the loudest level of each short run of frames (every
// channel, each level 0 to 1), so that a long recording needs little memory.
class PeakEnvelope {
public:
    static constexpr int kFramesPerLevel = 256;

    // `frames` interleaved samples of `channels` channels, each -1 to 1.
    void add(std::span<const float> samples, int channels);
    void add(const QAudioBuffer &buffer);
    // The levels so far, the last (shorter) run included.
    std::vector<float> levels() const;

private:
    std::vector<float> m_levels;
    float m_loudest = 0; // of the run being collected
    int m_framesInRun = 0;
};

// Folds `levels` into `bars` bars: each the loudest level of its slice, scaled so that the
// loudest bar is 1. No levels, only silence or no bars: no peaks. Fewer levels than bars: a
// level stands for several bars.
QList<qreal> fold(std::span<const float> levels, int bars);

} // namespace waveform

} // namespace tamsel
