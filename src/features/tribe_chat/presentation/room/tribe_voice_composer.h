#pragma once

#include "core/controllers/voice_note_recorder.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tamsel {

class MicrophonePermission;
class ToastService;

// The voice message of a room's send bar: records from the microphone, shows the elapsed time
// and the live levels, and sends or drops the recording.
//
// - A recording stops by itself at `kLongest` and is kept: the panel stays open and its send
//   button sends it.
// - A recorder that does not stop within `kSendStopLimit` (sending) or `kDiscardStopLimit`
//   (dropping) is let go and a new one takes its place; a recording whose stop timed out is
//   not sent.
// - A send that fails keeps the recording: the panel stays open with it, and the next tap on
//   send tries the same file again.
class TribeVoiceComposer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    // The recording panel is shown (recording, stopped at its limit or kept after a failure).
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    // Stopping, sending or dropping is under way.
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY changed)
    Q_PROPERTY(QVariantList levels READ levels NOTIFY changed)

public:
    static constexpr std::chrono::seconds kLongest{179};
    static constexpr std::chrono::milliseconds kSendStopLimit{10000};
    static constexpr std::chrono::milliseconds kDiscardStopLimit{3000};

    // Sends a finished recording (its file and its "mm:ss" length); true when it left.
    using Send = std::function<QCoro::Task<bool>(QString path, QString duration)>;

    TribeVoiceComposer(std::shared_ptr<MicrophonePermission> permission, VoiceNoteRecorder::RecorderFactory makeRecorder,
                       Send send, QString folder, std::shared_ptr<ToastService> toasts, QObject *parent = nullptr);
    ~TribeVoiceComposer() override;

    // Starts a recording (the microphone is asked for first); a refused microphone records
    // nothing and shows nothing.
    QCoro::Task<VoiceNoteRecorder::StartOutcome> record();
    // Stops and sends the recording, or sends the one kept after a failure; true when it left.
    QCoro::Task<bool> sendRecording();
    // Stops and removes the recording and closes the panel.
    QCoro::Task<void> discard();

    // Shorter limits for tests.
    void setStopLimits(std::chrono::milliseconds send, std::chrono::milliseconds discard)
    {
        m_sendStopLimit = send;
        m_discardStopLimit = discard;
    }

    Q_INVOKABLE void start();
    Q_INVOKABLE void send();
    Q_INVOKABLE void remove();

    bool isOpen() const { return m_open; }
    bool isBusy() const { return m_busy; }
    QString elapsedText() const;
    QVariantList levels() const;
    // The finished file waiting to be sent ("" while recording or when closed).
    QString keptFile() const { return m_keptPath; }
    VoiceNoteRecorder *recorder() const { return m_recorder.get(); }

    // The stop (or drop) `task` answers within `limit`; nothing when it did not, or failed.
    static QCoro::Task<std::optional<QString>> within(QCoro::Task<QString> task, std::chrono::milliseconds limit);

signals:
    void changed();
    // A recording began / the panel closed (sent, dropped or lost).
    void recordingStarted();
    void recordingStopped();
    // The microphone was refused: nothing is recorded.
    void microphoneRefused();

private:
    QCoro::Task<void> stopAtLimit();
    void replaceRecorder();
    void setBusy(bool busy);
    void close();
    void dropKept();

    struct Later {
        void operator()(QObject *object) const { object->deleteLater(); }
    };

    std::shared_ptr<MicrophonePermission> m_permission;
    VoiceNoteRecorder::RecorderFactory m_makeRecorder;
    Send m_send;
    QString m_folder;
    std::shared_ptr<ToastService> m_toasts;
    std::chrono::milliseconds m_sendStopLimit = kSendStopLimit;
    std::chrono::milliseconds m_discardStopLimit = kDiscardStopLimit;
    std::unique_ptr<VoiceNoteRecorder, Later> m_recorder;
    bool m_open = false;
    bool m_busy = false;
    QString m_keptPath;
    QString m_keptDuration;
    QVariantList m_keptLevels;
};

} // namespace tamsel
