// The send bar's voice message: what happens to the recording at its longest length, after a
// failed send, and when the recorder does not stop in time.
#include "core/utilities/toast_service.h"
#include "features/tribe_chat/presentation/room/tribe_voice_composer.h"
#include "core/di/injection.h"
#include "core/di/service_locator.h"
#include "support/doubles/audio_recorder_double.h"
#include "support/doubles/clock_double.h"
#include "support/doubles/microphone_permission_double.h"
#include "support/run_task.h"

#include <QCoroTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace tamsel;
using namespace tamsel::test;
using namespace std::chrono_literals;

namespace {

// A recorder whose stop never answers in time (a platform recorder that hangs).
class StuckRecorder final : public AudioRecorder {
public:
    void setSettings(const AudioRecorderSettings &) override {}
    QCoro::Task<void> start(QString) override
    {
        // Nothing clears this flag again, so the recorder still reports a running recording after
        // a stop was asked for.
        m_recording = true;
        co_return;
    }
    void pause() override {}
    void resume() override {}
    QCoro::Task<QString> stop() override
    {
        // Far longer than the 100 ms limits set in makeComposer, so the wait for the stop runs out
        // long before this returns its empty path.
        co_await QCoro::sleepFor(30s);
        co_return QString();
    }
    bool isRecording() const override { return m_recording; }
    bool isPaused() const override { return false; }

private:
    bool m_recording = false;
};

struct SentVoice {
    QString path;
    QString duration;
};

class TribeVoiceComposerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a
        // folder to record into.
        ASSERT_TRUE(folder.isValid());
        configureDependencies(PlatformEnvironment::Test);
        // Time stands still unless a test advances it, so a recording of 200 seconds costs no real
        // waiting.
        clock = std::make_shared<FakeClock>(QDateTime(QDate(2026, 12, 15), QTime(6, 0)));
        Clock::install(clock);
        permission = std::make_shared<FakeMicrophonePermission>();
        makeComposer();
    }
    void makeComposer()
    {
        // The callbacks capture the fixture and read its fields when called, not when the composer
        // is made. A test can therefore change stuck or sendSucceeds between two steps on the same
        // composer.
        voice = std::make_unique<TribeVoiceComposer>(
            permission,
            [this]() -> std::shared_ptr<AudioRecorder> {
                ++recordersMade;
                if (stuck)
                    return std::make_shared<StuckRecorder>();
                return std::make_shared<FakeAudioRecorder>();
            },
            [this](QString path, QString duration) { return answer(path, duration); }, folder.path(), toastQueue);
        voice->setStopLimits(100ms, 100ms);
    }
    void TearDown() override
    {
        // The composer has to go first: sent and recordersMade are declared after it and would be
        // destroyed before it, while its callbacks still refer to them.
        voice.reset();
        Clock::install(nullptr);
    }

    // The parameters are taken by value because a coroutine keeps its own copies; references would
    // point at the calling lambda's parameters, which end when it returns.
    QCoro::Task<bool> answer(QString path, QString duration)
    {
        sent.push_back({path, duration});
        EXPECT_TRUE(QFile::exists(path)) << "the file is there while it is sent";
        co_return sendSucceeds;
    }

    void recordFor(qint64 seconds)
    {
        ASSERT_EQ(runTask(voice->record()), VoiceNoteRecorder::StartOutcome::Started);
        ASSERT_TRUE(voice->isOpen());
        clock->advanceSecs(seconds);
        // Moving the fake clock fires no timer, so the tick is made by hand, after the clock has
        // moved.
        voice->recorder()->updateElapsed();
        QTest::qWait(10); // the stop at the limit follows the recorder's tick
    }

    QTemporaryDir folder;
    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<FakeMicrophonePermission> permission;
    std::shared_ptr<ToastService> toastQueue = std::make_shared<ToastService>();
    std::unique_ptr<TribeVoiceComposer> voice;
    std::vector<SentVoice> sent;
    bool sendSucceeds = true;
    bool stuck = false;
    int recordersMade = 0;
};

TEST_F(TribeVoiceComposerTest, ARecordingStoppedAtItsLimitIsKeptAndItsSendButtonSendsIt)
{
    // 200 seconds lie past the limit of 179, which reads as 2 * 60 + 59, so "02:59" both here and
    // in what is sent.
    recordFor(200);
    // Stopped at 179 s, not dropped: the panel stays with the finished file.
    EXPECT_FALSE(voice->recorder()->isRecording());
    EXPECT_TRUE(voice->isOpen());
    // The path is taken before the send because the last check needs it once the composer has
    // closed.
    const QString file = voice->keptFile();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(voice->elapsedText(), "02:59");

    EXPECT_TRUE(runTask(voice->sendRecording()));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, file);
    EXPECT_EQ(sent[0].duration, "02:59");
    EXPECT_FALSE(voice->isOpen());
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(TribeVoiceComposerTest, RegressionAFailedSendKeepsTheRecordingForAnotherTry)
{
    recordFor(12);
    sendSucceeds = false;
    EXPECT_FALSE(runTask(voice->sendRecording()));
    EXPECT_TRUE(voice->isOpen());
    EXPECT_EQ(voice->elapsedText(), "00:12");
    ASSERT_TRUE(QFile::exists(voice->keptFile()));

    sendSucceeds = true;
    EXPECT_TRUE(runTask(voice->sendRecording()));
    ASSERT_EQ(sent.size(), 2u);
    // The second try sends the very file of the first one, not a new recording.
    EXPECT_EQ(sent[1].path, sent[0].path);
    EXPECT_EQ(sent[1].duration, "00:12");
    EXPECT_FALSE(voice->isOpen());
    EXPECT_FALSE(QFile::exists(sent[0].path));
}

TEST_F(TribeVoiceComposerTest, StoppingInTimeOrNotDecidesWhatIsSentAndWhetherTheRecorderIsReplaced)
{
    struct Case {
        const char *name;
        bool stuck;
        bool send; // else drop
        // A stop that timed out yields no file to send, so the expected count is 0 even where a
        // send was asked for.
        size_t sends;
        bool replaced;
    };
    const Case cases[] = {
        {"sent in time", false, true, 1, false},
        {"dropped in time", false, false, 0, false},
        {"send stop timed out", true, true, 0, true},
        {"drop stop timed out", true, false, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        stuck = c.stuck;
        sent.clear();
        // Reset before the new composer is made, so that only the recorders of this case are
        // counted.
        recordersMade = 0;
        makeComposer();
        recordFor(5);
        if (c.send)
            runTask(voice->sendRecording());
        else
            runTask(voice->discard());
        EXPECT_EQ(sent.size(), c.sends);
        EXPECT_FALSE(voice->isOpen());
        EXPECT_FALSE(voice->isBusy());
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << "nothing stays on the device";
        // The next recording works, on a new platform recorder when the old one hung.
        stuck = false;
        recordFor(1);
        // Each case records twice. A recorder that stopped in time serves both recordings (1
        // made); one that hung is given up and the factory is asked again (2 made).
        EXPECT_EQ(recordersMade, c.replaced ? 2 : 1);
        // Ends the second recording, so its file does not fail the empty folder check of the next
        // case.
        runTask(voice->discard());
    }
}

// Without a microphone nothing opens and nothing is said.
TEST_F(TribeVoiceComposerTest, AMissingMicrophoneOpensNothing)
{
    // recordFor cannot be used here, as it asserts that the recording started.
    permission->granted = false;
    EXPECT_EQ(runTask(voice->record()), VoiceNoteRecorder::StartOutcome::NoMicrophone);
    EXPECT_FALSE(voice->isOpen());
    EXPECT_FALSE(voice->isBusy());
    EXPECT_TRUE(toastQueue->pending().isEmpty());
}

} // namespace
