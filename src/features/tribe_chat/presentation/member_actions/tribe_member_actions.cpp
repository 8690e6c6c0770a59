/*
 * Runs the member sheet's work: loads the shown member's titles, then promotes, demotes, removes
 * or reports that member. openMember comes first, since it sets the member and message ids the
 * other actions read. Title changes and removals go through changeMember; they and reports use
 * settleTribeCall, which turns the server's answer into a toast and an outcome. These three calls
 * have a busy flag each, so one of a kind runs at a time, while the titles load has none and drops
 * an answer for a member no longer shown.
 */
#include "features/tribe_chat/presentation/member_actions/tribe_member_actions.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "core/utilities/member_text.h"
#include "core/utilities/toast_service.h"

#include <QScopeGuard>

namespace tamsel {

using namespace tribe_chat;

namespace {

QString memberTitleName(const std::optional<TribeUserTitle> &title)
{
    return title ? title->name.value_or(QString()) : QString();
}

} // namespace

// The arguments are taken by value so the coroutine still owns them after the wait. logText is a
// bare pointer and has to outlive the call; the callers here pass string literals.
QCoro::Task<TribeCallOutcome> settleTribeCall(QCoro::Task<NetworkResult<GeneralResponseModel>> call, const char *logText,
                                              std::shared_ptr<ToastService> toasts, std::function<bool()> closed,
                                              bool toastSuccess)
{
    const auto result = co_await std::move(call);
    // Asked before the answer is read, so a closed holder gets neither log line nor toast.
    if (closed())
        co_return TribeCallOutcome{};
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << logText << NetworkExceptions::caseName(result.error().kind());
        const QString text = NetworkExceptions::getErrorMessage(result.error());
        toasts->show(text, ToastStates::error);
        co_return TribeCallOutcome{true, false, text};
    }
    if (!result.data().status) {
        toasts->show(result.data().message, ToastStates::error);
        co_return TribeCallOutcome{true, false, result.data().message};
    }
    if (toastSuccess && !result.data().message.isEmpty())
        toasts->show(result.data().message, ToastStates::success);
    co_return TribeCallOutcome{true, true, result.data().message};
}

TribeMemberActions::TribeMemberActions(std::shared_ptr<TribeMemberGateway> gateway, std::shared_ptr<ToastService> toasts,
                                       Sheet sheet, QObject *parent)
    : QObject(parent), m_gateway(std::move(gateway)), m_toasts(std::move(toasts)), m_sheet(std::move(sheet))
{
}

bool TribeMemberActions::raise(bool &flag)
{
    if (flag)
        return false;
    flag = true;
    emit busyChanged();
    return true;
}

void TribeMemberActions::lower(bool &flag)
{
    flag = false;
    emit busyChanged();
}

void TribeMemberActions::setTitlesStatus(LoadStatus status)
{
    // An unchanged status emits nothing, so code that replaces m_titles has to emit memberChanged
    // itself.
    if (m_titlesStatus == status)
        return;
    m_titlesStatus = status;
    emit memberChanged();
}

void TribeMemberActions::openMember(const QString &userId, const QString &firstName, const QString &messageId)
{
    // An empty id is stored as "0", and the load below is given that stored value, so its answer
    // still matches m_memberUserId.
    m_memberUserId = userId.isEmpty() ? QStringLiteral("0") : userId;
    m_memberName = firstName;
    m_messageId = messageId;
    emit memberChanged();
    runDetached(getTribeUserTitles(m_memberUserId), "member titles");
}

QCoro::Task<void> TribeMemberActions::getTribeUserTitles(QString userId)
{
    const auto op = m_sheet.keep();
    // The previous titles go first: without titles memberButtons offers no promotion or demotion,
    // so a member cannot be moved by someone else's titles.
    m_titles.reset();
    setTitlesStatus(LoadStatus::Loading);
    // Needed when a second member is opened during the first one's load: the status is already
    // Loading, so setTitlesStatus stays silent.
    emit memberChanged();
    m_sheet.event(std::make_shared<const GetTribeUserTitlesLoading>());
    const auto result = co_await m_gateway->getTribeUserTitles(m_sheet.tribeId(), userId);
    if (m_sheet.closed() || userId != m_memberUserId)
        co_return; // another member is shown by now, with a load of their own
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Get User titles failure :" << NetworkExceptions::caseName(result.error().kind());
        const QString text = NetworkExceptions::getErrorMessage(result.error());
        m_toasts->show(text, ToastStates::error);
        setTitlesStatus(LoadStatus::Failed);
        m_sheet.event(std::make_shared<const GetTribeUserTitlesFailure>(text));
        co_return;
    }
    if (!result.data().success || !result.data().data) {
        setTitlesStatus(LoadStatus::Failed);
        m_sheet.event(std::make_shared<const GetTribeUserTitlesFailure>());
        co_return;
    }
    // Stored before the status turns Loaded, so whoever reacts to memberChanged reads the new
    // titles.
    m_titles = result.data().data;
    setTitlesStatus(LoadStatus::Loaded);
    emit memberChanged();
    m_sheet.event(std::make_shared<const GetTribeUserTitlesSuccess>());
}

tribe_rules::MemberButtons TribeMemberActions::memberButtons() const
{
    // Nothing is cached: tribe, rights and titles are read at each call, so a change in them shows
    // once memberChanged is emitted.
    return tribe_rules::memberButtons(m_sheet.tribe(), m_sheet.rights(), m_sheet.currentUserId(), m_memberUserId,
                                      !m_messageId.isEmpty(), m_titles);
}

QString TribeMemberActions::currentTitle() const
{
    return m_titles ? memberTitleName(m_titles->currentTitle) : QString();
}

QString TribeMemberActions::promoteTitle() const
{
    return m_titles ? memberTitleName(m_titles->previousTitle) : QString();
}

QString TribeMemberActions::demoteTitle() const
{
    return m_titles ? memberTitleName(m_titles->nextTitle) : QString();
}

void TribeMemberActions::changeTitle(bool promotion)
{
    // Rights or titles may have changed while the dialog was open, so the button rule is asked
    // again. A true answer also proves that m_titles, the target title and its id are present,
    // which the dereferences below depend on.
    const tribe_rules::MemberButtons allowed = memberButtons();
    if (promotion ? !allowed.promote : !allowed.demote)
        return;
    const TribeUserTitle &target = promotion ? *m_titles->previousTitle : *m_titles->nextTitle;
    runDetached(updateTribeMemberTitle(m_memberUserId, *target.id), "member title");
}

// The flag is held by reference across the wait, so it has to be a member of this object, not a
// caller's local. The call comes as a function so that no request starts when raise refuses.
template <class Loading, class Success, class Failure>
QCoro::Task<void> TribeMemberActions::changeMember(bool &flag, std::function<MemberCall()> call, const char *logText)
{
    if (!raise(flag))
        co_return;
    const auto op = m_sheet.keep();
    // Lowers the flag on whichever exit is taken, also when the sheet closed during the wait;
    // otherwise the action would stay busy.
    const auto down = qScopeGuard([this, &flag] { lower(flag); });
    m_sheet.event(std::make_shared<const Loading>());
    QCoro::Task<TribeCallOutcome> settled = settleTribeCall(call(), logText, m_toasts, m_sheet.closed);
    const TribeCallOutcome outcome = co_await std::move(settled);
    if (!outcome.settled)
        co_return;
    // The outcome event goes first, then the dialogs are told to close, and the tribe is read
    // again last.
    m_sheet.event(tribeCallEvent<Success, Failure>(outcome));
    if (outcome.ok) {
        emit memberActionDone();
        m_sheet.membersChanged();
    }
}

QCoro::Task<void> TribeMemberActions::updateTribeMemberTitle(QString userId, QString titleId)
{
    // The id is copied here because the record may be replaced later; with no tribe loaded it is
    // passed as nullopt.
    const SingleTribeData *tribe = m_sheet.tribe();
    const std::optional<QString> tribeId = tribe ? tribe->id : std::nullopt;
    QCoro::Task<void> change = changeMember<UpdateTribeMemberTitleLoading, UpdateTribeMemberTitleSuccess, UpdateTribeMemberTitleFailure>(
        m_updatingTitle, [this, userId, tribeId, titleId] { return m_gateway->updateTribeMemberTitle(userId, tribeId, titleId); },
        "Update Tribe Member Title Failure:");
    co_await std::move(change);
}

void TribeMemberActions::kickMember()
{
    if (memberButtons().kick)
        runDetached(removeUserFromTribe(m_memberUserId), "remove member");
}

QCoro::Task<void> TribeMemberActions::removeUserFromTribe(QString userId)
{
    QCoro::Task<void> change = changeMember<RemoveUserFromTribeLoading, RemoveUserFromTribeSuccess, RemoveUserFromTribeFailure>(
        m_kicking, [this, userId] { return m_gateway->removeUserFromTribe(userId); }, "Remove User From Tribe Failure:");
    co_await std::move(change);
}

QStringList TribeMemberActions::reportReasons()
{
    return tribe_rules::reportReasons();
}

void TribeMemberActions::selectReportReason(const QString &reason)
{
    if (reason != m_reportReason) {
        m_reportReason = reason;
        emit reportReasonChanged();
    }
    m_sheet.event(std::make_shared<const SelectReportReason>());
}

void TribeMemberActions::report()
{
    // A member opened from the member list comes without a message, so there is nothing to report.
    if (m_messageId.isEmpty())
        return;
    if (m_reportReason.isEmpty()) {
        m_toasts->show(tr("Please select a report reason"), ToastStates::warning);
        return;
    }
    runDetached(reportTribeMessage(m_messageId), "report message");
}

QCoro::Task<void> TribeMemberActions::reportTribeMessage(QString messageId)
{
    if (!raise(m_reporting))
        co_return;
    const auto op = m_sheet.keep();
    const auto down = qScopeGuard([this] { lower(m_reporting); });
    m_sheet.event(std::make_shared<const ReportTribeMessageLoading>());
    QCoro::Task<TribeCallOutcome> settled = settleTribeCall(m_gateway->reportTribeMessage(messageId, m_reportReason),
                                                            "Report Tribe Message Failure:", m_toasts, m_sheet.closed,
                                                            false); // the confirmation sheet says it
    const TribeCallOutcome outcome = co_await std::move(settled);
    if (!outcome.settled)
        co_return;
    if (!outcome.ok) {
        m_sheet.event(std::make_shared<const ReportTribeMessageFailure>(outcome.message));
        co_return;
    }
    m_sheet.event(std::make_shared<const ReportTribeMessageSuccess>());
    emit reported();
}

QString TribeMemberActions::memberName() const
{
    return member_text::isolated(m_memberName);
}

// The pieces are escaped one by one because the result is styled text and a name may hold markup
// characters. Promoting a member from Scout to Elder asks "Are you sure you want to promote", the
// name, "from Scout to Elder?", with the name and both titles in bold.
QString TribeMemberActions::titleQuestion(bool promotion) const
{
    const auto bold = [](const QString &name) {
        return QStringLiteral("<b>%1</b>").arg(member_text::isolated(name).toHtmlEscaped());
    };
    const QString ask = promotion ? tr("Are you sure you want to promote") : tr("Are you sure you want to demote");
    return ask.toHtmlEscaped() + QLatin1Char(' ') + bold(m_memberName) + QLatin1Char(' ') + tr("from").toHtmlEscaped()
           + QLatin1Char(' ') + bold(currentTitle()) + QLatin1Char(' ') + tr("to").toHtmlEscaped() + QLatin1Char(' ')
           + bold(promotion ? promoteTitle() : demoteTitle()) + tr("?").toHtmlEscaped();
}

} // namespace tamsel
