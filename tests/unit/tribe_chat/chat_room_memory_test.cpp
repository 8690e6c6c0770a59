// What a room that held many messages leaves behind once it has closed.
#include "shared/tribe_chat/chat_room.h"
#include "support/flood_http_server.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace tamsel;
using namespace std::chrono_literals;

// Regression: a room that had taken 100,000 messages (a busy room's burst) kept their memory
// after it closed, to the end of the process: the allocator held on to what they had used.
TEST(ChatRoomMemory, RegressionAClosedRoomKeptTheMemoryOfItsMessages)
{
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer's allocator keeps freed blocks in quarantine and hands nothing back to
    // the system: what the process keeps then says nothing of the room.
    GTEST_SKIP() << "the memory handed back is the C library allocator's, not AddressSanitizer's";
#endif
    constexpr qint64 kMiB = 1024 * 1024;
    const qint64 before = test::memory::residentBytes();
    {
        ChatRoom room(nullptr, nullptr, nullptr, 800ms);
        QList<TribeMessageModel> history;
        history.reserve(100000);
        for (int i = 0; i < 100000; ++i) {
            TribeMessageModel m;
            m.id = QString::number(i);
            m.userId = QString::number(i % 300);
            m.content = QStringLiteral("Day %1 today, thank you all for the support").arg(i);
            m.createdAt = ChatInstant(1700000000000000) + i;
            m.sender = TribeMessageSender{};
            m.sender->firstName = QStringLiteral("Member %1").arg(i % 300);
            history.append(std::move(m));
        }
        room.messages().resetHistory(history);
        history = {};
        ASSERT_EQ(room.messages().count(), 100000);
        ASSERT_GT(test::memory::residentBytes() - before, 64 * kMiB);
        room.close();
    }
    QTest::qWait(50);
    EXPECT_LT(test::memory::residentBytes() - before, 24 * kMiB)
        << (test::memory::residentBytes() - before) / kMiB << " MiB kept";
}
