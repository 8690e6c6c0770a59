#pragma once

#include "core/platform/audio_recorder/audio_recorder.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>

namespace tamsel {

class MicrophonePermission;

// A voice note recorded from the microphone into a file of its own, for a holder that sends
// it: the elapsed time (without the pauses), the recent input levels for a live waveform and
// an upper bound on the length. At the bound the recording pauses for good: it can still be
// sent or dropped, but not resumed.
//
// The holder that owns it calls `start`, `pauseResume`, `finish` and `discard`; views bind
// the properties. The file is named after the local date and time at which the recording
// started ("2025-03-01 14:05:09.123000.m4a") in the folder given to `start`.
class VoiceNoteRecorder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the holder that sends the recording")
    // A recording is under way (paused or not).
    Q_PROPERTY(bool recording READ isRecording NOTIFY recordingChanged)
    Q_PROPERTY(bool paused READ isPaused NOTIFY pausedChanged)
    // The recording reached its longest length and stays paused.
    Q_PROPERTY(bool atLimit READ isAtLimit NOTIFY pausedChanged)
    Q_PROPERTY(int elapsedSeconds READ elapsedSeconds NOTIFY elapsedChanged)
    // The elapsed time as minutes and seconds, "01:05".
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY elapsedChanged)
    // The latest input levels (0 to 1), oldest first, at most `kLevelCount`.
    Q_PROPERTY(QVariantList levels READ levels NOTIFY levelsChanged)

public:
    // How a start ended.
    enum class StartOutcome {
        Started,
        // No microphone on this device, or no permission to use it.
        NoMicrophone,
        // The platform refused to record.
        Failed,
        // A recording was already under way.
        Busy,
    };

    static constexpr int kLevelCount = 40;

    using RecorderFactory = std::function<std::shared_ptr<AudioRecorder>()>;

    VoiceNoteRecorder(std::shared_ptr<MicrophonePermission> permission, RecorderFactory makeRecorder,
                      AudioRecorderSettings settings, std::chrono::seconds longest, QObject *parent = nullptr);
    ~VoiceNoteRecorder() override;

    // Asks for the microphone and starts recording into a new file of `folder` (made when
    // missing).
    QCoro::Task<StartOutcome> start(QString folder);
    // Pauses a running recording or resumes a paused one (not one at its limit).
    Q_INVOKABLE void pauseResume();
    // Stops and answers the finished file, "" when nothing was recorded.
    QCoro::Task<QString> finish();
    // Stops and removes what was recorded.
    QCoro::Task<void> discard();

    bool isRecording() const { return m_recording; }
    bool isPaused() const { return m_paused; }
    bool isAtLimit() const { return m_atLimit; }
    int elapsedSeconds() const { return m_elapsedSeconds; }
    QString elapsedText() const;
    QVariantList levels() const { return m_levels; }
    // The file being recorded ("" when none).
    QString filePath() const { return m_filePath; }

    // Reads the elapsed time off the clock and pauses at the limit; the recorder's own timer
    // calls it twice a second.
    void updateElapsed();

    // The file name of a recording started at `startedAt` (local time).
    static QString fileNameFor(const QDateTime &startedAt);

signals:
    void recordingChanged();
    void pausedChanged();
    void elapsedChanged();
    void levelsChanged();

private:
    qint64 elapsedMilliseconds() const;
    void setPaused(bool paused);
    void addLevel(double level);
    void reset();

    std::shared_ptr<MicrophonePermission> m_permission;
    RecorderFactory m_makeRecorder;
    AudioRecorderSettings m_settings;
    std::chrono::seconds m_longest;
    std::shared_ptr<AudioRecorder> m_recorder;
    QTimer m_ticker;
    QString m_filePath;
    QDateTime m_startedAt;
    QDateTime m_pausedAt;
    qint64 m_pausedMs = 0;
    int m_elapsedSeconds = 0;
    QVariantList m_levels;
    bool m_starting = false;
    bool m_recording = false;
    bool m_paused = false;
    bool m_atLimit = false;
};

} // namespace tamsel
