/*
 * Runs one chat room: it loads the history, keeps the live connection, batches arriving messages
 * into the list and sends new ones. The holder names the room with setRoomId() and then calls
 * connectRoom(); from there events reach onMessage(), which announces a message and hands it to
 * the list. Work that waits for the network checks on return whether the room was closed, and a
 * history load also whether a newer load or a disconnect overtook it. close() is final, while
 * disconnectRoom() lets the room connect again.
 */
#include "shared/tribe_chat/chat_room.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/utilities/member_text.h"
#include "core/utilities/memory_trim.h"
#include "shared/account/current_user.h"

namespace tamsel {

// m_rowUserId is filled by currentUserId(), which reads m_user, so m_user must stay declared
// before it in the class.
ChatRoom::ChatRoom(std::shared_ptr<TribeRoomGateway> gateway, std::shared_ptr<CurrentUser> user,
                   std::shared_ptr<ClipboardCopy> clipboard, std::chrono::milliseconds batchWindow,
                   ChatRoomMessages::Roles holderRoles, QObject *parent)
    : QObject(parent)
    , m_gateway(std::move(gateway))
    , m_user(std::move(user))
    , m_clipboard(std::move(clipboard))
    , m_rowUserId(currentUserId())
    , m_messages(nullptr, batchWindow,
                 ChatRoomMessages::messageRoles([this] { return currentUserId(); }) + std::move(holderRoles))
{
    if (m_user) {
        connect(m_user.get(), &CurrentUser::profileChanged, this, [this] {
            // Another user (or the first profile): the rows say again whose messages and
            // reactions are the user's.
            if (const QString id = currentUserId(); id != m_rowUserId) {
                // Recorded before repainting, so a later profile change with the same id repaints
                // nothing. The signal below still goes out on each profile change.
                m_rowUserId = id;
                repaintRows(ChatRoomMessages::userRoles());
            }
            emit currentUserChanged();
        });
    }
}

ChatRoom::~ChatRoom()
{
    // The messages go with the room, after this body: what the allocator kept of a busy
    // room's messages then goes back to the system rather than staying with the process.
    if (m_messages.count() >= kManyMessages)
        releaseFreeMemoryLater(0);
}

QString ChatRoom::currentUserId() const
{
    return m_user ? m_user->id() : QString();
}

bool ChatRoom::isMine(const QString &userId) const
{
    // Without a user the current id is empty, so a message with an unknown sender would match it
    // if empty ids were not ruled out first.
    return !userId.isEmpty() && userId == currentUserId();
}

void ChatRoom::repaintRows(const QList<QByteArray> &roles)
{
    m_messages.model().repaintRoles(roles);
    emit rowsRepainted(roles);
}

QCoro::Task<ChatHistoryOutcome> ChatRoom::loadHistory()
{
    // Each load takes its own number. If load 1 is waiting when load 2 starts, the answer to 1
    // finds the counter at 2 and is dropped, whichever answer comes first.
    const quint64 generation = ++m_historyGeneration;
    // The code after this wait reads members, so the room has to be alive until the answer comes.
    const auto result = co_await m_gateway->getTribeMessages(m_roomId);
    if (m_closed || generation != m_historyGeneration)
        co_return ChatHistoryOutcome{}; // closed, disconnected or asked again meanwhile
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Get Messages Failure:" << NetworkExceptions::caseName(result.error().kind());
        co_return ChatHistoryOutcome{ChatHistoryOutcome::Kind::Failed, NetworkExceptions::getErrorMessage(result.error()), {}};
    }
    const TribeMessagesResponse &response = result.data();
    // The call succeeded but the server declined or sent no list. This is told apart from a failed
    // call, and the server's own message is passed on.
    if (!response.status || !response.data) {
        qCWarning(lcNet) << "Get Messages Failure: the answer carried no messages";
        co_return ChatHistoryOutcome{ChatHistoryOutcome::Kind::Refused, response.message, {}};
    }
    m_messages.resetHistory(*response.data);
    co_return ChatHistoryOutcome{ChatHistoryOutcome::Kind::Loaded, {}, response};
}

void ChatRoom::copyMessage(const QString &messageId) const
{
    if (const TribeMessageModel *message = m_messages.find(messageId))
        m_clipboard->copyText(message->content.value_or(QString()));
}

// ---- the room and its connection ----

bool ChatRoom::setRoomId(const QString &roomId)
{
    if (roomId == m_roomId)
        return false;
    // Comes before the new id is stored because the connection was made for the old one. It also
    // outdates a history load still on its way for the old room.
    disconnectRoom();
    m_roomId = roomId;
    return true;
}

// The subscriptions belong to the connection: each socket it opens (after the client's own
// reconnections and after the connection's) hears every one of them.
bool ChatRoom::connectRoom()
{
    if (m_closed)
        return false;
    // Remembered before the connection is made, since the return value must tell the holder
    // whether to add its subscriptions.
    const bool made = !m_connection;
    if (made) {
        m_connection = std::make_unique<ChatConnection>(m_roomId);
        connect(m_connection.get(), &ChatConnection::stateChanged, this, &ChatRoom::connectionStateChanged);
        subscribe<TribeMessageModel>(QString::fromLatin1(tribe_events::kMessage),
                                     [this](TribeMessageModel &&message) { onMessage(std::move(message)); });
        // Every event the room hears goes to the diagnostic log; payloads carry members'
        // words, so only the event's name is written.
        subscribeAll([roomId = m_roomId](const SocketIoEvent &event) {
            qCDebug(lcNet).noquote() << "chat room" << roomId << "event:" << event.name();
        });
    }
    // Also runs when the connection already existed. On the first call the room's own
    // subscriptions are in place before it opens.
    m_connection->open();
    return made;
}

void ChatRoom::subscribeAll(ChatConnection::AnyHandler handler)
{
    if (m_connection)
        m_subscriptions.push_back(m_connection->subscribeAll(std::move(handler)));
}

void ChatRoom::disconnectRoom()
{
    ++m_historyGeneration; // a history on its way would connect again
    m_messages.cancel();
    if (!m_connection)
        return;
    // The handlers capture the room, so they end before the connection is handed over to close on
    // its own.
    m_subscriptions.clear();
    // Moving it out leaves m_connection empty, so listeners of the signal below read Idle, and a
    // later connectRoom() makes a fresh connection.
    std::unique_ptr<ChatConnection> connection = std::move(m_connection);
    // Cuts the signals from the old connection to the room, so its closing is not reported as a
    // state change of the room.
    connection->disconnect(this);
    emit connectionStateChanged();
    // Ownership passes to the detached task with the raw pointer, so the room does not wait for
    // the close to finish.
    runDetached(closeAndRelease(connection.release()), "chat room connection close");
}

void ChatRoom::close()
{
    // Set first, because disconnectRoom() emits a signal and a listener that then calls
    // connectRoom() must be refused.
    m_closed = true;
    disconnectRoom();
}

ChatConnection::State ChatRoom::connectionState() const
{
    return m_connection ? m_connection->state() : ChatConnection::State::Idle;
}

bool ChatRoom::connecting() const
{
    const ChatConnection::State state = connectionState();
    return state == ChatConnection::State::Connecting || state == ChatConnection::State::ReconnectPending;
}

void ChatRoom::onMessage(TribeMessageModel message)
{
    if (m_closed)
        return;
    // Must precede receive(), which is given the message by move.
    emit messageArrived(message);
    m_messages.receive(std::move(message));
}

// ---- sending ----

ChatRoom::SendTurn::~SendTurn()
{
    // The pointer is null for a refused turn, a turn that was moved from and a room already
    // destroyed, so only the turn that raised the flag lowers it. The flag falls before the
    // signal, so a listener can start the next send at once.
    if (ChatRoom *room = m_room.data()) {
        room->m_sending = false;
        emit room->sendingChanged();
    }
}

ChatRoom::SendTurn ChatRoom::beginSend()
{
    // The refused turn holds no room, so its destructor leaves the running send's flag alone.
    if (m_sending)
        return SendTurn(nullptr);
    m_sending = true;
    emit sendingChanged();
    return SendTurn(this);
}

QCoro::Task<ChatSendOutcome> ChatRoom::sendMessage(TribeMessageForm form)
{
    if (m_reply.has())
        form.parentId = m_reply.target()->id;
    const TribeMessageModel *newest = m_messages.newest();
    // Worked out before the wait, while the newest message is still the one this send follows. An
    // empty list or a missing sender gives false.
    form.isRelatedToPrev = newest && newest->sender && newest->sender->id == currentUserId();
    const auto result = co_await m_gateway->sendMessage(m_roomId, std::move(form));
    // The default outcome is Dropped, so after a close neither an error nor a success is reported.
    if (m_closed)
        co_return ChatSendOutcome{};
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Send Message Failure:" << NetworkExceptions::caseName(result.error().kind());
        co_return ChatSendOutcome{ChatSendOutcome::Kind::Failed, NetworkExceptions::getErrorMessage(result.error())};
    }
    // The call went through but the server declined. Returning here keeps the reply target for
    // another try.
    if (!result.data().status)
        co_return ChatSendOutcome{ChatSendOutcome::Kind::Failed, result.data().message};
    // The message itself comes back through the room's `message` event.
    clearReply();
    emit sent();
    co_return ChatSendOutcome{ChatSendOutcome::Kind::Sent, {}};
}

// ---- replies ----

void ChatRoom::selectReply(const QString &messageId)
{
    // Choosing the same message again copies it afresh and signals again.
    if (m_reply.select(m_messages, messageId))
        emit replyChanged();
}

void ChatRoom::clearReply()
{
    if (m_reply.clear())
        emit replyChanged();
}

QString ChatRoom::replyName() const
{
    // Put after our "Replying to": isolated, so that nothing in it reorders our text.
    return member_text::isolated(m_reply.name());
}

// ---- scrolling ----

void ChatRoom::scrolled(qreal offsetFromNewest)
{
    // Signals only when the limit is crossed: moving from 90 to 101 shows the button, 101 to 300
    // does nothing, and back at exactly 100 it hides.
    if (offsetFromNewest > kScrollButtonOffset && !m_showScrollButton) {
        m_showScrollButton = true;
        emit scrollChanged();
    } else if (offsetFromNewest <= kScrollButtonOffset && m_showScrollButton) {
        // The count and the button share one signal, so both are changed before it is sent.
        m_unread = 0;
        m_showScrollButton = false;
        emit scrollChanged();
    }
}

void ChatRoom::scrollToMessage(const QString &messageId)
{
    // Row 0 is a valid row, so only a negative one means the message is not listed.
    if (const int row = rowOf(messageId); row >= 0)
        emit scrollRequested(row);
}

void ChatRoom::setUnreadCount(int count)
{
    if (count == m_unread)
        return;
    m_unread = count;
    emit scrollChanged();
}

} // namespace tamsel
