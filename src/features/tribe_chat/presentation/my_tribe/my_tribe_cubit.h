#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "features/tribe_chat/domain/tribe_member_rules.h"
#include "features/tribe_chat/presentation/member_actions/tribe_member_actions.h"
#include "shared/tribe_chat/tribe_member_gateway.h"
#include "shared/tribes/tribe_store.h"

#include <QCoroTask>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class Clipboard;
class ToastService;
class CurrentUser;
class SingleTribeCubit;

namespace tribe_chat {
TAMSEL_SIMPLE_STATE(MyTribeInitial)
TAMSEL_SIMPLE_STATE(ChangeIndex)
TAMSEL_SIMPLE_STATE(SelectMember)
TAMSEL_SIMPLE_STATE(LeaveTribeLoading)
TAMSEL_MESSAGE_STATE(LeaveTribeSuccess)
TAMSEL_MESSAGE_STATE(LeaveTribeFailure)
TAMSEL_SIMPLE_STATE(SendTribeNotificationLoading)
TAMSEL_MESSAGE_STATE(SendTribeNotificationSuccess)
TAMSEL_MESSAGE_STATE(SendTribeNotificationFailure)
TAMSEL_SIMPLE_STATE(GetTopTribesLoading)
TAMSEL_SIMPLE_STATE(GetTopTribesSuccess)
TAMSEL_MESSAGE_STATE(GetTopTribesFailure)
} // namespace tribe_chat

// The room's own-tribe sheet: the tribe's details and members, the best tribes, leaving (with a
// new leader when the leader leaves others behind), the leader's broadcast, and (its
// `memberActions`) for one member promoting, demoting, removing and reporting, each offered
// only as the user's rights allow (tribe_rules); the member actions' states are this holder's
// events too. The tribe, its members and the user's rights
// in it are read from the tribe store, which the room reads too: whichever of them loads the
// tribe, both repaint. One per room page; what the sheet chose (tab, new leader, broadcast text, report reason) stays until the
// page goes.
class MyTribeCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(QString tribeId READ tribeId NOTIFY tribeChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY tribeChanged)
    Q_PROPERTY(QString name READ name NOTIFY tribeChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY tribeChanged)
    Q_PROPERTY(QString description READ description NOTIFY tribeChanged)
    Q_PROPERTY(QString identifier READ identifier NOTIFY tribeChanged)
    Q_PROPERTY(QString location READ location NOTIFY tribeChanged)
    Q_PROPERTY(QString totalCups READ totalCups NOTIFY tribeChanged)
    Q_PROPERTY(int requiredCups READ requiredCups NOTIFY tribeChanged)
    Q_PROPERTY(int memberCount READ memberCount NOTIFY tribeChanged)
    Q_PROPERTY(int maxMembers READ maxMembers NOTIFY tribeChanged)
    Q_PROPERTY(QString returnDays READ returnDays NOTIFY tribeChanged)
    Q_PROPERTY(QString joinOtherDays READ joinOtherDays NOTIFY tribeChanged)
    // [{userId, firstName, userName, picture, title, cups, online, isSelf, opensActions}]
    Q_PROPERTY(QVariantList members READ members NOTIFY tribeChanged)
    // The members a leaving leader may hand the tribe to, with `chosen`.
    Q_PROPERTY(QVariantList leaderCandidates READ leaderCandidates NOTIFY leaderChanged)
    Q_PROPERTY(bool hasNewLeader READ hasNewLeader NOTIFY leaderChanged)
    Q_PROPERTY(bool canEditTribe READ canEditTribe NOTIFY rightsChanged)
    Q_PROPERTY(bool canBroadcast READ canBroadcast NOTIFY rightsChanged)
    Q_PROPERTY(int detailsTab READ detailsTab NOTIFY detailsTabChanged)
    Q_PROPERTY(QString broadcastText READ broadcastText WRITE setBroadcastText NOTIFY broadcastTextChanged)
    // [{rank, id, icon, name, cups}]
    Q_PROPERTY(QVariantList topTribes READ topTribes NOTIFY topTribesChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value topStatus READ topStatus NOTIFY topTribesChanged)
    // The member actions sheet: one member's titles, promoting, demoting, removing, reporting.
    Q_PROPERTY(tamsel::TribeMemberActions *memberActions READ memberActions CONSTANT)
    Q_PROPERTY(bool leaving READ leaving NOTIFY busyChanged)
    Q_PROPERTY(bool broadcasting READ broadcasting NOTIFY busyChanged)

public:
    // `room`: the room page's holder; the sheet reads the tribe from the room's tribe store.
    MyTribeCubit(std::shared_ptr<TribeMemberGateway> gateway, std::shared_ptr<CurrentUser> user,
                 std::shared_ptr<SingleTribeCubit> room, std::shared_ptr<Clipboard> clipboard,
                 std::shared_ptr<ToastService> toasts);
    ~MyTribeCubit() override;

    // ---- the tribe ----
    // The room's tribe, as the store holds it: the room's opening reads it (the sheet asks for
    // it only when the room does not and the store has none).
    Q_INVOKABLE void open(const QString &tribeId);
    QCoro::Task<void> loadTribe();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void changeDetailsIndex(int index);
    Q_INVOKABLE void copyIdentifier();
    const SingleTribeData *tribe() const { return m_tribe.record(); }

    // ---- leaving ----
    // The confirmation's "Confirm": leaves at once, or (the leader of a tribe with others)
    // asks for a new leader through chooseNewLeader().
    Q_INVOKABLE void confirmLeave();
    Q_INVOKABLE void selectNewLeader(const QString &userId);
    // Leaves with the chosen leader; nothing without one.
    Q_INVOKABLE void assignLeader();
    QCoro::Task<void> leaveTribe(std::optional<QString> newLeader);
    const std::optional<QString> &newLeader() const { return m_newLeader; }
    // The settings button: the chosen leader is forgotten before the tribe form opens.
    Q_INVOKABLE void clearNewLeader();

    // ---- the leader's broadcast ----
    Q_INVOKABLE void openBroadcast() { setBroadcastText(QString()); }
    Q_INVOKABLE void sendBroadcast();
    QCoro::Task<void> sendTribeNotification();

    // ---- best tribes (loaded once per room) ----
    Q_INVOKABLE void loadTopTribes();
    QCoro::Task<void> getTopTribes();

    TribeMemberActions *memberActions() const { return m_memberActions.get(); }

    // ---- reading ----
    const QString &tribeId() const { return m_tribeId; }
    LoadStatus status() const { return m_status; }
    QString name() const;
    QString icon() const;
    QString description() const;
    QString identifier() const;
    QString location() const;
    QString totalCups() const;
    int requiredCups() const { return tribe() ? tribe()->requiredCupsCount : 0; }
    int memberCount() const;
    int maxMembers() const;
    QString returnDays() const;
    QString joinOtherDays() const;
    QVariantList members() const;
    QVariantList leaderCandidates() const;
    bool hasNewLeader() const { return m_newLeader.has_value(); }
    bool canEditTribe() const { return tribe_rules::sheetActions(tribe(), rights()).settings; }
    bool canBroadcast() const { return tribe_rules::sheetActions(tribe(), rights()).broadcast; }
    int detailsTab() const { return m_detailsTab; }
    QString broadcastText() const { return m_broadcast; }
    void setBroadcastText(const QString &text);
    QVariantList topTribes() const;
    LoadStatus topStatus() const { return m_topStatus; }
    bool leaving() const { return m_leaving; }
    bool broadcasting() const { return m_broadcasting; }

signals:
    void tribeChanged();
    // The user's rights or the tribe's leader changed: what the sheets offer is read again.
    void rightsChanged();
    void leaderChanged();
    void detailsTabChanged();
    void broadcastTextChanged();
    void topTribesChanged();
    void busyChanged();
    // The leader of a tribe with others confirmed leaving: the view opens the new leader sheet.
    void chooseNewLeader();
    // The user left the tribe: the views close and the room gives way to the tribes.
    void left();
    void broadcastSent();

private:
    // The store's record of the tribe changed (whoever loaded it): the sheet repaints.
    void recordChanged();
    // Awaits a call answered {success, message} (settleTribeCall).
    QCoro::Task<TribeCallOutcome> settle(QCoro::Task<NetworkResult<GeneralResponseModel>> call, const char *logText);
    // The user's rights in the tribe, as its record has them.
    const TribeAllowedActions &rights() const { return m_tribe.rights(); }
    QString currentUserId() const;

    std::shared_ptr<TribeMemberGateway> m_gateway;
    std::shared_ptr<CurrentUser> m_user;
    std::shared_ptr<SingleTribeCubit> m_room;
    std::shared_ptr<Clipboard> m_clipboard;
    std::shared_ptr<ToastService> m_toasts;
    QString m_tribeId;
    HeldTribe m_tribe;
    LoadStatus m_status = LoadStatus::Idle;
    int m_detailsTab = 0;
    std::optional<QString> m_newLeader;
    QString m_broadcast;
    QList<TribeModel> m_topTribes;
    LoadStatus m_topStatus = LoadStatus::Idle;
    bool m_leaving = false;
    bool m_broadcasting = false;
    std::unique_ptr<TribeMemberActions> m_memberActions;
};

} // namespace tamsel
