/*
 * Drives a chat page for the one room the user's profile names, turning what happens in its
 * ChatRoom into the states the page follows. Opening waits for the profile, then loads the
 * history, and the connection is opened after a load that succeeded. Messages, the reply target
 * and sending belong to the room; this class keeps the load status, the error text and the report
 * reason. Suspending drops the connection, and resuming runs the same load again for the same
 * room. The coroutines check for a closed cubit after their wait, so a late answer emits nothing.
 */
#include "features/tribe_chat/presentation/universal_chat/universal_chat_cubit.h"

#include "shared/tribe_chat/mention_markup.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "features/tribe_chat/domain/tribe_member_rules.h"
#include "shared/account/current_user.h"

#include <QDateTime>


namespace tamsel {

using namespace tribe_chat;

// The room is built last because it is given m_gateway and m_user, which must be set by then. The
// roles from rowRoles() capture `this`, and one of them reads m_room, so they may run only once
// the room exists.
UniversalChatCubit::UniversalChatCubit(std::shared_ptr<TribeRoomGateway> gateway, std::shared_ptr<CurrentUser> user,
                                       std::shared_ptr<ClipboardCopy> clipboard, std::chrono::milliseconds batchWindow)
    : ChatRoomHolder(std::make_shared<const UniversalChatInitial>()), m_gateway(std::move(gateway)), m_user(std::move(user)),
      m_room(std::make_unique<ChatRoom>(m_gateway, m_user, std::move(clipboard), batchWindow, rowRoles()))
{
    // Messages collected over a batch window have been placed: the same state as after a load
    // tells the page about them.
    connect(&m_room->messages(), &ChatRoomMessages::flushed, this, [this] { emitNew<GetUniversalChatSuccess>(); });
    connect(m_room.get(), &ChatRoom::replyChanged, this, [this] { emitNew<SelectMessage>(); });
}

UniversalChatCubit::~UniversalChatCubit() = default;

// What a row's menu offers (tribe_rules::universalMessageOptions), read as the row is read:
// they follow the signed-in user with the room's own roles.
ChatRoomMessages::Roles UniversalChatCubit::rowRoles()
{
    using M = TribeMessageModel;
    // The lambdas hold `this`, not copies of the user or the profile, so a role that is read again
    // gives the current values.
    return {
        // The time of day in the user's own time zone (the profile's offset from UTC).
        {"zoneTimeText", [this](const M &m) {
             // createdAt is in microseconds: 1700000000000000 becomes 1700000000000 ms, 22:13 UTC.
             // A message without a time shows the present one.
             const qint64 ms = m.createdAt ? *m.createdAt / 1000 : QDateTime::currentMSecsSinceEpoch();
             // The offset is in hours, and 0 without a profile. With 3, 22:13 UTC reads 01:13;
             // with -5 it reads 17:13.
             const int offset = m_user && m_user->profile() ? m_user->profile()->timezoneOffset : 0;
             return QVariant(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).addSecs(qint64(offset) * 3600)
                                 .toString(QStringLiteral("HH:mm")));
         }},
        // The text and the answered text with their mentions, as the room's bubbles show them.
        {"styledText", [](const M &m) { return QVariant(mention::styledText(m.content.value_or(QString()))); }},
        {"parentStyledText", [](const M &m) {
             return QVariant(m.parent ? mention::styledText(m.parent->content.value_or(QString())) : QString());
         }},
        {"canCopy", [](const M &m) { return QVariant(tribe_rules::universalMessageOptions(m, QString()).copy); }},
        {"canReport", [this](const M &m) {
             return QVariant(tribe_rules::universalMessageOptions(m, m_room->currentUserId()).report);
         }},
    };
}

// ---- loading ----

void UniversalChatCubit::open()
{
    // The profile signal connected below can call this after the page has closed.
    if (isClosed())
        return;
    // The room is the one the signed-in profile names (the empty id when it names none); a
    // page opened before the profile came opens with it.
    if (m_user && !m_user->profile()) {
        // Unique keeps repeated calls from stacking connections, and single-shot ends the wait at
        // the first signal. If the profile is still missing then, this branch waits again.
        connect(m_user.get(), &CurrentUser::profileChanged, this, &UniversalChatCubit::open,
                Qt::ConnectionType(Qt::SingleShotConnection | Qt::UniqueConnection));
        return;
    }
    start(m_user && m_user->profile() ? m_user->profile()->userInternationalTribe.value_or(QString()) : QString());
}

void UniversalChatCubit::start(const QString &roomId)
{
    m_room->setRoomId(roomId);
    runDetached(getMessages(), "universal chat history");
}

QCoro::Task<void> UniversalChatCubit::getMessages()
{
    // The failure paths below set no status themselves: Failed is handed over here, and only the
    // success path sets Loaded.
    const auto op = beginLoad(m_status, &UniversalChatCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    emitNew<GetUniversalChatLoading>();
    const ChatHistoryOutcome history = co_await m_room->loadHistory();
    if (isClosed() || history.kind == ChatHistoryOutcome::Kind::Dropped)
        co_return; // closed or reloaded meanwhile: this answer opens nothing
    // The text is kept for errorMessage in both cases, but only the Failed kind also carries it in
    // its state.
    if (!history.loaded()) {
        m_errorMessage = history.message;
        if (history.kind == ChatHistoryOutcome::Kind::Failed)
            emitNew<GetUniversalChatFailure>(m_errorMessage);
        else
            emitNew<GetUniversalChatFailure>();
        co_return;
    }
    // Reached only with the history in place, so a failed or dropped load opens no connection.
    m_room->connectRoom(); // only new messages are heard here
    // Cleared before the status changes, because errorMessage is announced by statusChanged too.
    m_errorMessage.clear();
    setStatus(m_status, LoadStatus::Loaded, &UniversalChatCubit::statusChanged);
    emitNew<GetUniversalChatSuccess>();
}

void UniversalChatCubit::suspend()
{
    disposeSocket(); // a history on its way is dropped with the connection
}

void UniversalChatCubit::disposeSocket()
{
    m_room->disconnectRoom();
}

// The focus signals go out on every call, whatever the room makes of the id; the SelectMessage
// state comes separately, through replyChanged.
void UniversalChatCubit::selectMessage(const QString &messageId)
{
    if (messageId.isEmpty()) {
        m_room->clearReply();
        emit focusReleased();
    } else {
        m_room->selectReply(messageId);
        emit focusRequested();
    }
}

void UniversalChatCubit::scrollToMessage(const QString &messageId)
{
    m_room->scrollToMessage(messageId);
}

void UniversalChatCubit::resume()
{
    // Idle means no load was ever started, for example while open() still waits for the profile. A
    // load that failed is not Idle, so coming back tries it again.
    if (m_status != LoadStatus::Idle)
        start(m_room->roomId());
}

void UniversalChatCubit::close()
{
    m_room->close();
    Cubit::close();
}

// ---- sending ----

QCoro::Task<bool> UniversalChatCubit::sendMessage(QString text)
{
    // Trimming is only for this test: " hi " goes into the form with its spaces.
    if (text.trimmed().isEmpty())
        co_return false;
    const auto op = begin();
    // The turn is what allows one send at a time. It is a local of the coroutine, so it is held
    // across the wait until the send has ended.
    const ChatRoom::SendTurn turn = m_room->beginSend();
    if (!turn)
        co_return false;
    emitNew<SendUniversalMessageLoading>();
    TribeMessageForm form;
    form.content = text;
    const ChatSendOutcome outcome = co_await m_room->sendMessage(std::move(form));
    // A dropped send ends without a success or failure state.
    if (isClosed() || outcome.kind == ChatSendOutcome::Kind::Dropped)
        co_return false;
    if (!outcome.sent()) {
        emitNew<SendUniversalMessageFailure>(outcome.message);
        co_return false;
    }
    emitNew<SendUniversalMessageSuccess>();
    co_return true;
}

void UniversalChatCubit::send(const QString &text)
{
    // The mute is checked here and not in sendMessage(), so a caller that goes there directly must
    // check it first.
    if (m_user && m_user->muted()) {
        emitNew<UniversalChatMuted>();
        return;
    }
    // sendMessage() takes its text by value because the coroutine can outlive the caller's string.
    if (!m_room->sending())
        runDetached(sendMessage(text), "universal chat send");
}

// ---- the message menu ----

QVariantMap UniversalChatCubit::messageOptions(const QString &messageId) const
{
    const TribeMessageModel *message = m_room->messages().find(messageId);
    if (!message)
        return {};
    const tribe_rules::UniversalMessageOptions o = tribe_rules::universalMessageOptions(*message, m_room->currentUserId());
    return {{QStringLiteral("copy"), o.copy}, {QStringLiteral("report"), o.report}};
}

// ---- reports ----

QStringList UniversalChatCubit::reportReasons()
{
    return tribe_rules::reportReasons();
}

void UniversalChatCubit::selectReportReason(const QString &reason)
{
    // Nothing clears the reason after a report, so it stays held for the next one.
    m_reportReason = reason;
    emit reportReasonChanged();
    emitNew<SelectReportReason>();
}

QCoro::Task<void> UniversalChatCubit::reportUniversalChatMessage(QString messageId)
{
    if (m_reportReason.isEmpty())
        co_return;
    // With a report already on its way the operation is refused, and the second one ends before
    // any state or request.
    const auto op = begin(m_reporting, &UniversalChatCubit::reportingChanged);
    if (!op)
        co_return;
    emitNew<ReportUniversalChatMessageLoading>();
    const auto result = co_await m_gateway->reportTribeMessage(messageId, m_reportReason);
    if (isClosed())
        co_return;
    // Two kinds of failure: the request itself failed, or the server answered with a false status
    // and its own message.
    if (result.isFailure())
        emitNew<ReportUniversalChatMessageFailure>(NetworkExceptions::getErrorMessage(result.error()));
    else if (!result.data().status)
        emitNew<ReportUniversalChatMessageFailure>(result.data().message);
    else {
        emitNew<ReportUniversalChatMessageSuccess>(result.data().message);
        emit reported();
    }
}

// True means the report was started, not that it went through; the outcome arrives as a state, and
// as reported() on success.
bool UniversalChatCubit::report(const QString &messageId)
{
    if (m_reportReason.isEmpty()) {
        emitNew<UniversalReportReasonMissing>();
        return false;
    }
    runDetached(reportUniversalChatMessage(messageId), "universal chat report");
    return true;
}

} // namespace tamsel
