// Who may do what in a tribe room, and the own-tribe sheet's, the member sheet's and the pin
// dialog's operations against gateway doubles: what is sent, what is not.
#include "core/di/injection.h"
#include "core/platform/clipboard/clipboard.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/utilities/toast_service.h"
#include "features/tribe_chat/domain/tribe_member_rules.h"
#include "features/tribe_chat/presentation/my_tribe/my_tribe_cubit.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"
#include "features/tribe_chat/presentation/pinned_messages/tribe_pin_cubit.h"
#include "shared/account/current_user.h"
#include "support/fake_room_gateway.h"
#include "support/run_task.h"
#include "support/state_recorder.h"
#include "support/stub_current_user.h"
#include "unit/tribe_chat/room_events.h"
#include "unit/tribe_chat/room_composer_inputs.h"

#include <QCoroTimer>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tamsel;
using namespace tamsel::tribe_rules;

namespace {

// Every other member in these tests has another id ("8" or "9"), so comparing an id with this one
// is enough to tell the user from the rest.
const QString kMe = QStringLiteral("7");

// The signed-in member kMe.
class Me final : public test::StubCurrentUser {
public:
    QString id() const override { return kMe; }
};

// Completes without ever suspending, so a caller that awaits it gets the answer with no turn of
// the event loop in between.
template <class T> QCoro::Task<NetworkResult<T>> ok(T value)
{
    co_return NetworkResult<T>(Success<T>{std::move(value)});
}
// The value is taken by copy because the coroutine may sleep before it uses it; a reference to the
// caller's temporary would be dangling by then.
template <class T> QCoro::Task<NetworkResult<T>> later(T value, std::chrono::milliseconds wait)
{
    // With no wait the sleep is skipped altogether, so titles asked for with the default delay of
    // 0 come as directly as the answers of ok().
    if (wait.count() > 0)
        co_await QCoro::sleepFor(wait);
    co_return NetworkResult<T>(Success<T>{std::move(value)});
}
// T appears only in the return type and cannot be deduced, so each caller names the response type
// it stands in for. The state tables below expect this failure to be told as "No internet
// connection".
template <class T> QCoro::Task<NetworkResult<T>> failed()
{
    co_return NetworkResult<T>(Failure{NetworkExceptions::noInternetConnection()});
}

// The first name is built from the id, so member "8" is "Member 8", the same name most tests pass
// to openMember.
TribeMember member(const QString &userId, bool owner = false)
{
    TribeMember m;
    m.userId = userId;
    m.isOwner = owner;
    TribeUser user;
    user.firstName = QStringLiteral("Member ") + userId;
    m.user = user;
    return m;
}

// A tribe led by `chef` with these members; the user (kMe) leads when chef is kMe.
SingleTribeData tribe(const QString &chef, const QStringList &memberIds, TribeAllowedActions actions = {})
{
    SingleTribeData t;
    t.id = QStringLiteral("3");
    t.tribeChef = chef;
    // Leading is worked out from the ids, so a test cannot build a record whose chef and leader
    // flag disagree: tribe("9", ...) is never led by the user.
    t.isLeader = chef == kMe;
    QList<TribeMember> members;
    // Only a chef who is also listed in memberIds gets an owner entry; tribe("9", {kMe, "8"})
    // would have a chef but no owner among its members.
    for (const QString &id : memberIds)
        members.append(member(id, id == chef));
    t.members = members;
    // Set even when no rights are given, so the record holds a rights value with nothing granted.
    // A later test relies on this when it switches one right on through allowedActions->.
    t.allowedActions = actions;
    return t;
}

// The current title is always "2". The previous one, "1", is the step up and the next one, "3",
// the step down, so titles(false, true) is a member at the top and titles(true, false) one at the
// bottom.
TribeUserTitlesData titles(bool previous, bool next)
{
    TribeUserTitlesData t;
    t.currentTitle = TribeUserTitle{QStringLiteral("2"), QStringLiteral("Warrior")};
    if (previous)
        t.previousTitle = TribeUserTitle{QStringLiteral("1"), QStringLiteral("Elder")};
    if (next)
        t.nextTitle = TribeUserTitle{QStringLiteral("3"), QStringLiteral("Newcomer")};
    return t;
}

// Records what the sheet sends; each answer is given or fails as told.
class FakeMemberGateway final : public TribeMemberGateway {
public:
    SingleTribeData data = tribe(kMe, {kMe});
    // Left empty, the titles request still succeeds but brings no titles, which is a different
    // case from titlesFail.
    std::optional<TribeUserTitlesData> userTitles;
    bool titlesFail = false;
    // Read at the moment of each request, so changing it afterwards does not move an answer that
    // is already under way.
    std::chrono::milliseconds titlesDelay{0};
    bool topFails = false;
    // A refusal is an answer that arrives with success false and the text "Not allowed"; it is not
    // a failed request, which is what lost gives.
    bool refuse = false;
    bool lost = false; // the member calls fail as a lost connection
    // Only the operations that change or send something are listed. Reading the tribe or a
    // member's titles leaves no entry, so an empty list means nothing was sent even after the
    // sheet has loaded.
    QStringList calls;
    // Starts as a text no test sends, so an expected std::nullopt proves that leaveTribe was
    // called without a leader and not merely that it was never called.
    std::optional<QString> leftWith = QStringLiteral("unset");
    QString reportedReason;
    // Member and title joined by a colon: moving member "8" to title "1" reads "8:1".
    QString titleSent;
    int topCalls = 0;

    QCoro::Task<NetworkResult<SingleTribeResponse>> getTribe(QString) override
    {
        // Built from data at each call and whatever the id asked for, so a test that wants another
        // record has to set data before it opens or reloads the sheet.
        SingleTribeResponse r;
        r.success = true;
        r.data = data;
        return ok(r);
    }
    QCoro::Task<NetworkResult<TribeUserTitlesResponse>> getTribeUserTitles(QString, QString) override
    {
        if (titlesFail)
            return failed<TribeUserTitlesResponse>();
        return later(TribeUserTitlesResponse{QString(), true, userTitles}, titlesDelay);
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> updateTribeMemberTitle(QString userId, std::optional<QString>, QString titleId) override
    {
        calls << QStringLiteral("title");
        titleSent = userId + QLatin1Char(':') + titleId;
        return answer();
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> removeUserFromTribe(QString) override
    {
        calls << QStringLiteral("remove");
        return answer();
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> reportTribeMessage(QString, QString reason) override
    {
        calls << QStringLiteral("report");
        reportedReason = reason;
        return answer();
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> leaveTribe(std::optional<QString> newLeader) override
    {
        calls << QStringLiteral("leave");
        leftWith = newLeader;
        return answer();
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> sendTribeNotification(QString) override
    {
        calls << QStringLiteral("broadcast");
        return answer();
    }
    QCoro::Task<NetworkResult<TopTribesResponse>> getTopTribes() override
    {
        // Counted before the failure is decided, so failed attempts count as well; the load-once
        // test depends on that.
        ++topCalls;
        if (topFails)
            return failed<TopTribesResponse>();
        TribeModel best;
        best.id = QStringLiteral("9");
        best.name = QStringLiteral("Dawn");
        TopTribesResponse r;
        r.success = true;
        r.data = QList<TribeModel>{best};
        return ok(r);
    }

private:
    QCoro::Task<NetworkResult<GeneralResponseModel>> answer()
    {
        // A lost connection wins over a refusal, because then no answer from the server exists.
        // Titles and tribe reads do not pass through here, so they still succeed while lost is
        // set.
        if (lost)
            return failed<GeneralResponseModel>();
        return ok(GeneralResponseModel{refuse ? QStringLiteral("Not allowed") : QStringLiteral("Done"), !refuse});
    }
};

// A room whose details and (empty) history come, and whose other calls fail.
std::shared_ptr<test::FakeRoomGateway> quietRoom()
{
    auto gateway = std::make_shared<test::FakeRoomGateway>();
    // Giving the history a value here lets later set-up code write to its status and data through
    // history->.
    gateway->history = TribeMessagesResponse{};
    return gateway;
}

TribeMessageModel roomMessage(const QString &id, const QString &userId, bool pinned = false, bool voice = false)
{
    TribeMessageModel m;
    m.id = id;
    m.userId = userId;
    // The time follows the numeric id, so message "3" gets 3000 and messages with rising ids are
    // also in order of time. An id that is not a number would get 0.
    m.createdAt = id.toLongLong() * 1000;
    m.content = QStringLiteral("text of ") + id;
    m.isPinned = pinned;
    // A voice message keeps its text content too, so tests that treat it differently from a text
    // message show that the voice address decides, not an empty text.
    if (voice)
        m.voiceMessageUrl = QStringLiteral("https://example.org/voice.m4a");
    return m;
}

} // namespace

// The rows fix these rules: copy is offered for everything but a voice message, settings only for
// other members' messages, and edit only for the user's own pinned message. Pin and unpin need the
// right to pin and never appear together.
TEST(TribeMemberRules, MessageOptionsFollowTheMessageAndTheRightToPin)
{
    struct Case {
        const char *name;
        TribeMessageModel message;
        bool mayPin;
        MessageOptions expected; // reactions, copy, settings, edit, pin, unpin
    };
    // Another member's message, so next to the reactions option the row expects what the plain
    // message of member "8" gets: copy and settings.
    TribeMessageModel reacted = roomMessage("5", "8");
    reacted.convertedReactions.append(TribeMessageReactionModel{QStringLiteral("❤️")});
    const Case cases[] = {
        {"own text message", roomMessage("1", kMe), true, {false, true, false, false, true, false}},
        {"another member's message", roomMessage("2", "8"), false, {false, true, true, false, false, false}},
        {"own pinned message", roomMessage("3", kMe, true), true, {false, true, false, true, false, true}},
        {"another's pinned message", roomMessage("4", "8", true), true, {false, true, true, false, false, true}},
        {"pinned, without the right to pin", roomMessage("4", "8", true), false, {false, true, true, false, false, false}},
        {"voice message", roomMessage("6", "8", false, true), false, {false, false, true, false, false, false}},
        {"with reactions", reacted, false, {true, true, true, false, false, false}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(messageOptions(c.message, kMe, c.mayPin), c.expected) << c.name;
}

// Promote and demote need the matching title as well as leadership or the right, while kick needs
// no titles. None of the three is offered against the chief or the user themself. Report depends
// only on there being a message and on the member not being the user.
TEST(TribeMemberRules, MemberButtonsFollowTheRightsTheTitlesAndWhoTheMemberIs)
{
    TribeAllowedActions all;
    all.canPromoteMemberTitle = all.canReduceMemberTitle = all.canRemoveMember = true;
    const TribeAllowedActions none;
    // The rows for this tribe with no rights still expect promote, demote and kick, so leading
    // alone is enough.
    const SingleTribeData led = tribe(kMe, {kMe, "8", "9"});
    const SingleTribeData ledByOther = tribe("9", {kMe, "8", "9"});
    // The rights are the room's: a tribe record's own rights decide nothing.
    const SingleTribeData ledByOtherRecordSaysAll = tribe("9", {kMe, "8", "9"}, all);
    struct Case {
        const char *name;
        // A pointer, so that the last row can pass null for details that have not come yet; even
        // with every right, only the report is then left.
        const SingleTribeData *tribe;
        // Refers to the locals all and none above, which outlive the table. A temporary written
        // into a row would not be the clearer choice here, as the two names also tell the rows
        // apart.
        const TribeAllowedActions &rights;
        QString member;
        bool hasMessage;
        std::optional<TribeUserTitlesData> titles;
        MemberButtons expected; // promote, demote, kick, report
    };
    const Case cases[] = {
        {"the leader, a member with both titles", &led, none, "8", true, titles(true, true), {true, true, true, true}},
        {"the leader, the highest title", &led, none, "8", true, titles(false, true), {false, true, true, true}},
        {"the leader, the lowest title", &led, none, "8", true, titles(true, false), {true, false, true, true}},
        {"titles not loaded", &led, none, "8", true, std::nullopt, {false, false, true, true}},
        {"from the member list: no report", &led, none, "8", false, titles(true, true), {true, true, true, false}},
        {"the chief, even with every right", &ledByOther, all, "9", true, titles(true, true), {false, false, false, true}},
        {"no rights, not the leader", &ledByOther, none, "8", true, titles(true, true), {false, false, false, true}},
        {"the rights without leading", &ledByOther, all, "8", true, titles(true, true), {true, true, true, true}},
        {"rights only in the tribe record", &ledByOtherRecordSaysAll, none, "8", true, titles(true, true), {false, false, false, true}},
        {"the user themself", &led, all, kMe, true, titles(true, true), {false, false, false, false}},
        {"no tribe details yet", nullptr, all, "8", true, titles(true, true), {false, false, false, true}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(memberButtons(c.tribe, c.rights, kMe, c.member, c.hasMessage, c.titles), c.expected) << c.name;
}

// Both conditions are tried apart: a member who does not lead and a chief who is alone leave
// freely, and only a chief with at least one other member has to name a successor.
TEST(TribeMemberRules, OnlyTheChiefOfATribeWithOthersNeedsANewLeader)
{
    EXPECT_FALSE(leaveNeedsNewLeader(tribe("9", {kMe, "9"}), kMe));
    EXPECT_FALSE(leaveNeedsNewLeader(tribe(kMe, {kMe}), kMe));
    EXPECT_TRUE(leaveNeedsNewLeader(tribe(kMe, {kMe, "8"}), kMe));

    // The first flag of SheetActions follows either the editTribe right or leading, the second
    // follows leading alone, so a member granted editTribe gets {true, false} and a leader without
    // rights gets both.
    const SingleTribeData member = tribe("9", {kMe, "9"});
    const SingleTribeData led = tribe(kMe, {kMe});
    TribeAllowedActions edits;
    edits.editTribe = true;
    EXPECT_EQ(sheetActions(&member, {}), (SheetActions{false, false})); // only Leave
    EXPECT_EQ(sheetActions(&member, edits), (SheetActions{true, false}));
    EXPECT_EQ(sheetActions(&led, {}), (SheetActions{true, true}));
}

class MyTribeCubitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come first: the clipboard objects handed to the room and the sheet below are taken
        // from this container.
        configureDependencies(PlatformEnvironment::Test);
        gateway = std::make_shared<FakeMemberGateway>();
        // The room holds no record of the tribe: the sheet loads the one each test gives.
        auto roomGateway = quietRoom();
        roomGateway->infoFails = true;
        room = std::make_shared<SingleTribeCubit>(roomGateway, std::make_shared<Me>(), toastQueue, getIt().get<ClipboardCopy>(), test::roomComposerInputs());
        room->open(QStringLiteral("3"));
        // Built on the room made above and sharing its toast queue, so toasts() shows what either
        // of them has told the person.
        sheet = std::make_shared<MyTribeCubit>(gateway, std::make_shared<Me>(), room, getIt().get<Clipboard>(), toastQueue);
    }
    void TearDown() override
    {
        // The sheet was built on the room and reads the user's rights from it, so it is closed
        // while the room is still open.
        sheet->close();
        room->close();
    }
    void load(const SingleTribeData &data)
    {
        // Set before open(), since the double answers with whatever data holds when it is asked.
        // The short wait then lets the event loop finish the load.
        gateway->data = data;
        sheet->open(QStringLiteral("3"));
        QTest::qWait(20);
    }
    QList<Toast> toasts() const { return toastQueue->pending(); }

    std::shared_ptr<ToastService> toastQueue = std::make_shared<ToastService>();
    std::shared_ptr<FakeMemberGateway> gateway;
    std::shared_ptr<SingleTribeCubit> room;
    std::shared_ptr<MyTribeCubit> sheet;
};

TEST_F(MyTribeCubitTest, AMemberWhoDoesNotLeadLeavesAtOnceWithoutANewLeader)
{
    load(tribe("9", {kMe, "8", "9"}));
    // A spy counts only what is emitted after it is made, so both are in place before the leave is
    // confirmed.
    QSignalSpy left(sheet.get(), &MyTribeCubit::left);
    QSignalSpy choose(sheet.get(), &MyTribeCubit::chooseNewLeader);
    sheet->confirmLeave();
    QTest::qWait(20);
    EXPECT_EQ(gateway->calls, QStringList{"leave"});
    EXPECT_EQ(gateway->leftWith, std::nullopt);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(choose.count(), 0);
}

TEST_F(MyTribeCubitTest, TheLeaderOfATribeWithOthersLeavesOnlyWithAChosenLeader)
{
    load(tribe(kMe, {kMe, "8", "9"}));
    QSignalSpy choose(sheet.get(), &MyTribeCubit::chooseNewLeader);
    // For a leader with others this only asks for a successor through the signal; the request
    // itself is left to assignLeader().
    sheet->confirmLeave();
    EXPECT_EQ(choose.count(), 1);
    sheet->assignLeader(); // none chosen yet
    QTest::qWait(20);
    EXPECT_TRUE(gateway->calls.isEmpty());

    EXPECT_EQ(sheet->leaderCandidates().size(), 2); // everyone but the leader
    // With "8" chosen the same call that did nothing before now sends one leave, carrying "8" as
    // the new leader.
    sheet->selectNewLeader(QStringLiteral("8"));
    sheet->assignLeader();
    QTest::qWait(20);
    EXPECT_EQ(gateway->calls, QStringList{"leave"});
    EXPECT_EQ(gateway->leftWith, QStringLiteral("8"));
}

TEST_F(MyTribeCubitTest, TheLeaderAloneLeavesAtOnce)
{
    load(tribe(kMe, {kMe}));
    sheet->confirmLeave();
    QTest::qWait(20);
    EXPECT_EQ(gateway->calls, QStringList{"leave"});
    EXPECT_EQ(gateway->leftWith, std::nullopt);
}

TEST_F(MyTribeCubitTest, ReportingWithoutAReasonWarnsAndSendsNothing)
{
    load(tribe("9", {kMe, "8", "9"}));
    // The last argument is the message the report is about. Tests that pass an empty one open the
    // member as from the member list, where no report is offered.
    sheet->memberActions()->openMember(QStringLiteral("8"), QStringLiteral("Member 8"), QStringLiteral("55"));
    QTest::qWait(20);
    // Checked first so that the empty call list below is due to the missing reason and not to a
    // member who could not be reported at all.
    ASSERT_TRUE(sheet->memberActions()->canReport());
    sheet->memberActions()->report();
    QTest::qWait(20);
    EXPECT_TRUE(gateway->calls.isEmpty());
    ASSERT_FALSE(toasts().isEmpty());
    EXPECT_EQ(toasts().last().state, ToastStates::warning);

    QSignalSpy reported(sheet->memberActions(), &TribeMemberActions::reported);
    sheet->memberActions()->selectReportReason(QStringLiteral("Impersonation"));
    sheet->memberActions()->report();
    QTest::qWait(20);
    EXPECT_EQ(gateway->calls, QStringList{"report"});
    EXPECT_EQ(gateway->reportedReason, QStringLiteral("Impersonation"));
    EXPECT_EQ(reported.count(), 1);
}

TEST_F(MyTribeCubitTest, APromotionMovesToThePreviousTitleAndADemotionToTheNext)
{
    // Two members are enough here: the user leads, so both directions are allowed without any
    // rights in the record.
    load(tribe(kMe, {kMe, "8"}));
    gateway->userTitles = titles(true, true);
    sheet->memberActions()->openMember(QStringLiteral("8"), QStringLiteral("Member 8"), QString());
    QTest::qWait(20);
    EXPECT_EQ(sheet->memberActions()->promoteTitle(), QStringLiteral("Elder"));
    QSignalSpy done(sheet->memberActions(), &TribeMemberActions::memberActionDone);
    sheet->memberActions()->changeTitle(true);
    QTest::qWait(20);
    // The titles given are "1", "2" and "3" with "2" as the current one, so true picks the
    // previous title "1" for member "8".
    EXPECT_EQ(gateway->titleSent, QStringLiteral("8:1"));
    // The double's titles do not change after the promotion, so the demotion is still reckoned
    // from "2" and sends "3".
    sheet->memberActions()->changeTitle(false);
    QTest::qWait(20);
    EXPECT_EQ(gateway->titleSent, QStringLiteral("8:3"));
    EXPECT_EQ(done.count(), 2);
}

TEST_F(MyTribeCubitTest, FailedTitlesOfferNeitherPromotionNorDemotionButKickStays)
{
    load(tribe(kMe, {kMe, "8"}));
    // Only the titles request fails; the tribe itself has loaded, which is why leading still
    // allows the kick.
    gateway->titlesFail = true;
    sheet->memberActions()->openMember(QStringLiteral("8"), QStringLiteral("Member 8"), QStringLiteral("55"));
    QTest::qWait(20);
    EXPECT_FALSE(sheet->memberActions()->canPromote());
    EXPECT_FALSE(sheet->memberActions()->canDemote());
    EXPECT_TRUE(sheet->memberActions()->canKick());
    // Called although the button is not offered: the operation has to hold back by itself when
    // there is no title to move to, and nothing may reach the gateway.
    sheet->memberActions()->changeTitle(true);
    QTest::qWait(20);
    EXPECT_TRUE(gateway->calls.isEmpty());
}

TEST_F(MyTribeCubitTest, RegressionTitlesOfAMemberShownBeforeDoNotEndTheNextMembersLoad)
{
    load(tribe(kMe, {kMe, "8", "9"}));
    gateway->userTitles = titles(true, true);
    // The times overlap on purpose. Member "8" is asked for at 0 ms and answered at about 30;
    // member "9" is asked for at 10 and answered at about 90. The check at about 50 falls between
    // the two answers, the one at about 130 after both.
    gateway->titlesDelay = std::chrono::milliseconds(30);
    sheet->memberActions()->openMember(QStringLiteral("8"), QStringLiteral("Member 8"), QString());
    QTest::qWait(10);
    gateway->titlesDelay = std::chrono::milliseconds(80);
    sheet->memberActions()->openMember(QStringLiteral("9"), QStringLiteral("Member 9"), QString());
    QTest::qWait(40); // the first member's answer has come and gone
    // The late answer for member "8" must neither end the loading state nor lend its titles to
    // member "9", whose promotion would otherwise be offered from the wrong record.
    EXPECT_EQ(sheet->memberActions()->titlesStatus(), LoadStatus::Loading);
    EXPECT_FALSE(sheet->memberActions()->canPromote());
    QTest::qWait(80);
    EXPECT_EQ(sheet->memberActions()->titlesStatus(), LoadStatus::Loaded);
    EXPECT_TRUE(sheet->memberActions()->canPromote());
}

TEST_F(MyTribeCubitTest, ARefusedKickKeepsTheSheetAndShowsTheServersText)
{
    load(tribe(kMe, {kMe, "8"}));
    gateway->refuse = true;
    sheet->memberActions()->openMember(QStringLiteral("8"), QStringLiteral("Member 8"), QString());
    QSignalSpy done(sheet->memberActions(), &TribeMemberActions::memberActionDone);
    // No wait for titles is needed before this, since a kick depends on leading or the right and
    // not on titles.
    sheet->memberActions()->kickMember();
    QTest::qWait(20);
    EXPECT_EQ(gateway->calls, QStringList{"remove"});
    EXPECT_EQ(done.count(), 0);
    EXPECT_EQ(toasts().last().message, QStringLiteral("Not allowed"));
}

TEST_F(MyTribeCubitTest, TheBroadcastEmptiesOnlyWhenSent)
{
    load(tribe(kMe, {kMe}));
    sheet->setBroadcastText(QStringLiteral("Meet at nine"));
    // The refusal comes first so that the text has something to survive; the same text is then
    // sent again and only the accepted answer clears it.
    gateway->refuse = true;
    test::runTask(sheet->sendTribeNotification());
    EXPECT_EQ(sheet->broadcastText(), QStringLiteral("Meet at nine"));
    gateway->refuse = false;
    test::runTask(sheet->sendTribeNotification());
    EXPECT_TRUE(sheet->broadcastText().isEmpty());
}

TEST_F(MyTribeCubitTest, BestTribesLoadOnceAndAFailureTriesAgain)
{
    gateway->topFails = true;
    test::runTask(sheet->getTopTribes());
    EXPECT_TRUE(sheet->topTribes().isEmpty());
    gateway->topFails = false;
    test::runTask(sheet->getTopTribes());
    test::runTask(sheet->getTopTribes());
    // Three calls but two requests: the failed one, the one that succeeds, and a third answered
    // from the list already held.
    EXPECT_EQ(gateway->topCalls, 2);
    ASSERT_EQ(sheet->topTribes().size(), 1);
    // The double sets only an id and a name, so the rank of 1 is expected from the tribe's first
    // place in the list.
    EXPECT_EQ(sheet->topTribes().first().toMap().value("rank").toInt(), 1);
}

// Each of the sheet's operations (and its member actions') as the sheet's states: the
// operation's own loading state, then its outcome carrying the text the person is told.
TEST_F(MyTribeCubitTest, EachOperationEmitsItsStatesWithTheTextTold)
{
    // Each value switches on at most one of the double's failures in the loop below. Lost touches
    // the operations only, so a report offline still has its titles loaded first; TitlesLost does
    // the opposite.
    enum Answer { Takes, Refuses, Lost, TitlesLost };
    struct Case {
        const char *name;
        SingleTribeData tribe;
        Answer answer;
        std::function<void(MyTribeCubit &)> run;
        QStringList states;
        // Empty where the last state carries no text. After a promotion or a kick that is the
        // successful reading of the tribe, which follows the operation's own success.
        QString message; // of the last state
    };
    const auto openMember = [](const QString &messageId) {
        // Captures the message id by value, because the returned function runs later, from the
        // table, when the argument is long gone.
        return [messageId](MyTribeCubit &s) { s.memberActions()->openMember(QStringLiteral("8"), QStringLiteral("Member 8"), messageId); };
    };
    const auto kick = [openMember](MyTribeCubit &s) {
        openMember(QString())(s);
        // Lets the titles arrive before the kick, so their two states stand ahead of the kick's in
        // the expected list.
        QTest::qWait(20);
        s.memberActions()->kickMember();
    };
    const auto reportWith = [](MyTribeCubit &s) {
        s.memberActions()->openMember(QStringLiteral("8"), QStringLiteral("Member 8"), QStringLiteral("55"));
        QTest::qWait(20);
        s.memberActions()->selectReportReason(QStringLiteral("Impersonation"));
        s.memberActions()->report();
    };
    const QStringList titlesLoaded{"GetTribeUserTitlesLoading", "GetTribeUserTitlesSuccess"};
    const SingleTribeData led = tribe(kMe, {kMe, "8"});
    const SingleTribeData member = tribe("9", {kMe, "8", "9"});
    const Case cases[] = {
        {"leaving", member, Takes, [](MyTribeCubit &s) { s.confirmLeave(); }, {"LeaveTribeLoading", "LeaveTribeSuccess"}, "Done"},
        {"leaving refused", member, Refuses, [](MyTribeCubit &s) { s.confirmLeave(); },
         {"LeaveTribeLoading", "LeaveTribeFailure"}, "Not allowed"},
        {"leaving offline", member, Lost, [](MyTribeCubit &s) { s.confirmLeave(); },
         {"LeaveTribeLoading", "LeaveTribeFailure"}, "No internet connection"},
        {"choosing the new leader", led, Takes, [](MyTribeCubit &s) { s.selectNewLeader(QStringLiteral("8")); }, {"SelectMember"}, {}},
        {"the broadcast", led, Takes, [](MyTribeCubit &s) { s.sendBroadcast(); },
         {"SendTribeNotificationLoading", "SendTribeNotificationSuccess"}, "Done"},
        {"the broadcast refused", led, Refuses, [](MyTribeCubit &s) { s.sendBroadcast(); },
         {"SendTribeNotificationLoading", "SendTribeNotificationFailure"}, "Not allowed"},
        {"a tab, also the shown one", led, Takes,
         [](MyTribeCubit &s) {
             s.changeDetailsIndex(1);
             s.changeDetailsIndex(1);
         },
         {"ChangeIndex", "ChangeIndex"}, {}},
        {"best tribes", led, Takes, [](MyTribeCubit &s) { s.loadTopTribes(); }, {"GetTopTribesLoading", "GetTopTribesSuccess"}, {}},
        {"the tribe read again", led, Takes, [](MyTribeCubit &s) { s.reload(); }, {"GetMyTribeLoading", "GetMyTribeSuccess"}, {}},
        {"a member's titles", led, Takes, openMember(QString()), titlesLoaded, {}},
        {"a promotion, then the tribe read again", led, Takes,
         [openMember](MyTribeCubit &s) {
             openMember(QString())(s);
             QTest::qWait(20);
             s.memberActions()->changeTitle(true);
         },
         titlesLoaded + QStringList{"UpdateTribeMemberTitleLoading", "UpdateTribeMemberTitleSuccess", "GetMyTribeLoading", "GetMyTribeSuccess"},
         {}},
        {"a refused kick", led, Refuses, kick, titlesLoaded + QStringList{"RemoveUserFromTribeLoading", "RemoveUserFromTribeFailure"},
         "Not allowed"},
        {"a kick, then the tribe read again", led, Takes, kick,
         titlesLoaded + QStringList{"RemoveUserFromTribeLoading", "RemoveUserFromTribeSuccess", "GetMyTribeLoading", "GetMyTribeSuccess"},
         {}},
        {"titles that do not load", led, TitlesLost, openMember(QString()), {"GetTribeUserTitlesLoading", "GetTribeUserTitlesFailure"}, "No internet connection"},
        {"a report", led, Takes, reportWith,
         titlesLoaded + QStringList{"SelectReportReason", "ReportTribeMessageLoading", "ReportTribeMessageSuccess"},
         {}},
        {"a report offline", led, Lost, reportWith,
         titlesLoaded + QStringList{"SelectReportReason", "ReportTribeMessageLoading", "ReportTribeMessageFailure"},
         "No internet connection"},
    };
    for (const Case &c : cases) {
        gateway->data = c.tribe;
        gateway->userTitles = titles(true, true);
        gateway->refuse = c.answer == Refuses;
        gateway->lost = c.answer == Lost;
        gateway->titlesFail = c.answer == TitlesLost;
        // A new sheet for each row, so that a chosen leader, a loaded list or an open member from
        // one row cannot change the states of the next. The room and the toast queue are shared by
        // all rows.
        auto fresh = std::make_shared<MyTribeCubit>(gateway, std::make_shared<Me>(), room, getIt().get<Clipboard>(), toastQueue);
        fresh->open(QStringLiteral("3"));
        fresh->reload();
        QTest::qWait(20);
        // Attached only after opening and reloading have settled, so the row's list holds none of
        // the states of the first load.
        test::StateRecorder states(*fresh);
        c.run(*fresh);
        QTest::qWait(40);
        EXPECT_EQ(states.names, c.states) << c.name;
        EXPECT_EQ(fresh->stateData().value(QStringLiteral("message")).toString(), c.message) << c.name;
        fresh->close();
    }
}

class TribePinCubitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        roomGateway = quietRoom();
        // The dialog chooses by position and the gateway is sent the id: position 0 is type "1"
        // and position 1 is type "2".
        roomGateway->pinTypes = TribesPinTypesResponse{QList<TribesPinTypeModel>{
            TribesPinTypeModel{QStringLiteral("1"), QStringLiteral("Rules")}, TribesPinTypeModel{QStringLiteral("2"), QStringLiteral("Events")}}};
        roomGateway->pinAnswer = GeneralResponseModel{QStringLiteral("Done"), true};
        roomGateway->history->status = true;
        // Three kinds of message for the dialog: "1" is the user's pinned text, "2" the user's
        // pinned voice message, and "3" another member's message that is not pinned.
        roomGateway->history->data = QList<TribeMessageModel>{roomMessage("1", kMe, true), roomMessage("2", kMe, true, true),
                                                             roomMessage("3", "8")};
        room = std::make_shared<SingleTribeCubit>(roomGateway, std::make_shared<Me>(),
                                                  std::make_shared<ToastService>(), getIt().get<ClipboardCopy>(), test::roomComposerInputs());
        // Messages and pin types are read into the room before the dialog is made, because the
        // dialog shows what the room already holds.
        test::runTask(room->getMessages());
        test::runTask(room->getMyTribeData()); // the room asks for the pin types with its details
        QTest::qWait(20);
        pin = std::make_shared<TribePinCubit>(roomGateway, room, std::make_shared<ToastService>());
        // Marks how many calls the room's own loading made, so that dialogCalls() can cut them
        // off.
        setUpCalls = roomGateway->calls.size();
    }
    void TearDown() override
    {
        pin->close();
        room->close();
    }

    // What the dialog asked of the room's server (the room's own opening left out).
    QStringList dialogCalls() const { return roomGateway->calls.mid(setUpCalls); }

    std::shared_ptr<test::FakeRoomGateway> roomGateway;
    std::shared_ptr<SingleTribeCubit> room;
    std::shared_ptr<TribePinCubit> pin;
    qsizetype setUpCalls = 0;
};

TEST_F(TribePinCubitTest, EditingAPinnedTextWithTheTextEmptiedSendsNothing)
{
    // The second argument chooses between editing an existing pin (true) and pinning a message
    // (false).
    pin->start(QStringLiteral("1"), true);
    QTest::qWait(20);
    EXPECT_TRUE(pin->showsText());
    EXPECT_EQ(pin->text(), QStringLiteral("text of 1"));
    // The text was shown as "text of 1" just before, so the confirmation is held back by the
    // emptied text and not by a message that failed to load.
    pin->setText(QString());
    pin->confirm();
    QTest::qWait(20);
    EXPECT_TRUE(dialogCalls().isEmpty());
}

TEST_F(TribePinCubitTest, EditingAPinnedVoiceMessageSendsNoContent)
{
    pin->start(QStringLiteral("2"), true);
    QTest::qWait(20);
    EXPECT_FALSE(pin->showsText());
    pin->selectPinType(1);
    QSignalSpy done(pin.get(), &TribePinCubit::done);
    pin->confirm();
    QTest::qWait(20);
    EXPECT_EQ(dialogCalls(), QStringList{"edit"});
    // Message "2" does have the content "text of 2", so the absent content shows that a voice
    // message's text is left out of the edit on purpose.
    EXPECT_EQ(roomGateway->sentPinContent, std::nullopt);
    EXPECT_EQ(roomGateway->sentPinType, QStringLiteral("2"));
    EXPECT_EQ(done.count(), 1);
}

TEST_F(TribePinCubitTest, PinningKeepsTheTypeChosenLast)
{
    pin->start(QStringLiteral("3"), false);
    QTest::qWait(20);
    pin->selectPinType(0);
    pin->confirm();
    QTest::qWait(20);
    // Starting the dialog again must not reset the choice: position 0 is still selected with no
    // new call to selectPinType(), and type "1" is sent a second time.
    pin->start(QStringLiteral("3"), false);
    EXPECT_EQ(pin->selectedIndex(), 0);
    pin->confirm();
    QTest::qWait(20);
    EXPECT_EQ(dialogCalls(), (QStringList{"pin", "pin"}));
    EXPECT_EQ(roomGateway->sentPinType, QStringLiteral("1"));
}

// The options menu's unpin goes without the dialog, with the pin type the dialog chose last
// (the room holds it).
TEST_F(TribePinCubitTest, TheMenusUnpinSendsThePinTypeChosenLast)
{
    roomGateway->info.data = tribe(kMe, {kMe, "8"}); // the leader may pin
    // The rights come with the details, so the room reads them again now that the record makes the
    // user its leader.
    test::runTask(room->getMyTribeData());
    pin->start(QStringLiteral("3"), false);
    pin->selectPinType(1);
    // Message "1" is already pinned, so this toggle unpins it. The double lists it as "pin" as
    // well, and type "2" is the one at position 1, chosen in a dialog that was never confirmed.
    room->togglePin(QStringLiteral("1"));
    QTest::qWait(20);
    EXPECT_EQ(dialogCalls(), QStringList{"pin"});
    EXPECT_EQ(roomGateway->sentPinType, QStringLiteral("2"));
}

// The dialog's pin and edit as its states, with the text its toast tells.
TEST_F(TribePinCubitTest, PinsAndEditsEmitTheirStatesWithTheTextTold)
{
    struct Case {
        const char *name;
        QString messageId;
        bool edit;
        std::optional<GeneralResponseModel> answer; // none: the connection is lost
        QStringList states;
        QString message;
    };
    const GeneralResponseModel taken{QStringLiteral("Done"), true};
    const GeneralResponseModel refused{QStringLiteral("Not allowed"), false};
    const Case cases[] = {
        {"pinning", "3", false, taken, {"SelectPinType", "ToggleMessagePinLoading", "ToggleMessagePinSuccess"}, "Done"},
        {"pinning refused", "3", false, refused, {"SelectPinType", "ToggleMessagePinLoading", "ToggleMessagePinFailure"}, "Not allowed"},
        {"pinning offline", "3", false, std::nullopt,
         {"SelectPinType", "ToggleMessagePinLoading", "ToggleMessagePinFailure"}, "No internet connection"},
        {"editing a pin", "1", true, taken, {"SelectPinType", "EditPinnedMessageLoading", "EditPinnedMessageSuccess"}, "Done"},
        {"editing refused", "2", true, refused, {"SelectPinType", "EditPinnedMessageLoading", "EditPinnedMessageFailure"}, "Not allowed"},
    };
    for (const Case &c : cases) {
        // Without a value the double fails the request, which is how the offline row gets its
        // text.
        roomGateway->pinAnswer = c.answer;
        pin->start(c.messageId, c.edit);
        // Made after start(), so the list begins with the choice of type. One dialog serves all
        // the rows, and choosing position 1 again still gives a SelectPinType state each time.
        test::StateRecorder states(*pin);
        pin->selectPinType(1);
        pin->confirm();
        QTest::qWait(20);
        EXPECT_EQ(states.names, c.states) << c.name;
        EXPECT_EQ(pin->stateData().value(QStringLiteral("message")).toString(), c.message) << c.name;
    }
}

namespace {

TEST_F(TribePinCubitTest, RegressionTheDialogsAskForNoPinTypesOfTheirOwn)
{
    // This one request was made by the room in SetUp(); the count has to stay the same after two
    // dialogs have been started.
    EXPECT_EQ(roomGateway->calls.count(QStringLiteral("pin types")), 1);
    pin->start(QStringLiteral("3"), false);
    pin->start(QStringLiteral("1"), true);
    QTest::qWait(20);
    EXPECT_EQ(pin->pinTypes().size(), 2);
    EXPECT_EQ(roomGateway->calls.count(QStringLiteral("pin types")), 1);
}

// The member actions read the user's rights from the room's one copy: a title that gains the
// right to remove members offers Kick at once, whatever the sheet's own load said.
TEST(MyTribeCubitRoomRights, RegressionTheMemberActionsFollowTheRoomsRights)
{
    configureDependencies(PlatformEnvironment::Test);
    auto roomGateway = quietRoom();
    roomGateway->info.data = tribe("9", {kMe, "8", "9"}); // no rights
    auto room = std::make_shared<SingleTribeCubit>(roomGateway, std::make_shared<Me>(),
                                                   std::make_shared<ToastService>(), getIt().get<ClipboardCopy>(), test::roomComposerInputs());
    room->open(QStringLiteral("3"));
    QTest::qWait(20);
    auto memberGateway = std::make_shared<FakeMemberGateway>();
    memberGateway->data = tribe("9", {kMe, "8", "9"}); // no rights in the sheet's copy
    auto sheet = std::make_shared<MyTribeCubit>(memberGateway, std::make_shared<Me>(), room, getIt().get<Clipboard>(),
                                                std::make_shared<ToastService>());
    sheet->open(QStringLiteral("3"));
    QTest::qWait(20);
    sheet->memberActions()->openMember(QStringLiteral("8"), QStringLiteral("Omar"), QString());
    QTest::qWait(20);
    EXPECT_FALSE(sheet->memberActions()->canKick());

    QSignalSpy changed(sheet->memberActions(), &TribeMemberActions::memberChanged);
    // Changes only the room's record; the sheet's own double keeps answering without rights, so a
    // kick offered afterwards can only come from the room.
    roomGateway->info.data->allowedActions->canRemoveMember = true; // what an "update-title" brings
    test::runTask(room->getMyTribeData());
    // At least one, because the rule is that the views are told, not how often.
    EXPECT_GE(changed.count(), 1);
    EXPECT_TRUE(sheet->memberActions()->canKick());
    sheet->close();
    room->close();
}

// The rights lived twice, in the room and in the sheet's copy of the tribe, and each reader
// read one of them: a title change reached the room only, and the sheet's reload reached the
// sheet only. The sheets offered Kick or the tribe's settings by rights taken away meanwhile,
// and the send bar withheld what the newest tribe record granted.
TEST(TribeRoomRights, RegressionTheSheetsFollowedAStaleSecondCopyOfTheRights)
{
    configureDependencies(PlatformEnvironment::Test);
    auto roomGateway = quietRoom();
    roomGateway->infoFails = true; // the room's own details do not come
    roomGateway->history->status = true; // the history does: the room hears its connection
    roomGateway->history->data = QList<TribeMessageModel>{};
    auto room = std::make_shared<SingleTribeCubit>(roomGateway, std::make_shared<Me>(),
                                                   std::make_shared<ToastService>(), getIt().get<ClipboardCopy>(), test::roomComposerInputs());
    room->open(QStringLiteral("3"));
    QTest::qWait(20);
    auto memberGateway = std::make_shared<FakeMemberGateway>();
    TribeAllowedActions granted;
    // Three rights read in three places: the kick by the member actions, the settings by the
    // sheet, and the images by the send bar. The room's own details fail, so they can reach the
    // send bar only through the sheet's load.
    granted.canRemoveMember = granted.editTribe = granted.canSendImageMessages = true;
    memberGateway->data = tribe("9", {kMe, "8", "9"}, granted);
    auto sheet = std::make_shared<MyTribeCubit>(memberGateway, std::make_shared<Me>(), room, getIt().get<Clipboard>(),
                                                std::make_shared<ToastService>());
    sheet->open(QStringLiteral("3"));
    sheet->memberActions()->openMember(QStringLiteral("8"), QStringLiteral("Omar"), QString());
    QTest::qWait(20);
    // The sheet's load is the newest word on the rights: every reader has it.
    EXPECT_TRUE(sheet->memberActions()->canKick());
    EXPECT_TRUE(sheet->canEditTribe());
    EXPECT_TRUE(room->composer()->canSendImages());

    // A title change takes them away (and gives the right to pin).
    QSignalSpy offered(sheet->memberActions(), &TribeMemberActions::memberChanged);
    QSignalSpy settings(sheet.get(), &MyTribeCubit::rightsChanged);
    // The room's parts hear it through their own signals, which their views bind.
    QSignalSpy sendBar(room->composer(), &TribeComposer::roomChanged);
    QSignalSpy microphone(room->composer(), &TribeComposer::voiceButtonChanged);
    QSignalSpy answers(room->joinRequests(), &TribeJoinRequests::roomChanged);
    // The event names only pin_message, and the rights it leaves out count as withdrawn: kick,
    // settings and images all go, although none of them is mentioned.
    test::deliverEvent(room->room()->connection(), tribe_events::kUserAction,
                       QJsonObject{{"action", "update-title"}, {"user_id", kMe}, {"allowed_actions", QJsonObject{{"pin_message", true}}}});
    EXPECT_GE(offered.count(), 1);
    EXPECT_GE(settings.count(), 1);
    EXPECT_GE(sendBar.count(), 1);
    EXPECT_GE(microphone.count(), 1);
    EXPECT_GE(answers.count(), 1);
    EXPECT_FALSE(sheet->memberActions()->canKick());
    EXPECT_FALSE(sheet->canEditTribe());
    EXPECT_FALSE(room->composer()->canSendImages());
    EXPECT_TRUE(room->canPin());

    // The sheet opens again: the tribe's record now says the user may remove members only.
    TribeAllowedActions removeOnly;
    // The new record replaces the rights as a whole and is not added to them, so the right to pin
    // that the event gave is gone again after the reload.
    removeOnly.canRemoveMember = true;
    memberGateway->data = tribe("9", {kMe, "8", "9"}, removeOnly);
    sheet->reload();
    QTest::qWait(20);
    EXPECT_TRUE(sheet->memberActions()->canKick());
    EXPECT_FALSE(sheet->canEditTribe());
    EXPECT_FALSE(room->canPin());
    sheet->close();
    room->close();
}

} // namespace
