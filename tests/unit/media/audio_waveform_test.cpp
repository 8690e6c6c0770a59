// A voice message's waveform: the decoded levels folded into bars, and this machine's decoder
// reading a recording written here.
#include "core/di/injection.h"
#include "core/platform/audio_waveform/audio_waveform.h"
#include "support/run_task.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace tamsel;

namespace {

// An empty peaks list stands for a waveform with nothing to draw, which is what silence, no levels
// and zero bars all have to give.
struct FoldCase {
    const char *name;
    std::vector<float> levels;
    int bars;
    QList<qreal> peaks;
};

TEST(AudioWaveform, FoldKeepsEachSlicesLoudestLevelScaledToTheLoudest)
{
    // Peaks are shares of the loudest level: 0.2 next to a loudest 0.8 gives 0.25. Five levels in
    // two bars leave the final 0.9 in the second bar, so the first is 0.1 / 0.9. With two levels
    // for four bars each level fills two neighbouring bars.
    const FoldCase cases[] = {
        {"one level per bar", {0.1f, 0.5f, 0.25f, 0.5f}, 4, {0.2, 1.0, 0.5, 1.0}},
        {"two levels per bar", {0.1f, 0.2f, 0.8f, 0.4f}, 2, {0.25, 1.0}},
        {"an uneven split still covers every level", {0.1f, 0.1f, 0.1f, 0.1f, 0.9f}, 2, {1.0 / 9.0, 1.0}},
        {"fewer levels than bars", {0.5f, 1.0f}, 4, {0.5, 0.5, 1.0, 1.0}},
        {"silence draws nothing", {0.0f, 0.0f, 0.0f}, 3, {}},
        {"no levels", {}, 3, {}},
        {"no bars", {0.5f}, 0, {}},
    };
    for (const FoldCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<qreal> peaks = waveform::fold(c.levels, c.bars);
        // The loop below indexes the expected list by the size of the result, so differing sizes
        // have to end the test here.
        ASSERT_EQ(peaks.size(), c.peaks.size());
        for (qsizetype i = 0; i < peaks.size(); ++i)
            EXPECT_NEAR(peaks[i], c.peaks[i], 1e-6) << i;
    }
}

TEST(AudioWaveform, TheEnvelopeTakesEveryChannelAndKeepsTheLastShortRun)
{
    waveform::PeakEnvelope envelope;
    // Stereo: the right channel is the loud one in the first run.
    std::vector<float> samples(std::size_t(waveform::PeakEnvelope::kFramesPerLevel) * 2, 0.0f);
    // Samples are interleaved, so index 7 is the right channel of frame 3. The negative value
    // shows that a level is a magnitude: 0.75 is expected.
    samples[7] = -0.75f;
    envelope.add(samples, 2);
    // Two stereo frames, too few to fill a run, still have to come out as the second level.
    const std::vector<float> tail{0.1f, -0.3f, std::nanf(""), 4.0f};
    envelope.add(tail, 2);
    const std::vector<float> levels = envelope.levels();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_FLOAT_EQ(levels[0], 0.75f);
    EXPECT_FLOAT_EQ(levels[1], 1.0f) << "a value past full scale counts as full, not-a-number as nothing";
}

// A mono 16-bit WAV file: `quiet` seconds of silence, then `loud` seconds of a tone.
void writeWave(const QString &path, double quiet, double loud)
{
    constexpr int rate = 8000;
    const int quietFrames = int(quiet * rate);
    const int frames = quietFrames + int(loud * rate);
    // The zero fill is already the silent part, so the loop writes from quietFrames on.
    QByteArray data(frames * 2, '\0');
    for (int i = quietFrames; i < frames; ++i)
        qToLittleEndian<qint16>(qint16(20000 * std::sin(i * 0.3)), data.data() + i * 2);
    QByteArray header;
    auto put32 = [&header](quint32 v) { header.append(reinterpret_cast<const char *>(&v), 4); };
    auto put16 = [&header](quint16 v) { header.append(reinterpret_cast<const char *>(&v), 2); };
    header.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header less 8 is 36, plus the
    // samples.
    put32(quint32(36 + data.size()));
    header.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    header.append("data");
    put32(quint32(data.size()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(header + data);
}

TEST(AudioWaveform, ThisMachinesDecoderReadsTheQuietAndTheLoudPartsOfARecording)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("voice.wav"));
    writeWave(path, 1.0, 1.0);
    DesktopAudioWaveform waveform;
    // Two seconds in ten bars make 0.2 seconds a bar, so the tone starts at bar 5. Bars 4 and 5
    // touch that edge and are left unchecked.
    const QList<qreal> peaks = test::runTask(waveform.peaks(path, 10));
    ASSERT_EQ(peaks.size(), 10);
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(peaks[i], 0.05) << "bar " << i << " lies in the silence";
    for (int i = 6; i < 10; ++i)
        EXPECT_GT(peaks[i], 0.9) << "bar " << i << " lies in the tone";

    EXPECT_TRUE(test::runTask(waveform.peaks(dir.filePath(QStringLiteral("missing.m4a")), 10)).isEmpty());
    QFile broken(dir.filePath(QStringLiteral("broken.m4a")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not audio at all");
    // Closing writes the buffered bytes out before the decoder opens the file.
    broken.close();
    EXPECT_TRUE(test::runTask(waveform.peaks(broken.fileName(), 10)).isEmpty());
}

} // namespace
