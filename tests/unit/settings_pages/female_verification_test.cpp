/*
 * Takes a voice recording from the microphone permission to the upload, with fake devices and a
 * fake network, and checks what stays in the documents folder. recordAudio and finishRecording
 * make the file; after that it is deleted, sent with verifyFemale or dropped when the holder
 * closes. Deletion, a successful upload and closing remove it, while a failed upload keeps it for
 * another try. The fixture and the holder share one fake recorder, so a test can feed it sound
 * levels, make it fail and look at it afterwards.
 */
#include "core/platform/image_cropper/image_cropper.h"
#include "core/platform/image_picker/image_picker.h"
#include "core/counter/counter_store.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/platform/audio_recorder/audio_recorder.h"
#include "core/platform/connectivity/connectivity_service.h"
#include "core/platform/microphone/microphone_permission.h"
#include "core/router/go_router_config.h"
#include "core/utilities/utils.h"
#include "features/profile/domain/session_services.h"
#include "features/profile/presentation/female_verification_cubit.h"
#include "features/profile/presentation/female_verification_sheet_state.h"
#include "features/profile/presentation/profile_cubit.h"
#include "settings_pages_fixture.h"
#include "support/state_recorder.h"
#include "support/test_doubles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace tamsel;

namespace {

const QString kVerifyPath = QStringLiteral("/api/v2/verify-female-account");

// Starts each test with an empty documents folder and a holder whose recorder is already
// initialised. Tests can therefore call recordAudio at once and take whatever recordings() lists
// as their own work.
class FemaleVerificationTest : public test::SettingsPagesTest {
protected:
    void SetUp() override
    {
        SettingsPagesTest::SetUp();
        // Stays after the base set-up, which turns on the test mode of QStandardPaths: a documents
        // path taken from there any earlier would be the user's real folder. Files left by another
        // test would also spoil the checks for an empty folder.
        QDir(Utils::applicationDocumentsPath()).removeRecursively();
        permission = std::dynamic_pointer_cast<FakeMicrophonePermission>(getIt().get<MicrophonePermission>());
        ASSERT_TRUE(permission);
        // The test shares the recorder with the holder, so it can still look at it after the
        // holder has let it go.
        heldRecorder = std::make_shared<FakeAudioRecorder>();
        // Has to be registered before the holder sets up its recorder. The factory hands out the
        // same object each time and holds its own reference to it.
        getIt().registerFactory<AudioRecorder>([held = heldRecorder] { return held; });
        cubit = getIt().get<FemaleVerificationCubit>();
        cubit->initializeRecorder();
        // Comparing the two pointers proves that the holder took the shared fake; otherwise the
        // tests would steer a recorder nobody uses.
        recorder = dynamic_cast<FakeAudioRecorder *>(cubit->recorder());
        ASSERT_EQ(recorder, heldRecorder.get());
    }

    // Records and finishes: the path of the kept recording.
    QString recordOnce()
    {
        // Needs a granted microphone and a start that succeeds, and checks neither. Both steps are
        // awaited before the path is read.
        test::runTask(cubit->recordAudio());
        test::runTask(cubit->finishRecording());
        return cubit->recordingPath();
    }

    // Counts files and not folders. A folder that does not exist gives an empty list, which
    // matters because set-up removes it.
    static QStringList recordings() { return QDir(Utils::applicationDocumentsPath()).entryList(QDir::Files); }

    std::shared_ptr<FakeMicrophonePermission> permission;
    std::shared_ptr<FemaleVerificationCubit> cubit;
    std::shared_ptr<FakeAudioRecorder> heldRecorder;
    FakeAudioRecorder *recorder = nullptr; // heldRecorder, as the holder sees it
};

} // namespace

TEST_F(FemaleVerificationTest, RecordsIntoARandomM4aFileOfTheDocumentsFolder)
{
    // The settings are there before anything is recorded, since initializeRecorder has run in
    // set-up.
    EXPECT_EQ(recorder->settings.sampleRate, 44100);
    EXPECT_EQ(recorder->settings.bitRate, 256000);
    test::StateRecorder states(*cubit);

    test::runTask(cubit->recordAudio());
    EXPECT_TRUE(cubit->isRecording());
    EXPECT_FALSE(cubit->isPaused());
    const QFileInfo file(recorder->filePath);
    EXPECT_EQ(file.absolutePath(), QDir(Utils::applicationDocumentsPath()).absolutePath());
    // The name is a random UUID of version 4 in lower case: the third group starts with the
    // version digit 4 and the fourth with 8, 9, a or b.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\\.m4a$"))
                    .match(file.fileName())
                    .hasMatch())
        << file.fileName().toStdString();

    recorder->emitLevel(0.25);
    recorder->emitLevel(0.5);
    const QVariantList levels = cubit->levels();
    ASSERT_EQ(levels.size(), FemaleVerificationCubit::kLevelCount);
    // The list keeps a fixed length with the newest level at the end. After two levels the places
    // before them still hold 0.0, so the last three are 0.0, 0.25 and 0.5.
    EXPECT_EQ(levels.mid(levels.size() - 3), (QVariantList{0.0, 0.25, 0.5}));

    cubit->pauseResumeRecord();
    EXPECT_TRUE(cubit->isPaused() && recorder->isPaused());
    // The same call pauses and resumes, and holder and recorder must change together; if one
    // lagged behind, the next tap would do the opposite of what the page shows.
    cubit->pauseResumeRecord();
    EXPECT_FALSE(cubit->isPaused() || recorder->isPaused());

    test::runTask(cubit->finishRecording());
    EXPECT_FALSE(cubit->isRecording());
    EXPECT_TRUE(cubit->hasRecording());
    EXPECT_EQ(cubit->recordingPath(), recorder->filePath);
    EXPECT_TRUE(QFile::exists(cubit->recordingPath()));
    // Pausing and resuming share one state name, so a listener has to ask isPaused() which of them
    // happened. The two sound levels add no state to this list.
    EXPECT_EQ(states.names, (QStringList{"StartRecordState", "PauseRecordState", "PauseRecordState", "StopRecordState"}));
}

TEST_F(FemaleVerificationTest, ARefusedMicrophoneOrAFailedStartLeavesTheFirstState)
{
    permission->granted = false;
    test::StateRecorder states(*cubit);
    test::runTask(cubit->recordAudio());
    // The user is asked once, and after the refusal neither the recorder nor the state is touched.
    EXPECT_EQ(permission->requestCount, 1);
    EXPECT_EQ(recorder->startCount, 0);
    EXPECT_TRUE(states.names.isEmpty());
    EXPECT_FALSE(cubit->isRecording() || cubit->hasRecording());

    permission->granted = true;
    // With permission given, the start itself now fails.
    recorder->failStart = true;
    test::runTask(cubit->recordAudio());
    EXPECT_FALSE(cubit->isRecording() || cubit->hasRecording());
    // StartRecordState is emitted before the start is known to have worked, so the failure has to
    // be taken back with StopRecordState; without it, listeners would stay in the recording state.
    EXPECT_EQ(states.names, (QStringList{"StartRecordState", "StopRecordState"}));
    EXPECT_TRUE(recordings().isEmpty());
}

TEST_F(FemaleVerificationTest, DeletingDropsTheRecordingAndItsFile)
{
    const QString kept = recordOnce();
    ASSERT_TRUE(QFile::exists(kept));
    test::runTask(cubit->deleteRecord());
    EXPECT_TRUE(cubit->recordingPath().isEmpty());
    EXPECT_FALSE(cubit->hasRecording());
    EXPECT_FALSE(QFile::exists(kept));

    // While recording: the recorder stops and nothing stays behind.
    test::runTask(cubit->recordAudio());
    test::runTask(cubit->deleteRecord());
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_FALSE(cubit->isRecording());
    EXPECT_EQ(cubit->stateName(), "StopRecordState");
    // The path of this unfinished recording was not noted, so the check covers the whole folder.
    EXPECT_TRUE(recordings().isEmpty());
}

TEST_F(FemaleVerificationTest, AFailedUploadKeepsTheRecordingToSendAgain)
{
    // Recorded before the state recorder is attached, so the list below holds upload states alone.
    const QString kept = recordOnce();
    test::StateRecorder states(*cubit);

    // Two kinds of failure follow each other: an answer with status 200 that says no, then no
    // answer at all. The second upload also shows that the first failure left something to send.
    network().on("POST", kVerifyPath).reply(200, QJsonObject{{"success", false}, {"message", "Too short"}});
    test::runTask(cubit->verifyFemale());
    network().on("POST", kVerifyPath).fail(QNetworkReply::ConnectionRefusedError);
    test::runTask(cubit->verifyFemale());

    EXPECT_EQ(states.names, (QStringList{"SendFemaleVerificationLoading", "SendFemaleVerificationError",
                                         "SendFemaleVerificationLoading", "SendFemaleVerificationError"}));
    // This is the text of the second failure; it has replaced "Too short".
    EXPECT_EQ(cubit->stateData().value("message").toString(), "No internet connection");
    EXPECT_EQ(cubit->recordingPath(), kept);
    EXPECT_TRUE(QFile::exists(kept));

    // The upload is the kept file under its own name, in the one field "attachment".
    const QByteArray body = network().requestsTo("POST", kVerifyPath).first().body;
    EXPECT_TRUE(body.contains("name=\"attachment\"; filename=\"" + QFileInfo(kept).fileName().toUtf8() + "\""));
    EXPECT_TRUE(body.contains("fake m4a recording"));
}

TEST_F(FemaleVerificationTest, AnUnsentRecordingGoesWithTheHolder)
{
    const QString kept = recordOnce();
    test::runTask(cubit->recordAudio()); // a second one, still recording
    ASSERT_TRUE(recorder->isRecording());
    cubit->close();
    // close() is not awaited, so pending steps get their turn before the folder is checked.
    settle();
    EXPECT_EQ(cubit->recorder(), nullptr); // let go of, and still readable here
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_FALSE(QFile::exists(kept));
    EXPECT_TRUE(recordings().isEmpty());
}

TEST_F(FemaleVerificationTest, ASentRecordingMarksTheProfilePendingAndLeavesTheDevice)
{
    // The current user, loaded once.
    network().on("GET", "/api/v2/user").replyFile(200, "profile/member.json");
    auto profileCubit = getIt().get<ProfileCubit>();
    test::runTask(profileCubit->getProfile(false));
    settle();
    ASSERT_TRUE(profileCubit->hasProfile());
    // The flag has to be false beforehand, or the check after the upload would prove nothing.
    ASSERT_FALSE(profileCubit->profile()->hasPendingVerificationRequest);

    GoRouter *router = GoRouterConfig::router();
    // Puts the verification page on top of "/", so closing it has a page to return to and the
    // location can show it.
    router->go(QStringLiteral("/"));
    router->push(QStringLiteral("/female-verification"));
    FemaleVerificationSheetState sheet;
    sheet.wireByModule(); // as its view does
    sheet.setCubit(cubit.get());
    sheet.setProfileCubit(profileCubit.get());
    // The spy and both cubits are in place before the upload starts, because the success state is
    // emitted while verifyFemale runs and a later listener would miss it.
    QSignalSpy closed(&sheet, &FemaleVerificationSheetState::closeSheet);

    const QString kept = recordOnce();
    network().on("POST", kVerifyPath).reply(200, QJsonObject{{"success", true}, {"message", "Sent for review"}});
    test::runTask(cubit->verifyFemale());

    EXPECT_EQ(cubit->stateName(), "SendFemaleVerificationSuccess");
    EXPECT_FALSE(QFile::exists(kept));
    EXPECT_TRUE(recordings().isEmpty());
    EXPECT_TRUE(profileCubit->profile()->hasPendingVerificationRequest);
    // The sheet asks to be closed once, not once per effect of the success.
    EXPECT_EQ(closed.size(), 1);
    const auto toast = lastToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->message, "Sent for review");
    EXPECT_EQ(toast->state, ToastStates::success);
    EXPECT_EQ(router->currentLocation(), "/"); // the verification page closed

    // After a restart without network the cached profile still says so.
    auto connectivity = std::dynamic_pointer_cast<FakeConnectivityService>(getIt().get<ConnectivityService>());
    ASSERT_TRUE(connectivity);
    connectivity->setOnline(false);
    // Built by hand with a new AccountStore, so nothing the first cubit held in memory comes
    // along. The repository and the stores are those of the registry, and with the connection off
    // the pending flag can come only from what they kept.
    auto restarted = std::make_shared<ProfileCubit>(getIt().get<ProfileRepository>(), getIt().get<SessionServices>(),
                                                    getIt().get<SessionEndService>(), std::make_shared<AccountStore>(),
                                                    getIt().get<CounterStore>(), getIt().get<SharedPrefHelper>(),
                                                    getIt().get<SecureStorageHelper>(), getIt().get<ImagePicker>(),
                                                    getIt().get<ImageCropper>());
    test::runTask(restarted->getProfile(false));
    settle();
    ASSERT_TRUE(restarted->hasProfile());
    EXPECT_TRUE(restarted->profile()->hasPendingVerificationRequest);
}
