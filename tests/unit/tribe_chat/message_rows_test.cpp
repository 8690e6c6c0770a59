// What a row of the room's lists gives its bubble, read where the row is read: whether the
// message is the user's own, which chip is the user's reaction, the text with a member's
// mention as a link, the sender's page, how the room answers a join request, the bubble's
// shown name, width and spoken text, and the local time of day; and the rows
// follow the user, the room's members and the answers as they change, in every list of the
// room's messages.
#include "core/utilities/account_facts.h"
#include "core/di/injection.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/utilities/toast_service.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"
#include "support/run_task.h"
#include "support/fake_room_gateway.h"
#include "unit/tribe_chat/room_composer_inputs.h"
#include "unit/tribes/tribes_test_support.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ctime>

using namespace tamsel;

// Named: the target is built in batches, and its files share one anonymous namespace.
namespace message_rows {

const QString kKhalidMention = QStringLiteral("#*Khalid!!@khalid_h*#");

TribeMessageModel messageRow(const char *id, const char *userId, QString content,
                             QList<TribeMessageReactionModel> reactions = {})
{
    TribeMessageModel m;
    m.id = QString::fromLatin1(id);
    m.userId = QString::fromLatin1(userId);
    m.content = std::move(content);
    m.createdAt = m.id.toLongLong() * 1'000'000;
    m.sender = TribeMessageSender{};
    m.sender->id = m.userId;
    m.sender->firstName = QStringLiteral("Member ") + m.userId;
    m.sender->userName = QStringLiteral("member_") + m.userId;
    m.convertedReactions = std::move(reactions);
    return m;
}

TribeMessageReactionModel reactionBy(const char *emoji, const char *userId)
{
    return TribeMessageReactionModel{QString::fromUtf8(emoji), 1,
                                     QList<ReactionUserModel>{{QString::fromLatin1(userId), QStringLiteral("Someone"), {}}}};
}

class MessageRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        SingleTribeData tribe; // the user (7) leads it; Khalid is a member
        tribe.tribeChef = QStringLiteral("7");
        tribe.isLeader = true;
        tribe.members = QList<TribeMember>{test::roomMember(QStringLiteral("1600"), QStringLiteral("Khalid"), QStringLiteral("khalid_h"))};
        gateway->info = test::tribeAnswer(tribe);
        TribeMessageModel nameless = messageRow("5", "1602", QStringLiteral("no user name"));
        nameless.sender->userName.reset();
        TribeMessageModel request = messageRow("6", "1609", QString());
        request.isJoinMessage = true;
        request.userJoinLeave = 1;
        request.requestId = 31;
        TribeMessagesResponse history;
        history.status = true;
        history.data = QList<TribeMessageModel>{
            messageRow("1", "7", QStringLiteral("mine"), {reactionBy("👍", "7"), reactionBy("🔥", "1600")}),
            messageRow("2", "1600", QStringLiteral("Hi ") + kKhalidMention, {reactionBy("🔥", "1600")}),
            messageRow("3", "1601", QStringLiteral("#*Omar!!@omar_a*# <b>not bold</b>")),
            nameless,
            request,
        };
        history.pinnedMessages = QList<TribeMessageModel>{history.data->at(1)};
        gateway->history = history;
        room = std::make_shared<SingleTribeCubit>(gateway, user, std::make_shared<ToastService>(), getIt().get<ClipboardCopy>(),
                                                  test::roomComposerInputs());
        test::runTask(room->getMyTribeData());
        test::runTask(room->getMessages());
    }
    void TearDown() override { room->close(); }

    QVariant role(const QString &id, const char *name) const
    {
        return room->room()->messages().model().value(room->room()->rowOf(id), name);
    }
    // The emoji of the row's chips that are the user's own.
    QStringList ownReactions(const QString &id) const
    {
        QStringList out;
        for (const QVariant &chip : role(id, "reactions").toList()) {
            if (chip.toMap().value(QStringLiteral("own")).toBool())
                out << chip.toMap().value(QStringLiteral("emoji")).toString();
        }
        return out;
    }

    std::shared_ptr<test::FakeCurrentUser> user = std::make_shared<test::FakeCurrentUser>();
    std::shared_ptr<test::FakeRoomGateway> gateway = std::make_shared<test::FakeRoomGateway>();
    std::shared_ptr<SingleTribeCubit> room;
};

TEST_F(MessageRowsTest, EachRowSaysWhatItsBubbleShows)
{
    QAbstractItemModelTester tester(room->room()->messagesList(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    struct Case {
        const char *name;
        QString id;
        bool mine;
        QStringList ownReactions;
        QString senderUserName; // the sender's page; empty: none to open
        bool mentionLink;
    };
    const Case cases[] = {
        {"mine, with my reaction beside another's", "1", true, {QStringLiteral("👍")}, "member_7", false},
        {"another's, reacted by another", "2", false, {}, "member_1600", true},
        {"another's, a name that is not a member's", "3", false, {}, "member_1601", true},
        {"a sender without a user name", "5", false, {}, "", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(role(c.id, "mine").toBool(), c.mine) << c.name;
        EXPECT_EQ(ownReactions(c.id), c.ownReactions) << c.name;
        EXPECT_EQ(role(c.id, "senderPage").toMap().value(QStringLiteral("userName")).toString(), c.senderUserName) << c.name;
        EXPECT_EQ(role(c.id, "styledText").toString().contains(QStringLiteral("<a href=")), c.mentionLink) << c.name;
    }
    // Every mention is a link to the member's page, weight 600, whoever it names; it reads as
    // "@" and the name, and nothing of the text is markup.
    const QString mention = role(QStringLiteral("2"), "styledText").toString();
    EXPECT_TRUE(mention.contains(QStringLiteral("<a href=\"member:khalid_h:Khalid\"><span style=\"font-weight:600\">@"))) << qPrintable(mention);
    EXPECT_EQ(room->memberPageArgs(QStringLiteral("member:khalid_h:Khalid")).value(QStringLiteral("userName")), QStringLiteral("khalid_h"));
    const QString plain = role(QStringLiteral("3"), "styledText").toString();
    EXPECT_TRUE(plain.contains(QStringLiteral("<a href=")) && !plain.contains(QStringLiteral("#*"))) << qPrintable(plain);
    EXPECT_TRUE(plain.contains(QStringLiteral("&lt;b&gt;not bold&lt;/b&gt;"))) << qPrintable(plain);
    // The leader answers the join request; no answer is on its way yet.
    EXPECT_TRUE(role(QStringLiteral("6"), "canAnswerJoin").toBool());
    EXPECT_EQ(role(QStringLiteral("6"), "joinAnswering").toInt(), 0);
}

TEST_F(MessageRowsTest, RowsFollowTheUserTheMembersAndTheAnswersInEveryList)
{
    QSignalSpy roomRows(room->room()->messagesList(), &QAbstractItemModel::dataChanged);
    QSignalSpy pinRows(room->pins()->list(), &QAbstractItemModel::dataChanged);
    const auto pinRole = [&](const char *name) { return room->pins()->list()->value(0, name); };

    // Another user signs in: their message and reaction are the own ones now.
    user->userId = QStringLiteral("1600");
    emit user->profileChanged();
    EXPECT_TRUE(role(QStringLiteral("2"), "mine").toBool());
    EXPECT_FALSE(role(QStringLiteral("1"), "mine").toBool());
    EXPECT_EQ(ownReactions(QStringLiteral("1")), QStringList{QStringLiteral("🔥")});
    EXPECT_TRUE(pinRole("mine").toBool());
    ASSERT_EQ(roomRows.count(), 1) << "one change for the whole list";
    EXPECT_EQ(pinRows.count(), 1);
    // The same user again (another change of the profile) repaints nothing.
    emit user->profileChanged();
    EXPECT_EQ(roomRows.count(), 1);

    // Khalid left: his mention still links his page in the room and in the pins.
    gateway->info.data->members->clear();
    test::runTask(room->getMyTribeData());
    EXPECT_TRUE(role(QStringLiteral("2"), "styledText").toString().contains(QStringLiteral("<a href=")));
    EXPECT_TRUE(pinRole("styledText").toString().contains(QStringLiteral("<a href=")));
    EXPECT_FALSE(role(QStringLiteral("6"), "canAnswerJoin").toBool()) << "1600 is not the leader";

    // An answer on its way, then given.
    user->userId = QStringLiteral("7");
    emit user->profileChanged();
    test::runTask(room->getMyTribeData());
    gateway->answer = GeneralResponseModel{QStringLiteral("Accepted"), true, {}, {}};
    QCoro::Task<void> accepting = room->joinRequests()->accept(QStringLiteral("31"));
    EXPECT_EQ(role(QStringLiteral("6"), "joinAnswering").toInt(), 1);
    test::runTask(std::move(accepting));
    EXPECT_EQ(role(QStringLiteral("6"), "joinAnswering").toInt(), 0) << "the request stays, answerable";
}

// The bubble reads its shown name, what a screen reader says of it and its width with nothing
// wrapped as one value each, and they follow the user as `mine` does.
TEST_F(MessageRowsTest, ABubblesNameWidthAndSpokenTextFollowTheUser)
{
    const auto text = [&](const char *id, const char *name) { return role(QString::fromLatin1(id), name).toString(); };
    // The user's own message (7): no name, the text alone; two chips of 52 set its width.
    EXPECT_FALSE(role(QStringLiteral("1"), "showsName").toBool());
    EXPECT_EQ(text("1", "spokenText"), text("1", "shownText"));
    EXPECT_EQ(role(QStringLiteral("1"), "bubbleWidth").toDouble(), 2 * 52 + 20);
    // Another's: the name, then the text; as wide as the longer of the two, and more than the
    // narrowest bubble.
    EXPECT_TRUE(role(QStringLiteral("3"), "showsName").toBool());
    EXPECT_EQ(text("3", "spokenText"), text("3", "senderName") + QStringLiteral(": ") + text("3", "shownText"));
    EXPECT_GT(role(QStringLiteral("3"), "bubbleWidth").toDouble(), 80);
    // A reply takes the whole width.
    TribeMessageModel reply = messageRow("8", "1601", QStringLiteral("Agreed"));
    reply.parent = ParentMessage{QStringLiteral("1"), QStringLiteral("mine"), {}, {}, QStringLiteral("Member 7")};
    room->room()->messages().insert(reply);
    EXPECT_EQ(role(QStringLiteral("8"), "bubbleWidth").toDouble(), -1);

    // Member 1600 signs in: message 2 is theirs now, message 1 another's.
    const double ownWidth = role(QStringLiteral("1"), "bubbleWidth").toDouble();
    QSignalSpy repainted(room->room()->messagesList(), &QAbstractItemModel::dataChanged);
    user->userId = QStringLiteral("1600");
    emit user->profileChanged();
    ASSERT_EQ(repainted.count(), 1);
    const QList<int> roles = repainted.at(0).at(2).value<QList<int>>();
    const QHash<int, QByteArray> names = room->room()->messagesList()->roleNames();
    for (const char *name : {"showsName", "spokenText", "bubbleWidth"})
        EXPECT_TRUE(roles.contains(names.key(name, -1))) << name << " is not repainted";
    EXPECT_FALSE(role(QStringLiteral("2"), "showsName").toBool());
    EXPECT_EQ(text("2", "spokenText"), text("2", "shownText"));
    EXPECT_TRUE(role(QStringLiteral("1"), "showsName").toBool());
    EXPECT_EQ(text("1", "spokenText"), text("1", "senderName") + QStringLiteral(": ") + text("1", "shownText"));
    EXPECT_GE(role(QStringLiteral("1"), "bubbleWidth").toDouble(), ownWidth);
}

// A row's time of day is UTC plus the user's whole hours, whatever the device's zone, on
// either side of 1970.
TEST(MessageRowTimes, TheTimeOfDayIsTheUsersOffsetFromUtc)
{
    const QByteArray oldZone = qgetenv("TZ");
    const char *zones[] = {"Asia/Kolkata", "Europe/Berlin", "America/St_Johns", "UTC"};
    const qint64 instants[] = {1'700'000'000'000'000LL, 1'719'000'000'123'456LL, -1'500'000LL, 0};
    for (const char *zone : zones) {
        qputenv("TZ", zone);
        QList<TribeMessageModel> list;
        for (const qint64 at : instants) {
            TribeMessageModel m;
            m.id = QString::number(list.size() + 1);
            m.createdAt = at;
            list.append(m);
        }
        ChatRoomMessages messages(nullptr, ChatRoomMessages::kBatchWindow);
        messages.resetHistory(list); // reads the zone
        for (int row = 0; row < messages.count(); ++row) {
            const qint64 at = *messages.model().at(row).createdAt;
            const AccountFacts *user = AccountFacts::current();
            const qint64 offset = qint64(user ? user->timezoneOffset() : 0) * 3600;
            EXPECT_EQ(messages.model().value(row, "timeText").toString(),
                      QDateTime::fromMSecsSinceEpoch(at / 1000, Qt::UTC).addSecs(offset).toString(QStringLiteral("HH:mm")))
                << zone << " " << at;
        }
    }
    if (oldZone.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldZone);
    tzset();
}

} // namespace message_rows
