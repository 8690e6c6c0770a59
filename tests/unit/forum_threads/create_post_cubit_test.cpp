// The post composer against fixture replies: the category's length rule and its message, the
// form it sends, the posting limit, the closed category, attachments, and an edit.
#include "core/di/injection.h"
#include "core/utilities/toast_service.h"
#include "features/forum/data/repo/forum_repository.h"
#include "features/forum/presentation/create_post/create_post_cubit.h"
#include "features/forum/presentation/create_post/create_post_page_state.h"
#include "features/forum/presentation/create_post/post_notices.h"
#include "forum_threads_fixture.h"
#include "support/doubles/image_picker_double.h"
#include "support/state_recorder.h"

#include <QFile>
#include <QTemporaryDir>

using namespace tamsel;
using namespace tamsel::create_post;
using namespace tamsel::test;

namespace {

// Builds a category through PostCategory::fromJson, so a test names just the keys it cares about.
// Keys in extra replace the defaults: passing {"activated", false} gives a closed category that
// still has id 3 and the name Support. The defaults hold no length limits, so a test of the length
// rule has to pass them itself.
PostCategory category(const QJsonObject &extra = {})
{
    QJsonObject json{{"id", 3}, {"name", "Support"}, {"activated", true}, {"auto_approve", true}, {"allow_attachments", true}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        json.insert(it.key(), it.value());
    return PostCategory::fromJson(json);
}

// Collects the values a multipart body carries for one field name, in the order sent, so repeated
// fields such as inline_hashtags[] can be compared as a list. A field that is absent gives an
// empty list.
QStringList fieldValues(const QByteArray &body, const QByteArray &name)
{
    QStringList values;
    // The closing quote and the blank line belong to the marker, so "link" does not match
    // "link_title", and a part with more headers after its name, such as a file part with a
    // filename, is passed over.
    const QByteArray marker = "name=\"" + name + "\"\r\n\r\n";
    qsizetype at = 0;
    while ((at = body.indexOf(marker, at)) >= 0) {
        // The search resumes behind the marker just found, which lets the loop move on and end.
        // The value runs to the next CRLF, so a value holding a CRLF of its own would come back
        // cut short.
        at += marker.size();
        values << QString::fromUtf8(body.mid(at, body.indexOf("\r\n", at) - at));
    }
    return values;
}

class CreatePostCubitTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        // The length rule's messages are compared as English text, so the language is fixed before
        // the cubit exists.
        session().appLanguage = QStringLiteral("en");
        user = std::make_shared<FakeCurrentUser>();
        picker = std::make_shared<FakeImagePicker>();
        cubit = std::make_shared<CreatePostCubit>(getIt().get<ForumRepository>(), user, picker);
        cubit->setOnPosted([this](int id) { postedTo = id; });
    }

    std::shared_ptr<FakeCurrentUser> user;
    std::shared_ptr<FakeImagePicker> picker;
    std::shared_ptr<CreatePostCubit> cubit;
    // Holds the category id handed to the posted callback, not the id of a post; 0 means the
    // callback has not run.
    int postedTo = 0;
};

// Calls the static rule directly, without a cubit state or a request. Both limits are inclusive:
// with 10 to 20, nine characters fail, ten pass and twenty-one fail.
TEST_F(CreatePostCubitTest, TheBodyLengthRule)
{
    struct Case {
        const char *name;
        QString content;
        QJsonObject limits;
        bool admin;
        // Empty means the content is accepted. A null QString equals an empty one, so the rule may
        // return either.
        QString expected;
    };
    const QJsonObject tenToTwenty{{"min_content_length", 10}, {"max_content_length", 20}};
    // The Arabic row sits exactly on the maximum: 17 letters and 3 spaces make 20 characters, but
    // 37 bytes in UTF-8. A rule that counted bytes would refuse it. The last two rows keep an
    // absent maximum and a maximum of zero from turning into a limit that refuses long posts.
    const QList<Case> cases{
        {"too short", "123456789", tenToTwenty, false, "The post must be at least 10 characters long"},
        {"an administrator is exempt", "123456789", tenToTwenty, true, ""},
        {"at the minimum", "1234567890", tenToTwenty, false, ""},
        {"too long", QString(21, 'a'), tenToTwenty, false, "The post must be at most 20 characters long"},
        {"Arabic letters count one each", QString::fromUtf8("مرحبا بكم في المنتدى"), tenToTwenty, false, ""},
        {"no maximum: no upper bound", QString(5000, 'a'), {{"min_content_length", 1}}, false, ""},
        {"maximum zero: no upper bound", QString(50, 'a'), {{"max_content_length", 0}}, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CreatePostCubit::lengthErrorFor(c.content, category(c.limits), c.admin), c.expected);
    }
}

// The text holds three tags, but #World. repeats #world once letter case and the full stop are set
// aside, so two values are expected, spelled and ordered as first written.
TEST_F(CreatePostCubitTest, ANewPostSendsItsHashtagsOnceEach)
{
    cubit->setCategories({category()});
    cubit->selectCategory(3);
    cubit->setContent(QString::fromUtf8("hello #world #عالم #World."));
    // The route has to be registered before submit runs. The lambda is called on the spot and
    // returns the body by value, so the checks below work on a copy of their own.
    const QByteArray body = [&] {
        network().on("POST", "/api/v2/posts").reply(200, QJsonObject{{"success", true}, {"message", "posted"}, {"data", QJsonObject{{"posted", true}}}});
        runTask(cubit->submit());
        return network().requestsTo("POST", "/api/v2/posts").last().body;
    }();
    EXPECT_EQ(fieldValues(body, "inline_hashtags[]"), (QStringList{"world", QString::fromUtf8("عالم")}));
    // The test sets no title, yet the form carries this fixed one.
    EXPECT_EQ(fieldValues(body, "title"), QStringList{"title"});
    EXPECT_EQ(fieldValues(body, "category_id"), QStringList{"3"});
    EXPECT_TRUE(fieldValues(body, "link").isEmpty()) << "links are sent with edits only";
    EXPECT_EQ(postedTo, 3) << "the feed turns to the post's category";
}

// Neither the HTTP status nor the success flag settles the outcome alone. The limit row answers
// 200 with success true, and it is data.posted being false that turns it into PostingClosed; the
// refused row answers 200 too, and there the success flag decides.
TEST_F(CreatePostCubitTest, TheAnswerDecidesBetweenSuccessLimitAndError)
{
    struct Case {
        const char *name;
        int status;
        QJsonObject answer;
        QString expectedState;
    };
    const QList<Case> cases{
        {"posted", 200, {{"success", true}, {"message", "ok"}, {"data", QJsonObject{{"posted", true}}}}, "CreatePostSuccess"},
        {"posting limit", 200,
         {{"success", true}, {"message", "ok"}, {"data", QJsonObject{{"posted", false}, {"next_post_at", "2030-01-01T00:00:00Z"}}}},
         "PostingClosed"},
        {"refused", 200, {{"success", false}, {"message", "no"}}, "CreatePostError"},
        {"server error", 500, {{"success", false}, {"message", "boom"}}, "CreatePostError"},
    };
    // The draft is set once for the whole table, so submit also has to work again on the same
    // cubit after a success, a limit and an error.
    cubit->setCategories({category()});
    cubit->selectCategory(3);
    cubit->setContent("a post");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        network().on("POST", "/api/v2/posts").reply(c.status, c.answer);
        // A new recorder in each turn keeps the states of earlier rows, and of the set-up above,
        // out of the comparison.
        StateRecorder states(*cubit);
        runTask(cubit->submit());
        EXPECT_EQ(states.names, (QStringList{"CreatePostLoading", c.expectedState}));
    }
    // The three numbers are days, hours and minutes, the order in which the limit notice receives
    // them. A moment in the past is clamped, so no negative count reaches the user.
    const auto left = CreatePostCubit::timeUntil("2000-01-01T00:00:00Z");
    EXPECT_EQ(left, (QVariantList{0, 0, 0})) << "a time passed shows zeros";
}

// Takes one cubit through the checks that precede a request: no category, a closed category, then
// an administrator who passes both the closure and the moderation, and at last a member in an open
// but moderated category. One recorder listens throughout, hence the later looks at the last
// state.
TEST_F(CreatePostCubitTest, ReviewClosedCategoryAndNoCategory)
{
    StateRecorder states(*cubit);
    cubit->setContent("a post");
    runTask(cubit->submit());
    // RenderPost comes from setContent, as the recorder was already listening. No
    // CreatePostLoading follows, so submit stopped before it began to send.
    EXPECT_EQ(states.names, (QStringList{"RenderPost", "NoCategorySelected"}));

    cubit->setCategories({category({{"activated", false}, {"auto_approve", false}})});
    cubit->selectCategory(3);
    runTask(cubit->submit());
    EXPECT_EQ(states.names.last(), "ClosedCategory");
    // Covers both refusals so far: the one without a category and the one for the closed category.
    EXPECT_TRUE(network().requests().isEmpty());

    user->admin = true;
    // The answer has no data object; success alone then counts as posted. The same route also
    // serves the member's submit at the end of the test.
    network().on("POST", "/api/v2/posts").reply(200, QJsonObject{{"success", true}, {"message", "ok"}});
    runTask(cubit->submit());
    EXPECT_EQ(states.names.last(), "CreatePostSuccess");
    // The category still has auto_approve false here, so it is the role that keeps the post out of
    // moderation.
    EXPECT_FALSE(cubit->sentForReview()) << "an administrator's post is not reviewed";

    user->admin = false;
    // Leaving out "activated" brings back the default true, so the member gets past the closed
    // check. The flag was false after the administrator's post, which shows that it is worked out
    // afresh for the new submit.
    cubit->setCategories({category({{"auto_approve", false}})});
    cubit->selectCategory(3);
    runTask(cubit->submit());
    EXPECT_TRUE(cubit->sentForReview());
}

TEST_F(CreatePostCubitTest, AttachmentsAreCheckedWithTheirLetterCase)
{
    struct Case {
        QString path;
        bool accepted;
        bool video;
    };
    const QList<Case> cases{
        {"/tmp/photo.png", true, false}, {"/tmp/clip.mp4", true, true},   {"/tmp/photo.PNG", false, false},
        {"/tmp/clip.MP4", false, false}, {"/tmp/photo.heic", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Each row starts from a known accepted picture, so a refusal has something definite to
        // fall back to. The recorder comes after this call, which keeps its SelectImage out of the
        // list.
        cubit->acceptAttachment("/tmp/before.jpg");
        StateRecorder states(*cubit);
        cubit->acceptAttachment(c.path);
        EXPECT_EQ(cubit->attachment(), c.accepted ? c.path : QStringLiteral("/tmp/before.jpg")) << "a refused file leaves the previous one";
        EXPECT_EQ(states.names, QStringList{c.accepted ? "SelectImage" : "InvalidFileExtension"});
        // Describes the file now held, not the one just offered: after clip.MP4 is refused the
        // cubit still holds before.jpg, so the answer is false.
        EXPECT_EQ(cubit->attachmentIsVideo(), c.video);
    }
    picker->answers = {QStringLiteral("/tmp/walk.mov")};
    runTask(cubit->selectAttachment());
    EXPECT_EQ(picker->mediaRequests, 1) << "the picker offers pictures and videos";
    EXPECT_TRUE(cubit->attachmentIsVideo());
}

// Nine characters against a minimum of ten. The rule is broken from the moment the text is set,
// but bodyError stays empty until submit has been tried, and that attempt stops before the
// network.
TEST_F(CreatePostCubitTest, ATooShortBodyShowsItsMessageOnlyOnceSent)
{
    cubit->setCategories({category({{"min_content_length", 10}})});
    cubit->selectCategory(3);
    cubit->setContent("123456789");
    EXPECT_TRUE(cubit->bodyError().isEmpty()) << "nothing is said before sending";
    runTask(cubit->submit());
    EXPECT_EQ(cubit->bodyError(), "The post must be at least 10 characters long");
    EXPECT_TRUE(network().requests().isEmpty());
}

TEST_F(CreatePostCubitTest, APictureGoesUpAsPickedUnderItsOwnName)
{
    // The directory is deleted with this object, so it has to stay in scope until submit has read
    // the file.
    QTemporaryDir dir;
    const QString path = dir.filePath("Walk by the sea.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Bytes that are no valid PNG, so decoding or re-encoding the picture on the way would show up
    // in the body.
    file.write("not really a picture");
    // Closing flushes the buffered bytes to disk; without it the upload could read an empty file.
    file.close();
    cubit->setCategories({category()});
    cubit->selectCategory(3);
    // No text is set: a picture by itself can be posted when the category asks for no minimum
    // length.
    cubit->acceptAttachment(path);
    network().on("POST", "/api/v2/posts").reply(200, QJsonObject{{"success", true}, {"message", "ok"}});
    runTask(cubit->submit());
    const QByteArray body = network().requestsTo("POST", "/api/v2/posts").last().body;
    EXPECT_TRUE(body.contains("filename=\"Walk by the sea.png\"")) << body.left(400).toStdString();
    EXPECT_TRUE(body.contains("not really a picture")) << "the file is sent as it is";
    EXPECT_EQ(fieldValues(body, "attachment_type"), QStringList{"image"});
}

// An edit goes to the post's own path and not to /posts. It carries over what the form took from
// the post, here the anonymous flag, the link and the hashtags, while the text is the newly typed
// one.
TEST_F(CreatePostCubitTest, EditingKeepsTheCategoryAndIsReviewedLikeANewPost)
{
    const QJsonObject post{{"id", 44},
                           {"user_id", 7},
                           {"content", "old words"},
                           {"anonymous", true},
                           {"link", "https://example.org"},
                           {"link_title", "Example"},
                           {"hashtags", QJsonArray{"a", "b"}},
                           {"category", QJsonObject{{"id", 3}, {"name", "Support"}, {"min_content_length", 2}}}};
    // auto_approve false is given in this list alone; the category object inside the post does not
    // mention it.
    cubit->setCategories({category({{"auto_approve", false}})});
    cubit->initUpdateForm(PostModel::fromJson(post));
    EXPECT_EQ(cubit->categoryId(), 3);
    cubit->selectCategory(9);
    EXPECT_EQ(cubit->categoryId(), 3) << "an edited post keeps its category";
    cubit->setContent("new words");
    network().on("POST", "/api/v2/posts/44").reply(200, envelope(true, "edited"));
    StateRecorder states(*cubit);
    runTask(cubit->submit());
    EXPECT_EQ(states.names, (QStringList{"CreatePostLoading", "CreatePostSuccess"}));
    const QByteArray body = network().requestsTo("POST", "/api/v2/posts/44").last().body;
    EXPECT_EQ(fieldValues(body, "anonymous"), QStringList{"1"});
    EXPECT_EQ(fieldValues(body, "link"), QStringList{"https://example.org"});
    // An edit sends the post's tags under hashtags[], whereas a new post sends the tags found in
    // its text under inline_hashtags[].
    EXPECT_EQ(fieldValues(body, "hashtags[]"), (QStringList{"a", "b"}));
    EXPECT_FALSE(body.contains("name=\"attachment\"")) << "no new file, no attachment";
    EXPECT_TRUE(cubit->sentForReview()) << "an edit in a reviewed category waits for a moderator too";
}

// Follows a submit through the cubit's state into the page state, which raises a notice through
// PostNotices and then asks to be closed. Both signals write into one list, so the test checks
// their order and not just their presence. A refusal produces neither, which leaves the composer
// open with the draft.
TEST_F(CreatePostCubitTest, TheComposerClosesWithTheNoticeThatFollowsLeftOpen)
{
    struct Case {
        const char *name;
        QJsonObject answer;
        QStringList expected;
    };
    const QList<Case> cases{
        {"sent for review", {{"success", true}, {"message", "ok"}}, {"review", "close"}},
        {"posting limit", {{"success", true}, {"message", "ok"}, {"data", QJsonObject{{"posted", false}, {"next_post_at", "2000-01-01T00:00:00Z"}}}},
         {"limit 0 0 0", "close"}},
        {"refused", {{"success", false}, {"message", "no"}}, {}},
    };
    // The moderated category is what turns the first row's plain success into a review notice.
    cubit->setCategories({category({{"auto_approve", false}})});
    cubit->selectCategory(3);
    cubit->setContent("a post");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cubit is shared by the rows, but each turn gets its own page state, which goes away
        // before the next submit.
        CreatePostPageState pageState;
        pageState.setToastService(getIt().get<ToastService>());
        pageState.setCubit(cubit.get());
        QStringList order;
        // PostNotices is a single shared object that outlives the turn. With pageState as the
        // context, the connection ends with it; otherwise a later row would call a lambda whose
        // order list is gone.
        QObject::connect(PostNotices::instance(), &PostNotices::reviewRequested, &pageState, [&order] { order << "review"; });
        QObject::connect(PostNotices::instance(), &PostNotices::postsLimitRequested, &pageState,
                         [&order](int d, int h, int m) { order << QStringLiteral("limit %1 %2 %3").arg(d).arg(h).arg(m); });
        QObject::connect(&pageState, &CreatePostPageState::closeRequested, &pageState, [&order] { order << "close"; });
        network().on("POST", "/api/v2/posts").reply(200, c.answer);
        runTask(cubit->submit());
        EXPECT_EQ(order, c.expected);
    }
}

TEST_F(CreatePostCubitTest, LeavingAsksOnlyWhenSomethingWouldBeLost)
{
    EXPECT_FALSE(cubit->hasChanges());
    cubit->setContent("x");
    EXPECT_TRUE(cubit->hasChanges());
}

} // namespace
