#pragma once

#include "core/bloc/load_status.h"
#include "core/bloc/cubit.h"
#include "features/invite_friends/data/models/invitations_response.h"

#include <QColor>
#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class Clipboard;
class CurrentUser;
class ShareSheet;
class ToastService;
class InvitationsRepo;

enum class InvitationsStatus { initial, loading, success, failure };

namespace invite_friends {
// The one state of the invitation page.
struct InvitationsState final : BlocState {
    TAMSEL_STATE_NAME(InvitationsState)

    InvitationsStatus status = InvitationsStatus::initial;
    QString errorMessage;
    std::optional<InvitationsData> invitationsData;

    // A copy with the given parts replaced.
    InvitationsState copyWith(std::optional<InvitationsStatus> status = std::nullopt,
                              std::optional<QString> errorMessage = std::nullopt,
                              std::optional<InvitationsData> invitationsData = std::nullopt) const;

    static QString statusName(InvitationsStatus status);
    // {status, errorMessage, count, hasTarget, target, invitations: [{name, picture}]}
    QVariantMap data() const override;
};
} // namespace invite_friends

// The invitation page: the friends who joined through the user's link, and the link itself
// (copied or shared).
class InvitationsCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(QString linkBoxText READ linkBoxText CONSTANT)
    // Where the load stands (Idle until it starts).
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    // What the page shows: {errorMessage, count, hasTarget, target, invitations: [{name, picture}]}.
    Q_PROPERTY(QVariantMap details READ details NOTIFY statusChanged)

public:
    // The link names `currentUser` by the user name of the profile it holds.
    InvitationsCubit(std::shared_ptr<InvitationsRepo> repository, std::shared_ptr<Clipboard> clipboard,
                     std::shared_ptr<ShareSheet> shareSheet, std::shared_ptr<ToastService> toasts,
                     std::shared_ptr<CurrentUser> currentUser);
    ~InvitationsCubit() override;

    const invite_friends::InvitationsState &current() const { return *stateAs<invite_friends::InvitationsState>(); }
    LoadStatus status() const { return m_status; }
    QVariantMap details() const { return current().data(); }

    QCoro::Task<void> getInvitations();
    Q_INVOKABLE void loadInvitations();

    // The full invitation link of the current user; nothing without a user name or device id.
    std::optional<QString> inviteLink() const;
    // What the link box shows: the web address with the invitation path.
    static QString linkBoxText();
    // The text handed to the share sheet: the message, a line break, a space and the link.
    static QString shareText(const QString &link);
    // The explanation with each part in round brackets drawn in `highlight` (escaped rich text).
    Q_INVOKABLE static QString highlightBrackets(const QString &text, const QColor &highlight);

    // Copies the link and says so; false when there is no link.
    Q_INVOKABLE bool copyLink();
    // Opens the share sheet with the message and the link; false when there is no link or
    // the sheet could not be shown.
    Q_INVOKABLE bool shareLink();

signals:
    void statusChanged();

private:
    void show(invite_friends::InvitationsState next);

    std::shared_ptr<InvitationsRepo> m_repository;
    LoadStatus m_status = LoadStatus::Idle;
    std::shared_ptr<Clipboard> m_clipboard;
    std::shared_ptr<ShareSheet> m_shareSheet;
    std::shared_ptr<ToastService> m_toasts;
    std::shared_ptr<CurrentUser> m_currentUser;
};

} // namespace tamsel
