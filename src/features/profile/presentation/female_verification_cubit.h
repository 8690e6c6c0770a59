#pragma once

#include "core/bloc/cubit.h"

#include <QCoroTask>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tamsel {

class AudioRecorder;
class MicrophonePermission;
class ProfileRepository;

// States of FemaleVerificationCubit (the audio-session player has a StopRecordState too).
namespace female_verification {
TAMSEL_SIMPLE_STATE(FemaleVerificationInitial)
TAMSEL_SIMPLE_STATE(StartRecordState)
TAMSEL_SIMPLE_STATE(PauseRecordState)
TAMSEL_SIMPLE_STATE(StopRecordState)
TAMSEL_SIMPLE_STATE(SendFemaleVerificationLoading)
TAMSEL_MESSAGE_STATE(SendFemaleVerificationSuccess)
TAMSEL_MESSAGE_STATE(SendFemaleVerificationError)
} // namespace female_verification

// The verification page's holder: records the fixed text into a file of the documents
// folder and sends it for review. The recording lives on the device only until it has
// been sent (or dropped): a successful upload, `deleteRecord` and closing the holder
// remove the file; a failed upload keeps it so that it can be sent again.
class FemaleVerificationCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the page by its route")
    Q_PROPERTY(QString recordingPath READ recordingPath NOTIFY changed)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY changed)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY changed)
    Q_PROPERTY(bool hasRecording READ hasRecording NOTIFY changed)
    Q_PROPERTY(QVariantList levels READ levels NOTIFY levelsChanged)
    // True while the recording is being sent.
    Q_PROPERTY(bool uploading READ isUploading NOTIFY changed)

public:
    // How many recent input levels the live waveform shows.
    static constexpr int kLevelCount = 40;

    // Makes the recorder when the first recording starts.
    using RecorderFactory = std::function<std::shared_ptr<AudioRecorder>()>;

    FemaleVerificationCubit(std::shared_ptr<ProfileRepository> repository,
                            std::shared_ptr<MicrophonePermission> permission, RecorderFactory makeRecorder);
    ~FemaleVerificationCubit() override;

    QString recordingPath() const { return m_recordingPath; }
    bool isRecording() const { return m_isRecording; }
    bool isPaused() const { return m_isPaused; }
    // A finished recording is kept (and not being recorded over).
    bool hasRecording() const { return !m_isRecording && !m_recordingPath.isEmpty(); }
    // The most recent input levels (0..1), oldest first; always kLevelCount values (silence
    // before the first ones).
    QVariantList levels() const { return m_levels; }
    AudioRecorder *recorder() const { return m_recorder.get(); }

    // Creates the recorder (AAC in MPEG-4, 44,100 Hz, 256,000 bit/s) unless there is one.
    Q_INVOKABLE void initializeRecorder();
    // Asks for the microphone; when allowed, records into "<documents>/<uuid v4>.m4a".
    QCoro::Task<void> recordAudio();
    Q_INVOKABLE void startRecordAudio();
    // Resumes when paused, else pauses.
    Q_INVOKABLE void pauseResumeRecord();
    // Stops and keeps the file the recorder reports.
    QCoro::Task<void> finishRecording();
    Q_INVOKABLE void startFinishRecording();
    // Stops and drops the recording (its file too).
    QCoro::Task<void> deleteRecord();
    Q_INVOKABLE void startDeleteRecord();
    // Uploads the kept recording; the file is removed once the server has accepted it.
    QCoro::Task<void> verifyFemale();
    Q_INVOKABLE void startVerifyFemale();

    // Stops the recorder and removes a recording that was never sent.
    void close() override;

    bool isUploading() const { return m_uploading; }

signals:
    // With every state: the flags and the path may have changed.
    void changed();
    void levelsChanged();

private:
    void setLevels(QVariantList levels);
    void removeRecordingFile();

    std::shared_ptr<ProfileRepository> m_repository;
    std::shared_ptr<MicrophonePermission> m_permission;
    RecorderFactory m_makeRecorder;
    std::shared_ptr<AudioRecorder> m_recorder;
    QString m_recordingPath;  // the finished recording kept for sending
    QString m_recordingFile;  // the file being recorded
    bool m_isRecording = false;
    bool m_isPaused = false;
    bool m_uploading = false;
    QVariantList m_levels;
};

} // namespace tamsel
