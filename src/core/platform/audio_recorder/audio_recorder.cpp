/*
 * Records the audio input to an AAC file in an MPEG-4 container and reports its loudness
 * meanwhile. QMediaRecorder writes the file, while a separate QAudioSource on the same device
 * supplies raw samples for levelChanged. Starting and stopping are coroutines that wait for the
 * recorder's state to change, with a time limit on each wait. The recording state is not stored
 * here but asked of the recorder. Settings must be given before start, which passes them to the
 * recorder and the level meter.
 */
#include "core/platform/audio_recorder/audio_recorder.h"

#include "core/di/injection.h"
#include "core/logging/app_log.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QAudioSource>
#include <QCoroSignal>
#include <QFile>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdlib>

using namespace std::chrono_literals;

namespace tamsel {

namespace {
// How long the platform may take to start or finish a recording.
constexpr auto kStateTimeout = 5s;
} // namespace

DesktopAudioRecorder::DesktopAudioRecorder(QObject *parent)
    : AudioRecorder(parent)
    , m_session(new QMediaCaptureSession(this))
    , m_input(new QAudioInput(this))
    , m_recorder(new QMediaRecorder(this))
{
    m_session->setAudioInput(m_input);
    m_session->setRecorder(m_recorder);
    connect(m_recorder, &QMediaRecorder::errorOccurred, this, [](QMediaRecorder::Error, const QString &text) {
        qCWarning(lcPlatform) << "Audio recorder error:" << text;
    });
}

DesktopAudioRecorder::~DesktopAudioRecorder()
{
    stopLevelMeter();
    m_recorder->stop();
}

void DesktopAudioRecorder::setSettings(const AudioRecorderSettings &settings)
{
    // A recording under way keeps the values it started with.
    m_settings = settings;
}

QCoro::Task<void> DesktopAudioRecorder::start(QString filePath)
{
    QMediaFormat format(QMediaFormat::MPEG4);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    m_recorder->setMediaFormat(format);
    m_recorder->setAudioSampleRate(m_settings.sampleRate);
    m_recorder->setAudioBitRate(m_settings.bitRate);
    m_recorder->setAudioChannelCount(1);
    m_recorder->setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
    m_recorder->setOutputLocation(QUrl::fromLocalFile(filePath));
    m_recorder->record();
    // A state change may lead to a state other than the awaited one, so the state is tested again
    // after each signal. An error ends the loop, and so does a wait of 5 seconds without a change.
    while (m_recorder->recorderState() != QMediaRecorder::RecordingState
           && m_recorder->error() == QMediaRecorder::NoError) {
        const auto changed = co_await qCoro(m_recorder, &QMediaRecorder::recorderStateChanged, kStateTimeout);
        if (!changed)
            break;
    }
    // The state decides, however the loop ended. After a timeout the recorder may have no error
    // text, hence the general message.
    if (m_recorder->recorderState() != QMediaRecorder::RecordingState) {
        const QString reason = m_recorder->errorString();
        // Keeps a recorder that is merely slow from starting after the caller has been told of the
        // failure.
        m_recorder->stop();
        throw AudioRecorderError(reason.isEmpty() ? "the recording did not start" : reason.toStdString());
    }
    // Begun last, so a failed start leaves no meter running.
    startLevelMeter();
}

void DesktopAudioRecorder::pause()
{
    m_recorder->pause();
    // The meter is a capture of its own and would go on sending levels during the pause. It is
    // null when it could not be opened.
    if (m_levelSource)
        m_levelSource->suspend();
}

void DesktopAudioRecorder::resume()
{
    // On a paused recorder this continues the same recording.
    m_recorder->record();
    if (m_levelSource)
        m_levelSource->resume();
}

QCoro::Task<QString> DesktopAudioRecorder::stop()
{
    stopLevelMeter();
    // Nothing was being recorded: the empty path says so, where actualLocation could still name an
    // earlier file.
    if (m_recorder->recorderState() == QMediaRecorder::StoppedState)
        co_return QString();
    m_recorder->stop();
    while (m_recorder->recorderState() != QMediaRecorder::StoppedState) {
        const auto changed = co_await qCoro(m_recorder, &QMediaRecorder::recorderStateChanged, kStateTimeout);
        if (!changed)
            break;
    }
    // The recorder's own location is returned, as it can differ from the one asked for, for
    // instance by an added extension.
    co_return m_recorder->actualLocation().toLocalFile();
}

bool DesktopAudioRecorder::isRecording() const
{
    // A paused recording counts as recording too.
    return m_recorder->recorderState() != QMediaRecorder::StoppedState;
}

bool DesktopAudioRecorder::isPaused() const
{
    return m_recorder->recorderState() == QMediaRecorder::PausedState;
}

void DesktopAudioRecorder::startLevelMeter()
{
    stopLevelMeter();
    QAudioFormat format;
    format.setSampleRate(m_settings.sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    m_levelSource = new QAudioSource(m_input->device(), format, this);
    // The size is in bytes and a mono sample takes 2: at a rate of 44100 this gives 8820 bytes, or
    // 4410 samples, a tenth of a second.
    m_levelSource->setBufferSize(m_settings.sampleRate / 5); // about 100 ms of samples
    m_levelDevice = m_levelSource->start();
    if (!m_levelDevice) {
        // The recording goes on without a level.
        stopLevelMeter();
        return;
    }
    connect(m_levelDevice, &QIODevice::readyRead, this, &DesktopAudioRecorder::readLevel);
}

void DesktopAudioRecorder::stopLevelMeter()
{
    if (!m_levelSource)
        return;
    m_levelSource->stop();
    m_levelSource->deleteLater();
    m_levelSource = nullptr;
    // The device belongs to the source, so both pointers are cleared together; readLevel tests
    // this one.
    m_levelDevice = nullptr;
}

void DesktopAudioRecorder::readLevel()
{
    if (!m_levelDevice)
        return;
    const QByteArray bytes = m_levelDevice->readAll();
    const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData());
    // An odd last byte is left out: 5 bytes give 2 samples.
    const qsizetype count = bytes.size() / qsizetype(sizeof(qint16));
    if (count == 0)
        return;
    int peak = 0;
    for (qsizetype i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    // The lowest sample, -32768, has the magnitude 32768, which the widening to int can hold and
    // which would give slightly more than 1 without the limit. A peak of 16384 gives about 0.5.
    emit levelChanged(std::min(1.0, peak / 32767.0));
}

TAMSEL_DI_MODULE(di_order::Platform, audio_recorder)
{
    getIt.registerFactory<AudioRecorder>([] { return std::make_shared<DesktopAudioRecorder>(); });
}

} // namespace tamsel
