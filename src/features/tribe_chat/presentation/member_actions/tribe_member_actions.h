#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "features/tribe_chat/presentation/room/chat_room_holder.h"
#include "features/tribe_chat/domain/tribe_member_rules.h"
#include "shared/tribe_chat/tribe_member_gateway.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace tamsel {

class ToastService;

namespace tribe_chat {
TAMSEL_SIMPLE_STATE(GetTribeUserTitlesLoading)
TAMSEL_SIMPLE_STATE(GetTribeUserTitlesSuccess)
TAMSEL_MESSAGE_STATE(GetTribeUserTitlesFailure)
TAMSEL_SIMPLE_STATE(UpdateTribeMemberTitleLoading)
TAMSEL_MESSAGE_STATE(UpdateTribeMemberTitleSuccess)
TAMSEL_MESSAGE_STATE(UpdateTribeMemberTitleFailure)
TAMSEL_SIMPLE_STATE(RemoveUserFromTribeLoading)
TAMSEL_MESSAGE_STATE(RemoveUserFromTribeSuccess)
TAMSEL_MESSAGE_STATE(RemoveUserFromTribeFailure)
TAMSEL_SIMPLE_STATE(ReportTribeMessageLoading)
TAMSEL_SIMPLE_STATE(ReportTribeMessageSuccess)
TAMSEL_MESSAGE_STATE(ReportTribeMessageFailure)
} // namespace tribe_chat

// What a tribe call answered {success, message} came to: `settled` once its answer came while
// the holder was open, `ok` when the server took it, and the text to tell (the server's
// message, or the network's text for a failure).
struct TribeCallOutcome {
    bool settled = false;
    bool ok = false;
    QString message;
};

// Awaits a tribe call answered {success, message}: on success its message, if any, shows as a
// success toast unless `toastSuccess` is false; a refusal or a failure shows its text as an
// error toast. Nothing is shown, and an unsettled outcome comes back, once `closed` says the
// holder has closed.
QCoro::Task<TribeCallOutcome> settleTribeCall(QCoro::Task<NetworkResult<GeneralResponseModel>> call, const char *logText,
                                              std::shared_ptr<ToastService> toasts, std::function<bool()> closed,
                                              bool toastSuccess = true);

// A settled call's outcome as the holder's event: `Success` or `Failure`, each with the text.
template <class Success, class Failure> StatePtr tribeCallEvent(const TribeCallOutcome &outcome)
{
    if (outcome.ok)
        return std::make_shared<const Success>(outcome.message);
    return std::make_shared<const Failure>(outcome.message);
}

// One member's actions in the own-tribe sheet (from the member list or one of their messages):
// their titles, promoting, demoting, removing and reporting, each offered only as the user's
// rights allow (tribe_rules). It keeps only what the sheet shows of the member; the tribe, the
// user's rights (the room's one record) and the user's id are read from the sheet that owns it,
// and its operations' states are that sheet holder's events.
class TribeMemberActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the own-tribe sheet")
    // The member shown in the member actions sheet, isolated (member_text::isolated): the
    // sheet puts it inside its own questions.
    Q_PROPERTY(QString memberName READ memberName NOTIFY memberChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value titlesStatus READ titlesStatus NOTIFY memberChanged)
    Q_PROPERTY(bool canPromote READ canPromote NOTIFY memberChanged)
    Q_PROPERTY(bool canDemote READ canDemote NOTIFY memberChanged)
    Q_PROPERTY(bool canKick READ canKick NOTIFY memberChanged)
    Q_PROPERTY(bool canReport READ canReport NOTIFY memberChanged)
    Q_PROPERTY(QString currentTitle READ currentTitle NOTIFY memberChanged)
    Q_PROPERTY(QString promoteTitle READ promoteTitle NOTIFY memberChanged)
    Q_PROPERTY(QString demoteTitle READ demoteTitle NOTIFY memberChanged)
    // The title dialog's questions (titleQuestion), read again as the member or the titles
    // change.
    Q_PROPERTY(QString promoteQuestion READ promoteQuestion NOTIFY memberChanged)
    Q_PROPERTY(QString demoteQuestion READ demoteQuestion NOTIFY memberChanged)
    Q_PROPERTY(QString reportReason READ reportReason NOTIFY reportReasonChanged)
    // The six reasons, in the app's language.
    Q_PROPERTY(QStringList reportReasons READ reportReasons NOTIFY reportReasonChanged)
    Q_PROPERTY(bool updatingTitle READ updatingTitle NOTIFY busyChanged)
    Q_PROPERTY(bool kicking READ kicking NOTIFY busyChanged)
    Q_PROPERTY(bool reporting READ reporting NOTIFY busyChanged)

public:
    // What the actions read of the sheet that owns them. `keep` is the sheet holder's begin()
    // and `closed` whether it has closed; `membersChanged` runs after a title change or a
    // removal went through (the sheet reads the tribe again); `event` emits a state of the
    // actions in the sheet holder's stream.
    struct Sheet {
        std::function<QString()> tribeId;
        std::function<const SingleTribeData *()> tribe;
        std::function<const TribeAllowedActions &()> rights;
        std::function<QString()> currentUserId;
        std::function<void()> membersChanged;
        std::function<Cubit::Operation()> keep;
        std::function<bool()> closed;
        std::function<void(StatePtr)> event; // hands a state to the sheet holder as its event
    };

    TribeMemberActions(std::shared_ptr<TribeMemberGateway> gateway, std::shared_ptr<ToastService> toasts, Sheet sheet,
                       QObject *parent = nullptr);

    // Shows a member (`messageId` empty from the member list) and loads their titles.
    Q_INVOKABLE void openMember(const QString &userId, const QString &firstName, const QString &messageId);
    QCoro::Task<void> getTribeUserTitles(QString userId);
    // The title dialog's "Confirm": a promotion moves to the previous title, a demotion to the next.
    Q_INVOKABLE void changeTitle(bool promotion);
    QCoro::Task<void> updateTribeMemberTitle(QString userId, QString titleId);
    Q_INVOKABLE void kickMember();
    QCoro::Task<void> removeUserFromTribe(QString userId);
    Q_INVOKABLE void selectReportReason(const QString &reason);
    Q_INVOKABLE bool isReportReason(const QString &reason) const { return m_reportReason == reason; }
    // Reports the shown message; without a chosen reason, a warning and nothing sent.
    Q_INVOKABLE void report();
    QCoro::Task<void> reportTribeMessage(QString messageId);
    tribe_rules::MemberButtons memberButtons() const;

    QString memberName() const;
    LoadStatus titlesStatus() const { return m_titlesStatus; }
    bool canPromote() const { return memberButtons().promote; }
    bool canDemote() const { return memberButtons().demote; }
    bool canKick() const { return memberButtons().kick; }
    bool canReport() const { return memberButtons().report; }
    QString currentTitle() const;
    QString promoteTitle() const;
    QString demoteTitle() const;
    // The title dialog's question as styled text: the member's name and both titles in bold
    // (each escaped and isolated).
    QString titleQuestion(bool promotion) const;
    QString promoteQuestion() const { return titleQuestion(true); }
    QString demoteQuestion() const { return titleQuestion(false); }
    QString reportReason() const { return m_reportReason; }
    static QStringList reportReasons();
    bool updatingTitle() const { return m_updatingTitle; }
    bool kicking() const { return m_kicking; }
    bool reporting() const { return m_reporting; }

signals:
    // The member, their titles or what the user may do with them changed (the sheet also
    // signals it when the tribe or the rights change).
    void memberChanged();
    void reportReasonChanged();
    void busyChanged();
    // A title change or a removal went through: its dialog and the member sheet close.
    void memberActionDone();
    // The report went through: the sheets close and the confirmation opens.
    void reported();

private:
    using MemberCall = QCoro::Task<NetworkResult<GeneralResponseModel>>;
    // A title change or a removal under `flag` (one at a time): its loading state, the call that
    // `call` starts, its outcome state and, once it went through, memberActionDone.
    template <class Loading, class Success, class Failure>
    QCoro::Task<void> changeMember(bool &flag, std::function<MemberCall()> call, const char *logText);
    void setTitlesStatus(LoadStatus status);
    // Raises `flag` for one call: false (and nothing raised) when that call is already running.
    bool raise(bool &flag);
    void lower(bool &flag);

    std::shared_ptr<TribeMemberGateway> m_gateway;
    std::shared_ptr<ToastService> m_toasts;
    Sheet m_sheet;
    QString m_memberUserId;
    QString m_memberName;
    QString m_messageId;
    std::optional<TribeUserTitlesData> m_titles;
    LoadStatus m_titlesStatus = LoadStatus::Idle;
    QString m_reportReason;
    bool m_updatingTitle = false;
    bool m_kicking = false;
    bool m_reporting = false;
};

} // namespace tamsel
