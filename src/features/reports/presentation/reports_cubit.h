#pragma once

#include "core/bloc/cubit.h"
#include "core/models/paged_list_tab.h"
#include "core/models/paged_feed.h"
#include "features/reports/data/models/report_model.h"
#include "features/reports/data/repo/reports_repository.h"

#include <QCoroTask>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>

namespace tamsel {

class ToastService;
class CurrentUser;
class PendingCounters;
class OutsideLinks;

namespace reports {
TAMSEL_SIMPLE_STATE(ReportsInitial)
TAMSEL_SIMPLE_STATE(GetForumReportsLoading)
TAMSEL_SIMPLE_STATE(GetForumReportsSuccess)
TAMSEL_MESSAGE_STATE(GetForumReportsError)
TAMSEL_SIMPLE_STATE(GetTribesReportsLoading)
TAMSEL_SIMPLE_STATE(GetTribesReportsSuccess)
TAMSEL_MESSAGE_STATE(GetTribesReportsError)
// An action's phase on one report: which action, which report, and the server's message.
struct ReportActionState : ::tamsel::BlocState {
    ReportActionState(ReportAction a, int i, QString m) : action(a), id(i), message(std::move(m)) {}
    ReportAction action;
    int id;
    QString message;
    QVariantMap data() const override
    {
        return {{QStringLiteral("action"), int(action)}, {QStringLiteral("id"), id}, {QStringLiteral("message"), message}};
    }
};
#define TAMSEL_REPORT_ACTION_STATE(Name)                                                           \
    struct Name final : ReportActionState {                                                        \
        TAMSEL_STATE_NAME(Name)                                                                    \
        using ReportActionState::ReportActionState;                                                \
    };
TAMSEL_REPORT_ACTION_STATE(IgnoreReportLoading)
TAMSEL_REPORT_ACTION_STATE(IgnoreReportSuccess)
TAMSEL_REPORT_ACTION_STATE(IgnoreReportError)
TAMSEL_REPORT_ACTION_STATE(DeleteReportLoading)
TAMSEL_REPORT_ACTION_STATE(DeleteReportSuccess)
TAMSEL_REPORT_ACTION_STATE(DeleteReportError)
TAMSEL_REPORT_ACTION_STATE(MuteReportLoading)
TAMSEL_REPORT_ACTION_STATE(MuteReportSuccess)
TAMSEL_REPORT_ACTION_STATE(MuteReportError)
TAMSEL_REPORT_ACTION_STATE(BanReportLoading)
TAMSEL_REPORT_ACTION_STATE(BanReportSuccess)
TAMSEL_REPORT_ACTION_STATE(BanReportError)
TAMSEL_REPORT_ACTION_STATE(PartialBanReportLoading)
TAMSEL_REPORT_ACTION_STATE(PartialBanReportSuccess)
TAMSEL_REPORT_ACTION_STATE(PartialBanReportError)
#undef TAMSEL_REPORT_ACTION_STATE
} // namespace reports

// The reports, keyed by id. Roles: reportId, reason, createdAt, createdDate, isPost,
// ownerName, ownerPicture, reporterName, reporterPicture, postContent, postAttachment,
// postAttachmentIsVideo, postLink, postLinkTitle, commentText, commentAttachment,
// commentAttachmentIsImage, hasPost, hasComment.
class ReportsListModel : public PagedListModel<ReportModel, int> {
public:
    explicit ReportsListModel(QObject *parent = nullptr);
};

// The moderation of reports: the forum's and the tribes' reports in two lists paged on their
// own, and the five actions on one report. Each action needs its right in the `report` area
// (ignore, delete, mute, ban, partial-ban); without it a tap says so and sends nothing. A
// settled report leaves its list and lowers the pending count at once.
class ReportsCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    // The forum's list, then the tribes'.
    Q_PROPERTY(QList<QObject *> tabs READ tabs CONSTANT)
    // Report id (as text) -> the action on its way for it.
    Q_PROPERTY(QVariantMap busyActions READ busyActions NOTIFY busyChanged)

public:
    // The actions as the view names them.
    enum Action { Ignore = int(ReportAction::ignore), Delete = int(ReportAction::remove), Mute = int(ReportAction::mute),
                  Ban = int(ReportAction::ban), PartialBan = int(ReportAction::partialBan) };
    Q_ENUM(Action)

    ReportsCubit(std::shared_ptr<ReportsRepository> repository,
                 std::shared_ptr<CurrentUser> user,
                 std::shared_ptr<PendingCounters> counters,
                 std::shared_ptr<ToastService> toasts,
                 std::shared_ptr<OutsideLinks> links);
    ~ReportsCubit() override;

    QCoro::Task<void> getReports(bool tribe) { return m_lists[tribe ? 1 : 0].feed->load(); }
    QCoro::Task<void> getForumReports() { return getReports(false); }
    QCoro::Task<void> getTribesReports() { return getReports(true); }
    QCoro::Task<void> act(ReportAction action, int id, bool tribe);
    // The five ways of settling a report; `isTribe` names the list that holds it.
    QCoro::Task<void> ignoreReport(int id, bool isTribe) { return act(ReportAction::ignore, id, isTribe); }
    QCoro::Task<void> deleteReport(int id, bool isTribe) { return act(ReportAction::remove, id, isTribe); }
    QCoro::Task<void> muteReport(int id, bool isTribe) { return act(ReportAction::mute, id, isTribe); }
    QCoro::Task<void> banReport(int id, bool isTribe) { return act(ReportAction::ban, id, isTribe); }
    QCoro::Task<void> partialBan(int id, bool isTribe) { return act(ReportAction::partialBan, id, isTribe); }

    // The right each action needs in the `report` area.
    static QString rightOf(ReportAction action);

    Q_INVOKABLE void load(int tab);
    // A tap on an action's control: without its right, the permission toast; Ignore and
    // Delete run at once; the others ask for a confirmation first (confirmRequested).
    Q_INVOKABLE void tap(int action, int id, bool tribe);
    // A reported post's link: opened outside only with http or https.
    Q_INVOKABLE void openLink(const QString &url);
    // The confirmation's "yes".
    Q_INVOKABLE void confirm(int action, int id, bool tribe);

    QList<QObject *> tabs() const { return {m_lists[0].tab, m_lists[1].tab}; }
    PagedListTab *tab(bool tribe) const { return m_lists[tribe ? 1 : 0].tab; }
    const ReportsListModel &items(bool tribe) const { return *m_lists[tribe ? 1 : 0].model; }
    QVariantMap busyActions() const { return m_busy; }

signals:
    void busyChanged();
    // A dialog asks whether to go on with `action` on the report.
    void confirmRequested(int action, int id, bool tribe);
    // The action on this report was settled (the confirmation closes).
    void settled(int action, int id);

private:
    struct List {
        ReportsListModel *model;
        PagedListTab *tab;
        std::unique_ptr<PagedFeed<ReportModel, int>> feed;
    };
    QCoro::Task<FetchedPage<ReportModel>> fetchReports(bool tribe, int page);
    bool allowed(ReportAction action) const;
    enum class Phase { loading, success, error };
    void emitAction(Phase phase, ReportAction action, int id, const QString &message);

    std::shared_ptr<ReportsRepository> m_repository;
    std::shared_ptr<CurrentUser> m_user;
    std::shared_ptr<PendingCounters> m_counters;
    std::array<List, 2> m_lists;
    QVariantMap m_busy;
    std::shared_ptr<ToastService> m_toasts;
    std::shared_ptr<OutsideLinks> m_links;
};

} // namespace tamsel
