// The room holder with a gateway double: what a reload, a close and a failed send leave.
#include "core/di/injection.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/utilities/toast_service.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"
#include "shared/account/current_user.h"
#include "support/fake_room_gateway.h"
#include "support/run_task.h"
#include "support/state_recorder.h"
#include "unit/tribe_chat/room_events.h"
#include "unit/tribe_chat/room_composer_inputs.h"

#include <QCoroTimer>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

using namespace tamsel;
using namespace tamsel::tribe_chat;
using namespace std::chrono_literals;

namespace {

TribeMessageModel message(const QString &id, ChatInstant at, bool pinned = false)
{
    TribeMessageModel m;
    m.id = id;
    m.createdAt = at;
    m.content = QStringLiteral("message ") + id;
    m.isPinned = pinned;
    return m;
}

// A tribe whose record gives the user the right to send voice messages.
SingleTribeData voiceRight()
{
    SingleTribeData tribe;
    tribe.allowedActions = TribeAllowedActions{};
    tribe.allowedActions->canSendVoiceMessage = true;
    return tribe;
}

class SingleTribeCubitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        gateway = std::make_shared<test::FakeRoomGateway>();
        gateway->info = {};
        gateway->history = TribeMessagesResponse{};
        gateway->sendAnswer = SendTribeMessageResponse{true, QStringLiteral("Sent")};
        gateway->pinTypes = TribesPinTypesResponse{QList<TribesPinTypeModel>{TribesPinTypeModel{QStringLiteral("1"), QStringLiteral("Rules")}}};
        room = std::make_shared<SingleTribeCubit>(gateway, getIt().get<CurrentUser>(), std::make_shared<ToastService>(), getIt().get<ClipboardCopy>(), test::roomComposerInputs());
    }
    void TearDown() override { room->close(); }

    std::shared_ptr<test::FakeRoomGateway> gateway;
    std::shared_ptr<SingleTribeCubit> room;
};

TEST_F(SingleTribeCubitTest, RegressionAHistoryReloadReplacesThePinsItHeld)
{
    gateway->history = TribeMessagesResponse{QString(), true, {}, {}, QList<TribeMessageModel>{message("1", 10, true)}, {},
                        QList<TribeMessageModel>{message("1", 10, true), message("2", 20)}};
    test::runTask(room->getMessages());
    ASSERT_EQ(room->pins()->count(), 1);
    // Unpinned meanwhile: the next load says so, and the room believes it.
    gateway->history->pinnedMessages = QList<TribeMessageModel>{};
    gateway->history->data = QList<TribeMessageModel>{message("1", 10), message("2", 20)};
    test::runTask(room->getMessages());
    EXPECT_EQ(room->pins()->count(), 0);
    EXPECT_FALSE(room->pins()->isPinned("1"));
    EXPECT_EQ(room->room()->messages().count(), 2);
}

// The pinned bar showed nothing for a pinned voice message, and a tap on a sender's picture
// opened nothing.
TEST_F(SingleTribeCubitTest, AVoicePinOffersItsPlayerAndASendersPictureLeadsToTheirMessages)
{
    TribeMessageModel voice = message("1", 10, true);
    voice.content.reset();
    voice.voiceMessageUrl = QStringLiteral("https://chat.tamsel.test/voice/1.m4a");
    TribeMessageModel named = message("2", 20);
    named.sender = TribeMessageSender{};
    named.sender->userName = QStringLiteral("khalid_h");
    named.sender->firstName = QStringLiteral("Khalid");
    gateway->history = TribeMessagesResponse{QString(), true, {}, {}, QList<TribeMessageModel>{voice}, {},
                        QList<TribeMessageModel>{voice, named, message("3", 30)}};
    test::runTask(room->getMessages());

    EXPECT_EQ(room->pins()->latestVoiceUrl(), voice.voiceMessageUrl);
    EXPECT_EQ(room->pins()->latestVoiceDuration(), QStringLiteral("00:00")) << "a voice note without a length";

    // The sender's page, as the message's row gives it to the picture.
    const auto senderPage = [&](const QString &id) {
        return room->room()->messages().model().value(room->room()->rowOf(id), "senderPage").toMap();
    };
    const QVariantMap args = senderPage(QStringLiteral("2"));
    EXPECT_EQ(args.value(QStringLiteral("userName")), QStringLiteral("khalid_h"));
    EXPECT_EQ(args.value(QStringLiteral("firstName")), QStringLiteral("Khalid"));
    EXPECT_TRUE(senderPage(QStringLiteral("3")).isEmpty()) << "no sender: nothing to open";
    EXPECT_TRUE(senderPage(QStringLiteral("missing")).isEmpty());
}

TEST_F(SingleTribeCubitTest, RegressionAHistoryThatAnswersAfterCloseOpensNothing)
{
    gateway->history = TribeMessagesResponse{QString(), true, {}, {}, {}, {}, QList<TribeMessageModel>{message("1", 10)}};
    gateway->historyDelay = 50ms;
    room->open(QStringLiteral("7"));
    room->close();
    QTest::qWait(150);
    EXPECT_EQ(room->room()->connection(), nullptr);
    EXPECT_EQ(room->room()->messages().count(), 0);
}

TEST_F(SingleTribeCubitTest, RegressionAFailedSendKeepsThePictureAndASecondTapSendsNothing)
{
    QTemporaryDir dir;
    const QString walk = dir.filePath(QStringLiteral("walk.jpg"));
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(walk));
    room->composer()->pickImage(walk);
    gateway->sendAnswer.reset();
    QSignalSpy sent(room->room(), &ChatRoom::sent);
    EXPECT_FALSE(test::runTask(room->sendMessage(QStringLiteral("hello"))));
    EXPECT_EQ(sent.count(), 0); // the view keeps its text
    EXPECT_EQ(room->composer()->pickedImage(), walk);
    EXPECT_FALSE(room->room()->sending());

    gateway->sendAnswer = SendTribeMessageResponse{true, QStringLiteral("Sent")};
    QCoro::Task<bool> first = room->sendMessage(QStringLiteral("hello"));
    EXPECT_TRUE(room->room()->sending());
    room->composer()->edited(QStringLiteral("hello"), 5);
    room->composer()->send(); // a second tap while the first is on its way
    EXPECT_TRUE(test::runTask(std::move(first)));
    EXPECT_EQ(gateway->forms.size(), 2);
    EXPECT_EQ(sent.count(), 1);
    EXPECT_FALSE(room->composer()->pickedImage());
}

TEST_F(SingleTribeCubitTest, RegressionASentPictureLeavesTheSendBar)
{
    QTemporaryDir dir;
    const QString walk = dir.filePath(QStringLiteral("walk.jpg"));
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(walk)); // a picture the upload can re-encode
    room->composer()->pickImage(walk);
    QSignalSpy shown(room->composer(), &TribeComposer::pictureChanged); // pickedImageUrl's signal
    EXPECT_TRUE(test::runTask(room->sendMessage(QString())));
    EXPECT_TRUE(room->composer()->pickedImageUrl().isEmpty());
    EXPECT_GE(shown.count(), 1); // the preview goes, and the microphone may come back
}

TEST_F(SingleTribeCubitTest, TheComposerKeepsAMentionWholeAndEmptiesCompletelyAfterASend)
{
    SingleTribeData tribe;
    tribe.members = QList<TribeMember>{test::roomMember(QStringLiteral("5"), QStringLiteral("Sara"), QStringLiteral("sara_m"))};
    gateway->info = test::tribeAnswer(tribe);
    test::runTask(room->getMyTribeData());

    QVariantMap field = room->composer()->edited(QStringLiteral("Hi @"), 4);
    EXPECT_TRUE(room->composer()->showMemberList());
    field = room->composer()->addTag(0);
    EXPECT_EQ(room->composer()->text(), QStringLiteral("Hi #*Sara!!@sara_m*# "));
    const QString shown = field.value("display").toString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Hi @Sara")));
    EXPECT_EQ(shown.size(), room->composer()->text().size());
    EXPECT_FALSE(room->composer()->showMemberList());

    // A caret moved into the shown mention goes to its end; a selection keeps its outer end.
    const int mentionEnd = int(QStringLiteral("Hi #*Sara!!@sara_m*#").size());
    struct Caret {
        int base, extent, movedBase, movedExtent;
    };
    for (const Caret &c : {Caret{5, 5, mentionEnd, mentionEnd}, Caret{1, 6, 1, mentionEnd}, Caret{3, 3, 3, 3},
                           Caret{mentionEnd, mentionEnd, mentionEnd, mentionEnd}}) {
        const QVariantMap moved = room->composer()->caretMoved(shown, c.base, c.extent);
        EXPECT_EQ(moved.value("base").toInt(), c.movedBase) << c.base << "," << c.extent;
        EXPECT_EQ(moved.value("extent").toInt(), c.movedExtent) << c.base << "," << c.extent;
    }
    // A field whose edit has not reached the composer yet is left alone.
    EXPECT_EQ(room->composer()->caretMoved(shown + QStringLiteral("x"), 5, 5).value("extent").toInt(), 5);

    // Typing after it, then one backspace inside the shown mention removes the whole mention.
    field = room->composer()->edited(shown + QStringLiteral("x"), int(shown.size()) + 1);
    EXPECT_EQ(room->composer()->text(), QStringLiteral("Hi #*Sara!!@sara_m*# x"));
    QString backspaced = field.value("display").toString();
    backspaced.remove(7, 1); // the "a" of "@Sara"
    field = room->composer()->edited(backspaced, 7);
    EXPECT_EQ(room->composer()->text(), QStringLiteral("Hi  x"));
    EXPECT_EQ(field.value("cursor").toInt(), 3);

    // A send that left empties the field, mentions included.
    room->composer()->addTag(0);
    EXPECT_TRUE(test::runTask(room->sendMessage(room->composer()->text())));
    EXPECT_TRUE(room->composer()->text().isEmpty());
}

TEST_F(SingleTribeCubitTest, TheSendButtonRecordsOnlyWithTheRightAnEmptyFieldAndNoPicture)
{
    struct Case {
        const char *name;
        bool voiceRight;
        bool leader;
        const char *typed;
        bool picture;
        bool records;
    };
    const QString me = room->room()->currentUserId();
    const Case cases[] = {
        {"no right", false, false, "", false, false},
        {"the tribe's right", true, false, "", false, true},
        {"the leader", false, true, "", false, true},
        {"text typed", true, false, "Hi", false, false},
        {"only spaces typed", true, false, " ", false, false},
        {"a picture picked", true, false, "", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SingleTribeData tribe;
        tribe.allowedActions = TribeAllowedActions{};
        tribe.allowedActions->canSendVoiceMessage = c.voiceRight;
        tribe.tribeChef = c.leader && !me.isEmpty() ? me : QStringLiteral("424242");
        gateway->info = test::tribeAnswer(tribe);
        test::runTask(room->getMyTribeData());
        room->composer()->edited(QString::fromUtf8(c.typed), 0);
        if (c.picture)
            room->composer()->pickImage(QStringLiteral("/tmp/walk.jpg"));
        else
            room->composer()->removeImage();
        if (c.leader && me.isEmpty())
            continue; // no signed-in user in this run: nobody is the leader
        EXPECT_EQ(room->composer()->recordsVoice(), c.records);
    }
}

TEST_F(SingleTribeCubitTest, TheSendButtonRecordsAndThePanelSendsTheFileWithItsLength)
{
    gateway->info = test::tribeAnswer(voiceRight());
    test::runTask(room->getMyTribeData());
    ASSERT_TRUE(room->composer()->recordsVoice());
    room->composer()->sendPressed();
    QTest::qWait(20);
    ASSERT_TRUE(room->composer()->voice()->isOpen());
    EXPECT_EQ(gateway->forms.size(), 0);

    EXPECT_TRUE(test::runTask(room->composer()->voice()->sendRecording()));
    ASSERT_EQ(gateway->forms.size(), 1);
    ASSERT_TRUE(gateway->forms.last().voicePath);
    EXPECT_TRUE(gateway->forms.last().voicePath->endsWith(QStringLiteral(".m4a")));
    EXPECT_EQ(gateway->forms.last().voiceDuration, QStringLiteral("00:00"));
    EXPECT_TRUE(gateway->forms.last().content.isEmpty());
    EXPECT_FALSE(gateway->forms.last().imagePath);
    EXPECT_FALSE(room->composer()->voice()->isOpen());
}

TEST_F(SingleTribeCubitTest, TheSendBarsStepsAreTheRoomsStatesAndAnAtBeforeTheMembersLoadsThem)
{
    // The user's rights came before any member did.
    SingleTribeData tribe = voiceRight();
    gateway->info = test::tribeAnswer(tribe);
    test::runTask(room->getMyTribeData());
    tribe.members = QList<TribeMember>{test::roomMember(QStringLiteral("5"), QStringLiteral("Sara"), QStringLiteral("sara_m"))};
    gateway->info = test::tribeAnswer(tribe);
    test::StateRecorder states(*room);
    const auto said = [&states] { return states.names.join(QLatin1Char(',')).toStdString(); };

    // A picture picked and dropped; the right, an empty field and no picture: it records.
    room->composer()->pickImage(QStringLiteral("/tmp/walk.jpg"));
    room->composer()->removeImage();
    room->composer()->sendPressed();
    QTest::qWait(20);
    ASSERT_TRUE(room->composer()->voice()->isOpen());
    test::runTask(room->composer()->voice()->discard());
    EXPECT_EQ(states.names, (QStringList{"SelectImage", "SelectImage", "StartTribeRecordState", "StopTribeRecordState"}))
        << said();

    // No member known yet: the "@" loads the tribe, then offers its members.
    states.names.clear();
    QVariantMap field = room->composer()->edited(QStringLiteral("@"), 1);
    QTest::qWait(20);
    EXPECT_EQ(states.names.mid(0, 4),
              (QStringList{"SwitchTaggable", "GetMyTribeLoading", "GetMyTribeSuccess", "SetTaggableMembers"}))
        << said();
    EXPECT_TRUE(states.names.contains("SwitchShowRecordButton")) << said();
    ASSERT_EQ(room->composer()->taggableMembers().size(), 1);

    // The mention closes the list; an "@" after it opens it again, and it is not filled again.
    states.names.clear();
    field = room->composer()->addTag(0);
    room->composer()->edited(field.value("display").toString() + QLatin1Char('@'), int(room->composer()->text().size()) + 1);
    QTest::qWait(20);
    EXPECT_EQ(states.names, (QStringList{"SwitchTaggable", "SwitchTaggable"})) << said();
}

TEST_F(SingleTribeCubitTest, AnUpdatedTitleForTheUserReplacesTheRightsWithWhatItCarries)
{
    gateway->info = test::tribeAnswer(voiceRight());
    test::runTask(room->getMyTribeData());
    gateway->history = TribeMessagesResponse{QString(), true, {}, {}, {}, {}, QList<TribeMessageModel>{message(QStringLiteral("1"), 1000000)}};
    test::runTask(room->getMessages());
    ASSERT_TRUE(room->rights().canSendVoiceMessage);
    test::StateRecorder states(*room);
    const QString me = room->room()->currentUserId();
    struct Case {
        const char *name;
        QJsonObject payload;
        bool voice;
    };
    const Case cases[] = {
        {"another member's", QJsonObject{{"action", "update-title"}, {"user_id", "someone else"}}, true},
        {"the user's, with rights",
         QJsonObject{{"action", "update-title"}, {"user_id", me}, {"allowed_actions", QJsonObject{{"pin_message", true}}}},
         false},
        {"the user's, without rights", QJsonObject{{"action", "update-title"}, {"user_id", me}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::deliverEvent(room->room()->connection(), "user_action", c.payload);
        EXPECT_EQ(room->rights().canSendVoiceMessage, c.voice);
    }
    EXPECT_FALSE(room->rights().pinMessage);
    EXPECT_EQ(states.names.count("GetMessagesSuccess"), 2);
}

TEST_F(SingleTribeCubitTest, RegressionLeavingTheRoomDropsARecordingUnderWay)
{
    gateway->info = test::tribeAnswer(voiceRight());
    test::runTask(room->getMyTribeData());
    room->composer()->sendPressed();
    QTest::qWait(20);
    ASSERT_TRUE(room->composer()->voice()->recorder()->isRecording());
    room->close();
    QTest::qWait(20);
    EXPECT_FALSE(room->composer()->voice()->recorder()->isRecording());
    EXPECT_FALSE(room->composer()->voice()->isOpen());
    EXPECT_EQ(gateway->forms.size(), 0);
}

} // namespace

namespace {

QJsonObject pinEvent(const QString &id, bool pinned)
{
    return QJsonObject{{QStringLiteral("message"),
                        QJsonObject{{QStringLiteral("id"), id},
                                    {QStringLiteral("content"), QStringLiteral("message ") + id},
                                    {QStringLiteral("is_pinned"), pinned},
                                    {QStringLiteral("created_at"), QStringLiteral("2026-12-14T18:00:00Z")}}}};
}

QList<TribeMessageModel> history(int count)
{
    QList<TribeMessageModel> rows;
    for (int i = 1; i <= count; ++i)
        rows.append(message(QString::number(i), ChatInstant(i) * 1000000));
    return rows;
}

} // namespace

// The room opens where the user stopped reading, a moment after the history came; the unread
// count is kept for the scroll-down button's badge until the reader is back at the newest.
TEST_F(SingleTribeCubitTest, RegressionTheRoomOpensAtTheLastMessageSeenWithTheUnreadCount)
{
    gateway->history = TribeMessagesResponse{QString(), true, QStringLiteral("3"), QStringLiteral("4"), {}, {}, history(7)};
    QSignalSpy scroll(room->room(), &ChatRoom::scrollRequested);
    test::runTask(room->getMessages());
    EXPECT_EQ(scroll.count(), 0); // not before the list has its rows
    QTest::qWait(int(SingleTribeCubit::kLastSeenDelay.count()) + 100);
    ASSERT_EQ(scroll.count(), 1);
    EXPECT_EQ(scroll.first().first().toInt(), room->room()->rowOf(QStringLiteral("3")));
    EXPECT_EQ(room->room()->unreadCount(), 4);
    test::StateRecorder states(*room);
    room->room()->scrolled(0); // the list's first report, at the newest row before the jump
    EXPECT_EQ(room->room()->unreadCount(), 4);
    room->room()->scrolled(400); // at the last message seen: the button shows the count
    EXPECT_TRUE(room->room()->showScrollButton());
    EXPECT_EQ(room->room()->unreadCount(), 4);
    room->room()->scrolled(100); // back at the newest
    EXPECT_EQ(room->room()->unreadCount(), 0);
    EXPECT_EQ(states.names, (QStringList{"ToggleShowScrollButton", "ToggleShowScrollButton"}));

    // A last seen message that is not in the history moves nothing.
    gateway->history->lastSeenMessage = QStringLiteral("99");
    scroll.clear();
    test::runTask(room->getMessages());
    QTest::qWait(int(SingleTribeCubit::kLastSeenDelay.count()) + 100);
    EXPECT_EQ(scroll.count(), 0);
}

// The pin types are the room's: asked once when its details load, whatever the dialogs do.
TEST_F(SingleTribeCubitTest, RegressionThePinTypesAreAskedOnceWhenTheRoomOpens)
{
    gateway->info = test::tribeAnswer();
    test::runTask(room->getMyTribeData());
    QTest::qWait(20);
    EXPECT_EQ(gateway->calls.count(QStringLiteral("pin types")), 1);
    ASSERT_EQ(room->pinTypes().size(), 1);
    test::runTask(room->getMyTribeData()); // the member refresh, the sheet, an edit
    QTest::qWait(20);
    EXPECT_EQ(gateway->calls.count(QStringLiteral("pin types")), 1);
}

// A flood of pin events for messages the room never had leaves the pins as they were; a pin
// event is applied as it comes and turns the message's pin over, an edited pin stays pinned.
TEST_F(SingleTribeCubitTest, RegressionAPinFloodOfUnknownMessagesStaysBoundedAndPinEventsToggle)
{
    gateway->history = TribeMessagesResponse{QString(), true, {}, {}, QList<TribeMessageModel>{}, {}, history(50)};
    test::runTask(room->getMessages());
    QSignalSpy pins(room->pins(), &TribePins::changed);
    for (int i = 0; i < 8000; ++i) {
        test::deliverEvent(room->room()->connection(), tribe_events::kMessagePinned, pinEvent(QStringLiteral("ghost-%1").arg(i), true));
        test::deliverEvent(room->room()->connection(), tribe_events::kEditPinMessage, pinEvent(QStringLiteral("ghost-%1").arg(i), true));
    }
    EXPECT_EQ(pins.count(), 0);
    EXPECT_EQ(room->pins()->count(), 0);

    const auto pinned = [&](const char *event, const char *id) {
        test::deliverEvent(room->room()->connection(), event, pinEvent(QString::fromLatin1(id), true));
        return room->pins()->isPinned(QString::fromLatin1(id));
    };
    EXPECT_TRUE(pinned(tribe_events::kMessagePinned, "7")) << "applied at once";
    EXPECT_TRUE(room->stateAs<GetMessagesSuccess>());
    EXPECT_TRUE(pinned(tribe_events::kEditPinMessage, "7")) << "an edit keeps it pinned";
    EXPECT_FALSE(pinned(tribe_events::kMessagePinned, "7")) << "the same event again unpins it";
    EXPECT_TRUE(room->room()->messages().find(QStringLiteral("7"))) << "the room keeps the message";
    EXPECT_TRUE(pinned(tribe_events::kEditPinMessage, "8"));
    EXPECT_EQ(room->pins()->count(), 1);
}

namespace {

// Message `id` of history(n) as an event carries it: sent at `id` seconds.
QJsonObject roomEventOf(const QString &id, const QJsonObject &fields)
{
    QJsonObject m{{QStringLiteral("id"), id},
                  {QStringLiteral("content"), QStringLiteral("message ") + id},
                  {QStringLiteral("created_at"), QDateTime::fromSecsSinceEpoch(id.toLongLong(), Qt::UTC).toString(Qt::ISODate)}};
    for (auto it = fields.begin(); it != fields.end(); ++it)
        m.insert(it.key(), it.value());
    return QJsonObject{{QStringLiteral("message"), m}};
}

// What a list says of its changes: repainted rows, and whether it started over or lost rows.
struct RoomListChanges {
    explicit RoomListChanges(const PagedListModel<TribeMessageModel> &list)
        : repainted(&list, &QAbstractItemModel::dataChanged), reset(&list, &QAbstractItemModel::modelReset),
          removed(&list, &QAbstractItemModel::rowsRemoved)
    {
    }
    QSignalSpy repainted, reset, removed;
};

} // namespace

// A reaction or a pin event writes the room's one copy of a message: the room's list, the pins
// and the member's messages show that copy, and the room's and the member's lists repaint the
// row (neither starts over); unpinning leaves the message in the room.
TEST_F(SingleTribeCubitTest, AnEventChangesAMessageOnceAndEveryListShowingItRepaintsItsRow)
{
    const QString id = QStringLiteral("3");
    const QJsonObject fire{{QStringLiteral("reactionName"), QStringLiteral("🔥")}, {QStringLiteral("count"), 2}};
    struct Case {
        const char *name;
        const char *event;
        QJsonObject fields;
        int reactions;   // on the message afterwards
        QString content; // of the message afterwards
        bool pinned;     // the message and the pins say so afterwards
    };
    const Case cases[] = {
        {"a reaction", tribe_events::kReactionUpdated,
         {{QStringLiteral("is_pinned"), true}, {QStringLiteral("converted_reactions"), QJsonArray{fire}}}, 1,
         QStringLiteral("message 3"), true},
        {"the pin edited", tribe_events::kEditPinMessage,
         {{QStringLiteral("is_pinned"), true}, {QStringLiteral("content"), QStringLiteral("the rules")}}, 0,
         QStringLiteral("the rules"), true},
        {"unpinned", tribe_events::kMessagePinned, {{QStringLiteral("is_pinned"), false}}, 0, QStringLiteral("message 3"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<TribeMessageModel> rows = history(5);
        rows[2].isPinned = true;
        TribeMessageModel pin = rows.at(2);
        pin.pinnedAt = 4'000'000;
        gateway->history = TribeMessagesResponse{QString(), true, {}, {}, QList<TribeMessageModel>{pin}, {}, rows};
        gateway->userMessages = TribeUserMessagesResponse{true, QString(), QList<TribeMessageModel>{rows.at(2), rows.at(3)}};
        test::runTask(room->getMessages());
        test::runTask(room->getTribeUserMessages(QStringLiteral("member")));
        const PagedListModel<TribeMessageModel> &roomList = room->room()->messages().model();
        const PagedListModel<TribeMessageModel> &pins = room->pins()->model();
        const PagedListModel<TribeMessageModel> &member = room->memberModel();
        ASSERT_EQ(pins.count(), 1);
        ASSERT_EQ(member.count(), 2);
        RoomListChanges roomChanges(roomList), memberChanges(member);

        test::deliverEvent(room->room()->connection(), c.event, roomEventOf(id, c.fields));

        const TribeMessageModel *shown = roomList.find(id);
        ASSERT_NE(shown, nullptr) << "the room keeps the message";
        EXPECT_EQ(shown->convertedReactions.size(), c.reactions);
        EXPECT_EQ(shown->content, c.content);
        EXPECT_EQ(shown->isPinned.value_or(false), c.pinned);
        EXPECT_EQ(member.find(id), shown) << "one copy";
        EXPECT_EQ(room->pins()->isPinned(id), c.pinned);
        EXPECT_EQ(pins.find(id), c.pinned ? shown : nullptr);
        EXPECT_EQ(room->room()->messages().store()->size(), 5) << "one copy of each message";
        EXPECT_EQ(roomList.count(), 5);
        EXPECT_EQ(roomChanges.reset.count() + roomChanges.removed.count(), 0);
        EXPECT_EQ(memberChanges.reset.count() + memberChanges.removed.count(), 0);
        ASSERT_EQ(roomChanges.repainted.count(), 1);
        EXPECT_EQ(roomChanges.repainted.at(0).at(0).toModelIndex().row(), roomList.indexOf(id));
        ASSERT_EQ(memberChanges.repainted.count(), 1);
        EXPECT_EQ(memberChanges.repainted.at(0).at(0).toModelIndex().row(), member.indexOf(id));
    }
}

// A reaction that came while its message still waited in the batch window was lost: the
// window's older copy was placed over it.
TEST_F(SingleTribeCubitTest, RegressionAReactionToAMessageStillInTheWindowIsKept)
{
    gateway->history = TribeMessagesResponse{QString(), true, {}, {}, QList<TribeMessageModel>{}, {}, history(2)};
    test::runTask(room->getMessages());
    const QJsonObject fire{{QStringLiteral("reactionName"), QStringLiteral("🔥")}, {QStringLiteral("count"), 1}};
    test::deliverEvent(room->room()->connection(), tribe_events::kMessage,
                       roomEventOf(QStringLiteral("3"), {}).value(QStringLiteral("message")).toObject());
    ASSERT_TRUE(room->room()->messages().isPending(QStringLiteral("3")));
    test::deliverEvent(room->room()->connection(), tribe_events::kReactionUpdated,
                       roomEventOf(QStringLiteral("3"), {{QStringLiteral("converted_reactions"), QJsonArray{fire}}}));
    room->room()->messages().flush();
    const TribeMessageModel *placed = room->room()->messages().find(QStringLiteral("3"));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->convertedReactions.size(), 1);
}

// A member's messages keep the server's order (not the times'); a message given twice keeps its
// first place and its last copy.
TEST_F(SingleTribeCubitTest, AMembersMessagesKeepTheServersOrder)
{
    TribeMessageModel edited = message("1", 10);
    edited.content = QStringLiteral("edited");
    gateway->userMessages = TribeUserMessagesResponse{
        true, QString(), QList<TribeMessageModel>{message("2", 20), message("1", 10), message("3", 30), edited}};
    test::runTask(room->getTribeUserMessages(QStringLiteral("member")));

    const PagedListModel<TribeMessageModel> &member = room->memberModel();
    ASSERT_EQ(member.count(), 3);
    EXPECT_EQ(member.indexOf(QStringLiteral("2")), 0);
    EXPECT_EQ(member.indexOf(QStringLiteral("1")), 1);
    EXPECT_EQ(member.indexOf(QStringLiteral("3")), 2);
    EXPECT_EQ(member.find(QStringLiteral("1"))->content, QStringLiteral("edited"));
}

// The pinned bar shows the latest pin's text as a bubble does: a member's mention as a link.
TEST_F(SingleTribeCubitTest, ThePinnedBarShowsTheLatestPinsMentions)
{
    TribeMessageModel pin = message("1", 10, true);
    pin.content = QStringLiteral("<b>rules</b>");
    gateway->history = TribeMessagesResponse{QString(), true, {}, {}, QList<TribeMessageModel>{pin}, {},
                                             QList<TribeMessageModel>{pin}};
    test::runTask(room->getMessages());
    EXPECT_EQ(room->latestPinStyledText(), room->styledText(pin.content.value()));
    EXPECT_TRUE(room->latestPinStyledText().contains(QStringLiteral("&lt;b&gt;"))) << "the text is escaped";
}
