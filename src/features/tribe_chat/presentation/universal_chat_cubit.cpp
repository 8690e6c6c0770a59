/*
 * Drives a chat page with its own message list, reply target and connection, asking the gateway
 * directly for history, sends and reports. A room id from the profile starts a load; a successful
 * answer fills the list and then opens the connection, whose new messages are collected in
 * batches. A load generation ties each answer to its request: a newer load, a suspension or
 * closing makes older answers void. A sent message is not added to the list here but arrives
 * through the connection like anyone else's.
 */
#include "features/tribe_chat/presentation/universal_chat_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/utilities/member_text.h"
#include "features/tribe_chat/domain/tribe_member_rules.h"
#include "l10n/localization_helper.h"
#include "shared/account/current_user.h"

#include <QPointer>

namespace tamsel {

using namespace tribe_chat;

// The user may be null: then there is no profile to follow, and the current user's id is empty.
UniversalChatCubit::UniversalChatCubit(std::shared_ptr<TribeRoomGateway> gateway, std::shared_ptr<CurrentUser> user,
                                       std::chrono::milliseconds batchWindow)
    : Cubit(std::make_shared<const UniversalChatInitial>()), m_gateway(std::move(gateway)), m_user(std::move(user)),
      m_messages(this, batchWindow)
{
    // A batch of received messages has been placed; the loaded state is emitted again so that the
    // page notices.
    connect(&m_messages, &ChatRoomMessages::flushed, this, [this] { emitNew<GetUniversalChatSuccess>(); });
    if (m_user)
        connect(m_user.get(), &CurrentUser::profileChanged, this, &UniversalChatCubit::currentUserChanged);
}

UniversalChatCubit::~UniversalChatCubit() = default;

QString UniversalChatCubit::currentUserId() const
{
    return m_user ? m_user->id() : QString();
}

// ---- loading ----

void UniversalChatCubit::open()
{
    if (isClosed())
        return;
    const QString id = m_user && m_user->profile() ? m_user->profile()->userInternationalTribe.value_or(QString()) : QString();
    if (!id.isEmpty()) {
        start(id);
        return;
    }
    // No room to ask for (a room without an id would ask the server for nothing): a profile
    // that is there names none, otherwise the room opens with the profile. A later profile
    // that names one opens it.
    const bool noRoom = !m_user || m_user->signedIn();
    // Without a user object, or signed in with a profile that names no room, this is true. Before
    // sign-in it is false, as the profile may still bring a room. The signal goes out only when
    // the value flips.
    if (noRoom != m_noRoom) {
        m_noRoom = noRoom;
        emit statusChanged();
    }
    // Each call that finds no id waits for one more profile change; the unique flag keeps repeated
    // calls from adding a second connection.
    if (m_user)
        connect(m_user.get(), &CurrentUser::profileChanged, this, &UniversalChatCubit::open,
                Qt::ConnectionType(Qt::SingleShotConnection | Qt::UniqueConnection));
}

void UniversalChatCubit::start(const QString &roomId)
{
    if (m_noRoom) {
        m_noRoom = false;
        emit statusChanged();
    }
    // The old connection must go before the id changes: connectRoom() reuses an existing one,
    // which would keep listening to the former room. With the same id it stays, and only the
    // history is loaded again.
    if (roomId != m_roomId) {
        disposeSocket();
        m_roomId = roomId;
    }
    runDetached(getMessages(), "universal chat history");
}

QCoro::Task<void> UniversalChatCubit::getMessages()
{
    const auto op = beginLoad(m_status, &UniversalChatCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    // For example, a first load takes 1, a suspension raises the counter to 2 and the load on
    // return takes 3. The first answer then compares 1 with 3 and is dropped, so it cannot
    // overwrite the newer history or connect again.
    const quint64 generation = ++m_loadGeneration;
    emitNew<GetUniversalChatLoading>();
    const auto result = co_await m_gateway->getTribeMessages(m_roomId);
    if (isClosed() || generation != m_loadGeneration)
        co_return; // closed or reloaded meanwhile: this answer opens nothing
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Get Messages Failure:" << NetworkExceptions::caseName(result.error().kind());
        m_errorMessage = NetworkExceptions::getErrorMessage(result.error());
        emitNew<GetUniversalChatFailure>(m_errorMessage);
        co_return;
    }
    const TribeMessagesResponse &response = result.data();
    // A positive status without data counts as a failure too. The server's text is kept in
    // m_errorMessage, while the state carries none.
    if (!response.status || !response.data) {
        m_errorMessage = response.message;
        emitNew<GetUniversalChatFailure>();
        co_return;
    }
    // On a first load the list is filled before the connection exists, so no received message can
    // be wiped by the reset.
    m_messages.resetHistory(*response.data);
    connectRoom();
    m_errorMessage.clear();
    setStatus(m_status, LoadStatus::Loaded, &UniversalChatCubit::statusChanged);
    emitNew<GetUniversalChatSuccess>();
}

// Only new messages are heard here; the subscription belongs to the connection, so every
// socket it opens after a reconnection hears them too.
void UniversalChatCubit::connectRoom()
{
    // Made once per room and kept over reloads, so that the handler is not subscribed twice;
    // open() is called either way.
    if (!m_connection) {
        m_connection = std::make_unique<ChatConnection>(m_roomId);
        m_subscriptions.push_back(m_connection->subscribe<TribeMessageModel>(
            QString::fromLatin1(tribe_events::kMessage), [this](const TribeMessageModel &message) {
                // A message can still be delivered around closing; a closed cubit takes none.
                if (!isClosed())
                    m_messages.receive(message);
            }));
    }
    m_connection->open();
}

void UniversalChatCubit::disposeSocket()
{
    // Done even without a connection, so that no collected batch is placed later.
    m_messages.cancel();
    if (!m_connection)
        return;
    // The subscriptions go first: their handler captures `this`, while the connection lives on
    // until its close has finished. Releasing the pointer hands over ownership and leaves
    // m_connection null, so the next connectRoom() builds a new one.
    m_subscriptions.clear();
    runDetached(closeAndRelease(m_connection.release()), "universal chat connection close");
}

void UniversalChatCubit::suspend()
{
    ++m_loadGeneration; // a history on its way would connect again
    disposeSocket();
}

void UniversalChatCubit::resume()
{
    // The id is empty until start() has run once, so a page still waiting for its profile loads
    // nothing here.
    if (!m_roomId.isEmpty())
        start(m_roomId);
}

void UniversalChatCubit::close()
{
    // Raising the generation voids a history on its way, and the connection is taken down before
    // the base class closes.
    ++m_loadGeneration;
    disposeSocket();
    Cubit::close();
}

// ---- sending ----

QCoro::Task<bool> UniversalChatCubit::sendMessage(QString text)
{
    if (text.trimmed().isEmpty())
        co_return false;
    if (m_roomId.isEmpty()) {
        // Nowhere to send it: the text stays in the editor and the person is told.
        emitNew<SendUniversalMessageFailure>(
            localized("The universal chat is not available for your account", "المحادثة العالمية غير متاحة لحسابك"));
        co_return false;
    }
    // Taken after the checks above, so a refused text never raises the sending flag. While one
    // send runs, a second gets no operation and ends here.
    const auto op = begin(m_sending, &UniversalChatCubit::sendingChanged);
    if (!op)
        co_return false;
    emitNew<SendUniversalMessageLoading>();
    TribeMessageForm form;
    form.content = text;
    // The target's id is copied into the form before the wait, so a later change of the reply does
    // not alter this message.
    if (m_reply.has())
        form.parentId = m_reply.target()->id;
    const TribeMessageModel *newest = m_messages.newest();
    // True when the newest listed message is the user's own: with the user "u7", a newest message
    // from "u7" gives true, one from "u9" false. An empty list or a message without a sender also
    // gives false.
    form.isRelatedToPrev = newest && newest->sender && newest->sender->id == currentUserId();
    const auto result = co_await m_gateway->sendMessage(m_roomId, form);
    if (isClosed())
        co_return false;
    // On either failure below the reply target stays and sent() is not emitted, so the person can
    // try again with the same reply.
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Send Message Failure:" << NetworkExceptions::caseName(result.error().kind());
        emitNew<SendUniversalMessageFailure>(NetworkExceptions::getErrorMessage(result.error()));
        co_return false;
    }
    if (!result.data().status) {
        emitNew<SendUniversalMessageFailure>(result.data().message);
        co_return false;
    }
    // The message itself comes back through the room's `message` event.
    clearReply();
    emit sent();
    emitNew<SendUniversalMessageSuccess>();
    co_return true;
}

void UniversalChatCubit::send(const QString &text)
{
    if (m_user && m_user->muted()) {
        emitNew<UniversalChatMuted>();
        return;
    }
    // A tap during a running send is ignored here; sendMessage() checks again for those who call
    // it directly.
    if (!m_sending)
        runDetached(sendMessage(text), "universal chat send");
}

// ---- replies ----

void UniversalChatCubit::selectReply(const QString &messageId)
{
    // Nothing is announced when the target reports that the selection did not take effect.
    if (!m_reply.select(m_messages, messageId))
        return;
    emit replyChanged();
    emitNew<SelectUniversalMessage>();
}

void UniversalChatCubit::clearReply()
{
    // sendMessage() calls this whether or not there was a reply, so an unchanged target must stay
    // silent.
    if (!m_reply.clear())
        return;
    emit replyChanged();
    emitNew<SelectUniversalMessage>();
}

void UniversalChatCubit::replySwiped(const QString &messageId, qreal distance)
{
    if (ChatReplyTarget::isReplySwipe(distance))
        selectReply(messageId);
}

void UniversalChatCubit::scrollToMessage(const QString &messageId)
{
    // The answered message may be older than the listed history; its row is then negative and no
    // scrolling is asked for.
    if (const int row = m_messages.model().indexOf(messageId); row >= 0)
        emit scrollRequested(row);
}

QString UniversalChatCubit::replyName() const
{
    // Put after our "Replying to": isolated, so that nothing in it reorders our text.
    return member_text::isolated(m_reply.name());
}

// ---- the message menu ----

QVariantMap UniversalChatCubit::messageOptions(const QString &messageId) const
{
    const TribeMessageModel *message = m_messages.find(messageId);
    if (!message)
        return {};
    const tribe_rules::UniversalMessageOptions o = tribe_rules::universalMessageOptions(*message, currentUserId());
    return {{QStringLiteral("copy"), o.copy}, {QStringLiteral("report"), o.report}};
}

void UniversalChatCubit::copyMessage(const QString &messageId) const
{
    // Copies the content as stored, without the styling of mentions. An id that is not listed
    // leaves the clipboard as it was.
    if (const TribeMessageModel *message = m_messages.find(messageId))
        ClipboardCopy::copyText(message->content.value_or(QString()));
}

// ---- reports ----

QStringList UniversalChatCubit::reportReasons()
{
    return tribe_rules::reportReasons();
}

void UniversalChatCubit::selectReportReason(const QString &reason)
{
    // The reason is kept after a report and serves the next one until another is chosen.
    m_reportReason = reason;
    emit reportReasonChanged();
    emitNew<SelectReportReason>();
}

QCoro::Task<void> UniversalChatCubit::reportMessage(QString messageId)
{
    if (m_reportReason.isEmpty())
        co_return;
    // The reporting flag lets one report run at a time; a second ends here without a request.
    const auto op = begin(m_reporting, &UniversalChatCubit::reportingChanged);
    if (!op)
        co_return;
    emitNew<ReportUniversalChatMessageLoading>();
    const auto result = co_await m_gateway->reportTribeMessage(messageId, m_reportReason);
    if (isClosed())
        co_return;
    // A failed request gives a text made from the error, a refusal gives the server's own; only a
    // positive status leads to reported().
    if (result.isFailure())
        emitNew<ReportUniversalChatMessageFailure>(NetworkExceptions::getErrorMessage(result.error()));
    else if (!result.data().status)
        emitNew<ReportUniversalChatMessageFailure>(result.data().message);
    else {
        emitNew<ReportUniversalChatMessageSuccess>(result.data().message);
        emit reported();
    }
}

// The result says whether a reason was held and the report was started; its outcome comes later as
// a state.
bool UniversalChatCubit::report(const QString &messageId)
{
    if (m_reportReason.isEmpty()) {
        emitNew<UniversalReportReasonMissing>();
        return false;
    }
    runDetached(reportMessage(messageId), "universal chat report");
    return true;
}

} // namespace tamsel
