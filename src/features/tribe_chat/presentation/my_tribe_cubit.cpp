/*
 * Backs the tribe sheet and the sheet for one member: it loads the tribe, turns the record into
 * lists and texts for the view, and runs the user's actions. Invokable methods start detached
 * coroutines; those that change something pass their gateway call through settle(), which shows
 * the toast and says whether to go on. After a title change or a removal the tribe is loaded again
 * instead of being patched locally. The user's rights are not kept here but handed to the room and
 * read back through rights(). Coroutines check for closing after each gateway answer, before they
 * touch state or signal.
 */
#include "features/tribe_chat/presentation/my_tribe_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "core/platform/clipboard/clipboard.h"
#include "core/utilities/app_session.h"
#include "core/utilities/toast_service.h"
#include "core/utilities/utils.h"
#include "l10n/localization_helper.h"
#include "features/tribe_chat/presentation/single_tribe_cubit.h"
#include "shared/account/current_user.h"

#include <utility>

namespace tamsel {

using namespace tribe_chat;

namespace {

// An absent value and an empty text look the same to the view.
QString textOrEmpty(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

} // namespace

MyTribeCubit::MyTribeCubit(std::shared_ptr<TribeMemberGateway> gateway, std::shared_ptr<CurrentUser> user,
                           std::shared_ptr<SingleTribeCubit> room, std::shared_ptr<Clipboard> clipboard,
                           std::shared_ptr<ToastService> toasts)
    : Cubit(std::make_shared<MyTribeInitial>())
    , m_gateway(std::move(gateway))
    , m_user(std::move(user))
    , m_room(std::move(room))
    , m_clipboard(std::move(clipboard))
    , m_toasts(std::move(toasts))
{
    // The user's rights are the room's: a title change reaches the room, and both sheets
    // follow it at once.
    if (m_room) {
        // Signals are chained to signals, so the view rereads rights() and memberButtons() without
        // a slot in between. Without a room nothing is connected and rights() stays at its
        // default.
        connect(m_room.get(), &SingleTribeCubit::tribeChanged, this, &MyTribeCubit::rightsChanged);
        connect(m_room.get(), &SingleTribeCubit::tribeChanged, this, &MyTribeCubit::memberChanged);
    }
}

const TribeAllowedActions &MyTribeCubit::rights() const
{
    // Static because a reference is returned. The default also applies when the room holds another
    // tribe: with the room on "7" and this sheet on "9", the rights of "7" must not count here.
    static const TribeAllowedActions none;
    return m_room && m_room->tribeId() == m_tribeId ? m_room->rights() : none;
}

QString MyTribeCubit::currentUserId() const
{
    return m_user ? m_user->id() : QString();
}

QCoro::Task<bool> MyTribeCubit::settle(QCoro::Task<NetworkResult<GeneralResponseModel>> call, const char *logText)
{
    // True comes back only when the call got through and the server's status is true. A network
    // failure is logged and shown, a refusal is only shown with the server's text, and both give
    // false.
    const auto result = co_await std::move(call);
    // Closed counts as not done and shows nothing, so callers skip their follow-up signals and
    // reloads.
    if (isClosed())
        co_return false;
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << logText << NetworkExceptions::caseName(result.error().kind());
        m_toasts->show(NetworkExceptions::getErrorMessage(result.error()), ToastStates::error);
        co_return false;
    }
    if (!result.data().status) {
        m_toasts->show(result.data().message, ToastStates::error);
        co_return false;
    }
    // An empty message means success without a toast; the result is still true.
    if (!result.data().message.isEmpty())
        m_toasts->show(result.data().message, ToastStates::success);
    co_return true;
}

// ---- the tribe ----

void MyTribeCubit::open(const QString &tribeId)
{
    // Set before the load, since loadTribe() and rights() both read the id from here.
    m_tribeId = tribeId;
    reload();
}

void MyTribeCubit::reload()
{
    if (!m_tribeId.isEmpty())
        runDetached(loadTribe(), "own tribe");
}

QCoro::Task<void> MyTribeCubit::loadTribe()
{
    const auto op = beginLoad(m_status, &MyTribeCubit::tribeChanged, LoadStatus::Loading, LoadStatus::Failed);
    const auto result = co_await m_gateway->getTribe(m_tribeId);
    if (isClosed())
        co_return;
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Get My Tribe Failure:" << NetworkExceptions::caseName(result.error().kind());
        co_return; // the previous details stay
    }
    // An answer without a tribe also leaves the previous details in place, with neither log nor
    // toast.
    if (!result.data().success || !result.data().data)
        co_return;
    m_tribe = result.data().data;
    // The newest word on the user's rights goes to the room, which holds them; this copy of
    // the tribe keeps none.
    const std::optional<TribeAllowedActions> rights = std::exchange(m_tribe->allowedActions, std::nullopt);
    // Must come before the signals below: whoever rereads rights() on them gets the room's copy.
    // An answer without rights is passed on too, as an empty optional.
    if (m_room)
        m_room->takeRights(m_tribeId, rights);
    setStatus(m_status, LoadStatus::Loaded, &MyTribeCubit::tribeChanged);
    emit tribeChanged();
    // The candidates, the rights and the member's buttons all derive from the new record, so each
    // of their signals follows a load.
    emit leaderChanged();
    emit rightsChanged();
    emit memberChanged();
}

void MyTribeCubit::changeDetailsIndex(int index)
{
    // The tabs are 0 and 1. An index such as -1 or 2 is ignored, and choosing the open tab again
    // signals nothing.
    if (index == m_detailsTab || index < 0 || index > 1)
        return;
    m_detailsTab = index;
    emit detailsTabChanged();
}

void MyTribeCubit::copyIdentifier()
{
    m_clipboard->setText(identifier());
    m_toasts->show(localized("Tribe Id copied to clipboard", "تم نسخ معرف القبيلة"), ToastStates::success);
}

QString MyTribeCubit::name() const { return m_tribe ? textOrEmpty(m_tribe->name) : QString(); }
QString MyTribeCubit::icon() const { return m_tribe ? textOrEmpty(m_tribe->icon) : QString(); }
QString MyTribeCubit::description() const { return m_tribe ? textOrEmpty(m_tribe->description) : QString(); }
QString MyTribeCubit::identifier() const { return m_tribe ? textOrEmpty(m_tribe->identifier) : QString(); }
QString MyTribeCubit::location() const { return m_tribe ? textOrEmpty(m_tribe->location) : QString(); }

QString MyTribeCubit::totalCups() const
{
    return QString::number(m_tribe ? m_tribe->totalCups.value_or(0) : 0);
}

int MyTribeCubit::memberCount() const
{
    // Counted from the member list itself, so it agrees with the rows of members(); no tribe or no
    // list gives 0.
    return m_tribe ? int(m_tribe->members.value_or(QList<TribeMember>{}).size()) : 0;
}

int MyTribeCubit::maxMembers() const
{
    // The limit comes from the user's profile, not from the tribe, and is 0 until a profile is
    // there.
    if (!m_user || !m_user->profile())
        return 0;
    return m_user->profile()->maxNumberOfTribeMembers.value_or(0);
}

QString MyTribeCubit::returnDays() const
{
    // Both day values are texts, so the fallback without blocking settings is the text "0".
    return m_tribe && m_tribe->tribeBlockingSettings ? m_tribe->tribeBlockingSettings->joinOldLeaveTribeAfter : QStringLiteral("0");
}

QString MyTribeCubit::joinOtherDays() const
{
    return m_tribe && m_tribe->tribeBlockingSettings ? m_tribe->tribeBlockingSettings->joinNewLeaveTribeAfter : QStringLiteral("0");
}

QVariantList MyTribeCubit::members() const
{
    QVariantList out;
    if (!m_tribe)
        return out;
    const QString me = currentUserId();
    const QStringList online = m_tribe->connectedMembers.value_or(QStringList{});
    for (const TribeMember &m : m_tribe->members.value_or(QList<TribeMember>{})) {
        const QString userId = textOrEmpty(m.userId);
        // The empty check matters: with no current user, me is empty too, and a member without an
        // id would otherwise pass as the user.
        const bool self = !userId.isEmpty() && userId == me;
        out.append(QVariantMap{
            {QStringLiteral("userId"), userId},
            {QStringLiteral("firstName"), m.user ? textOrEmpty(m.user->firstName) : QString()},
            {QStringLiteral("userName"), m.user ? textOrEmpty(m.user->userName) : QString()},
            {QStringLiteral("picture"), textOrEmpty(m.memberImage)},
            {QStringLiteral("title"), textOrEmpty(m.titleName)},
            {QStringLiteral("cups"), m.user ? m.user->challengeCups : 0},
            {QStringLiteral("online"), online.contains(userId)},
            {QStringLiteral("isSelf"), self},
            // The owner's row and the user's own open nothing (the user is told by user id).
            {QStringLiteral("opensActions"), !m.isOwner && !self},
        });
    }
    return out;
}

// ---- leaving ----

void MyTribeCubit::confirmLeave()
{
    // For a leader who has to name a successor nothing is sent yet; the request follows from
    // assignLeader() once selectNewLeader() has stored a choice.
    if (m_tribe && tribe_rules::leaveNeedsNewLeader(*m_tribe, currentUserId())) {
        emit chooseNewLeader();
        return;
    }
    runDetached(leaveTribe(std::nullopt), "leave tribe");
}

QVariantList MyTribeCubit::leaderCandidates() const
{
    QVariantList out;
    if (!m_tribe)
        return out;
    const QString chef = textOrEmpty(m_tribe->tribeChef);
    for (const TribeMember &m : m_tribe->members.value_or(QList<TribeMember>{})) {
        const QString userId = textOrEmpty(m.userId);
        // The present leader is left out. When the record names no leader, chef is empty and only
        // members without an id are skipped.
        if (userId == chef)
            continue;
        out.append(QVariantMap{
            {QStringLiteral("userId"), userId},
            {QStringLiteral("firstName"), m.user ? textOrEmpty(m.user->firstName) : QString()},
            {QStringLiteral("userName"), m.user ? textOrEmpty(m.user->userName) : QString()},
            {QStringLiteral("picture"), textOrEmpty(m.memberImage)},
            {QStringLiteral("cups"), m.user ? m.user->challengeCups : 0},
            {QStringLiteral("chosen"), m_newLeader && *m_newLeader == userId},
        });
    }
    return out;
}

void MyTribeCubit::selectNewLeader(const QString &userId)
{
    m_newLeader = userId;
    // The candidates carry the chosen flag, so the whole list is read again to move the mark.
    emit leaderChanged();
}

void MyTribeCubit::clearNewLeader()
{
    if (!m_newLeader)
        return;
    m_newLeader.reset();
    emit leaderChanged();
}

void MyTribeCubit::assignLeader()
{
    // The choice is copied into the coroutine, so clearing it later does not alter a request
    // already on its way.
    if (m_newLeader)
        runDetached(leaveTribe(m_newLeader), "leave tribe");
}

QCoro::Task<void> MyTribeCubit::leaveTribe(std::optional<QString> newLeader)
{
    const auto op = begin(m_leaving, &MyTribeCubit::busyChanged);
    if (!op)
        co_return;
    // After a failure or a refusal m_newLeader is kept, so the user can try again without choosing
    // anew.
    if (co_await settle(m_gateway->leaveTribe(std::move(newLeader)), "Leave Tribe Failure:"))
        emit left();
}

// ---- the leader's broadcast ----

void MyTribeCubit::setBroadcastText(const QString &text)
{
    // Stops the echo of a two-way bound text field: writing back the same text signals nothing.
    if (text == m_broadcast)
        return;
    m_broadcast = text;
    emit broadcastTextChanged();
}

void MyTribeCubit::sendBroadcast()
{
    runDetached(sendTribeNotification(), "tribe broadcast");
}

QCoro::Task<void> MyTribeCubit::sendTribeNotification()
{
    const auto op = begin(m_broadcasting, &MyTribeCubit::busyChanged);
    if (!op)
        co_return;
    if (co_await settle(m_gateway->sendTribeNotification(m_broadcast), "Send Tribe Notification Failure:")) {
        // Emptied only on success, so a failed broadcast keeps what was typed, and before the
        // signal, so its listeners already find the field empty.
        setBroadcastText(QString());
        emit broadcastSent();
    }
}

// ---- best tribes ----

void MyTribeCubit::loadTopTribes()
{
    runDetached(getTopTribes(), "best tribes");
}

QCoro::Task<void> MyTribeCubit::getTopTribes()
{
    // The test is on the list, not on the Loaded status: after a failure, or an answer with no
    // tribes, the next call asks again.
    if (!m_topTribes.isEmpty() || m_topStatus == LoadStatus::Loading)
        co_return; // loaded once per room
    const auto op = beginLoad(m_topStatus, &MyTribeCubit::topTribesChanged, LoadStatus::Loading, LoadStatus::Failed);
    const auto result = co_await m_gateway->getTopTribes();
    if (isClosed())
        co_return;
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Get Top Tribes Failure:" << NetworkExceptions::caseName(result.error().kind());
        m_toasts->show(NetworkExceptions::getErrorMessage(result.error()), ToastStates::error);
        co_return;
    }
    // Unlike the tribe's own load, a refusal here is told to the user in the server's words.
    if (!result.data().success || !result.data().data) {
        m_toasts->show(result.data().message, ToastStates::error);
        co_return;
    }
    // Stored before the status turns Loaded, so a view that reacts to the status finds the list
    // filled.
    m_topTribes = *result.data().data;
    setStatus(m_topStatus, LoadStatus::Loaded, &MyTribeCubit::topTribesChanged);
    emit topTribesChanged();
}

QVariantList MyTribeCubit::topTribes() const
{
    QVariantList out;
    int rank = 0;
    for (const TribeModel &t : m_topTribes) {
        // The rank is the place in the server's order, counted from 1: three tribes get 1, 2 and
        // 3, whatever their cups.
        out.append(QVariantMap{{QStringLiteral("rank"), ++rank},
                               {QStringLiteral("id"), textOrEmpty(t.id)},
                               {QStringLiteral("icon"), textOrEmpty(t.icon)},
                               {QStringLiteral("name"), textOrEmpty(t.name)},
                               {QStringLiteral("cups"), t.numberOfCups}});
    }
    return out;
}

// ---- one member ----

void MyTribeCubit::openMember(const QString &userId, const QString &firstName, const QString &messageId)
{
    // An empty id becomes the text "0", which the titles call and memberButtons() then receive.
    m_memberUserId = userId.isEmpty() ? QStringLiteral("0") : userId;
    m_memberName = firstName;
    // Empty when the sheet was not opened from a message; report() then does nothing.
    m_messageId = messageId;
    emit memberChanged();
    // Started after the fields are set, because the coroutine compares its own id with
    // m_memberUserId when the answer arrives.
    runDetached(getTribeUserTitles(m_memberUserId), "member titles");
}

QCoro::Task<void> MyTribeCubit::getTribeUserTitles(QString userId)
{
    const auto op = begin();
    // Dropped before the call, so the previous member's titles are neither shown nor used for a
    // change while the new ones load.
    m_titles.reset();
    setStatus(m_titlesStatus, LoadStatus::Loading, &MyTribeCubit::memberChanged);
    emit memberChanged();
    const auto result = co_await m_gateway->getTribeUserTitles(m_tribeId, userId);
    // Opening "5" and then "8" before the first answer arrives drops the answer for "5"; status
    // and titles then belong to the load of "8".
    if (isClosed() || userId != m_memberUserId)
        co_return; // another member is shown by now, with a load of their own
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Get User titles failure :" << NetworkExceptions::caseName(result.error().kind());
        m_toasts->show(NetworkExceptions::getErrorMessage(result.error()), ToastStates::error);
        setStatus(m_titlesStatus, LoadStatus::Failed, &MyTribeCubit::memberChanged);
        co_return;
    }
    if (!result.data().success || !result.data().data) {
        setStatus(m_titlesStatus, LoadStatus::Failed, &MyTribeCubit::memberChanged);
        co_return;
    }
    m_titles = result.data().data;
    setStatus(m_titlesStatus, LoadStatus::Loaded, &MyTribeCubit::memberChanged);
    emit memberChanged();
}

tribe_rules::MemberButtons MyTribeCubit::memberButtons() const
{
    // Worked out anew at each call from the record, the rights and the titles, so there is no
    // stored copy to keep in step.
    return tribe_rules::memberButtons(tribePtr(), rights(), currentUserId(), m_memberUserId, !m_messageId.isEmpty(), m_titles);
}

QString MyTribeCubit::currentTitle() const
{
    return m_titles && m_titles->currentTitle ? textOrEmpty(m_titles->currentTitle->name) : QString();
}

QString MyTribeCubit::promoteTitle() const
{
    // Promotion moves to the previous title and demotion to the next one. With titles in the order
    // A, B, C and B the current one, this gives A and demoteTitle() gives C.
    return m_titles && m_titles->previousTitle ? textOrEmpty(m_titles->previousTitle->name) : QString();
}

QString MyTribeCubit::demoteTitle() const
{
    return m_titles && m_titles->nextTitle ? textOrEmpty(m_titles->nextTitle->name) : QString();
}

void MyTribeCubit::changeTitle(bool promotion)
{
    // Checked again at the moment of the tap, since the rights may have changed after the button
    // was drawn.
    const tribe_rules::MemberButtons allowed = memberButtons();
    if (promotion ? !allowed.promote : !allowed.demote)
        return;
    // The dereferences here and of the id below rely on memberButtons() allowing a direction only
    // when that title and its id exist; keep this true when changing the rules.
    const TribeUserTitle &target = promotion ? *m_titles->previousTitle : *m_titles->nextTitle;
    // The member's id is copied into the coroutine, so opening another member meanwhile does not
    // redirect the change.
    runDetached(updateTribeMemberTitle(m_memberUserId, *target.id), "member title");
}

QCoro::Task<void> MyTribeCubit::updateTribeMemberTitle(QString userId, QString titleId)
{
    const auto op = begin(m_updatingTitle, &MyTribeCubit::busyChanged);
    if (!op)
        co_return;
    const std::optional<QString> tribeId = m_tribe ? m_tribe->id : std::nullopt;
    if (co_await settle(m_gateway->updateTribeMemberTitle(userId, tribeId, titleId), "Update Tribe Member Title Failure:")) {
        // Signalled before the reload, so the view need not wait for the tribe to be fetched
        // again.
        emit memberActionDone();
        reload();
    }
}

void MyTribeCubit::kickMember()
{
    // Like changeTitle(), asks the rules again before anything is sent.
    if (memberButtons().kick)
        runDetached(removeUserFromTribe(m_memberUserId), "remove member");
}

QCoro::Task<void> MyTribeCubit::removeUserFromTribe(QString userId)
{
    const auto op = begin(m_kicking, &MyTribeCubit::busyChanged);
    if (!op)
        co_return;
    if (co_await settle(m_gateway->removeUserFromTribe(userId), "Remove User From Tribe Failure:")) {
        emit memberActionDone();
        // The local list is not edited; the member's row goes once the fresh record arrives.
        reload();
    }
}

QStringList MyTribeCubit::reportReasons()
{
    return tribe_rules::reportReasons();
}

void MyTribeCubit::selectReportReason(const QString &reason)
{
    if (reason == m_reportReason)
        return;
    m_reportReason = reason;
    emit reportReasonChanged();
}

void MyTribeCubit::report()
{
    // No message means nothing to report, so this ends silently, while a missing reason is
    // something the user can mend and gets a warning.
    if (m_messageId.isEmpty())
        return;
    if (m_reportReason.isEmpty()) {
        m_toasts->show(localized("Please select a report reason", "يرجى تحديد سبب الابلاغ"), ToastStates::warning);
        return;
    }
    runDetached(reportTribeMessage(m_messageId), "report message");
}

QCoro::Task<void> MyTribeCubit::reportTribeMessage(QString messageId)
{
    const auto op = begin(m_reporting, &MyTribeCubit::busyChanged);
    if (!op)
        co_return;
    // The reason is read from the member as the call is made, while the message id was fixed when
    // the report started.
    if (co_await settle(m_gateway->reportTribeMessage(messageId, m_reportReason), "Report Tribe Message Failure:"))
        emit reported();
}

} // namespace tamsel
