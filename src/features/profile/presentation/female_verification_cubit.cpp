/*
 * Records a voice clip on the device, keeps its path until it is uploaded or dropped, and sends it
 * through the repository. recordAudio() asks for the microphone and starts a recorder writing to
 * m_recordingFile; finishRecording() turns that into m_recordingPath, which verifyFemale() uploads
 * and deleteRecord() discards. Recording flags and paths change before a state is emitted, because
 * that state raises changed(), which tells bindings to read them again. close() can come in during
 * an await, so coroutines keep local copies of what they still need afterwards.
 */
#include "features/profile/presentation/female_verification_cubit.h"

#include "core/helpers/local_file.h"
#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "core/platform/audio_recorder/audio_recorder.h"
#include "core/platform/microphone/microphone_permission.h"
#include "core/utilities/utils.h"
#include "features/profile/data/repo/profile_repository.h"

#include <QCoreApplication>
#include <QDir>
#include <QUuid>

#include <exception>

namespace tamsel {

using namespace female_verification;

namespace {

// Stops a recorder that may still be recording and removes what it recorded, without the
// holder (which may be gone by then).
QCoro::Task<void> stopAndRemove(std::shared_ptr<AudioRecorder> recorder, QStringList files)
{
    // The recorder and the file list are held by value, so they last as long as this coroutine
    // does. stop() is awaited before the removal loop, and the path it reports joins the list in
    // case it differs from the planned one.
    if (recorder && recorder->isRecording()) {
        const QString recorded = co_await recorder->stop();
        files.append(recorded);
    }
    for (const QString &file : std::as_const(files))
        removeLocalFile(file, "a verification recording");
}

} // namespace

FemaleVerificationCubit::FemaleVerificationCubit(std::shared_ptr<ProfileRepository> repository,
                                                 std::shared_ptr<MicrophonePermission> permission,
                                                 RecorderFactory makeRecorder)
    : Cubit(std::make_shared<FemaleVerificationInitial>())
    , m_repository(std::move(repository))
    , m_permission(std::move(permission))
    , m_makeRecorder(std::move(makeRecorder))
{
    connect(this, &Cubit::stateChanged, this, &FemaleVerificationCubit::changed);
    // Fills the waveform with kLevelCount zeros, so levels() has its full length before a
    // recording.
    setLevels({});
}

FemaleVerificationCubit::~FemaleVerificationCubit()
{
    // Once the base destructor runs, this class's override is out of reach, so the cleanup happens
    // here while the members still exist.
    if (!isClosed())
        FemaleVerificationCubit::close();
}

void FemaleVerificationCubit::initializeRecorder()
{
    // The recorder is made and connected once, then reused for later recordings.
    if (m_recorder)
        return;
    m_recorder = m_makeRecorder();
    m_recorder->setSettings(AudioRecorderSettings{44100, 256000});
    connect(m_recorder.get(), &AudioRecorder::levelChanged, this, [this](double level) {
        QVariantList levels = m_levels;
        levels.append(level);
        // With 40 values kept, a new one makes 41 and the oldest is dropped, so the waveform
        // scrolls.
        while (levels.size() > kLevelCount)
            levels.removeFirst();
        setLevels(std::move(levels));
    });
}

QCoro::Task<void> FemaleVerificationCubit::recordAudio()
{
    const auto op = begin();
    if (m_isRecording || isClosed())
        co_return;
    const bool granted = co_await m_permission->request();
    // Checked again because another call may have started recording, or the holder may have
    // closed, while the permission request was pending.
    if (!granted || m_isRecording || isClosed())
        co_return;
    initializeRecorder();
    const QString folder = Utils::applicationDocumentsPath();
    QDir().mkpath(folder);
    // Remembered before start() is awaited, so that deleteRecord() and close() know which file to
    // remove.
    m_recordingFile = QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".m4a"));
    m_isRecording = true;
    m_isPaused = false;
    setLevels({});
    emitNew<StartRecordState>();
    // Keeps the recorder alive during the await, since close() moves m_recorder away.
    std::shared_ptr<AudioRecorder> recorder = m_recorder;
    try {
        co_await recorder->start(m_recordingFile);
    } catch (const std::exception &e) {
        qCWarning(lcPlatform) << "The verification recording could not start:" << e.what();
        // Back to the microphone button.
        removeLocalFile(m_recordingFile, "a verification recording");
        m_recordingFile.clear();
        m_isRecording = false;
        m_isPaused = false;
        emitNew<StopRecordState>();
    }
}

void FemaleVerificationCubit::startRecordAudio()
{
    runDetached(recordAudio(), "recordAudio");
}

void FemaleVerificationCubit::pauseResumeRecord()
{
    if (!m_recorder || !m_isRecording)
        return;
    if (m_isPaused)
        m_recorder->resume();
    else
        m_recorder->pause();
    // Flipped before the state is emitted: pausing and resuming share PauseRecordState, and only
    // isPaused tells them apart.
    m_isPaused = !m_isPaused;
    emitNew<PauseRecordState>();
}

QCoro::Task<void> FemaleVerificationCubit::finishRecording()
{
    const auto op = begin();
    if (!m_recorder || !m_isRecording)
        co_return;
    std::shared_ptr<AudioRecorder> recorder = m_recorder;
    const QString recorded = co_await recorder->stop();
    // The path the recorder reports is the one kept for sending, not the planned name in
    // m_recordingFile.
    m_recordingPath = recorded;
    m_recordingFile.clear();
    m_isRecording = false;
    m_isPaused = false;
    emitNew<StopRecordState>();
}

void FemaleVerificationCubit::startFinishRecording()
{
    runDetached(finishRecording(), "finishRecording");
}

QCoro::Task<void> FemaleVerificationCubit::deleteRecord()
{
    const auto op = begin();
    // The upload still works from the file, so dropping is refused until it ends.
    if (m_uploading)
        co_return;
    // Covers a finished recording as well as one in progress; either name may be empty.
    QStringList dropped{m_recordingPath, m_recordingFile};
    if (m_recorder && m_recorder->isRecording()) {
        std::shared_ptr<AudioRecorder> recorder = m_recorder;
        const QString recorded = co_await recorder->stop();
        dropped.append(recorded);
    }
    for (const QString &file : std::as_const(dropped))
        removeLocalFile(file, "a verification recording");
    m_recordingPath.clear();
    m_recordingFile.clear();
    m_isRecording = false;
    m_isPaused = false;
    emitNew<StopRecordState>();
}

void FemaleVerificationCubit::startDeleteRecord()
{
    runDetached(deleteRecord(), "deleteRecord");
}

QCoro::Task<void> FemaleVerificationCubit::verifyFemale()
{
    if (m_recordingPath.isEmpty() || isClosed())
        co_return;
    const auto op = begin(m_uploading, &FemaleVerificationCubit::changed);
    // begin() is given the m_uploading flag, and a false result ends the call before anything is
    // sent.
    if (!op)
        co_return;
    // close() clears m_recordingPath even during an upload, so the removals below rely on this
    // copy.
    const QString path = m_recordingPath;
    emitNew<SendFemaleVerificationLoading>();
    const NetworkResult<GeneralResponseModel> result = co_await m_repository->verifyFemale(path);
    // A delivered request whose status is false counts as refused: the file and its path are kept
    // for another try.
    const bool sent = result.isSuccess() && result.data().status;
    if (isClosed()) {
        // Nobody can send it again: the page is gone.
        removeLocalFile(path, "a verification recording");
        co_return;
    }
    if (sent) {
        // Sent for review: the recording does not stay on the device.
        removeLocalFile(path, "a verification recording");
        m_recordingPath.clear();
        emitNew<SendFemaleVerificationSuccess>(result.data().message);
    } else if (result.isSuccess()) {
        emitNew<SendFemaleVerificationError>(result.data().message);
    } else {
        emitNew<SendFemaleVerificationError>(NetworkExceptions::getErrorMessage(result.error()));
    }
}

void FemaleVerificationCubit::startVerifyFemale()
{
    runDetached(verifyFemale(), "verifyFemale");
}

void FemaleVerificationCubit::close()
{
    if (isClosed())
        return;
    // A recording that was not sent cannot be reached once the page is gone: it does not
    // stay on the device. One being uploaded is removed when the upload ends.
    QStringList files{m_recordingFile};
    if (!m_uploading)
        files.append(m_recordingPath);
    std::shared_ptr<AudioRecorder> recorder = std::move(m_recorder);
    // The level handler writes to this holder, while the recorder lives on in the detached task
    // below.
    if (recorder)
        disconnect(recorder.get(), nullptr, this, nullptr);
    runDetached(stopAndRemove(std::move(recorder), files), "stopAndRemove");
    m_recordingPath.clear();
    m_recordingFile.clear();
    m_isRecording = false;
    m_isPaused = false;
    Cubit::close();
}

void FemaleVerificationCubit::setLevels(QVariantList levels)
{
    // Pads at the front so that real values stay at the newest end: a single level of 0.5 becomes
    // 39 zeros followed by 0.5.
    while (levels.size() < kLevelCount)
        levels.prepend(0.0);
    m_levels = std::move(levels);
    emit levelsChanged();
}

} // namespace tamsel
