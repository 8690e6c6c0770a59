// Answering a message, alike in the tribe room and the universal chat (both through their
// ChatRoom): the message chosen by id (the options menu) or by dragging its bubble sideways,
// what the send bar shows of it, a send that answers it, and a tapped reply preview bringing
// the answered message into view.
#include "core/di/injection.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/utilities/toast_service.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"
#include "features/tribe_chat/presentation/universal_chat/universal_chat_cubit.h"
#include "shared/tribe_chat/chat_reply_target.h"
#include "support/fake_room_gateway.h"
#include "unit/tribes/tribes_test_support.h"
#include "unit/tribe_chat/room_composer_inputs.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

using namespace tamsel;

namespace {

TribeMessageModel message(const QString &id, ChatInstant at)
{
    TribeMessageModel m;
    m.id = id;
    m.createdAt = at;
    m.content = QStringLiteral("message ") + id;
    m.sender = TribeMessageSender{};
    m.sender->firstName = QStringLiteral("Member ") + id;
    return m;
}

template <class Holder> class ChatReplyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        if constexpr (std::is_same_v<Holder, SingleTribeCubit>)
            holder = std::make_shared<Holder>(gateway, std::make_shared<test::FakeCurrentUser>(), std::make_shared<ToastService>(),
                                              getIt().get<ClipboardCopy>(), test::roomComposerInputs());
        else
            holder = std::make_shared<Holder>(gateway, std::make_shared<test::FakeCurrentUser>(), getIt().get<ClipboardCopy>());
        holder->room()->messages().resetHistory({message("10", 100), message("20", 200), message("30", 300)});
    }
    void TearDown() override { holder->close(); }
    // The send button with `text` in the field (the tribe room's is its composer's).
    void send(const QString &text)
    {
        if constexpr (std::is_same_v<Holder, SingleTribeCubit>) {
            holder->composer()->edited(text, int(text.size()));
            holder->composer()->send();
        } else {
            holder->send(text);
        }
    }

    std::shared_ptr<test::FakeRoomGateway> gateway = std::make_shared<test::FakeRoomGateway>();
    std::shared_ptr<Holder> holder;
};

using Holders = ::testing::Types<SingleTribeCubit, UniversalChatCubit>;
TYPED_TEST_SUITE(ChatReplyTest, Holders);

TYPED_TEST(ChatReplyTest, ChoosesAListedMessageAndClearsIt)
{
    auto &holder = *this->holder;
    QSignalSpy changes(holder.room(), &ChatRoom::replyChanged);
    holder.room()->selectReply(QStringLiteral("99"));
    EXPECT_FALSE(holder.room()->hasReply()) << "a message that is not listed is not answered";
    EXPECT_EQ(changes.count(), 0);

    holder.room()->selectReply(QStringLiteral("20"));
    ASSERT_TRUE(holder.room()->hasReply());
    EXPECT_EQ(holder.room()->replyTarget()->id, QStringLiteral("20"));
    EXPECT_EQ(holder.room()->replyName(), QStringLiteral("\u2068Member 20\u2069"));
    holder.room()->selectReply(QStringLiteral("20")); // the same message again still tells the view
    EXPECT_EQ(changes.count(), 2);

    holder.room()->clearReply();
    holder.room()->clearReply();
    EXPECT_FALSE(holder.room()->hasReply());
    EXPECT_EQ(changes.count(), 3) << "clearing nothing changes nothing";
}

// A send carries the target and, when the newest message is the user's own, says it follows
// it; only a send that went through clears the target and empties the editor (`sent`), and
// a second send while one is on its way asks nothing.
TYPED_TEST(ChatReplyTest, ASendAnswersTheTargetAndClearsItOnlyWhenItWentThrough)
{
    struct Case {
        const char *name;
        std::optional<SendTribeMessageResponse> answer; // none: the connection is lost
        bool newestIsMine;
        bool sent;
    };
    const Case cases[] = {
        {"went through", SendTribeMessageResponse{true, {}}, false, true},
        {"after the user's own message", SendTribeMessageResponse{true, {}}, true, true},
        {"refused by the server", SendTribeMessageResponse{false, QStringLiteral("Refused")}, false, false},
        {"no connection", std::nullopt, false, false},
    };
    for (const Case &c : cases) {
        auto &holder = *this->holder;
        ChatRoom &room = *holder.room();
        room.setRoomId(QStringLiteral("5"));
        TribeMessageModel newest = message("30", 300);
        newest.sender->id = c.newestIsMine ? QStringLiteral("7") : QStringLiteral("8");
        room.messages().resetHistory({message("10", 100), message("20", 200), newest});
        room.selectReply(QStringLiteral("20"));
        this->gateway->sendAnswer = c.answer;
        this->gateway->forms.clear();
        QSignalSpy sent(&room, &ChatRoom::sent);

        this->send(QStringLiteral("hello"));
        EXPECT_TRUE(room.sending()) << c.name;
        this->send(QStringLiteral("again"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !room.sending(); }, 1000)) << c.name;

        ASSERT_EQ(this->gateway->forms.size(), 1) << c.name << ": one send at a time";
        const TribeMessageForm &form = this->gateway->forms.first();
        EXPECT_EQ(form.content, QStringLiteral("hello")) << c.name;
        EXPECT_EQ(form.parentId, std::optional<QString>(QStringLiteral("20"))) << c.name;
        EXPECT_EQ(form.isRelatedToPrev, c.newestIsMine) << c.name;
        EXPECT_EQ(sent.count(), c.sent ? 1 : 0) << c.name;
        EXPECT_EQ(room.hasReply(), !c.sent) << c.name << ": a failed send keeps the target";
        room.clearReply();
    }
}

// The row is looked up when the preview is tapped: messages that came in since (older ones
// placed above it) move it.
TYPED_TEST(ChatReplyTest, ATappedReplyPreviewGoesToTheAnsweredMessagesCurrentRow)
{
    auto &holder = *this->holder;
    QSignalSpy jumps(holder.room(), &ChatRoom::scrollRequested);
    holder.room()->scrollToMessage(QStringLiteral("20"));
    ASSERT_EQ(jumps.count(), 1);
    EXPECT_EQ(jumps.takeFirst().at(0).toInt(), 1);

    holder.room()->messages().receive(message("5", 50));
    holder.room()->messages().receive(message("15", 150));
    holder.room()->messages().flush();
    holder.room()->scrollToMessage(QStringLiteral("20"));
    ASSERT_EQ(jumps.count(), 1);
    EXPECT_EQ(jumps.takeFirst().at(0).toInt(), 3);

    holder.room()->scrollToMessage(QStringLiteral("99"));
    holder.room()->scrollToMessage(QString());
    EXPECT_EQ(jumps.count(), 0) << "nothing moves for a message that is not listed";
}

TEST(ChatReplyTargetTest, TheSendBarShowsTheTargetsNameAndKind)
{
    struct Case {
        const char *name;
        std::optional<QString> content, voice, image;
        bool hasSender;
        QString shownName, shownText;
        ChatReplyTarget::Kind kind;
    };
    const Case cases[] = {
        {"text with a mention", QStringLiteral("hi #*Sara!!sara_k*#"), {}, {}, true, "Member 1", "hi @\u2068Sara\u2069", ChatReplyTarget::Kind::Text},
        {"voice", {}, QStringLiteral("https://cdn.test/a.m4a"), {}, true, "Member 1", "", ChatReplyTarget::Kind::Voice},
        {"picture", QStringLiteral("look"), {}, QStringLiteral("https://cdn.test/a.jpg"), true, "Member 1", "look", ChatReplyTarget::Kind::Image},
        {"empty addresses", QStringLiteral("x"), QString(), QString(), true, "Member 1", "x", ChatReplyTarget::Kind::Text},
        {"no sender", QStringLiteral("x"), {}, {}, false, "", "x", ChatReplyTarget::Kind::Text},
    };
    for (const Case &c : cases) {
        TribeMessageModel m = message("1", 1);
        m.content = c.content;
        m.voiceMessageUrl = c.voice;
        m.imageMessageUrl = c.image;
        if (!c.hasSender)
            m.sender.reset();
        ChatRoomMessages room;
        room.resetHistory({m});
        ChatReplyTarget target;
        ASSERT_TRUE(target.select(room, QStringLiteral("1"))) << c.name;
        EXPECT_EQ(target.name(), c.shownName) << c.name;
        EXPECT_EQ(target.text(), c.shownText) << c.name;
        EXPECT_EQ(target.kind(), c.kind) << c.name;
    }
}

} // namespace
