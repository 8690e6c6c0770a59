// A direction control in a member's text (a name holding a right-to-left override, a post that
// opens an embedding and never closes it) stays inside that text wherever it is shown: the
// text after it, the message's own or ours, reads as it was written.
#include "core/di/injection.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/utilities/toast_service.h"
#include "core/widget/linkified_text.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"
#include "features/tribe_chat/presentation/pinned_messages/tribe_pins.h"
#include "shared/community/post_roles.h"
#include "support/fake_room_gateway.h"
#include "unit/tribe_chat/room_composer_inputs.h"
#include "unit/tribes/tribes_test_support.h"
#include "support/run_task.h"

#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <functional>

using namespace tamsel;

// Named: the target is built in batches, and its files share one anonymous namespace.
namespace member_text_places {

// Right-to-left override: every character after it, Latin letters included, is laid out right to
// left until a closing control or the end of the paragraph.
const QString kOverride = QStringLiteral("\u202E");
// Opens a right-to-left embedding, which likewise lasts until U+202C or the end of the paragraph;
// no text here closes it.
const QString kEmbedding = QStringLiteral("\u202B");
// A member whose first name turns everything after it around.
const QString kEvilName = kOverride + QStringLiteral("Evil");
// Mention markup is "#*", the first name, "!!@", the user name and "*#". Both names equal those of
// the member that SetUp puts in the tribe, so this mention names a known member.
const QString kEvilMention = QStringLiteral("#*") + kEvilName + QStringLiteral("!!@evil_m*#");

// The text a rich or styled text shows.
QString plainOf(const QString &html)
{
    // Parsing the HTML drops the tags and decodes the entities but keeps direction controls, so
    // the result can still be tested for its reading order.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// Whether the last `after` in `line` reads left to right on screen, as written (laid out as
// one left-to-right line, as our English sentences are).
bool readsAsWritten(const QString &line, const QString &after)
{
    // The layout applies the Unicode bidirectional rules, so a control still in force moves the
    // characters as it would on screen. Comparing strings would not show this, since the stored
    // order stays the same.
    QTextLayout layout(line);
    QTextOption option;
    // A fixed base direction keeps the result from depending on which letters the line happens to
    // begin with.
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine row = layout.createLine();
    // Wide enough that nothing wraps: the positions read below are those of this one row.
    row.setLineWidth(100000);
    layout.endLayout();
    // Searched from the end, because the text under test is the last on the line. A place that
    // loses it gives -1 and fails instead of passing unmeasured.
    const qsizetype start = line.lastIndexOf(after);
    if (start < 0)
        return false;
    // Each character must start further right than the one before it. For the 8 characters of
    // "after it" that is 7 comparisons; under an override the positions fall and the first
    // comparison already fails.
    for (qsizetype i = start + 1; i < start + after.size(); ++i) {
        if (row.cursorToX(int(i - 1)) >= row.cursorToX(int(i)))
            return false;
    }
    return true;
}

// A message whose sender always has the overriding name, so places that show a name are covered by
// the same row. Without `parentContent` it has no parent and is not a reply.
TribeMessageModel messageWith(const QString &content, std::optional<QString> parentContent = {})
{
    TribeMessageModel m;
    m.id = QStringLiteral("1");
    m.createdAt = 10;
    m.content = content;
    m.sender = TribeMessageSender{};
    m.sender->firstName = kEvilName;
    if (parentContent) {
        m.parent = ParentMessage{};
        m.parent->id = QStringLiteral("0");
        m.parent->content = parentContent;
    }
    return m;
}

class MemberTextPlacesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before the ClipboardCopy lookup below, which reads the container set up
        // here.
        configureDependencies(PlatformEnvironment::Test);
        SingleTribeData tribe;
        tribe.members = QList<TribeMember>{test::roomMember(QStringLiteral("5"), kEvilName, QStringLiteral("evil_m"))};
        // Set before the tribe is loaded: the gateway copies `info` into its answer at the time of
        // the call.
        gateway->info = test::tribeAnswer(tribe);
        room = std::make_shared<SingleTribeCubit>(gateway, std::make_shared<test::FakeCurrentUser>(), std::make_shared<ToastService>(),
                                                  getIt().get<ClipboardCopy>(), test::roomComposerInputs());
        test::runTask(room->getMyTribeData());
    }
    void TearDown() override { room->close(); }

    // The room holding one message with `content`, answering one with `parentContent`.
    ChatRoomMessages &roomWith(const QString &content, std::optional<QString> parentContent = {})
    {
        // The message is then row 0 with the id "1", which is how the places below find it.
        room->room()->messages().resetHistory({messageWith(content, parentContent)});
        return room->room()->messages();
    }

    // Made with the fixture, since SetUp writes to it before the room exists.
    std::shared_ptr<test::FakeRoomGateway> gateway = std::make_shared<test::FakeRoomGateway>();
    std::shared_ptr<SingleTribeCubit> room;
};

TEST_F(MemberTextPlacesTest, RegressionAnOverrideInAMembersTextTurnsNothingAfterIt)
{
    const QString after = QStringLiteral("after it");
    struct Place {
        const char *name;
        std::function<QString()> line; // what is shown, `after` following the member's run
    };
    // The lambdas share one room and run only in the loop below, so each one that reads a message
    // first puts its own there.
    const Place places[] = {
        {"mention in a message (member of the room)",
         [&] { return plainOf(room->styledText("Hi " + kEvilMention + " " + after)); }},
        {"mention in a message (not a member)",
         [&] { return plainOf(room->styledText("Hi #*" + kEvilName + "!!@someone*# " + after)); }},
        {"message text",
         [&] { return plainOf(room->styledText("Hi " + kOverride + "there")) + " " + after; }},
        {"message text as a screen reader reads it",
         [&] { return roomWith("Hi " + kEvilMention + " " + after).model().value(0, "shownText").toString(); }},
        {"reply preview",
         [&] { return roomWith("ok", "Hi " + kEvilMention + " " + after).model().value(0, "parentContent").toString(); }},
        {"reply preview with its mention styled",
         [&] {
             // This role holds styled text, so it goes through plainOf; the plain role above is
             // read as it is.
             return plainOf(roomWith("ok", "Hi " + kEvilMention + " " + after).model().value(0, "parentStyledText").toString());
         }},
        {"reply preview in the send bar",
         [&] {
             // Called for its effect: selectReply finds the message by its id, so it must be in
             // the room first.
             roomWith("Hi " + kEvilMention + " " + after);
             room->room()->selectReply(QStringLiteral("1"));
             return room->room()->replyText();
         }},
        {"pinned bar",
         [&] {
             TribeMessageModel pin = messageWith("Hi " + kEvilMention + " " + after);
             pin.isPinned = true;
             room->room()->messages().resetHistory({pin});
             // The pins are a list of their own, filled separately from the room's messages.
             room->pins()->reset({pin});
             return room->pins()->latestText();
         }},
        {"post body",
         [&] {
             PostModel post;
             post.id = 1;
             post.content = "Day one " + kOverride + "still clean";
             auto store = makePostStore();
             PostListModel posts(store, postRoles());
             posts.resetItems({post}, false);
             LinkifiedText shown;
             // The body passes through two steps, the list's preview role and then the linkified
             // text, and the check reads what comes out of both.
             shown.setText(posts.value(0, "contentPreview").toString());
             return plainOf(shown.html()) + " " + after;
         }},
        {"comment body",
         [&] {
             LinkifiedText shown;
             shown.setText("Well said " + kEmbedding + "brother");
             return plainOf(shown.html()) + " " + after;
         }},
        {"a name in our sentence", [&] {
             roomWith("ok");
             room->room()->selectReply(QStringLiteral("1"));
             return QStringLiteral("Replying to ") + room->room()->replyName() + " " + after;
         }},
        {"sender's name", [&] { return roomWith("ok").model().value(0, "senderName").toString() + " " + after; }},
    };
    for (const Place &place : places) {
        // Run once and kept, because running a place changes the room.
        const QString line = place.line();
        EXPECT_TRUE(readsAsWritten(line, after)) << place.name;
        // Markup left in the line could still read left to right, so it needs a check of its own.
        EXPECT_FALSE(line.contains(QStringLiteral("#*"))) << place.name << ": the markup shows";
    }
}

} // namespace member_text_places
