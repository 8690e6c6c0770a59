// The room holder with a gateway double: what a reload, a close and a failed send leave.
#include "core/di/injection.h"
#include "core/utilities/toast_service.h"
#include "features/tribe_chat/presentation/single_tribe_cubit.h"
#include "shared/account/current_user.h"
#include "support/run_task.h"
#include "unit/tribe_chat/room_events.h"
#include "unit/tribe_chat/room_voice_inputs.h"

#include <QCoroTimer>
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

// Answers after `delay` with the history it holds; sends fail or succeed as told.
class FakeGateway final : public TribeRoomGateway {
public:
    TribeMessagesResponse history;
    std::chrono::milliseconds delay{0};
    bool sendFails = false;
    int sends = 0;

    template <class T> static QCoro::Task<NetworkResult<T>> later(T value, std::chrono::milliseconds wait)
    {
        if (wait.count() > 0)
            co_await QCoro::sleepFor(wait);
        co_return NetworkResult<T>(Success<T>{std::move(value)});
    }
    template <class T> static QCoro::Task<NetworkResult<T>> failed()
    {
        co_return NetworkResult<T>(Failure{NetworkExceptions::noInternetConnection()});
    }

    QCoro::Task<NetworkResult<TribeMessagesResponse>> getTribeMessages(QString) override { return later(history, delay); }
    TribeRoomInfoResponse info;
    QCoro::Task<NetworkResult<TribeRoomInfoResponse>> getSingleTribe(QString) override { return later(info, 0ms); }
    TribeMessageForm lastForm;
    QCoro::Task<NetworkResult<SendTribeMessageResponse>> sendMessage(QString, TribeMessageForm form) override
    {
        ++sends;
        lastForm = form;
        if (sendFails)
            return failed<SendTribeMessageResponse>();
        return later(SendTribeMessageResponse{true, QStringLiteral("Sent")}, 20ms);
    }
    QCoro::Task<NetworkResult<TribeUserMessagesResponse>> getTribeUserMessages(QString, QString) override
    {
        return failed<TribeUserMessagesResponse>();
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> reactToMessage(QString, QString, QString) override { return failed<GeneralResponseModel>(); }
    QCoro::Task<NetworkResult<GeneralResponseModel>> removeReaction(QString, QString, QString) override { return failed<GeneralResponseModel>(); }
    QCoro::Task<NetworkResult<GeneralResponseModel>> toggleMessagePin(QString, QString, std::optional<QString>) override
    {
        return failed<GeneralResponseModel>();
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> editPinnedMessage(QString, QString, std::optional<QString>,
                                                                     std::optional<QString>) override
    {
        return failed<GeneralResponseModel>();
    }
    int pinTypeCalls = 0;
    QCoro::Task<NetworkResult<TribePinTypesResponse>> getPinTypes() override
    {
        ++pinTypeCalls;
        return later(TribePinTypesResponse{QList<MessagePinType>{MessagePinType{QStringLiteral("1"), QStringLiteral("Rules")}}}, 0ms);
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> acceptJoinRequest(QString) override { return failed<GeneralResponseModel>(); }
    QCoro::Task<NetworkResult<GeneralResponseModel>> rejectJoinRequest(QString) override { return failed<GeneralResponseModel>(); }
    QCoro::Task<NetworkResult<GeneralResponseModel>> reportTribeMessage(QString, QString) override { return failed<GeneralResponseModel>(); }
};

class SingleTribeCubitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        gateway = std::make_shared<FakeGateway>();
        room = std::make_shared<SingleTribeCubit>(gateway, getIt().get<CurrentUser>(), std::make_shared<ToastService>(), test::roomVoiceInputs());
    }
    void TearDown() override { room->close(); }

    std::shared_ptr<FakeGateway> gateway;
    std::shared_ptr<SingleTribeCubit> room;
};

TEST_F(SingleTribeCubitTest, RegressionAHistoryReloadReplacesThePinsItHeld)
{
    gateway->history = {QString(), true, {}, {}, QList<TribeMessageModel>{message("1", 10, true)}, {},
                        QList<TribeMessageModel>{message("1", 10, true), message("2", 20)}};
    test::runTask(room->getMessages());
    ASSERT_EQ(room->pinnedCount(), 1);
    // Unpinned meanwhile: the next load says so, and the room believes it.
    gateway->history.pinnedMessages = QList<TribeMessageModel>{};
    gateway->history.data = QList<TribeMessageModel>{message("1", 10), message("2", 20)};
    test::runTask(room->getMessages());
    EXPECT_EQ(room->pinnedCount(), 0);
    EXPECT_FALSE(room->isPinned("1"));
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
    gateway->history = {QString(), true, {}, {}, QList<TribeMessageModel>{voice}, {},
                        QList<TribeMessageModel>{voice, named, message("3", 30)}};
    test::runTask(room->getMessages());

    EXPECT_EQ(room->latestPinVoiceUrl(), voice.voiceMessageUrl);
    EXPECT_EQ(room->latestPinVoiceDuration(), QStringLiteral("00:00")) << "a voice note without a length";

    const QVariantMap args = room->senderPageArgs(QStringLiteral("2"));
    EXPECT_EQ(args.value(QStringLiteral("userName")), QStringLiteral("khalid_h"));
    EXPECT_EQ(args.value(QStringLiteral("firstName")), QStringLiteral("Khalid"));
    EXPECT_TRUE(room->senderPageArgs(QStringLiteral("3")).isEmpty()) << "no sender: nothing to open";
    EXPECT_TRUE(room->senderPageArgs(QStringLiteral("missing")).isEmpty());
}

TEST_F(SingleTribeCubitTest, RegressionAHistoryThatAnswersAfterCloseOpensNothing)
{
    gateway->history = {QString(), true, {}, {}, {}, {}, QList<TribeMessageModel>{message("1", 10)}};
    gateway->delay = 50ms;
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
    gateway->sendFails = true;
    QSignalSpy sent(room->room(), &ChatRoom::sent);
    EXPECT_FALSE(test::runTask(room->sendMessage(QStringLiteral("hello"))));
    EXPECT_EQ(sent.count(), 0); // the view keeps its text
    EXPECT_EQ(room->composer()->pickedImage(), walk);
    EXPECT_FALSE(room->room()->sending());

    gateway->sendFails = false;
    QCoro::Task<bool> first = room->sendMessage(QStringLiteral("hello"));
    EXPECT_TRUE(room->room()->sending());
    room->composer()->edited(QStringLiteral("hello"), 5);
    room->composer()->send(); // a second tap while the first is on its way
    EXPECT_TRUE(test::runTask(std::move(first)));
    EXPECT_EQ(gateway->sends, 2);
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
    TribeRoomInfo info;
    info.members = {TribeRoomMember{QStringLiteral("5"), QStringLiteral("Sara"), QStringLiteral("sara_m"), {}, {}, false}};
    gateway->info = {true, {}, info};
    test::runTask(room->getMyTribeData());

    QVariantMap field = room->composer()->edited(QStringLiteral("Hi @"), 4);
    EXPECT_TRUE(room->composer()->showMemberList());
    field = room->composer()->addTag(0);
    EXPECT_EQ(room->composer()->text(), QStringLiteral("Hi #*Sara!!@sara_m*# "));
    const QString shown = field.value("display").toString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Hi @Sara")));
    EXPECT_EQ(shown.size(), room->composer()->text().size());
    EXPECT_FALSE(room->composer()->showMemberList());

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
        TribeRoomInfo info;
        info.rights.canSendVoiceMessage = c.voiceRight;
        info.leaderId = c.leader && !me.isEmpty() ? me : QStringLiteral("424242");
        gateway->info = {true, {}, info};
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
    TribeRoomInfo info;
    info.rights.canSendVoiceMessage = true;
    gateway->info = {true, {}, info};
    test::runTask(room->getMyTribeData());
    ASSERT_TRUE(room->composer()->recordsVoice());
    room->composer()->sendPressed();
    QTest::qWait(20);
    ASSERT_TRUE(room->composer()->voice()->isOpen());
    EXPECT_EQ(gateway->sends, 0);

    EXPECT_TRUE(test::runTask(room->composer()->voice()->sendRecording()));
    EXPECT_EQ(gateway->sends, 1);
    ASSERT_TRUE(gateway->lastForm.voicePath);
    EXPECT_TRUE(gateway->lastForm.voicePath->endsWith(QStringLiteral(".m4a")));
    EXPECT_EQ(gateway->lastForm.voiceDuration, QStringLiteral("00:00"));
    EXPECT_TRUE(gateway->lastForm.content.isEmpty());
    EXPECT_FALSE(gateway->lastForm.imagePath);
    EXPECT_FALSE(room->composer()->voice()->isOpen());
}

TEST_F(SingleTribeCubitTest, RegressionLeavingTheRoomDropsARecordingUnderWay)
{
    TribeRoomInfo info;
    info.rights.canSendVoiceMessage = true;
    gateway->info = {true, {}, info};
    test::runTask(room->getMyTribeData());
    room->composer()->sendPressed();
    QTest::qWait(20);
    ASSERT_TRUE(room->composer()->voice()->recorder()->isRecording());
    room->close();
    QTest::qWait(20);
    EXPECT_FALSE(room->composer()->voice()->recorder()->isRecording());
    EXPECT_FALSE(room->composer()->voice()->isOpen());
    EXPECT_EQ(gateway->sends, 0);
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
    gateway->history = {QString(), true, QStringLiteral("3"), QStringLiteral("4"), {}, {}, history(7)};
    QSignalSpy scroll(room->room(), &ChatRoom::scrollRequested);
    test::runTask(room->getMessages());
    EXPECT_EQ(scroll.count(), 0); // not before the list has its rows
    QTest::qWait(int(SingleTribeCubit::kLastSeenDelay.count()) + 100);
    ASSERT_EQ(scroll.count(), 1);
    EXPECT_EQ(scroll.first().first().toInt(), room->room()->rowOf(QStringLiteral("3")));
    EXPECT_EQ(room->room()->unreadCount(), 4);
    room->room()->scrolled(0); // the list's first report, at the newest row before the jump
    EXPECT_EQ(room->room()->unreadCount(), 4);
    room->room()->scrolled(400); // at the last message seen: the button shows the count
    EXPECT_TRUE(room->room()->showScrollButton());
    EXPECT_EQ(room->room()->unreadCount(), 4);
    room->room()->scrolled(100); // back at the newest
    EXPECT_EQ(room->room()->unreadCount(), 0);

    // A last seen message that is not in the history moves nothing.
    gateway->history.lastSeenMessage = QStringLiteral("99");
    scroll.clear();
    test::runTask(room->getMessages());
    QTest::qWait(int(SingleTribeCubit::kLastSeenDelay.count()) + 100);
    EXPECT_EQ(scroll.count(), 0);
}

// The pin types are the room's: asked once when its details load, whatever the dialogs do.
TEST_F(SingleTribeCubitTest, RegressionThePinTypesAreAskedOnceWhenTheRoomOpens)
{
    gateway->info = TribeRoomInfoResponse{true, QString(), TribeRoomInfo{}};
    test::runTask(room->getMyTribeData());
    QTest::qWait(20);
    EXPECT_EQ(gateway->pinTypeCalls, 1);
    ASSERT_EQ(room->pinTypes().size(), 1);
    test::runTask(room->getMyTribeData()); // the member refresh, the sheet, an edit
    QTest::qWait(20);
    EXPECT_EQ(gateway->pinTypeCalls, 1);
}

// A flood of pin events for messages the room never had leaves the pins as they were, and
// pin events are applied once per window, like messages.
TEST_F(SingleTribeCubitTest, RegressionAPinFloodOfUnknownMessagesStaysBoundedAndIsBatched)
{
    room->close();
    room = std::make_shared<SingleTribeCubit>(gateway, getIt().get<CurrentUser>(), std::make_shared<ToastService>(), test::roomVoiceInputs(), 200ms);
    gateway->history = {QString(), true, {}, {}, QList<TribeMessageModel>{}, {}, history(50)};
    test::runTask(room->getMessages());
    QSignalSpy pins(room.get(), &SingleTribeCubit::pinsChanged);
    for (int i = 0; i < 8000; ++i) {
        test::deliverEvent(room->room()->connection(), tribe_events::kMessagePinned, pinEvent(QStringLiteral("ghost-%1").arg(i), true));
        test::deliverEvent(room->room()->connection(), tribe_events::kEditPinMessage, pinEvent(QStringLiteral("ghost-%1").arg(i), true));
    }
    EXPECT_EQ(room->pendingPinEvents(), 0);
    // Known messages: many events, one change of the pins per window, the last word per message.
    for (int round = 0; round < 3; ++round) {
        for (int i = 1; i <= 50; ++i)
            test::deliverEvent(room->room()->connection(), tribe_events::kMessagePinned, pinEvent(QString::number(i), round != 1));
    }
    EXPECT_EQ(room->pendingPinEvents(), 50);
    EXPECT_EQ(pins.count(), 0);
    QTest::qWait(300);
    EXPECT_EQ(pins.count(), 1);
    EXPECT_EQ(room->pinnedCount(), 50);
    EXPECT_FALSE(room->isPinned(QStringLiteral("ghost-1")));
    EXPECT_TRUE(room->room()->messages().find(QStringLiteral("7"))->isPinned.value_or(false));

    // Unpinning a known pin still works.
    test::deliverEvent(room->room()->connection(), tribe_events::kMessagePinned, pinEvent(QStringLiteral("7"), false));
    room->flushPins();
    EXPECT_EQ(room->pinnedCount(), 49);
    EXPECT_FALSE(room->isPinned(QStringLiteral("7")));
}
