#pragma once

#include "core/network/chat_connection.h"
#include "shared/tribe_chat/chat_reply_target.h"
#include "shared/tribe_chat/chat_room_messages.h"
#include "shared/tribe_chat/tribe_room_gateway.h"

#include <QCoroTask>
#include <QObject>
#include <QTimer>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>
#include <vector>

namespace tamsel {

class ClipboardCopy;
class CurrentUser;

// How a send to a room ended.
struct ChatSendOutcome {
    enum class Kind {
        Sent,    // the server took it (the message comes back as a `message` event)
        Failed,  // `message` says why, for the person
        Dropped, // the room closed meanwhile: nothing more to do
    };
    Kind kind = Kind::Dropped;
    QString message;

    bool sent() const { return kind == Kind::Sent; }
};

// How a load of a room's whole history ended.
struct ChatHistoryOutcome {
    enum class Kind {
        Loaded,  // the room's list holds the history now; `response` is the whole answer
        Failed,  // the call failed; `message` says why, for the person
        Refused, // the answer carried no messages; `message` is the server's
        Dropped, // the room closed, went away or loaded again meanwhile: nothing more to do
    };
    Kind kind = Kind::Dropped;
    QString message;
    TribeMessagesResponse response;

    bool loaded() const { return kind == Kind::Loaded; }
};

// One chat room as the tribe room and the universal chat both have it: the messages
// (ChatRoomMessages) with the history load, the room's own connection with its
// subscriptions, the message being answered, the scroll-down button with its unread count,
// and sending. Its holder owns it, loads the history (loadHistory), adds its own
// subscriptions when the connection is made and records its typed states from the room's
// signals.
//
// A row of the room's list reads what a bubble shows: the message's roles, whether it is the
// user's own and which reaction is, and the roles the holder adds (its `holderRoles`); the
// room repaints the rows when the user changes, and the holder through repaintRows when what
// its roles read changes.
//
// New messages come through the room's `message` subscription (read once into a
// TribeMessageModel; a payload that does not read is logged and left out) and wait for the
// batch window. Once closed, the room applies no event and no answer.
class ChatRoom : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its chat holder")
    Q_PROPERTY(PagedListModelBase *messages READ messagesList CONSTANT)
    Q_PROPERTY(QString currentUserId READ currentUserId NOTIFY currentUserChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    Q_PROPERTY(bool hasReply READ hasReply NOTIFY replyChanged)
    Q_PROPERTY(QString replyName READ replyName NOTIFY replyChanged)
    Q_PROPERTY(QString replyText READ replyText NOTIFY replyChanged)
    Q_PROPERTY(int replyKind READ replyKind NOTIFY replyChanged) // 0 text, 1 voice, 2 image
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY scrollChanged)
    Q_PROPERTY(bool showScrollButton READ showScrollButton NOTIFY scrollChanged)
    Q_PROPERTY(tamsel::ChatConnection::State connectionState READ connectionState NOTIFY connectionStateChanged)
    // The room's socket is connected, so its events arrive.
    Q_PROPERTY(bool live READ live NOTIFY connectionStateChanged)
    // A connection attempt is under way or scheduled ("Connecting…"); a connection that the
    // server ended, or that gave up, is neither live nor connecting.
    Q_PROPERTY(bool connecting READ connecting NOTIFY connectionStateChanged)

public:
    // How far (logical pixels) from the newest message the list shows the scroll-down button.
    static constexpr qreal kScrollButtonOffset = 100.0;
    // A room holding this many messages hands their memory back to the system when it goes.
    static constexpr int kManyMessages = 4096;

    ChatRoom(std::shared_ptr<TribeRoomGateway> gateway, std::shared_ptr<CurrentUser> user,
             std::shared_ptr<ClipboardCopy> clipboard,
             std::chrono::milliseconds batchWindow = ChatRoomMessages::kBatchWindow,
             ChatRoomMessages::Roles holderRoles = {}, QObject *parent = nullptr);
    ~ChatRoom() override;

    // ---- the room and its connection ----
    const QString &roomId() const { return m_roomId; }
    // Names the room. Another room than before drops the connection (and the waiting batch);
    // true when the room changed.
    bool setRoomId(const QString &roomId);
    // Opens the room's connection, made with its `message` subscription on the first call.
    // True when it was made now: the holder adds its own subscriptions (subscribe).
    bool connectRoom();
    // A subscription of the holder on the room's connection, kept as long as the connection.
    // Nothing without a connection.
    template <ChatEvent E> void subscribe(const QString &event, std::function<void(E &&)> handler)
    {
        if (m_connection)
            m_subscriptions.push_back(m_connection->subscribe<E>(event, std::move(handler)));
    }
    void subscribeAll(ChatConnection::AnyHandler handler);
    // Drops the waiting batch, ends the subscriptions and lets the connection close.
    void disconnectRoom();
    // Disconnects for good: later events and answers change nothing.
    void close();
    bool isClosed() const { return m_closed; }
    // The room's connection (none before the first history load).
    ChatConnection *connection() const { return m_connection.get(); }
    ChatConnection::State connectionState() const;
    bool live() const { return connectionState() == ChatConnection::State::Connected; }
    bool connecting() const;

    // ---- the messages ----
    // Asks for the room's whole history and, when it comes, puts it in the list (the one
    // change that resets it). An answer that comes after the room closed, disconnected or
    // asked again is dropped.
    QCoro::Task<ChatHistoryOutcome> loadHistory();
    // What these roles read beside the messages changed: the room's rows repaint them, and
    // `rowsRepainted` tells the room's other lists.
    void repaintRows(const QList<QByteArray> &roles);
    ChatRoomMessages &messages() { return m_messages; }
    const ChatRoomMessages &messages() const { return m_messages; }
    PagedListModelBase *messagesList() const { return m_messages.listModel(); }
    QString currentUserId() const;
    // The user's own message (an unknown sender or user is nobody's).
    Q_INVOKABLE bool isMine(const QString &userId) const;
    // Puts a listed message's text on the clipboard (with its own confirmation).
    Q_INVOKABLE void copyMessage(const QString &messageId) const;

    // ---- sending ----
    // Holds `sending` up while its holder's send is on its way (picture preparation included).
    class SendTurn {
    public:
        SendTurn(SendTurn &&other) noexcept : m_room(other.m_room) { other.m_room.clear(); }
        SendTurn &operator=(SendTurn &&) = delete;
        SendTurn(const SendTurn &) = delete;
        SendTurn &operator=(const SendTurn &) = delete;
        ~SendTurn();
        // False when another send is on its way: this one must not start.
        explicit operator bool() const { return !m_room.isNull(); }

    private:
        friend class ChatRoom;
        explicit SendTurn(ChatRoom *room) : m_room(room) {}
        QPointer<ChatRoom> m_room;
    };
    [[nodiscard]] SendTurn beginSend();
    bool sending() const { return m_sending; }
    // Sends `form` to the room as the answer to the reply target, marked as following the
    // user's own newest message when it does. The caller holds its turn and keeps its holder
    // alive until this ends. A send that went through clears the reply target and signals
    // `sent()`; a failure keeps everything for another try.
    QCoro::Task<ChatSendOutcome> sendMessage(TribeMessageForm form);

    // ---- replies ----
    Q_INVOKABLE void selectReply(const QString &messageId);
    Q_INVOKABLE void clearReply();
    bool hasReply() const { return m_reply.has(); }
    const std::optional<TribeMessageModel> &replyTarget() const { return m_reply.target(); }
    QString replyName() const;
    QString replyText() const { return m_reply.text(); }
    int replyKind() const { return int(m_reply.kind()); }
    // The answered message's own text, its mention markup included (empty without a reply).
    QString replyContent() const { return m_reply.has() ? m_reply.target()->content.value_or(QString()) : QString(); }

    // ---- scrolling ----
    // The list's distance from the newest message changed: far away, the scroll-down button
    // shows; back at the newest, it goes and the unread count starts over at 0.
    Q_INVOKABLE void scrolled(qreal offsetFromNewest);
    // Row of a message in the list (-1 when it is not listed).
    Q_INVOKABLE int rowOf(const QString &messageId) const { return m_messages.model().indexOf(messageId); }
    // Brings a listed message into view (a tapped reply preview goes to the message it
    // answers): `scrollRequested` with its row; nothing for a message that is not listed.
    Q_INVOKABLE void scrollToMessage(const QString &messageId);
    int unreadCount() const { return m_unread; }
    void setUnreadCount(int count);
    bool showScrollButton() const { return m_showScrollButton; }

signals:
    void currentUserChanged();
    void sendingChanged();
    void replyChanged();
    void scrollChanged();
    void connectionStateChanged();
    // The rows repainted these roles (repaintRows); the room's other lists repaint theirs.
    void rowsRepainted(const QList<QByteArray> &roles);
    // A new message came through the connection (before it waits for the batch window).
    void messageArrived(const tamsel::TribeMessageModel &message);
    // A message left: the view clears its editor.
    void sent();
    // The list should bring this row into view.
    void scrollRequested(int row);

private:
    void onMessage(TribeMessageModel message);

    std::shared_ptr<TribeRoomGateway> m_gateway;
    std::shared_ptr<CurrentUser> m_user;
    std::shared_ptr<ClipboardCopy> m_clipboard;
    QString m_roomId;
    QString m_rowUserId; // the user the rows were read for
    quint64 m_historyGeneration = 0; // a history answer of an older load (or room) lands nowhere
    ChatRoomMessages m_messages;
    std::unique_ptr<ChatConnection> m_connection;
    std::vector<ChatSubscription> m_subscriptions;
    ChatReplyTarget m_reply;
    bool m_sending = false;
    bool m_closed = false;
    int m_unread = 0;
    bool m_showScrollButton = false;
};

} // namespace tamsel
