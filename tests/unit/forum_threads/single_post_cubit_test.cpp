// The single post holder against fixture replies: the thread's order and unfolding, who may
// comment, what a comment, a reply, a voice comment, an edit and a pin send, the like that
// comes back when refused, and the fault mended on the way (a failed voice comment riding on
// the next text comment).
#include "core/di/injection.h"
#include "core/platform/clipboard/clipboard.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/platform/image_picker/image_picker.h"
#include "core/utilities/app_date_formatter.h"
#include "core/utilities/clock.h"
#include "core/utilities/toast_service.h"
#include "features/forum/data/repo/forum_repository.h"
#include "features/forum/presentation/forum_cubit.h"
#include "features/forum/presentation/forum_user_cubit.h"
#include "features/forum/presentation/single_post/single_post_cubit.h"
#include "forum_threads_fixture.h"
#include "support/doubles/audio_recorder_double.h"
#include "support/doubles/image_picker_double.h"
#include "support/doubles/microphone_permission_double.h"
#include "support/state_recorder.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>
#include <QImage>
#include <QTemporaryFile>

using namespace tamsel;
using namespace tamsel::single_post;
using namespace tamsel::test;
using namespace std::chrono_literals;

namespace {

// Both paths carry id 5, the id that postAnswer gives its post and that open() asks for, so the
// three have to change together.
const QString kPost = QStringLiteral("/api/v2/posts/5");
const QString kComments = QStringLiteral("/api/v2/posts/5/comments");

// Wires a real SinglePostCubit and ForumRepository to doubles for the account, connection, image
// picker, microphone permission and recorder. A test registers a route, runs a cubit method and
// then looks at the states, the thread rows or the recorded request.
class SinglePostCubitTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        session().appLanguage = QStringLiteral("en");
        user = std::make_shared<FakeCurrentUser>();
        networkInfo = std::make_shared<FakeNetworkInfo>();
        picker = std::make_shared<FakeImagePicker>();
        permission = std::make_shared<FakeMicrophonePermission>();
        recorder = std::make_shared<FakeAudioRecorder>();
        makeCubit();
    }
    // The cubit is closed and released before the base class takes down the environment it was
    // built in.
    void TearDown() override
    {
        cubit->close();
        cubit.reset();
        NetworkTest::TearDown();
    }

    // Tests also call this in the middle of a run to start over with an unloaded cubit. The user,
    // the connection and the post store stay the same, so settings made on the doubles carry over.
    void makeCubit()
    {
        // The factory reads the recorder member when it is called and hands out the same double
        // that the test inspects. The recorder object itself is moved into the cubit, so each
        // cubit needs a new one.
        auto voice = std::make_unique<VoiceNoteRecorder>(
            permission, [this] { return recorder; }, AudioRecorderSettings{44100, 128000}, 300s);
        cubit = std::make_shared<SinglePostCubit>(getIt().get<ForumRepository>(), networkInfo, user, getIt().get<ClipboardCopy>(), picker, std::move(voice), posts);
        // Checks the thread model's signals and indexes as it changes. In Warning mode a breach of
        // the model rules is logged and does not fail the test by itself.
        tester = std::make_unique<QAbstractItemModelTester>(cubit->thread(), QAbstractItemModelTester::FailureReportingMode::Warning);
    }

    void open(const QJsonObject &answer)
    {
        network().on("GET", kPost).reply(200, answer);
        runTask(cubit->initSinglePost(5));
    }

    // The model is one flat list in which unfolded replies stand as rows behind their comment, so
    // the ids give the exact order on screen.
    QList<int> shownIds() const
    {
        QList<int> ids;
        for (const CommentRow &row : cubit->thread()->items())
            ids << row.id();
        return ids;
    }

    // Set by its initializer, so it exists before SetUp calls makeCubit. The offline test gives
    // the same store to a feed list, and that is how the cubit can find a post it has not loaded.
    std::shared_ptr<PostStore> posts = makePostStore();
    std::shared_ptr<FakeCurrentUser> user;
    std::shared_ptr<FakeNetworkInfo> networkInfo;
    std::shared_ptr<FakeImagePicker> picker;
    std::shared_ptr<FakeMicrophonePermission> permission;
    std::shared_ptr<FakeAudioRecorder> recorder;
    std::shared_ptr<SinglePostCubit> cubit;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// The answer lists comments 1 to 5. Number 3, pinned at eleven, goes before 2, pinned at ten, and
// the unpinned 1, 4 and 5 keep the order of the answer. Comment 4 shows its one reply 41 at once,
// while 5 stays folded over its three.
TEST_F(SinglePostCubitTest, PinnedCommentsComeFirstAndOnlyASingleReplyStartsUnfolded)
{
    const QJsonArray threeReplies{commentJson(31, 2, "r1", {{"created_at", "2025-03-02T10:00:00Z"}}),
                                  commentJson(32, 2, "r2", {{"created_at", "2025-03-01T10:00:00Z"}}),
                                  commentJson(33, 2, "r3", {{"created_at", QJsonValue::Null}})};
    open(postAnswer({commentJson(1, 2, "plain"),
                     commentJson(2, 2, "pinned at ten", {{"pinned_at", "2025-03-01T10:00:00Z"}}),
                     commentJson(3, 2, "pinned at eleven", {{"pinned_at", "2025-03-01T11:00:00Z"}}),
                     commentJson(4, 2, "one reply", {{"replies_count", 1}, {"replies", QJsonArray{commentJson(41, 2, "r")}}}),
                     commentJson(5, 2, "three replies", {{"replies_count", 3}, {"replies", threeReplies}})}));
    EXPECT_EQ(shownIds(), (QList<int>{3, 2, 1, 4, 41, 5}));
    const int folded = cubit->thread()->indexOf(5);
    EXPECT_TRUE(cubit->thread()->value(folded, "canExpand").toBool());

    // The replies arrive as 31 from 2 March, 32 from 1 March and 33 without a date, so sorting
    // gives 32, 31, 33.
    cubit->expandReplies(5);
    EXPECT_EQ(shownIds(), (QList<int>{3, 2, 1, 4, 41, 5, 32, 31, 33})) << "replies oldest first, undated last";

    // A reload keeps the unfolded replies and changes the rows in place.
    network().on("GET", kPost).reply(200, postAnswer({commentJson(1, 2, "plain"),
                     commentJson(2, 2, "pinned at ten", {{"pinned_at", "2025-03-01T10:00:00Z"}}),
                     commentJson(3, 2, "pinned at eleven", {{"pinned_at", "2025-03-01T11:00:00Z"}}),
                     commentJson(4, 2, "one reply", {{"replies_count", 1}, {"replies", QJsonArray{commentJson(41, 2, "r")}}}),
                     commentJson(5, 2, "three replies", {{"replies_count", 3}, {"replies", threeReplies}})}));
    // The spy is attached after the first load, so it counts the reload alone. A reset would make
    // attached views rebuild, where row changes let them keep their place.
    QSignalSpy resets(cubit->thread(), &QAbstractItemModel::modelReset);
    runTask(cubit->refreshSinglePost());
    EXPECT_EQ(shownIds(), (QList<int>{3, 2, 1, 4, 41, 5, 32, 31, 33}));
    EXPECT_EQ(resets.count(), 0);
}

// User 7 is the reader. Both conditions have to hold: the post is anonymous and its author is the
// reader, so just the first row turns the switch on.
TEST_F(SinglePostCubitTest, OpeningOnesOwnAnonymousPostAnswersAnonymously)
{
    struct Case {
        const char *name;
        bool anonymous;
        int authorId;
        bool expected;
    };
    for (const Case &c : {Case{"own anonymous post", true, 7, true}, Case{"someone else's anonymous post", true, 9, false},
                          Case{"own named post", false, 7, false}}) {
        SCOPED_TRACE(c.name);
        makeCubit();
        open(postAnswer({}, {{"anonymous", c.anonymous}, {"user_id", c.authorId}}));
        EXPECT_EQ(cubit->isAnonymous(), c.expected);
        // Every load says it again, whatever the switch was turned to meanwhile.
        cubit->switchAnonymous();
        // The same answer is served again, so a changed switch after the reload can be due to
        // nothing but the load itself.
        network().on("GET", kPost).reply(200, postAnswer({}, {{"anonymous", c.anonymous}, {"user_id", c.authorId}}));
        runTask(cubit->refreshSinglePost());
        EXPECT_EQ(cubit->isAnonymous(), c.expected);
    }
}

// The author, user 9, and administrators get past a closed category, and the author past a closed
// post as well. For other members the two closures differ: a closed category gives OnlyAdmins, a
// closed post gives Disabled. A post whose category is null is treated like one in a closed
// category.
TEST_F(SinglePostCubitTest, WhoMayCommentFollowsTheCategoryThePostAndTheRole)
{
    const QJsonObject closedCategory{{"category", QJsonObject{{"id", 1}, {"allow_comments", false}}}};
    const QJsonObject closedPost{{"allow_comments", false}};
    struct Case {
        const char *name;
        QJsonObject post;
        QString userId;
        bool admin;
        SinglePostCubit::Composer expected;
    };
    const QList<Case> cases{
        {"member, category closed", closedCategory, "7", false, SinglePostCubit::Composer::OnlyAdmins},
        {"author, category closed", closedCategory, "9", false, SinglePostCubit::Composer::Open},
        {"admin, category closed", closedCategory, "7", true, SinglePostCubit::Composer::Open},
        {"member, post closed", closedPost, "7", false, SinglePostCubit::Composer::Disabled},
        {"author, post closed", closedPost, "9", false, SinglePostCubit::Composer::Open},
        {"member, all open", {}, "7", false, SinglePostCubit::Composer::Open},
        {"member, no category", {{"category", QJsonValue::Null}}, "7", false, SinglePostCubit::Composer::OnlyAdmins},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The role is set before the cubit is made and the post opened, so the whole load runs as
        // that user.
        user->userId = c.userId;
        user->admin = c.admin;
        makeCubit();
        EXPECT_EQ(cubit->composer(), SinglePostCubit::Composer::Hidden);
        open(postAnswer({}, c.post));
        EXPECT_EQ(cubit->composer(), c.expected);
    }
    // A reload hides the bar until the post is back.
    network().on("GET", kPost).reply(200, postAnswer({})).after(30ms);
    // A QCoro task starts running when it is called and returns at its first wait. The delayed
    // answer keeps it waiting, so the hidden bar can be seen here before runTask lets the reload
    // finish.
    QCoro::Task<void> reload = cubit->refreshSinglePost();
    EXPECT_EQ(cubit->composer(), SinglePostCubit::Composer::Hidden);
    runTask(std::move(reload));
    // The last row of the table left user 7 without the administrator role, so this is a plain
    // member on an open post.
    EXPECT_EQ(cubit->composer(), SinglePostCubit::Composer::Open);
}

// Role and right are both needed, and each is taken away in turn. The answers change without
// another load, as they are worked out from the user when asked.
TEST_F(SinglePostCubitTest, ImageAndVoiceButtonsNeedAdministratorsWithTheRight)
{
    open(postAnswer({}));
    user->rights = {"community/attach_image", "community/attach_audio"};
    EXPECT_FALSE(cubit->canAttachImage()) << "members comment with text only";
    EXPECT_FALSE(cubit->canRecord());
    user->admin = true;
    EXPECT_TRUE(cubit->canAttachImage());
    EXPECT_TRUE(cubit->canRecord());
    user->rights = {"community/attach_image"};
    EXPECT_FALSE(cubit->canRecord());
}

TEST_F(SinglePostCubitTest, ACommentSendsItsTextAndOnlyAPickedFile)
{
    open(postAnswer({commentJson(11, 2, "first")}));
    // The X's are replaced with a unique part and the .png ending stays, which gives the picker an
    // accepted picture. The file lives as long as this object, so it has to outlast the reply.
    QTemporaryFile image(QDir::tempPath() + "/pickXXXXXX.png");
    ASSERT_TRUE(image.open());
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(&image, "PNG"));
    image.close();
    // A comment is posted under the post, a reply under the comment it answers; separate routes
    // show which way each request went.
    network().on("POST", kComments).reply(200, envelope(true, "added"));
    network().on("POST", "/api/v2/comments/11").reply(200, envelope(true, "replied"));

    cubit->setCommentText("thanks");
    runTask(cubit->addComment());
    const QByteArray textOnly = network().requestsTo("POST", kComments).last().body;
    EXPECT_TRUE(textOnly.contains("name=\"comment\"\r\n\r\nthanks"));
    EXPECT_TRUE(textOnly.contains("name=\"anonymous\"\r\n\r\n0"));
    // Searching for the bare word also rules out attachment_type, so no trace of a file is left in
    // a text comment.
    EXPECT_FALSE(textOnly.contains("attachment"));
    EXPECT_EQ(cubit->commentText(), QString()) << "a sent draft is cleared";

    picker->answers.push_back(image.fileName());
    runTask(cubit->selectImage());
    cubit->selectComment(11, "User 2", false);
    // The reply has a picture but no text, since the draft was cleared by the comment before it.
    runTask(cubit->replyToComment());
    const QByteArray reply = network().requestsTo("POST", "/api/v2/comments/11").last().body;
    EXPECT_TRUE(reply.contains("name=\"attachment_type\"\r\n\r\nimage"));
    // The picture goes up as it is, under the last segment of its path.
    EXPECT_TRUE(reply.contains("filename=\"" + QFileInfo(image.fileName()).fileName().toUtf8() + "\""));
    EXPECT_EQ(cubit->replyTargetId(), -1) << "a reply clears its target";
    EXPECT_EQ(cubit->pickedFile(), QString());
}

TEST_F(SinglePostCubitTest, AFailedVoiceCommentDoesNotRideOnTheNextTextComment)
{
    user->admin = true;
    user->rights = {"community/attach_audio"};
    open(postAnswer({}));
    // The answers are served in turn: the voice comment gets the 500, the text comment after it
    // the 200.
    network().on("POST", kComments).reply(500, envelope(false, "server down")).reply(200, envelope(true, "added"));

    runTask(cubit->recordAudio());
    ASSERT_TRUE(cubit->voice()->isRecording());
    EXPECT_TRUE(cubit->isRecording());
    // The path is kept now because the file is deleted once sending has ended, even though the
    // request fails.
    const QString recording = recorder->filePath;
    // Listening starts after the recording has begun, so StopRecordState below comes from the
    // sending.
    StateRecorder states(*cubit);
    runTask(cubit->sendVoiceMessage());
    const QByteArray voice = network().requestsTo("POST", kComments).at(0).body;
    EXPECT_TRUE(voice.contains("name=\"attachment_type\"\r\n\r\naudio"));
    // The comment field is still sent, with an empty value: the blank line after the header is
    // followed directly by the CRLF that ends the part.
    EXPECT_TRUE(voice.contains("name=\"comment\"\r\n\r\n\r\n"));
    EXPECT_TRUE(voice.contains(QFileInfo(recording).fileName().toUtf8())) << "under the recording's own name";
    EXPECT_FALSE(cubit->voice()->isRecording());
    EXPECT_FALSE(cubit->isRecording()) << "the bar is back to the input row";
    EXPECT_TRUE(states.names.contains("AddCommentError"));
    EXPECT_TRUE(states.names.contains("StopRecordState"));
    EXPECT_EQ(cubit->pickedFile(), QString());
    EXPECT_FALSE(QFile::exists(recording)) << "the recording does not stay on the device";

    // No new recording or picture is chosen in between, so any file in this second request could
    // come from the failed one alone.
    cubit->setCommentText("just text");
    runTask(cubit->addComment());
    const QByteArray text = network().requestsTo("POST", kComments).at(1).body;
    EXPECT_FALSE(text.contains("attachment")) << "the failed voice note went with it";
}

TEST_F(SinglePostCubitTest, AVoiceCommentEmptiesTheFieldAndSaysSoLikeAComment)
{
    user->admin = true;
    user->rights = {"community/attach_audio"};
    // The recorder's send asks nothing of the questionnaire or the mute.
    user->isMuted = true;
    user->answeredQuestionnaire = false;
    open(postAnswer({commentJson(11, 2, "first")}));
    // The reply target decides the path for a voice comment just as it does for text; the size
    // check below confirms that exactly one request came here.
    network().on("POST", "/api/v2/comments/11").reply(200, envelope(true, "voice added"));
    cubit->setCommentText("typed before");
    cubit->selectComment(11, "User 2", false);
    runTask(cubit->recordAudio());
    // The recorder is attached after recordAudio, so AddCommentSuccess is a result of the sending.
    StateRecorder states(*cubit);
    runTask(cubit->sendVoiceMessage());
    ASSERT_EQ(network().requestsTo("POST", "/api/v2/comments/11").size(), 1) << "a reply to the target";
    EXPECT_TRUE(states.names.contains("AddCommentSuccess"));
    EXPECT_EQ(cubit->commentText(), QString());
    EXPECT_EQ(cubit->replyTargetId(), -1);
    EXPECT_FALSE(cubit->isRecording());
}

// The user has both the role and the right, so the refusal can come from the microphone permission
// alone.
TEST_F(SinglePostCubitTest, WithoutAMicrophoneNothingRecordsAndTheUserIsTold)
{
    user->admin = true;
    user->rights = {"community/attach_audio"};
    open(postAnswer({}));
    permission->granted = false;
    StateRecorder states(*cubit);
    runTask(cubit->recordAudio());
    EXPECT_FALSE(cubit->voice()->isRecording());
    EXPECT_TRUE(states.names.contains("RecorderPermissionsDeniedState"));
}

// The like is drawn before the server answers: two likes become three at once. An accepted like
// leaves it there, while a refusal, a server error or a lost connection brings back two likes, the
// unliked state and LikeCommentError.
TEST_F(SinglePostCubitTest, ALikeChangesAtOnceAndComesBackWhenRefused)
{
    struct Case {
        const char *name;
        // A function rather than a stored answer, because a broken connection is set with fail()
        // and the others with reply().
        std::function<void(FakeRoute &)> answer;
        bool kept;
    };
    const QList<Case> cases{
        {"accepted", [](FakeRoute &r) { r.reply(200, envelope(true, "liked")); }, true},
        {"refused", [](FakeRoute &r) { r.reply(200, envelope(false, "not allowed")); }, false},
        {"server error", [](FakeRoute &r) { r.reply(500, envelope(false, "boom")); }, false},
        {"no connection", [](FakeRoute &r) { r.fail(QNetworkReply::ConnectionRefusedError); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new cubit and load put the comment back to two likes and not liked, whatever the row
        // before did to it.
        makeCubit();
        open(postAnswer({commentJson(11, 2, "first")}));
        c.answer(network().on("POST", "/api/v2/comments/11/like"));
        StateRecorder states(*cubit);
        // Calling the coroutine already runs it up to the wait for the network, so the next lines
        // see the like while the request is still open.
        QCoro::Task<void> like = cubit->likeComment(11);
        EXPECT_TRUE(cubit->thread()->find(11)->liked()) << "at once";
        EXPECT_EQ(cubit->thread()->find(11)->likes(), 3);
        runTask(std::move(like));
        // The row is looked up again after the answer instead of keeping the earlier pointer, as
        // the model may have replaced its items.
        EXPECT_EQ(cubit->thread()->find(11)->liked(), c.kept);
        EXPECT_EQ(cubit->thread()->find(11)->likes(), c.kept ? 3 : 2);
        EXPECT_EQ(states.names.contains("LikeCommentError"), !c.kept);
    }
}

// The delay holds the first request open while the second tap runs to its end. The second tap is
// dropped and not read as an unlike, so the comment ends up liked after a single request.
TEST_F(SinglePostCubitTest, ASecondTapWhileALikeIsOnItsWaySendsNothing)
{
    open(postAnswer({commentJson(11, 2, "first")}));
    network().on("POST", "/api/v2/comments/11/like").reply(200, envelope(true, "liked")).after(50ms);
    QCoro::Task<void> first = cubit->likeComment(11);
    runTask(cubit->likeComment(11));
    runTask(std::move(first));
    EXPECT_EQ(network().requestsTo("POST", "/api/v2/comments/11/like").size(), 1);
    EXPECT_TRUE(cubit->thread()->find(11)->liked());
}

TEST_F(SinglePostCubitTest, TheEditSheetSharesTheDraftAndASavedEditClearsIt)
{
    open(postAnswer({commentJson(11, 7, "my words")}));
    network().on("PUT", "/api/v2/comments/11").reply(200, envelope(true, "edited"));
    network().on("POST", "/api/v2/comments/11").reply(200, envelope(true, "edited"));
    cubit->setCommentText("a half-written reply");

    // Opening the sheet overwrites the half-written reply with the comment's own text; the test
    // shows one shared draft, not two.
    cubit->initEditCommentSheet(11);
    EXPECT_EQ(cubit->commentText(), "my words");
    cubit->setCommentText("   ");
    runTask(cubit->editComment());
    EXPECT_TRUE(network().requestsTo("POST", "/api/v2/comments/11").isEmpty()) << "spaces only send nothing";

    cubit->setCommentText("better words");
    runTask(cubit->editComment());
    // The request list covers the whole test, so a size of one also shows that the attempt with
    // spaces sent nothing.
    const QList<RecordedRequest> edits = network().requestsTo("POST", "/api/v2/comments/11");
    ASSERT_EQ(edits.size(), 1);
    EXPECT_TRUE(edits.last().body.contains("name=\"comment\"\r\n\r\nbetter words"));
    // The edit travels as a POST form that names the real method in _method, a common way to send
    // multipart data to a PUT route.
    EXPECT_TRUE(edits.last().body.contains("name=\"_method\"\r\n\r\nPUT"));
    EXPECT_FALSE(edits.last().body.contains("anonymous"));
    EXPECT_EQ(cubit->commentText(), QString()) << "a saved edit clears the draft";
}

// The second argument is the state the comment has now, and the form carries the reverse: true for
// the pinned 11 sends 0, false for the plain 12 sends 1.
TEST_F(SinglePostCubitTest, PinningSendsTheOppositeOfTheCommentsState)
{
    user->admin = true;
    open(postAnswer({commentJson(11, 2, "pinned", {{"pinned_at", "2025-03-01T10:00:00Z"}}), commentJson(12, 2, "plain")}));
    network().on("POST", "/api/v2/comments/11").reply(200, envelope(true, "unpinned"));
    network().on("POST", "/api/v2/comments/12").reply(200, envelope(true, "pinned"));
    runTask(cubit->pinComment(11, true));
    runTask(cubit->pinComment(12, false));
    EXPECT_TRUE(network().requestsTo("POST", "/api/v2/comments/11").last().body.contains("name=\"pinned\"\r\n\r\n0"));
    EXPECT_TRUE(network().requestsTo("POST", "/api/v2/comments/12").last().body.contains("name=\"pinned\"\r\n\r\n1"));
}

TEST_F(SinglePostCubitTest, TheMenuOffersEachActionOnlyWithItsRight)
{
    const QJsonObject reply = commentJson(21, 2, "a reply");
    open(postAnswer({commentJson(11, 7, "mine"), commentJson(12, 2, "theirs", {{"replies_count", 1}, {"replies", QJsonArray{reply}}})}));
    struct Case {
        const char *name;
        bool admin;
        QSet<QString> rights;
        int commentId;
        QVariantMap expected;
    };
    // The four flags are pin, edit, delete and report, in that order.
    const auto menu = [](bool pin, bool edit, bool del, bool report) {
        return QVariantMap{{"pin", pin}, {"edit", edit}, {"delete", del}, {"report", report}};
    };
    // One's own comment can be edited and deleted but not reported. On someone else's, the delete
    // right adds deletion and leaves the report in place. An administrator without rights can pin
    // a comment but is offered neither deletion nor a report, and a reply cannot be pinned at all.
    const QList<Case> cases{
        {"member, own comment", false, {}, 11, menu(false, true, true, false)},
        {"member, other's comment", false, {}, 12, menu(false, false, false, true)},
        {"member with the delete right", false, {"community.comment/delete"}, 12, menu(false, false, true, true)},
        {"admin, other's comment", true, {}, 12, menu(true, false, false, false)},
        {"admin, a reply", true, {}, 21, menu(false, false, false, false)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        user->admin = c.admin;
        user->rights = c.rights;
        const QVariantMap got = cubit->menuFor(c.commentId);
        // Goes through the expected keys. A key that the menu leaves out reads as false, and an
        // extra key in the menu would go unnoticed.
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it)
            EXPECT_EQ(got.value(it.key()).toBool(), it.value().toBool()) << qPrintable(it.key());
    }
}

// The obstacles are set one at a time, the mute being lifted before the questionnaire is
// withdrawn, so each send() has one reason to stop. The states are compared without running a
// task, so they have to be emitted during the call itself.
TEST_F(SinglePostCubitTest, MutedOrUnansweredUsersSendNothing)
{
    open(postAnswer({}));
    cubit->setCommentText("hello");
    StateRecorder states(*cubit);
    user->isMuted = true;
    cubit->send();
    user->isMuted = false;
    user->answeredQuestionnaire = false;
    cubit->send();
    EXPECT_TRUE(network().requestsTo("POST", kComments).isEmpty());
    EXPECT_EQ(states.names, (QStringList{"MutedFromForum", "QuestionnaireMissing"}));
    EXPECT_EQ(cubit->commentText(), "hello") << "nothing is cleared";
}

// The first call has no reason chosen and sends nothing. A report goes out as a JSON body, unlike
// the comments, which are sent as forms.
TEST_F(SinglePostCubitTest, AReportNeedsAReason)
{
    open(postAnswer({commentJson(12, 2, "theirs")}));
    network().on("POST", "/api/v2/comments/12/report").reply(200, envelope(true, "reported"));
    runTask(cubit->reportComment(12));
    EXPECT_TRUE(network().requestsTo("POST", "/api/v2/comments/12/report").isEmpty());
    cubit->selectReportReason("Verbal Abuse");
    runTask(cubit->reportComment(12));
    EXPECT_EQ(network().requestsTo("POST", "/api/v2/comments/12/report").last().json().value("reason").toString(), "Verbal Abuse");
}

TEST_F(SinglePostCubitTest, OfflineThePostComesFromTheFeedOrThePageKeepsLoading)
{
    networkInfo->online = false;
    // Filling the feed puts post 5 into the shared store, where the cubit finds it without a
    // request.
    PostListModel feed(posts, postRoles());
    feed.resetItems({PostModel::fromJson(postAnswer({}).value("data").toObject())}, true);
    runTask(cubit->initSinglePost(5));
    EXPECT_TRUE(cubit->hasPost());
    EXPECT_TRUE(network().requests().isEmpty());

    // The new cubit uses the same store, but post 6 is not in it. Offline there is then nothing to
    // show, and the status stays at Loading instead of changing to an error.
    makeCubit();
    StateRecorder states(*cubit);
    runTask(cubit->initSinglePost(6));
    EXPECT_FALSE(cubit->hasPost());
    EXPECT_EQ(cubit->status(), LoadStatus::Loading);
    EXPECT_EQ(states.names, QStringList{"GetSinglePostLoading"});
}

// The reload gets a 500 after a good first load. The rows stay and the status goes back to Loaded,
// so a failed refresh does not cost the reader the page.
TEST_F(SinglePostCubitTest, AFailedReloadKeepsThePost)
{
    open(postAnswer({commentJson(11, 2, "first")}));
    network().on("GET", kPost).reply(500, envelope(false, "boom"));
    runTask(cubit->refreshSinglePost());
    EXPECT_TRUE(cubit->hasPost());
    EXPECT_EQ(shownIds(), QList<int>{11});
    EXPECT_EQ(cubit->status(), LoadStatus::Loaded);
}

} // namespace

// Only an attachment that says it is a picture is drawn as one; any other plays as a voice
// comment. A comment without a date reads as just written, as a post does.
TEST_F(SinglePostCubitTest, AnUntypedAttachmentIsAVoiceCommentAndAnUndatedCommentIsNew)
{
    // The answer's keys are spelled attachement, unlike the attachment field that a comment is
    // sent with; the fixture has to keep that spelling to reach the parser.
    open(postAnswer({commentJson(1, 2, "picture", {{"attachement", "a.jpg"}, {"attachement_type", "image"}}),
                     commentJson(2, 2, "untyped", {{"attachement", "v.m4a"}}),
                     commentJson(3, 2, "voice", {{"attachement", "v.m4a"}, {"attachement_type", "audio"}}),
                     commentJson(4, 2, "undated", {{"created_at", QJsonValue::Null}})}));
    // Looks the row up by id, so the check does not depend on where sorting puts the comment.
    const auto isImage = [this](int id) { return cubit->thread()->value(cubit->thread()->indexOf(id), "isImage").toBool(); };
    EXPECT_TRUE(isImage(1));
    EXPECT_FALSE(isImage(2));
    EXPECT_FALSE(isImage(3));
    const QString undated = cubit->thread()->value(cubit->thread()->indexOf(4), "createdAt").toString();
    EXPECT_FALSE(undated.isEmpty());
    // The expected text is made by passing the present time through the app's own formatter, so
    // the test does not fix the wording used for a new comment.
    EXPECT_EQ(undated, AppDateFormatter::getPostDateString(clockNow().toUTC().toString(Qt::ISODate)));
}
