// Reactions in the room: what picking an emoji or tapping a chip asks of the server, and the
// sheet that lists who reacted with what.
#include "core/di/injection.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/utilities/toast_service.h"
#include "features/tribe_chat/domain/reaction_rules.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"
#include "features/tribe_chat/presentation/reactions/tribe_message_reactions_cubit.h"
#include "shared/tribe_chat/custom_emojis.h"
#include "support/run_task.h"
#include "support/fake_room_gateway.h"
#include "unit/tribes/tribes_test_support.h"
#include "unit/tribe_chat/room_composer_inputs.h"

#include <gtest/gtest.h>

using namespace tamsel;
using Kind = tamsel::reaction_rules::Change::Kind;

namespace {

// Every member("7", "Me") below carries this same id. The own-reaction cases rest on that match,
// so the two must change together.
const QString kMe = QStringLiteral("7");

ReactionUserModel member(const char *id, const char *name)
{
    return ReactionUserModel{QString::fromLatin1(id), QString::fromLatin1(name), QStringLiteral("https://cdn.tamsel.test/a.png")};
}

// The count is taken from the list, so the two always agree here. A reaction with a count but no
// members has to be built by hand, as noUsers is. The id must have a row in the table, because the
// result of byId is dereferenced at once.
TribeMessageReactionModel reaction(int emojiId, QList<ReactionUserModel> users)
{
    return TribeMessageReactionModel{CustomEmojis::byId(emojiId)->emoji, int(users.size()), users};
}

// The id is fixed at 41: the sheet is opened by it, and a second message built here stands for a
// newer state of the same one when it is handed to replace().
TribeMessageModel messageWith(QList<TribeMessageReactionModel> reactions)
{
    TribeMessageModel m;
    m.id = QStringLiteral("41");
    m.userId = QStringLiteral("1600");
    m.content = QStringLiteral("Good morning");
    m.createdAt = 1'700'000'000'000'000;
    m.convertedReactions = std::move(reactions);
    return m;
}

// Expected values are read from the table by id, so the cases keep to ids and don't spell the
// emoji out. An id without a row must not be passed.
QString emoji(int id)
{
    return CustomEmojis::byId(id)->emoji;
}

TEST(ReactionRules, PickingAnEmojiAddsItOrTakesBackTheOwnReaction)
{
    // The member's own reaction, but with an emoji that has no id to pick. Picking id 3 must still
    // come out as an Add.
    const TribeMessageReactionModel notInTable{QStringLiteral("🫠"), 1, QList<ReactionUserModel>{member("7", "Me")}};
    // Four reactions but no list of who made them, so nothing shows that one is the member's own.
    // Picking the same emoji is therefore an Add.
    const TribeMessageReactionModel noUsers{emoji(29), 4, std::nullopt};
    struct Case {
        const char *name;
        TribeMessageModel message;
        int picked;
        // An id outside the table expects {}, a default-built Change that carries no emoji.
        reaction_rules::Change expected;
    };
    const Case cases[] = {
        {"no reaction yet", messageWith({}), 39, {Kind::Add, emoji(39)}},
        {"own reaction picked again", messageWith({reaction(3, {member("1600", "Khalid"), member("7", "Me")})}), 3,
         {Kind::Remove, emoji(3)}},
        // The server keeps one reaction per member: the new one is simply added.
        {"another emoji than the own", messageWith({reaction(3, {member("7", "Me")})}), 109, {Kind::Add, emoji(109)}},
        {"someone else's emoji", messageWith({reaction(3, {member("1600", "Khalid")})}), 3, {Kind::Add, emoji(3)}},
        {"a joined sequence (row 58)", messageWith({reaction(58, {member("7", "Me")})}), 58, {Kind::Remove, emoji(58)}},
        {"own reaction not in the table", messageWith({notInTable}), 3, {Kind::Add, emoji(3)}},
        {"a reaction without its members", messageWith({noUsers}), 29, {Kind::Add, emoji(29)}},
        {"id 0", messageWith({}), 0, {}},
        {"id past the table", messageWith({}), CustomEmojis::kCount + 1, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(reaction_rules::pickEmoji(c.message, kMe, c.picked), c.expected) << c.name;
}

// The message holds 29 from Khalid and 40 from member 7. Tapping 40 therefore removes, tapping 29
// adds, and the selected id is 40. Member 1601 reacted with nothing and gets 0.
TEST(ReactionRules, AChipTakesBackOnlyTheOwnReactionAndTheSelectedIdFollowsIt)
{
    const TribeMessageModel m = messageWith({reaction(29, {member("1600", "Khalid")}), reaction(40, {member("7", "Me")})});
    EXPECT_EQ(reaction_rules::tapChip(m, kMe, emoji(40)), (reaction_rules::Change{Kind::Remove, emoji(40)}));
    EXPECT_EQ(reaction_rules::tapChip(m, kMe, emoji(29)), (reaction_rules::Change{Kind::Add, emoji(29)}));
    EXPECT_EQ(reaction_rules::tapChip(m, kMe, QString()), reaction_rules::Change{});
    EXPECT_EQ(reaction_rules::selectedEmojiId(m, kMe), 40);
    EXPECT_EQ(reaction_rules::selectedEmojiId(m, QStringLiteral("1601")), 0);
}

TEST(ReactionRules, TheSheetListsEveryReactionOnAllAndOneOnItsTab)
{
    const QList<TribeMessageReactionModel> reactions{
        reaction(29, {member("1600", "Khalid"), member("1601", "Yousef")}),
        TribeMessageReactionModel{emoji(40), 2, std::nullopt}, // the server left out who
        reaction(109, {member("7", "Me")}),
    };
    // Tab 0 has no title in this list, so title i belongs to tab i + 1. The middle title shows the
    // count of 2 even though its members are unknown.
    EXPECT_EQ(reaction_rules::tabTitles(reactions), (QStringList{emoji(29) + "  2", emoji(40) + "  2", emoji(109) + "  1"}));

    // Writes each row as name and emoji, with "|" between them where a group starts, so one
    // comparison covers order, grouping and text.
    const auto names = [&](int tab) {
        QStringList out;
        for (const reaction_rules::SheetRow &row : reaction_rules::sheetRows(reactions, tab))
            out << row.firstName + (row.groupStart ? "|" : "") + row.emoji;
        return out;
    };
    // On tab 0 the reaction without members adds no row: 2 + 0 + 1 gives three rows, and only the
    // first of each group is marked.
    EXPECT_EQ(names(0), (QStringList{"Khalid|" + emoji(29), "Yousef" + emoji(29), "Me|" + emoji(109)}));
    EXPECT_EQ(names(1), (QStringList{"Khalid|" + emoji(29), "Yousef" + emoji(29)}));
    // Tab 2 is that same reaction: the tab exists but has no rows. Tab 4 and tab -1 lie outside
    // the three reactions and give an empty list too.
    EXPECT_TRUE(names(2).isEmpty());
    EXPECT_EQ(names(3), (QStringList{"Me|" + emoji(109)}));
    EXPECT_TRUE(names(4).isEmpty());
    EXPECT_TRUE(names(-1).isEmpty());
}

// Runs the sheet on a real room cubit over a fake gateway. The order in SetUp matters:
// dependencies are configured before getIt() is used, and the history is set before getMessages()
// loads it. The sheet reads its message from the room, so it is built last and closed first.
class ReactionsSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        user = std::make_shared<test::FakeCurrentUser>();
        gateway = std::make_shared<test::FakeRoomGateway>();
        TribeMessagesResponse history;
        history.status = true;
        history.data = QList<TribeMessageModel>{
            messageWith({reaction(29, {member("1600", "Khalid")}), reaction(3, {member("1601", "Yousef"), member("7", "Me")})})};
        gateway->history = history;
        room = std::make_shared<SingleTribeCubit>(gateway, user, std::make_shared<ToastService>(), getIt().get<ClipboardCopy>(), test::roomComposerInputs());
        test::runTask(room->getMessages());
        sheet = std::make_shared<TribeMessageReactionsCubit>(room);
    }
    void TearDown() override
    {
        sheet->close();
        room->close();
    }

    std::shared_ptr<test::FakeCurrentUser> user;
    std::shared_ptr<test::FakeRoomGateway> gateway;
    std::shared_ptr<SingleTribeCubit> room;
    std::shared_ptr<TribeMessageReactionsCubit> sheet;
};

// The members the sheet lists, reaction by reaction.
QList<QStringList> listedReactionMembers(const TribeMessageReactionsCubit &sheet)
{
    QList<QStringList> out;
    // Each group is a map with a "users" list, and each user a map with "firstName". A missing key
    // reads as an empty list or text and not as an error, so a renamed key shows up as wrong names
    // or sizes.
    for (const QVariant &group : sheet.reactionGroups()) {
        QStringList names;
        for (const QVariant &user : group.toMap().value("users").toList())
            names << user.toMap().value("firstName").toString();
        out << names;
    }
    return out;
}

TEST_F(ReactionsSheetTest, TabsFollowTheMessageAndATabWhoseReactionWentFallsBackToAll)
{
    sheet->open(QStringLiteral("41"));
    ASSERT_EQ(sheet->tabs().size(), 3); // "All" first, in the user's language
    // mid(1) skips the first title, whose text depends on the language.
    EXPECT_EQ(sheet->tabs().mid(1), (QStringList{emoji(29) + "  1", emoji(3) + "  2"}));
    ASSERT_EQ(listedReactionMembers(*sheet).size(), 2); // one group per reaction
    // One member on 29 and two on 3 make three, whichever group comes first.
    EXPECT_EQ(listedReactionMembers(*sheet).at(0).size() + listedReactionMembers(*sheet).at(1).size(), 3);
    // Tab 2 is the second reaction, id 3, with Yousef before the user.
    sheet->changeTab(2);
    ASSERT_EQ(sheet->selectedTab(), 2);
    ASSERT_EQ(listedReactionMembers(*sheet).size(), 1);
    ASSERT_EQ(listedReactionMembers(*sheet).first().size(), 2);
    EXPECT_EQ(listedReactionMembers(*sheet).first().first(), "Yousef");
    sheet->changeTab(3); // no such tab
    EXPECT_EQ(sheet->selectedTab(), 2);

    // The user takes back their reaction and Yousef his: the server's update leaves one reaction.
    room->room()->messages().replace(messageWith({reaction(29, {member("1600", "Khalid")})}));
    // Nothing is called on the sheet after replace(): it has to follow the room's message by
    // itself. With one reaction left only tabs 0 and 1 exist, so the selected tab 2 falls back to
    // 0.
    EXPECT_EQ(sheet->tabs().mid(1), (QStringList{emoji(29) + "  1"}));
    EXPECT_EQ(sheet->selectedTab(), 0);
    EXPECT_EQ(listedReactionMembers(*sheet), (QList<QStringList>{{"Khalid"}}));

    // Opening it for another message starts on "All" again.
    sheet->changeTab(1);
    // Tab 1 was chosen just before, so the 0 expected next can only come from open(), even for the
    // same message.
    sheet->open(QStringLiteral("41"));
    EXPECT_EQ(sheet->selectedTab(), 0);
}

TEST_F(ReactionsSheetTest, TheRoomKnowsTheSelectedEmojiAndOffersTheWholeTable)
{
    EXPECT_EQ(room->reactions()->selectedEmojiId(QStringLiteral("41")), 3);
    // A message the room doesn't hold gives 0, the same answer as a message without an own
    // reaction.
    EXPECT_EQ(room->reactions()->selectedEmojiId(QStringLiteral("404")), 0);
    const QVariantList all = TribeReactions::reactionEmojis(true);
    ASSERT_EQ(all.size(), CustomEmojis::kCount);
    EXPECT_EQ(all.last().toMap().value("id").toInt(), 171);
    const QVariantList shortlist = TribeReactions::reactionEmojis(false);
    QList<int> ids;
    for (const QVariant &e : shortlist)
        ids << e.toMap().value("id").toInt();
    // The lists are compared in order, so moving an entry of the shortlist fails here as well as
    // adding or dropping one.
    EXPECT_EQ(ids, (QList<int>{39, 3, 4, 11, 109, 29, 41}));
}

} // namespace
