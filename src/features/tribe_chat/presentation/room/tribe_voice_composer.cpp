/*
 * Takes a voice message from recording to sending or dropping, with one current recorder and at
 * most one kept file. Recording opens the panel; sending, dropping and reaching the limit stop the
 * recorder through a wait with a time limit, and a recorder that fails to stop is replaced. The
 * busy flag is shared by these coroutines, so a second action is turned away while one is under
 * way. After a wait they check a QPointer before touching members, because the object may have
 * been destroyed meanwhile.
 */
#include "features/tribe_chat/presentation/room/tribe_voice_composer.h"

#include "core/bloc/run_detached.h"
#include "core/helpers/local_file.h"
#include "core/logging/app_log.h"
#include "core/utilities/toast_service.h"
#include "core/utilities/utils.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace tamsel {

using namespace std::chrono_literals;

namespace {

// The outcome of a stop, held by both settle() and within(): the waiter may give up while the stop
// still runs, so neither can own it alone.
struct StopRace {
    std::optional<QString> path;
    bool done = false;
};

QCoro::Task<void> settle(QCoro::Task<QString> task, std::shared_ptr<StopRace> race)
{
    try {
        race->path = co_await std::move(task);
    } catch (const std::exception &e) {
        qCWarning(lcPlatform) << "The voice message recorder failed to stop:" << e.what();
    }
    // Set after an exception too, so within() ends its wait with no path instead of using up the
    // whole limit.
    race->done = true;
}

// Gives a drop, which yields no file, the type within() takes. An empty string then means the drop
// finished, and nullopt that it failed or ran out of time.
QCoro::Task<QString> noFile(QCoro::Task<void> task)
{
    co_await std::move(task);
    co_return QString();
}

} // namespace

TribeVoiceComposer::TribeVoiceComposer(std::shared_ptr<MicrophonePermission> permission,
                                       VoiceNoteRecorder::RecorderFactory makeRecorder, Send send, QString folder,
                                       std::shared_ptr<ToastService> toasts, QObject *parent)
    : QObject(parent)
    , m_permission(std::move(permission))
    , m_makeRecorder(std::move(makeRecorder))
    , m_send(std::move(send))
    , m_folder(std::move(folder))
    , m_toasts(std::move(toasts))
{
    replaceRecorder();
}

TribeVoiceComposer::~TribeVoiceComposer()
{
    // A kept recording that was never sent does not stay on the device; the recorder removes
    // one still under way itself.
    removeLocalFile(m_keptPath, "a voice message");
}

// Also makes the first recorder. A former one goes through deleteLater(), so it is still alive
// until control is back in the event loop, even when it is replaced from a call it started itself.
// The signals are connected here because each recorder needs its own connections.
void TribeVoiceComposer::replaceRecorder()
{
    // The recorder that did not stop in time keeps its own stop task; it is let go here.
    m_recorder.reset(new VoiceNoteRecorder(m_permission, m_makeRecorder, AudioRecorderSettings{44100, 128000}, kLongest));
    VoiceNoteRecorder *recorder = m_recorder.get();
    connect(recorder, &VoiceNoteRecorder::elapsedChanged, this, &TribeVoiceComposer::changed);
    connect(recorder, &VoiceNoteRecorder::levelsChanged, this, [this, recorder] {
        // Copied only while recording, so the last live levels stay for levels() to show once the
        // recorder has stopped.
        if (recorder->isRecording())
            m_keptLevels = recorder->levels();
        emit changed();
    });
    connect(recorder, &VoiceNoteRecorder::pausedChanged, this, [this, recorder] {
        // After the recorder has finished its tick (its elapsed time then reads the limit).
        if (recorder->isAtLimit())
            QTimer::singleShot(0, this, [this] { runDetached(stopAtLimit(), "voice message at its limit"); });
    });
}

// Runs the task detached and looks at its result every 20 ms. The limit ends the wait, not the
// task: with 3000 ms, the first look at or after 3000 ms that finds it unfinished gives nullopt,
// and the task runs on with its result unread.
QCoro::Task<std::optional<QString>> TribeVoiceComposer::within(QCoro::Task<QString> task, std::chrono::milliseconds limit)
{
    auto race = std::make_shared<StopRace>();
    runDetached(settle(std::move(task), race), "voice message stop");
    QElapsedTimer clock;
    clock.start();
    while (!race->done && clock.elapsed() < limit.count())
        co_await QCoro::sleepFor(20ms);
    if (!race->done)
        co_return std::nullopt;
    co_return race->path;
}

QString TribeVoiceComposer::elapsedText() const
{
    if (!m_keptPath.isEmpty())
        return m_keptDuration;
    return m_recorder->elapsedText();
}

QVariantList TribeVoiceComposer::levels() const
{
    return m_recorder->isRecording() ? m_recorder->levels() : m_keptLevels;
}

void TribeVoiceComposer::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit changed();
}

// Resets the panel only. The callers deal with the file and the recorder first, and
// recordingStopped goes out only if the panel was open.
void TribeVoiceComposer::close()
{
    const bool wasOpen = m_open;
    m_open = false;
    m_keptLevels.clear();
    emit changed();
    if (wasOpen)
        emit recordingStopped();
}

void TribeVoiceComposer::dropKept()
{
    removeLocalFile(m_keptPath, "a voice message");
    m_keptPath.clear();
    m_keptDuration.clear();
}

QCoro::Task<VoiceNoteRecorder::StartOutcome> TribeVoiceComposer::record()
{
    // An open panel refuses a new recording as well, so a kept one has to be sent or dropped
    // first. Busy is set before the start is awaited, which turns away a second tap while the
    // microphone is being asked for.
    if (m_open || m_busy)
        co_return VoiceNoteRecorder::StartOutcome::Busy;
    QPointer<TribeVoiceComposer> self(this);
    setBusy(true);
    const auto outcome = co_await m_recorder->start(m_folder);
    if (!self)
        co_return outcome;
    setBusy(false);
    switch (outcome) {
    case VoiceNoteRecorder::StartOutcome::Started:
        m_keptLevels.clear();
        m_open = true;
        emit changed();
        emit recordingStarted();
        break;
    case VoiceNoteRecorder::StartOutcome::NoMicrophone: // refused: the panel stays closed, silently
        emit microphoneRefused();
        break;
    case VoiceNoteRecorder::StartOutcome::Failed:
    case VoiceNoteRecorder::StartOutcome::Busy:
        break;
    }
    co_return outcome;
}

QCoro::Task<void> TribeVoiceComposer::stopAtLimit()
{
    // This call is queued, so the recording may have been sent or dropped since the limit was
    // reached.
    if (m_busy || !m_recorder->isRecording())
        co_return;
    QPointer<TribeVoiceComposer> self(this);
    setBusy(true);
    // Read while the recording is still under way; the kept file carries this text from here on.
    const QString duration = m_recorder->elapsedText();
    const std::optional<QString> path = co_await within(m_recorder->finish(), m_sendStopLimit);
    if (!self)
        co_return;
    setBusy(false);
    // No value means a timeout or an exception, an empty path a stop without a file. Neither
    // leaves anything to send, so the panel closes with a new recorder in place.
    if (!path || path->isEmpty()) {
        replaceRecorder();
        close();
        co_return;
    }
    // Kept for the panel's send button.
    m_keptPath = *path;
    m_keptDuration = duration;
    emit changed();
}

QCoro::Task<bool> TribeVoiceComposer::sendRecording()
{
    if (!m_open || m_busy)
        co_return false;
    QPointer<TribeVoiceComposer> self(this);
    setBusy(true);
    // A file kept at the limit or after a failed send skips the stop, so a retry sends the same
    // path and duration.
    if (m_keptPath.isEmpty()) {
        const QString duration = m_recorder->elapsedText();
        const std::optional<QString> path = co_await within(m_recorder->finish(), m_sendStopLimit);
        if (!self)
            co_return false;
        if (!path || path->isEmpty()) {
            replaceRecorder();
            setBusy(false);
            close();
            co_return false;
        }
        m_keptPath = *path;
        m_keptDuration = duration;
    }
    // A local copy keeps the function alive during the send even if this object is destroyed.
    Send send = m_send;
    const bool sent = co_await send(m_keptPath, m_keptDuration);
    if (!self)
        co_return sent;
    setBusy(false);
    if (sent) {
        dropKept();
        close();
    } else {
        emit changed(); // kept: the panel stays with the same recording
    }
    co_return sent;
}

QCoro::Task<void> TribeVoiceComposer::discard()
{
    if (!m_open || m_busy)
        co_return;
    QPointer<TribeVoiceComposer> self(this);
    setBusy(true);
    dropKept();
    // After a stop at the limit or a failed send there is only the kept file, already removed
    // above. A recorder still running is stopped here, and the panel closes even if that times
    // out.
    if (m_recorder->isRecording()) {
        const std::optional<QString> stopped = co_await within(noFile(m_recorder->discard()), m_discardStopLimit);
        if (!self)
            co_return;
        if (!stopped)
            replaceRecorder();
    }
    setBusy(false);
    close();
}

void TribeVoiceComposer::start()
{
    runDetached(record(), "voice message record");
}

void TribeVoiceComposer::send()
{
    runDetached(sendRecording(), "voice message send");
}

void TribeVoiceComposer::remove()
{
    runDetached(discard(), "voice message drop");
}

} // namespace tamsel
