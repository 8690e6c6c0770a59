#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <stdexcept>

class QAudioInput;
class QAudioSource;
class QIODevice;
class QMediaCaptureSession;
class QMediaRecorder;

namespace tamsel {

// How a recording is encoded. Always AAC in an MPEG-4 container (".m4a").
struct AudioRecorderSettings {
    int sampleRate = 44100; // Hz
    int bitRate = 256000;   // bit/s
};

// The recording could not be started.
class AudioRecorderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The platform's audio recorder: records the microphone into one file at a time, can pause
// and resume, and reports the input level while recording (for a live waveform). The
// registry hands out a new recorder for every request.
class AudioRecorder : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void setSettings(const AudioRecorderSettings &settings) = 0;
    // Starts recording into `filePath` (its folder must exist). Throws AudioRecorderError.
    virtual QCoro::Task<void> start(QString filePath) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Stops and finishes the file; answers the path of the recorded file, "" when nothing
    // was being recorded.
    virtual QCoro::Task<QString> stop() = 0;
    virtual bool isRecording() const = 0;
    virtual bool isPaused() const = 0;

signals:
    // The input level, 0 (silence) to 1 (full scale), a few times a second while recording.
    void levelChanged(double level);
};

// This machine's recorder over Qt Multimedia (default microphone), with a level meter
// reading the same input.
class DesktopAudioRecorder final : public AudioRecorder {
    Q_OBJECT

public:
    explicit DesktopAudioRecorder(QObject *parent = nullptr);
    ~DesktopAudioRecorder() override;

    void setSettings(const AudioRecorderSettings &settings) override;
    QCoro::Task<void> start(QString filePath) override;
    void pause() override;
    void resume() override;
    QCoro::Task<QString> stop() override;
    bool isRecording() const override;
    bool isPaused() const override;

private:
    void startLevelMeter();
    void stopLevelMeter();
    void readLevel();

    AudioRecorderSettings m_settings;
    QMediaCaptureSession *m_session = nullptr;
    QAudioInput *m_input = nullptr;
    QMediaRecorder *m_recorder = nullptr;
    QAudioSource *m_levelSource = nullptr;
    QIODevice *m_levelDevice = nullptr;
};

} // namespace tamsel
