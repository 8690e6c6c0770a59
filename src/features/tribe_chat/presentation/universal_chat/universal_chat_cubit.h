#pragma once

#include "features/tribe_chat/presentation/room/chat_room_holder.h"
#include "core/bloc/load_status.h"
#include "shared/tribe_chat/chat_room.h"
#include "shared/tribe_chat/tribe_room_gateway.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class ClipboardCopy;
class CurrentUser;

namespace tribe_chat {
TAMSEL_SIMPLE_STATE(UniversalChatInitial)
TAMSEL_SIMPLE_STATE(GetUniversalChatLoading)
TAMSEL_SIMPLE_STATE(GetUniversalChatSuccess)
TAMSEL_MESSAGE_STATE(GetUniversalChatFailure)
TAMSEL_SIMPLE_STATE(SendUniversalMessageLoading)
TAMSEL_SIMPLE_STATE(SendUniversalMessageSuccess)
TAMSEL_MESSAGE_STATE(SendUniversalMessageFailure)
TAMSEL_SIMPLE_STATE(UniversalChatMuted)
TAMSEL_SIMPLE_STATE(UniversalReportReasonMissing)
TAMSEL_SIMPLE_STATE(ReportUniversalChatMessageLoading)
TAMSEL_MESSAGE_STATE(ReportUniversalChatMessageSuccess)
TAMSEL_MESSAGE_STATE(ReportUniversalChatMessageFailure)
} // namespace tribe_chat

// The universal chat: one room for everyone, the one the user's profile names. A reduced
// twin of the tribe room: the history, its own connection that hears only new messages
// (collected for 800 ms and placed by time, as in a tribe room), text messages with a reply
// target, and reports. No pins, reactions, pictures, voice, mentions or member data.
// The page closes it when it goes, and the registry makes a fresh one for the next visit.
class UniversalChatCubit : public ChatRoomHolder {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    // The room: its messages, connection, reply target, scrolling and sending.
    Q_PROPERTY(tamsel::ChatRoom *room READ room CONSTANT)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    Q_PROPERTY(bool reporting READ reporting NOTIFY reportingChanged)
    Q_PROPERTY(QString reportReason READ reportReason NOTIFY reportReasonChanged)
    Q_PROPERTY(QStringList reportReasons READ reportReasons NOTIFY reportReasonChanged)

public:
    UniversalChatCubit(std::shared_ptr<TribeRoomGateway> gateway, std::shared_ptr<CurrentUser> user,
                       std::shared_ptr<ClipboardCopy> clipboard, std::chrono::milliseconds batchWindow = ChatRoomMessages::kBatchWindow);
    ~UniversalChatCubit() override;

    // The room the profile names (once the profile is there; the empty id when it names none),
    // then its history and connection.
    Q_INVOKABLE void open();
    QCoro::Task<void> getMessages();
    // The application went to the background / came back: the connection closes, and the
    // room loads again on return.
    Q_INVOKABLE void suspend() override;
    Q_INVOKABLE void resume() override;
    void close() override;
    // Closes the connection; the messages stay.
    Q_INVOKABLE void disposeSocket();

    // The message the send bar answers (an empty id: none). Answering a message gives the
    // field the focus (`focusRequested`); answering none takes it away (`focusReleased`).
    Q_INVOKABLE void selectMessage(const QString &messageId);
    // Brings a listed message into view (`ChatRoom::scrollRequested`).
    Q_INVOKABLE void scrollToMessage(const QString &messageId);

    // Sends `text` (trimmed empty: nothing) with the reply target. One send at a time; the
    // view clears its editor on `sent()`. A muted user sends nothing (`UniversalChatMuted`).
    QCoro::Task<bool> sendMessage(QString text);
    Q_INVOKABLE void send(const QString &text);

    // The menu of a message: {copy, report}; empty for a message that is not listed. (A row
    // says the same: `canCopy`, `canReport`.)
    Q_INVOKABLE QVariantMap messageOptions(const QString &messageId) const;
    Q_INVOKABLE void selectReportReason(const QString &reason);
    // Reports a message with the held reason; without a reason nothing is sent (false, and
    // `UniversalReportReasonMissing`). A report that went through signals `reported()`.
    QCoro::Task<void> reportUniversalChatMessage(QString messageId);
    Q_INVOKABLE bool report(const QString &messageId);

    ChatRoom *room() const { return m_room.get(); }
    const QString &roomId() const { return m_room->roomId(); }
    LoadStatus status() const { return m_status; }
    QString errorMessage() const { return m_errorMessage; }
    bool reporting() const { return m_reporting; }
    QString reportReason() const { return m_reportReason; }
    static QStringList reportReasons();

signals:
    void statusChanged();
    void reportingChanged();
    void reportReasonChanged();
    // A report went through: the report sheet closes and the confirmation opens.
    void reported();
    // The send bar's field takes the focus / lets it go.
    void focusRequested();
    void focusReleased();

private:
    void start(const QString &roomId);
    ChatRoomMessages::Roles rowRoles();

    std::shared_ptr<TribeRoomGateway> m_gateway;
    std::shared_ptr<CurrentUser> m_user;
    std::unique_ptr<ChatRoom> m_room;
    LoadStatus m_status = LoadStatus::Idle;
    QString m_errorMessage;
    bool m_reporting = false;
    QString m_reportReason;
};

} // namespace tamsel
