#include "core/config/app_config.h"
#include "core/network/chat_connection.h"
#include "shared/tribe_chat/chat_room.h"
#include "shared/tribe_chat/tribe_message_model.h"
#include "support/socket_burst_server.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

using namespace tamsel;
using namespace std::chrono_literals;
using Clock = test::SocketBurstServer::Clock;

namespace {

constexpr int kEvents = 100000;

// Runs the event loop until `done`, as the application's runs: without the pauses between
// turns that QTest::qWaitFor makes, which would hold the frames back and slow their handling.
bool spinUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout)
{
    QElapsedTimer clock;
    clock.start();
    QTimer wake; // the loop looks at `done` at least this often
    wake.start(5);
    QEventLoop loop;
    while (!done() && clock.elapsed() < timeout.count())
        loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return done();
}

// A room's message as the chat server pushes it, numbered by its id.
QByteArray messageEvent(int i)
{
    return R"(42["message",{"id":")" + QByteArray::number(i)
        + R"(","tribe_id":"12","user_id":"77","content":"Day 40 today, thank you all for the support",)"
          R"("created_at":"2025-01-01T10:00:00.000Z","sender":{"id":77,"first_name":"Ahmad","user_name":"ahmad_salem",)"
          R"("picture_url":"https://cdn.tamsel.test/u/77.jpg"},"converted_reactions":[{"reactionName":"👍","count":3}]}])";
}

class SocketBurstTest : public ::testing::Test {
protected:
    void SetUp() override { savedConfig = AppConfig::instance(); }
    void TearDown() override { AppConfig::setInstance(savedConfig); }


    AppConfig savedConfig;
};

} // namespace

// Regression: a burst of events was handled as its frames were read, so a ping behind
// 100,000 of them waited for all of them (over a second). Now the pong goes out as soon as
// the ping is read, while the room is still taking its messages, every one of them and in
// the order sent. (The time from the ping's write to its pong is printed: it depends on the
// machine, which reads the frames ahead of the ping first.)
TEST_F(SocketBurstTest, RegressionABurstOfEventsKeepsThePingWaiting)
{
    const QList<int> pingsAfter{kEvents / 2, kEvents};
    test::SocketBurstServer server(kEvents, messageEvent, pingsAfter);
    test::pointChatServerAt(server.url());

    ChatConnection connection(QStringLiteral("12"));
    int handled = 0;
    int outOfOrder = -1;
    QList<Clock::time_point> handledAt; // when the event before each ping was handled
    ChatSubscription messages = connection.subscribe<TribeMessageModel>(
        QStringLiteral("message"), [&](const TribeMessageModel &message) {
            if (outOfOrder < 0 && message.id != QString::number(handled))
                outOfOrder = handled;
            ++handled;
            if (pingsAfter.contains(handled))
                handledAt << Clock::now();
        });
    connection.open();

    ASSERT_TRUE(spinUntil([&] { return handled >= kEvents; }, 120s)) << handled << " events handled";
    ASSERT_TRUE(spinUntil([&] { return server.pongTimes().size() == pingsAfter.size(); }, 10s));

    EXPECT_EQ(handled, kEvents);
    EXPECT_EQ(outOfOrder, -1) << "event " << outOfOrder << " came out of order";
    const QList<Clock::time_point> pongs = server.pongTimes();
    const QList<std::chrono::microseconds> delays = server.pongDelays();
    ASSERT_EQ(handledAt.size(), pingsAfter.size());
    for (qsizetype i = 0; i < pingsAfter.size(); ++i) {
        SCOPED_TRACE(pingsAfter.at(i));
        std::printf("ping after %d events: pong after %.1f ms\n", pingsAfter.at(i), double(delays.at(i).count()) / 1000);
        // Behind the burst, not behind its handling.
        EXPECT_LT(pongs.at(i), handledAt.at(i));
    }
}

// Regression: behind a burst of 100,000 messages into a room, the server's pings waited for
// the room to place each 800 ms window's batch in one turn (over a second in the application,
// the view's work included). Now the room places a burst a slice at a time between the
// socket's reads: every ping is answered while the burst is still being placed, and the room
// ends with every message in the order sent.
TEST_F(SocketBurstTest, RegressionAPingWaitedForTheRoomToPlaceABurst)
{
    QList<int> pingsAfter;
    for (int i = kEvents / 10; i <= kEvents; i += kEvents / 10)
        pingsAfter << i;
    test::SocketBurstServer server(kEvents, messageEvent, pingsAfter);
    test::pointChatServerAt(server.url());

    ChatRoom room(nullptr, nullptr, nullptr);
    int largestTurn = 0;
    int placed = 0;
    Clock::time_point lastPlaced;
    QObject::connect(&room.messages().model(), &QAbstractItemModel::rowsInserted, &room,
                     [&](const QModelIndex &, int first, int last) { placed += last - first + 1; });
    int placedBefore = 0;
    QObject::connect(&room.messages(), &ChatRoomMessages::flushed, &room, [&] {
        largestTurn = std::max(largestTurn, placed - placedBefore);
        placedBefore = placed;
        lastPlaced = Clock::now();
    });
    room.setRoomId(QStringLiteral("12"));
    room.connectRoom();

    ASSERT_TRUE(spinUntil([&] { return room.messages().count() == kEvents && !room.messages().isApplying(); }, 120s))
        << room.messages().count() << " messages placed";
    ASSERT_TRUE(spinUntil([&] { return server.pongTimes().size() == pingsAfter.size(); }, 10s));
    EXPECT_LE(largestTurn, ChatRoomMessages::kApplySlice);
    for (int row = 0; row < kEvents; row += 997)
        ASSERT_EQ(room.messages().model().at(row).id, QString::number(row)) << "row " << row;
    const QList<std::chrono::microseconds> delays = server.pongDelays();
    for (qsizetype i = 0; i < delays.size(); ++i)
        std::printf("room: ping after %d events: pong after %.1f ms\n", pingsAfter.at(i), double(delays.at(i).count()) / 1000);
    // Every ping but the last (behind the whole burst) came while the room was still placing it.
    const QList<Clock::time_point> pongs = server.pongTimes();
    for (qsizetype i = 0; i + 1 < pongs.size(); ++i)
        EXPECT_LT(pongs.at(i), lastPlaced) << "ping after " << pingsAfter.at(i);
    room.close();
}
