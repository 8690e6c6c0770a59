/*
 * Loads the invited friends for the page and offers the user's invitation link for copying or
 * sharing. A load moves the state from loading to success or failure through show(), which emits
 * the new state and then updates the status that QML reads. Copying and sharing do not depend on
 * that load: both ask inviteLink() afresh and stop when it yields nothing. The remaining functions
 * are static helpers that build the texts shown or shared.
 */
#include "features/invite_friends/presentation/invitations_cubit.h"

#include "core/config/app_config.h"
#include "core/logging/app_log.h"
#include "core/platform/clipboard/clipboard.h"
#include "core/platform/share/share_sheet.h"
#include "core/utilities/toast_service.h"
#include "core/utilities/utils.h"
#include "features/invite_friends/data/repo/invitations_repo.h"
#include "shared/account/current_user.h"
#include "l10n/translated_into.h"

#include <QRegularExpression>
#include <QVariantList>

namespace tamsel {

using namespace invite_friends;

// ---- InvitationsState ----

InvitationsState InvitationsState::copyWith(std::optional<InvitationsStatus> newStatus,
                                            std::optional<QString> newErrorMessage,
                                            std::optional<InvitationsData> newData) const
{
    // An absent argument means "keep", so a field cannot be cleared this way. Friends from an
    // earlier load therefore stay in the state during a reload and after a failure.
    InvitationsState next = *this;
    if (newStatus)
        next.status = *newStatus;
    if (newErrorMessage)
        next.errorMessage = *newErrorMessage;
    if (newData)
        next.invitationsData = std::move(newData);
    return next;
}

QString InvitationsState::statusName(InvitationsStatus status)
{
    switch (status) {
    case InvitationsStatus::initial: return QStringLiteral("initial");
    case InvitationsStatus::loading: return QStringLiteral("loading");
    case InvitationsStatus::success: return QStringLiteral("success");
    case InvitationsStatus::failure: return QStringLiteral("failure");
    }
    // Reached only for a value outside the enum; the switch has no default, so compilers can warn
    // when a new status is not handled.
    return {};
}

QVariantMap InvitationsState::data() const
{
    QVariantList invited;
    if (invitationsData) {
        for (const InvitedUserModel &user : invitationsData->invitations)
            invited << QVariantMap{{QStringLiteral("name"), user.inviteeName.value_or(QString())},
                                   {QStringLiteral("picture"), user.inviteePicture.value_or(QString())}};
    }
    // QML always finds the same keys: before the first success count is 0, hasTarget is false,
    // target is an invalid QVariant and the list is empty.
    return {
        {QStringLiteral("status"), statusName(status)},
        {QStringLiteral("errorMessage"), errorMessage},
        {QStringLiteral("count"), invitationsData ? invitationsData->count : 0},
        {QStringLiteral("hasTarget"), invitationsData && invitationsData->target.has_value()},
        {QStringLiteral("target"), invitationsData && invitationsData->target ? QVariant(*invitationsData->target) : QVariant()},
        {QStringLiteral("invitations"), invited},
    };
}

// ---- InvitationsCubit ----

InvitationsCubit::InvitationsCubit(std::shared_ptr<InvitationsRepo> repository, std::shared_ptr<Clipboard> clipboard,
                                   std::shared_ptr<ShareSheet> shareSheet, std::shared_ptr<ToastService> toasts,
                                   std::shared_ptr<CurrentUser> currentUser)
    : Cubit(std::make_shared<const InvitationsState>())
    , m_repository(std::move(repository))
    , m_clipboard(std::move(clipboard))
    , m_shareSheet(std::move(shareSheet))
    , m_toasts(std::move(toasts))
    , m_currentUser(std::move(currentUser))
{
}

InvitationsCubit::~InvitationsCubit() = default;

QCoro::Task<void> InvitationsCubit::getInvitations()
{
    // Lives in the coroutine frame, so it is held across the co_await until the function ends.
    const auto op = begin();
    show(current().copyWith(InvitationsStatus::loading));
    const auto result = co_await m_repository->getInvitations();
    if (result.isFailure()) {
        show(current().copyWith(InvitationsStatus::failure, NetworkExceptions::getErrorMessage(result.error())));
        co_return;
    }
    const InvitationsResponse &response = result.data();
    // An answer that arrived can still be unusable, either by its success flag or by having no
    // data; the dereference below relies on this check.
    if (!response.success || !response.data) {
        // Not left loading for ever: the answer's message is shown as a failure.
        show(current().copyWith(InvitationsStatus::failure, response.message));
        co_return;
    }
    show(current().copyWith(InvitationsStatus::success, std::nullopt, *response.data));
}

void InvitationsCubit::show(InvitationsState next)
{
    // Indexed by the numeric value of InvitationsStatus, so both must keep the same order: success
    // is 2 and picks Loaded. A status added to the enum needs an entry here.
    static constexpr LoadStatus kStatus[] = {LoadStatus::Idle, LoadStatus::Loading, LoadStatus::Loaded, LoadStatus::Failed};
    // Read before next is moved away on the following line.
    const LoadStatus status = kStatus[int(next.status)];
    emitNew<InvitationsState>(std::move(next));
    // A closed holder keeps its last status and sends no signal, which matters when the answer
    // arrives after the page has gone.
    if (isClosed())
        return;
    // Set before the signal, because handlers read status() as soon as it fires.
    m_status = status;
    emit statusChanged();
}

void InvitationsCubit::loadInvitations()
{
    runDetached(getInvitations(), "getInvitations");
}

std::optional<QString> InvitationsCubit::inviteLink() const
{
    // Without a current user an empty name is passed on, and getInviteLink decides whether a link
    // results.
    return Utils::getInviteLink(m_currentUser ? m_currentUser->userName() : QString());
}

QString InvitationsCubit::linkBoxText()
{
    QString base = AppConfig::instance().webBase;
    // Strips every trailing slash, so a base ending in "//" still gives a single slash before
    // "shares".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/shares/invite/");
}

QString InvitationsCubit::shareText(const QString &link)
{
    // QT_TRANSLATE_NOOP only marks the text for extraction; the lookup happens in inArabic.
    return l10n::inArabic(QT_TRANSLATE_NOOP("ArabicInBothLanguages", "The Tamsel app is very useful for recovering from any addiction: it has plans, challenges, group support and strong content. Share it with whoever needs it, it may be the reason their life changes"))
           + QStringLiteral("\n ") + link;
}

QString InvitationsCubit::highlightBrackets(const QString &text, const QColor &highlight)
{
    // The lazy match ends at the first closing bracket, so "(a) b (c)" gives two parts and not
    // one. A dot does not match a line break, so brackets spanning lines stay plain.
    static const QRegularExpression brackets(QStringLiteral(R"(\(.*?\))"));
    QString html;
    qsizetype last = 0;
    auto it = brackets.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Matching runs on the raw text and each piece is escaped afterwards, which keeps the
        // offsets valid. For "Go (now) on" the match covers 3 to 8: "Go " is added plain, "(now)"
        // coloured, and " on" is left for the tail after the loop.
        html += text.mid(last, m.capturedStart() - last).toHtmlEscaped();
        html += QStringLiteral("<span style=\"color:%1\">").arg(highlight.name()) + m.captured().toHtmlEscaped()
                + QStringLiteral("</span>");
        last = m.capturedEnd();
    }
    html += text.mid(last).toHtmlEscaped();
    return html;
}

bool InvitationsCubit::copyLink()
{
    const std::optional<QString> link = inviteLink();
    if (!link) {
        qCWarning(lcPlatform) << "no invitation link without a user name and a device id";
        return false;
    }
    m_clipboard->setText(*link);
    m_toasts->show(tr("Link Copied"),
                   ToastStates::success);
    return true;
}

bool InvitationsCubit::shareLink()
{
    const std::optional<QString> link = inviteLink();
    if (!link) {
        qCWarning(lcPlatform) << "no invitation link without a user name and a device id";
        return false;
    }
    // The result is the share sheet's own, so false can also mean that a link existed but sharing
    // did not succeed.
    return m_shareSheet->shareText(shareText(*link));
}

} // namespace tamsel
