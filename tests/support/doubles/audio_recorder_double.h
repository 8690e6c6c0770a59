#pragma once

// Test doubles of "core/platform/audio_recorder/audio_recorder.h".
#include "core/platform/audio_recorder/audio_recorder.h"

namespace tamsel {

// Test double: "records" by writing a small file when stopped; tests push levels with
// `emitLevel` and make the start fail with `failStart`.
class FakeAudioRecorder final : public AudioRecorder {
    Q_OBJECT

public:
    using AudioRecorder::AudioRecorder;

    AudioRecorderSettings settings;
    bool failStart = false;
    int startCount = 0;
    int stopCount = 0;
    QString filePath;

    void setSettings(const AudioRecorderSettings &s) override { settings = s; }
    QCoro::Task<void> start(QString path) override;
    void pause() override { m_paused = true; }
    void resume() override { m_paused = false; }
    QCoro::Task<QString> stop() override;
    bool isRecording() const override { return m_recording; }
    bool isPaused() const override { return m_paused; }

    void emitLevel(double level) { emit levelChanged(level); }

private:
    bool m_recording = false;
    bool m_paused = false;
};

} // namespace tamsel
