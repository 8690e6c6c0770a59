#include "core/platform/audio_waveform/audio_waveform.h"

#include "core/di/injection.h"
#include "core/logging/app_log.h"
#include "core/utilities/run_off_thread.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace tamsel {

namespace waveform {

void PeakEnvelope::add(std::span<const float> samples, int channels)
{
    if (channels <= 0)
        return;
    const std::size_t frames = samples.size() / std::size_t(channels);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            const float level = std::fabs(samples[frame * std::size_t(channels) + std::size_t(channel)]);
            if (std::isfinite(level))
                m_loudest = std::max(m_loudest, std::min(level, 1.0f));
        }
        if (++m_framesInRun == kFramesPerLevel) {
            m_levels.push_back(m_loudest);
            m_loudest = 0;
            m_framesInRun = 0;
        }
    }
}

void PeakEnvelope::add(const QAudioBuffer &buffer)
{
    const QAudioFormat format = buffer.format();
    const int channels = format.channelCount();
    const int bytesPerSample = format.bytesPerSample();
    if (!format.isValid() || channels <= 0 || bytesPerSample <= 0)
        return;
    const auto *data = buffer.constData<char>();
    const qsizetype count = buffer.byteCount() / bytesPerSample;
    std::vector<float> samples(std::size_t(std::max<qsizetype>(count, 0)));
    for (qsizetype i = 0; i < count; ++i)
        samples[std::size_t(i)] = format.normalizedSampleValue(data + i * bytesPerSample);
    add(samples, channels);
}

std::vector<float> PeakEnvelope::levels() const
{
    std::vector<float> all = m_levels;
    if (m_framesInRun > 0)
        all.push_back(m_loudest);
    return all;
}

QList<qreal> fold(std::span<const float> levels, int bars)
{
    if (levels.empty() || bars <= 0)
        return {};
    QList<qreal> peaks;
    peaks.reserve(bars);
    const std::size_t n = levels.size();
    for (int bar = 0; bar < bars; ++bar) {
        // The slice [first, last) of levels this bar stands for; at least one level.
        std::size_t first = n * std::size_t(bar) / std::size_t(bars);
        std::size_t last = n * std::size_t(bar + 1) / std::size_t(bars);
        first = std::min(first, n - 1);
        last = std::clamp(last, first + 1, n);
        peaks.append(*std::max_element(levels.begin() + std::ptrdiff_t(first), levels.begin() + std::ptrdiff_t(last)));
    }
    const qreal loudest = *std::max_element(peaks.cbegin(), peaks.cend());
    if (loudest <= 0)
        return {}; // silence draws no outline
    for (qreal &peak : peaks)
        peak /= loudest;
    return peaks;
}

} // namespace waveform

namespace {

constexpr int kDecodeLimitMs = 20000;
// A decoder that gives nothing for this long has nothing more to give (some give neither an
// end nor an error for a file they cannot read).
constexpr int kDecodeIdleMs = 3000;

// Runs on a worker thread: decodes the whole file with an event loop of its own. The end is
// the decoder's "finished", its decoding flag going down, or a buffer that reaches the file's
// length, whichever comes first (decoders differ in which they give).
std::vector<float> decodeLevels(const QString &path)
{
    QAudioDecoder decoder;
    waveform::PeakEnvelope envelope;
    QEventLoop loop;
    bool failed = false;
    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(kDecodeIdleMs);
    QObject::connect(&idle, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] {
        idle.start();
        while (decoder.bufferAvailable()) {
            const QAudioBuffer buffer = decoder.read();
            envelope.add(buffer);
            const qint64 lengthMs = decoder.duration();
            if (lengthMs > 0 && (buffer.startTime() + buffer.duration()) / 1000 >= lengthMs)
                loop.quit();
        }
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, &QEventLoop::quit);
    QObject::connect(&decoder, &QAudioDecoder::isDecodingChanged, &loop, [&](bool decoding) {
        if (!decoding)
            loop.quit();
    });
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop, [&] {
        failed = true;
        loop.quit();
    });
    // A decoder that neither ends nor fails: what was read so far is the outline.
    QTimer::singleShot(kDecodeLimitMs, &loop, &QEventLoop::quit);
    decoder.setSource(QUrl::fromLocalFile(path));
    decoder.start();
    idle.start();
    loop.exec();
    decoder.stop();
    if (failed) {
        qCWarning(lcPlatform).noquote() << "Waveform not read:" << decoder.errorString();
        return {};
    }
    return envelope.levels();
}

} // namespace

QCoro::Task<QList<qreal>> DesktopAudioWaveform::peaks(QString path, int bars)
{
    if (bars <= 0 || !QFileInfo(path).isFile())
        co_return {};
    std::vector<float> levels;
    auto decoding = runOffThread([&levels, path] { levels = decodeLevels(path); });
    co_await std::move(decoding);
    co_return waveform::fold(levels, bars);
}

TAMSEL_DI_MODULE(di_order::Platform, audio_waveform)
{
    getIt.registerLazySingleton<AudioWaveform>([] { return std::make_shared<DesktopAudioWaveform>(); });
}

} // namespace tamsel
