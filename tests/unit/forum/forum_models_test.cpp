// The forum's records: reading a page from its bytes and from a parsed object, the strict
// field types, the defaults, the comment and reply orders, the writer, the category limits
// and the post rules (hashtags, attachment names).
#include "core/models/forum_roles_response.h"
#include "core/network/http_exception.h"
#include "core/utilities/app_session.h"
#include "core/utilities/json_byte_document.h"
#include "features/forum/data/models/forum_responses.h"
#include "features/forum/data/models/forum_user_profile_data.h"
#include "shared/community/post_roles.h"
#include "shared/community/post_rules.h"
#include "support/fake_network.h"
#include "support/session_language.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace tamsel;

namespace {

// Reads one recorded answer from the forum folder of the test data. A file that does not open
// fails the test by its name but does not stop it, because EXPECT_TRUE carries on; the caller then
// gets empty bytes.
QByteArray fixture(const char *name)
{
    QFile file(test::testDataPath(QStringLiteral("forum/") + QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The model read both ways; they must agree.
template <class T>
T readBothWays(const QByteArray &bytes)
{
    // T needs two fromJson overloads, one for the byte document's object and one for QJsonObject,
    // and an operator== that compares its fields. A field read by one overload and forgotten in
    // the other shows up here as soon as a fixture holds it.
    const auto document = json::ByteDocument::parse(bytes);
    EXPECT_TRUE(document.has_value());
    const T fromBytes = T::fromJson(document->root().toObject());
    const T fromObject = T::fromJson(QJsonDocument::fromJson(bytes).object());
    EXPECT_EQ(fromBytes, fromObject);
    // Either copy would do once they are equal; the callers check values on the one read from the
    // parsed object.
    return fromObject;
}

// The smallest post the tests build on. Its user_id is a number on purpose: the model keeps user
// ids as text, so 42 is read as "42".
QJsonObject minimalPost()
{
    return {{"id", 7}, {"user_id", 42}, {"content", "hello"}};
}

} // namespace

TEST(ForumModels, APageReadsTheSameFromItsBytesAsFromAParsedObject)
{
    const PostsResponse page = readBothWays<PostsResponse>(fixture("posts_page_25.json"));
    // ASSERT stops the test here, because the lines below dereference both optionals.
    ASSERT_TRUE(page.data && page.data->items);
    EXPECT_EQ(page.data->items->size(), 25);
    EXPECT_TRUE(page.data->hasMore());
    const PostsResponse first = readBothWays<PostsResponse>(fixture("posts_page.json"));
    // A reference into the list held by first, so first has to stay in scope for as long as pinned
    // is used.
    const PostModel &pinned = first.data->items->first();
    EXPECT_EQ(pinned.pinned, true);
    ASSERT_TRUE(pinned.category);
    EXPECT_EQ(pinned.category->id, 5);
    EXPECT_FALSE(pinned.category->activated);
    const SinglePostResponse single = readBothWays<SinglePostResponse>(fixture("single_post.json"));
    ASSERT_TRUE(single.data && single.data->comments);
    EXPECT_EQ(single.data->comments->size(), 3);
}

// Each case puts one wrong type into an otherwise valid post and expects JsonTypeError from the
// whole page. The bad item is neither skipped nor given a default, and both readers have to be
// equally strict.
TEST(ForumModels, AValueOfAnotherTypeFailsTheWholeAnswer)
{
    const QJsonObject post = minimalPost();
    struct Case {
        const char *what;
        QJsonObject post;
    };
    // Works on a copy, so the cases do not affect each other. insert replaces a key that exists,
    // as with id, and adds one that does not, as with hashtags.
    auto with = [&post](const char *key, const QJsonValue &value) {
        QJsonObject changed = post;
        changed.insert(QLatin1String(key), value);
        return changed;
    };
    // The cases go from the post's own fields down to nested ones. The last sits deepest: a post's
    // comment, its reply, that reply's user, whose id is the text "9" where a number is required.
    // An id of 1.5 is a JSON number and still fails, since it is not whole.
    const Case cases[] = {
        {"likes_count as text", with("likes_count", "3")},
        {"liked as 1", with("liked", 1)},
        {"id with a fraction", with("id", 1.5)},
        {"hashtags not a list", with("hashtags", "a b")},
        {"a hashtag that is a number", with("hashtags", QJsonArray{"a", 2})},
        {"a comment that is text", with("comments", QJsonArray{"nice"})},
        {"user as text", with("user", "Ahmad")},
        {"a category flag as text", with("category", QJsonObject{{"allow_comments", "true"}})},
        {"a reply's author id as text", with("comments", QJsonArray{QJsonObject{{"replies", QJsonArray{QJsonObject{{"user", QJsonObject{{"id", "9"}}}}}}}})},
    };
    for (const Case &c : cases) {
        // The changed post is the only item of a successful answer, so an exception can only come
        // from the field named in what.
        const QJsonObject answer{{"success", true}, {"data", QJsonObject{{"items", QJsonArray{c.post}}}}};
        // The object is written out as bytes so that the byte reader gets exactly the same answer
        // as the object reader.
        const QByteArray bytes = QJsonDocument(answer).toJson();
        EXPECT_THROW(PostsResponse::fromJson(QJsonDocument::fromJson(bytes).object()), JsonTypeError) << c.what;
        const auto document = json::ByteDocument::parse(bytes);
        EXPECT_THROW(PostsResponse::fromJson(document->root().toObject()), JsonTypeError) << c.what;
    }
    // The same strictness outside the posts page: a like's count as text, and a list of rules
    // whose second entry is a number after a valid first one.
    EXPECT_THROW(LikePostData::fromJson(QJsonObject{{"liked", true}, {"likes_count", "4"}}), JsonTypeError);
    EXPECT_THROW(ForumRolesResponse::fromJson(QJsonObject{{"data", QJsonArray{"be kind", 3}}}), JsonTypeError);
}

// Two kinds of field are held apart here: those with a fixed type, which throw on another one, and
// those kept as text, which take a number or a text alike.
TEST(ForumModels, AMembersProfileReadsItsUnusedFieldsWithTheirTypes)
{
    // Each key is paired with a value of another JSON type than its own, for example is_admin with
    // 1, which does not pass for true.
    const std::pair<const char *, QJsonValue> wrong[] = {
        {"last_name", 3}, {"is_badged", "yes"}, {"badge_name", true}, {"last_shield_shown", "4"}, {"name", 5}, {"is_admin", 1},
    };
    for (const auto &[key, value] : wrong) {
        const QJsonObject answer{{"success", true}, {"data", QJsonObject{{"id", 7}, {QLatin1String(key), value}}}};
        EXPECT_THROW(ForumUserProfileResponse::fromJson(answer), JsonTypeError) << key;
    }
    EXPECT_THROW(ForumUserProfileResponse::fromJson(QJsonObject{{"success", "true"}}), JsonTypeError);
    // These are the fields that accept several types: the number 12 becomes "12", the text "3"
    // stays as it is, and the boolean id becomes "true". tracker_points gets a list, which must
    // not throw; what it is read as is left unchecked.
    const ForumUserProfileData profile = ForumUserProfileData::fromJson(
        QJsonObject{{"id", true}, {"posts_count", 12}, {"likes_given", "3"}, {"tracker_points", QJsonArray{1}}});
    EXPECT_EQ(profile.id, QString("true")) << "any id is taken as its text";
    EXPECT_EQ(profile.postsCount, QString("12"));
    EXPECT_EQ(profile.likesGiven, QString("3"));
}

// Covers what the category writer leaves out, then the built-in tab list, whose name is fixed by
// the language in use when the list is first built.
TEST(ForumModels, ACategoryIsWrittenWithoutItsActivationAndAllKeepsItsFirstName)
{
    // Both flags start as true, so a missing activated in the written object is the writer's doing
    // and not a default. Reading that object back gives false, the value of an absent flag.
    const PostCategory category = PostCategory::fromJson(QJsonObject{{"id", 3}, {"activated", true}, {"auto_approve", true}});
    const QJsonObject written = category.toJson();
    EXPECT_FALSE(written.contains("activated"));
    EXPECT_TRUE(written.value("auto_approve").toBool());
    EXPECT_FALSE(PostCategory::fromJson(written).activated);

    // Which language the list was built in depends on what ran earlier in the process, so the test
    // takes the name as it finds it instead of expecting a fixed one.
    const QString first = forumTabs().first().name.value_or(QString());
    // Switches to the language the name is not in: Arabic if it reads "All", otherwise English. A
    // list rebuilt on each call would then return a different name on the next line.
    const test::SessionLanguage other(first == "All" ? "ar" : "en");
    EXPECT_EQ(forumTabs().first().name, first) << "built once for the run";
    EXPECT_EQ(forumTabs().size(), 1);
    EXPECT_EQ(forumTabs().first().id, -2);
}

// Fixes what a reader of the models gets for a key that is not there. Code that tells "absent"
// from "empty" depends on these exact values, so changing a default changes its behaviour.
TEST(ForumModels, AbsentValuesTakeTheirDefaults)
{
    PostModel post = PostModel::fromJson(QJsonObject{{"id", 1}});
    // A missing user_id becomes the four-letter text "null", not an empty string, so a check for
    // emptiness does not find it.
    EXPECT_EQ(post.userId, "null");
    EXPECT_TRUE(post.hashtags.isEmpty());
    EXPECT_FALSE(post.comments.has_value()) << "no list, not an empty one";
    EXPECT_FALSE(post.getSortedComments().has_value());
    // A number and a text are both accepted as user id and end up as text: 42 gives "42", and
    // "u-7" is kept.
    EXPECT_EQ(PostModel::fromJson(minimalPost()).userId, "42");
    EXPECT_EQ(PostModel::fromJson(QJsonObject{{"user_id", "u-7"}}).userId, "u-7");

    // The flags are joined with || so that a single one defaulting to true fails the check.
    const PostCategory category = PostCategory::fromJson(QJsonObject{{"id", 3}, {"name", "Stories"}});
    EXPECT_FALSE(category.activated || category.autoApprove || category.allowComments || category.allowAttachments);
    EXPECT_EQ(PostUserModel::fromJson(QJsonObject{{"tracker_points", 120}}).trackerPoints, QString("120"));
    EXPECT_EQ(PostUserModel::fromJson(QJsonObject{{"tracker_points", "15"}}).trackerPoints, QString("15"));

    // An empty object is a valid like answer: not liked, with a count of zero. A count of the
    // wrong type throws instead, so only absence is forgiven.
    const LikePostData like = LikePostData::fromJson(QJsonObject{});
    EXPECT_FALSE(like.liked);
    EXPECT_EQ(like.likesCount, 0);
    EXPECT_EQ(CreatePostData::fromJson(QJsonObject{{"posted", false}}).nextPostAt, "");
    EXPECT_TRUE(ForumRolesResponse::fromJson(QJsonObject{{"success", true}}).rules.isEmpty());
}

// Comments and replies are sorted by different rules: comments by pinned_at with the newest pin
// first, replies by created_at with the oldest first. In both inputs the expected result is the
// reverse of the given order, so a sort that does nothing fails.
TEST(ForumModels, PinnedCommentsComeFirstTheLatestFirstAndRepliesEarliestFirst)
{
    // Builds a comment or a reply, which share these keys. A createdAt that is not passed is a
    // null JSON value, the same as no date.
    auto comment = [](int id, const QJsonValue &pinnedAt, const QJsonValue &createdAt = {}) {
        return QJsonObject{{"id", id}, {"pinned_at", pinnedAt}, {"created_at", createdAt}};
    };
    // Comment 1 is not pinned, 2 was pinned at 10:00 and 3 at 11:00, which gives 3, 2, 1.
    PostModel post = PostModel::fromJson(QJsonObject{
        {"comments", QJsonArray{comment(1, QJsonValue()), comment(2, "2026-01-01T10:00:00Z"), comment(3, "2026-01-01T11:00:00Z")}}});
    QList<int> order;
    for (const CommentModel &c : *post.getSortedComments())
        order << *c.id;
    EXPECT_EQ(order, (QList<int>{3, 2, 1}));

    // No reply is pinned, so the dates decide: 3 is from 1 January, 2 from 2 January, and 1 has
    // none and comes after both.
    CommentModel parent = CommentModel::fromJson(QJsonObject{
        {"replies", QJsonArray{comment(1, QJsonValue(), QJsonValue()), comment(2, QJsonValue(), "2026-01-02T08:00:00Z"),
                               comment(3, QJsonValue(), "2026-01-01T08:00:00Z")}}});
    // The same list collects both results, so the comment ids have to go before the replies are
    // added.
    order.clear();
    for (const CommentModel &r : parent.getSortedReplies())
        order << *r.id;
    EXPECT_EQ(order, (QList<int>{3, 2, 1})) << "a reply without a date goes last";
}

// Writes each post of the fixture, reads it back and compares it with a copy from which the known
// losses were removed. A new field that is read but not written breaks the equality if a fixture
// post carries it.
TEST(ForumModels, APostWrittenAndReadBackLosesOnlyTheMimeTypeTheReviewerAndTheActivation)
{
    const PostsResponse page = PostsResponse::fromJson(QJsonDocument::fromJson(fixture("posts_page.json")).object());
    // The loop takes each post by value because its comments are dropped below, while page is used
    // again after the loop.
    for (PostModel post : *page.data->items) {
        post.comments.reset(); // a comment is written for the back end (its author as "commenter")
        PostModel expected = post;
        // What the writer does not carry over is set to its absent value in the expected copy: the
        // attachment's type, the reviewer, and the category's activation, which reads back as
        // false.
        expected.attachementMime.reset();
        expected.reviewedBy.reset();
        if (expected.category)
            expected.category->activated = false;
        EXPECT_EQ(PostModel::fromJson(post.toJson()), expected) << *post.id;
    }
    // The category is also checked alone, since it is stored by itself for offline use. Only
    // activated is evened out first, so the other fields must survive the writing.
    PostCategory category = page.data->items->first().category.value();
    category.activated = false;
    EXPECT_EQ(PostCategory::fromJson(category.toJson()), category) << "a kept category keeps every other rule";
}

// Both limits are inclusive, and an unset maximum means no upper limit. It must not be read as
// zero, which would refuse every text.
TEST(ForumModels, ACategoryWithoutAMaximumTakesAnyLongPost)
{
    PostCategory limited;
    limited.minContentLength = 10;
    limited.maxContentLength = 20;
    PostCategory open;
    open.minContentLength = 10;
    struct Case {
        const PostCategory *category;
        qsizetype length;
        bool accepted;
    };
    // The lengths sit on each side of both limits: 9 is refused and 10 accepted, 20 accepted and
    // 21 refused. The open category still enforces its minimum of 10 but takes 100000.
    const Case cases[] = {
        {&limited, 9, false}, {&limited, 10, true}, {&limited, 20, true}, {&limited, 21, false},
        {&open, 9, false},    {&open, 10, true},    {&open, 100000, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.category->acceptsLength(c.length), c.accepted) << c.length;
}

// A megabyte post took the feed to 1.75 GB and 28 s: its card laid out the whole text. The
// card reads a bounded start of it and whether more follows.
TEST(ForumModels, ALongPostsCardGetsABoundedPreviewNotTheWholeText)
{
    struct Case {
        const char *name;
        std::optional<QString> content;
        QString preview;
        bool truncated;
    };
    // The line has 39 characters with its line break, so 26,000 copies make 1,014,000 characters.
    const QString megabyte = QStringLiteral("Day 30 clean #hope https://example.org\n").repeated(26'000);
    // Absent content is shown as a single space, in the preview as in the full text. For the long
    // post six lines are expected without the last line break: 6 times 39 less 1 is 233
    // characters, so the cut falls after the sixth line, before the limit of 280 is reached.
    const QList<Case> cases = {
        {"short", QStringLiteral("hello #hope"), QStringLiteral("hello #hope"), false},
        {"absent", std::nullopt, QStringLiteral(" "), false},
        {"a megabyte", megabyte, QStringLiteral("Day 30 clean #hope https://example.org\n").repeated(6).chopped(1), true},
    };
    PostListModel list(postKey, postRoles());
    // Roles are looked up by name, as a view would use them, so the test does not depend on their
    // numbers.
    const QHash<int, QByteArray> names = list.roleNames();
    for (const Case &c : cases) {
        PostModel post = PostModel::fromJson(minimalPost());
        post.content = c.content;
        list.resetItems({post}, false);
        const QModelIndex row = list.index(0);
        const QString preview = list.data(row, names.key("contentPreview")).toString();
        EXPECT_EQ(preview, c.preview) << c.name;
        EXPECT_LE(preview.size(), 280) << c.name;
        EXPECT_EQ(list.data(row, names.key("contentTruncated")).toBool(), c.truncated) << c.name;
        // The full text stays available under its own role; only the preview is bounded.
        EXPECT_EQ(list.data(row, names.key("content")).toString(), c.content.value_or(QStringLiteral(" "))) << c.name;
    }
}

// Regression: a screen reader named the card of post 1 without its number when its author's
// name held the digit ("Member 1000"): the card's name holds the author, the text's start and
// the number in words of its own.
TEST(ForumModels, ACardsSpokenNameHoldsItsNumberWhateverItsAuthorAndTextHold)
{
    struct Case {
        QJsonObject post;
        QString spoken;
    } cases[] = {
        {{{"id", 1}, {"anonymous", true}, {"anonymous_name", "Member 1000"}, {"content", "Day 1 of 90"}},
         QStringLiteral("Member 1000: Day 1 of 90, post number 1")},
        {{{"id", 241}, {"user", QJsonObject{{"id", 2}, {"name", "Tamsel Team"}}}, {"content", "Welcome"}},
         QStringLiteral("Tamsel Team: Welcome, post number 241")},
    };
    // In English (the session's language picks the catalogue's words).
    const QString language = session().appLanguage;
    // The expected sentences are English, so the language is set before the list is read and put
    // back after the loop. The loop uses EXPECT only, so a wrong name does not leave the test
    // before that.
    session().appLanguage = QStringLiteral("en");
    PostListModel list(postKey, postRoles());
    const int role = list.roleNames().key("spokenName");
    for (const Case &c : cases) {
        list.resetItems({PostModel::fromJson(c.post)}, false);
        // The names come with the marks that keep their direction; a reader does not speak them.
        QString spoken = list.data(list.index(0), role).toString();
        spoken.removeIf([](QChar ch) { return ch.category() == QChar::Other_Format; });
        EXPECT_EQ(spoken, c.spoken);
    }
    session().appLanguage = language;
}

// Two sources with different rules: tags found inside a text are cleaned and kept once each, while
// the entries of the tag field can include empty ones.
TEST(ForumModels, HashtagsOfTheTextAndOfTheField)
{
    // #World. repeats #world in another case and with a full stop, and adds no second entry.
    // Arabic letters count as part of a tag.
    EXPECT_EQ(post_rules::inlineHashtags(QStringLiteral("hello #world #عالم #World.")),
              (QStringList{"world", "عالم"}));
    struct Case {
        const char *field;
        QStringList entries;
    };
    // An empty field has no entries, but a field of spaces has one empty entry. In " hope  day30 "
    // the outer spaces add nothing, while the doubled space in the middle leaves an empty entry
    // between the two words.
    const Case cases[] = {
        {"", {}},
        {"   ", {""}},
        {" hope  day30 ", {"hope", "", "day30"}},
        {"صبر", {"صبر"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(post_rules::hashtagFieldEntries(QString::fromUtf8(c.field)), c.entries) << c.field;
}

// The file name comes from the address's last segment and its ending from the MIME type, so
// neither the address's folders nor its query reach the name.
TEST(ForumModels, ADownloadedAttachmentIsNamedByTheLastSegmentOfItsAddressOnly)
{
    struct Case {
        const char *url;
        const char *mime;
        const char *name;
    };
    // clip.MP4?sig=1 loses its query and takes the ending mp4 from video/mp4. An encoded %2F
    // counts as a separator, so ..%2F..%2Fetc%2Fpasswd leaves passwd. A last segment of .. or
    // nothing falls back to "attachment", and an empty MIME type adds no ending. Spaces,
    // semicolons and plus signs become underscores.
    const Case cases[] = {
        {"https://cdn.tamsel.test/storage/posts/ab12", "image/jpeg", "ab12.jpeg"},
        {"https://cdn.tamsel.test/posts/clip.MP4?sig=1", "video/mp4", "clip.mp4"},
        {"https://cdn.tamsel.test/posts/..%2F..%2Fetc%2Fpasswd", "image/png", "passwd.png"},
        {"https://cdn.tamsel.test/a/..", "image/png", "attachment.png"},
        {"https://cdn.tamsel.test/", "", "attachment"},
        {"https://cdn.tamsel.test/posts/a b;c", "image/svg+xml", "a_b_c.svg_xml"},
    };
    for (const Case &c : cases) {
        const QString name = post_rules::mediaFileName(QString::fromLatin1(c.url), QString::fromLatin1(c.mime));
        EXPECT_EQ(name, QString::fromLatin1(c.name)) << c.url;
        // Checked for each case on top of the exact name: no path separator and no leading dot, so
        // the name stays a plain visible file in the folder it is saved to.
        EXPECT_FALSE(name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.'))) << c.url;
    }
}
