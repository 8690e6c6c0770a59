// The voice note recorder: the microphone check, the file's name and place, the elapsed time
// without the pauses, the longest length and what happens to the file.
#include "core/controllers/voice_note_recorder.h"
#include "support/doubles/audio_recorder_double.h"
#include "support/doubles/clock_double.h"
#include "support/doubles/microphone_permission_double.h"
#include "support/run_task.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tamsel;
using namespace tamsel::test;
using namespace std::chrono_literals;

namespace {

// Runs the recorder against fakes for the microphone permission, the audio device and the clock,
// so a test decides each outcome itself and a recording of minutes takes no real time.
class VoiceNoteRecorderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The start has milliseconds, 14:05:09.123, because the file name test reads them back.
        clock = std::make_shared<FakeClock>(QDateTime(QDate(2025, 3, 1), QTime(14, 5, 9, 123)));
        Clock::install(clock);
        permission = std::make_shared<FakeMicrophonePermission>();
        recorder = std::make_shared<FakeAudioRecorder>();
        // The factory hands out the one fake in `recorder`, so a test can set it up beforehand and
        // read what reached it. The last argument, 300 s, is the longest length and is shown as
        // 05:00.
        voice = std::make_unique<VoiceNoteRecorder>(
            permission, [this] { return recorder; }, AudioRecorderSettings{44100, 128000}, 300s);
    }
    void TearDown() override
    {
        // The recorder goes while the fake clock is still installed; only then is the clock given
        // up.
        voice.reset();
        Clock::install(nullptr);
    }

    // Moving the clock does not by itself refresh the elapsed time, so the recorder is told to
    // work it out again after each move.
    void advance(qint64 seconds)
    {
        clock->advanceSecs(seconds);
        voice->updateElapsed();
    }

    QTemporaryDir folder;
    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<FakeMicrophonePermission> permission;
    std::shared_ptr<FakeAudioRecorder> recorder;
    std::unique_ptr<VoiceNoteRecorder> voice;
};

TEST_F(VoiceNoteRecorderTest, RecordsAacIntoAFileNamedByTheStartTime)
{
    const QString documents = folder.filePath("documents");
    EXPECT_EQ(runTask(voice->start(documents)), VoiceNoteRecorder::StartOutcome::Started);
    EXPECT_TRUE(voice->isRecording());
    EXPECT_EQ(recorder->settings.sampleRate, 44100);
    EXPECT_EQ(recorder->settings.bitRate, 128000);
    // The three millisecond digits are padded to six: .123 becomes .123000.
    EXPECT_EQ(recorder->filePath, QDir(documents).filePath("2025-03-01 14:05:09.123000.m4a"));

    const QString file = runTask(voice->finish());
    EXPECT_EQ(file, recorder->filePath);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(voice->isRecording());
}

// A refused permission ends the start before the audio device is touched, hence a start count of
// 0.
TEST_F(VoiceNoteRecorderTest, WithoutAMicrophoneNothingStarts)
{
    permission->granted = false;
    EXPECT_EQ(runTask(voice->start(folder.path())), VoiceNoteRecorder::StartOutcome::NoMicrophone);
    EXPECT_EQ(recorder->startCount, 0);
    EXPECT_FALSE(voice->isRecording());
}

// After a failed start the path is empty and the recorder is free again. A second start during a
// recording gives Busy instead.
TEST_F(VoiceNoteRecorderTest, APlatformRefusalLeavesNoFileAndNoRecording)
{
    recorder->failStart = true;
    EXPECT_EQ(runTask(voice->start(folder.path())), VoiceNoteRecorder::StartOutcome::Failed);
    EXPECT_FALSE(voice->isRecording());
    EXPECT_EQ(voice->filePath(), QString());
    // The next try starts afresh.
    recorder->failStart = false;
    EXPECT_EQ(runTask(voice->start(folder.path())), VoiceNoteRecorder::StartOutcome::Started);
    EXPECT_EQ(runTask(voice->start(folder.path())), VoiceNoteRecorder::StartOutcome::Busy);
}

// The clock moves 175 s in all, 65 running, 100 paused and 10 running, and 75 of them count.
TEST_F(VoiceNoteRecorderTest, ElapsedTimeLeavesThePausesOut)
{
    runTask(voice->start(folder.path()));
    advance(65);
    EXPECT_EQ(voice->elapsedText(), "01:05");
    voice->pauseResume();
    EXPECT_TRUE(recorder->isPaused());
    advance(100);
    EXPECT_EQ(voice->elapsedSeconds(), 65);
    voice->pauseResume();
    EXPECT_FALSE(recorder->isPaused());
    advance(10);
    EXPECT_EQ(voice->elapsedSeconds(), 75);
}

// 299 s is one short of the limit. The next 30 bring the clock to 329 s, but the elapsed time
// stops at 300.
TEST_F(VoiceNoteRecorderTest, AtTheLongestLengthTheRecordingPausesForGood)
{
    runTask(voice->start(folder.path()));
    advance(299);
    EXPECT_FALSE(voice->isAtLimit());
    advance(30);
    EXPECT_TRUE(voice->isAtLimit());
    EXPECT_TRUE(voice->isPaused());
    EXPECT_TRUE(recorder->isPaused());
    EXPECT_EQ(voice->elapsedText(), "05:00");
    voice->pauseResume();
    EXPECT_TRUE(recorder->isPaused()) << "a recording at its limit is not resumed";
    // It can still be sent.
    EXPECT_FALSE(runTask(voice->finish()).isEmpty());
}

TEST_F(VoiceNoteRecorderTest, DiscardRemovesTheFile)
{
    runTask(voice->start(folder.path()));
    // Taken before the discard, to look for the file afterwards.
    const QString path = recorder->filePath;
    runTask(voice->discard());
    EXPECT_FALSE(voice->isRecording());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(voice->elapsedSeconds(), 0);
}

// A level sent before the start is dropped. Of the kLevelCount + 5 sent later the list keeps the
// newest kLevelCount, and the final one, 2.0, comes out as 1.0.
TEST_F(VoiceNoteRecorderTest, LevelsKeepTheLatestOnesWhileRecording)
{
    recorder->emitLevel(0.5);
    EXPECT_TRUE(voice->levels().isEmpty());
    runTask(voice->start(folder.path()));
    for (int i = 0; i < VoiceNoteRecorder::kLevelCount + 5; ++i)
        recorder->emitLevel(i == VoiceNoteRecorder::kLevelCount + 4 ? 2.0 : 0.25);
    ASSERT_EQ(voice->levels().size(), VoiceNoteRecorder::kLevelCount);
    EXPECT_EQ(voice->levels().last().toDouble(), 1.0) << "levels are clamped to 0..1";
}

} // namespace
