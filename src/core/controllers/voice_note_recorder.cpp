/*
 * Records a voice note through an AudioRecorder and keeps the state that views show. Starting asks
 * for the microphone, picks the file and begins; from then on a ticker derives the elapsed time
 * from the clock, and the recorder's level signal feeds the waveform. Finishing and discarding
 * clear the state first and await the stop afterwards. The object may be destroyed while a
 * coroutine is suspended, so after an await the code works on local copies or checks a guard
 * before it touches members.
 */
#include "core/controllers/voice_note_recorder.h"

#include "core/bloc/run_detached.h"
#include "core/helpers/local_file.h"
#include "core/logging/app_log.h"
#include "core/platform/microphone/microphone_permission.h"
#include "core/utilities/clock.h"
#include "core/utilities/utils.h"

#include <QDir>
#include <QPointer>

#include <algorithm>
#include <exception>

namespace tamsel {

namespace {

// Stops a recorder without its owner (which may be gone by then) and removes the files.
QCoro::Task<void> stopAndRemove(std::shared_ptr<AudioRecorder> recorder, QString file)
{
    if (recorder && recorder->isRecording()) {
        const QString recorded = co_await recorder->stop();
        // The recorder may answer another path than the one asked for; then both are removed.
        if (recorded != file)
            removeLocalFile(recorded, "a voice note");
    }
    removeLocalFile(file, "a voice note");
}

} // namespace

VoiceNoteRecorder::VoiceNoteRecorder(std::shared_ptr<MicrophonePermission> permission, RecorderFactory makeRecorder,
                                     AudioRecorderSettings settings, std::chrono::seconds longest, QObject *parent)
    : QObject(parent)
    , m_permission(std::move(permission))
    , m_makeRecorder(std::move(makeRecorder))
    , m_settings(settings)
    , m_longest(longest)
{
    m_ticker.setInterval(500);
    connect(&m_ticker, &QTimer::timeout, this, &VoiceNoteRecorder::updateElapsed);
}

VoiceNoteRecorder::~VoiceNoteRecorder()
{
    // A recording that was neither sent nor dropped does not stay on the device.
    if (m_recording)
        runDetached(stopAndRemove(m_recorder, m_filePath), "drop voice note");
}

QString VoiceNoteRecorder::fileNameFor(const QDateTime &startedAt)
{
    // Microseconds: the clock gives milliseconds.
    return startedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QStringLiteral("000.m4a");
}

QCoro::Task<VoiceNoteRecorder::StartOutcome> VoiceNoteRecorder::start(QString folder)
{
    if (m_recording || m_starting)
        co_return StartOutcome::Busy;
    QPointer<VoiceNoteRecorder> self(this);
    // Set before the first suspension, so a second start during the permission request answers
    // Busy.
    m_starting = true;
    std::shared_ptr<MicrophonePermission> permission = m_permission;
    const bool granted = co_await permission->request();
    if (!self)
        co_return StartOutcome::Failed;
    if (!granted) {
        m_starting = false;
        co_return StartOutcome::NoMicrophone;
    }
    // Made once and reused by later starts; connecting on each start would add every level several
    // times.
    if (!m_recorder) {
        m_recorder = m_makeRecorder();
        m_recorder->setSettings(m_settings);
        connect(m_recorder.get(), &AudioRecorder::levelChanged, this, &VoiceNoteRecorder::addLevel);
    }
    QDir().mkpath(folder);
    const QDateTime startedAt = clockNow();
    m_filePath = QDir(folder).filePath(fileNameFor(startedAt));
    std::shared_ptr<AudioRecorder> recorder = m_recorder;
    try {
        co_await recorder->start(m_filePath);
    } catch (const std::exception &e) {
        qCWarning(lcPlatform) << "The voice note could not start:" << e.what();
        if (self) {
            removeLocalFile(m_filePath, "a voice note");
            m_filePath.clear();
            m_starting = false;
        }
        co_return StartOutcome::Failed;
    }
    if (!self) {
        // The destructor ran while m_recording was still false and dropped nothing, so the
        // recording is stopped here. m_filePath went with the object, which leaves the path that
        // stop() answers as the one to remove.
        runDetached(stopAndRemove(recorder, QString()), "drop voice note");
        co_return StartOutcome::Failed;
    }
    m_starting = false;
    m_startedAt = startedAt;
    m_pausedAt = QDateTime();
    m_pausedMs = 0;
    m_elapsedSeconds = 0;
    m_levels.clear();
    m_recording = true;
    m_paused = false;
    m_atLimit = false;
    m_ticker.start();
    emit recordingChanged();
    emit pausedChanged();
    emit elapsedChanged();
    emit levelsChanged();
    co_return StartOutcome::Started;
}

void VoiceNoteRecorder::pauseResume()
{
    if (!m_recording || m_atLimit)
        return;
    if (m_paused) {
        m_recorder->resume();
        setPaused(false);
    } else {
        m_recorder->pause();
        setPaused(true);
    }
}

void VoiceNoteRecorder::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    if (paused) {
        m_pausedAt = clockNow();
    } else {
        // Paused at 10 s and resumed at 14 s adds 4000 ms, so 20 s after the start the elapsed
        // time is 16 s.
        m_pausedMs += m_pausedAt.msecsTo(clockNow());
        m_pausedAt = QDateTime();
    }
    m_paused = paused;
    emit pausedChanged();
}

qint64 VoiceNoteRecorder::elapsedMilliseconds() const
{
    if (!m_recording)
        return 0;
    const QDateTime end = m_paused ? m_pausedAt : clockNow();
    // During a pause the end is frozen at its beginning, so the time stands still. The lower bound
    // covers a clock that was set back.
    return std::max<qint64>(0, m_startedAt.msecsTo(end) - m_pausedMs);
}

void VoiceNoteRecorder::updateElapsed()
{
    if (!m_recording)
        return;
    const qint64 longestMs = qint64(m_longest.count()) * 1000;
    qint64 elapsed = elapsedMilliseconds();
    // With a limit of 60 s and 5 s of earlier pauses, a tick 65.3 s after the start sees 60300 ms.
    // The pause is then dated back to 65 s, which makes later readings exactly 60000 ms.
    if (!m_paused && elapsed >= longestMs) {
        m_recorder->pause();
        // Set before setPaused(), whose pausedChanged signal also announces the limit to the
        // views.
        m_atLimit = true;
        setPaused(true);
        // The pause began at the limit, not at this tick.
        m_pausedAt = m_startedAt.addMSecs(longestMs + m_pausedMs);
        elapsed = longestMs;
    }
    const int seconds = int(elapsed / 1000);
    // The ticker fires about twice a second, but views are told only when the whole second
    // changes.
    if (seconds != m_elapsedSeconds) {
        m_elapsedSeconds = seconds;
        emit elapsedChanged();
    }
}

QString VoiceNoteRecorder::elapsedText() const
{
    return Utils::formatDuration(m_elapsedSeconds);
}

// Keeps a sliding window: once it is full, each new level pushes out the oldest. Levels that
// arrive during a pause are dropped.
void VoiceNoteRecorder::addLevel(double level)
{
    if (!m_recording || m_paused)
        return;
    m_levels.append(std::clamp(level, 0.0, 1.0));
    while (m_levels.size() > kLevelCount)
        m_levels.removeFirst();
    emit levelsChanged();
}

QCoro::Task<QString> VoiceNoteRecorder::finish()
{
    if (!m_recording)
        co_return QString();
    std::shared_ptr<AudioRecorder> recorder = m_recorder;
    // Cleared before the await, so a second finish() or discard() returns at once and the
    // destructor does not remove the file being handed over.
    reset();
    co_return co_await recorder->stop();
}

QCoro::Task<void> VoiceNoteRecorder::discard()
{
    if (!m_recording)
        co_return;
    std::shared_ptr<AudioRecorder> recorder = m_recorder;
    // Copied first because reset() clears the path.
    const QString file = m_filePath;
    reset();
    co_await stopAndRemove(recorder, file);
}

// Leaves the recorder itself running; the callers hold it and stop it afterwards.
void VoiceNoteRecorder::reset()
{
    m_ticker.stop();
    m_filePath.clear();
    m_recording = false;
    m_paused = false;
    m_atLimit = false;
    m_elapsedSeconds = 0;
    m_levels.clear();
    emit recordingChanged();
    emit pausedChanged();
    emit elapsedChanged();
    emit levelsChanged();
}

} // namespace tamsel
