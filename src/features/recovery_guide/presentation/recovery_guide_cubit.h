#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/paged_list_model.h"

#include <QCoroTask>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class OutsideLinks;
class RecoveryRepository;
class RecoveryVideosModel;
struct VideoModel;

// The video states carry the same names as the content library's; they live apart.
namespace recovery_guide {
TAMSEL_SIMPLE_STATE(RecoveryGuideInitial)
TAMSEL_SIMPLE_STATE(GetRecoveryGuideLoading)
TAMSEL_SIMPLE_STATE(GetRecoveryGuideSuccess)
TAMSEL_MESSAGE_STATE(GetRecoveryGuideFailure)
TAMSEL_MESSAGE_STATE(LikeVideoError)

struct LikeVideoLoading final : BlocState {
    TAMSEL_STATE_NAME(LikeVideoLoading)
    explicit LikeVideoLoading(QString id) : videoId(std::move(id)) {}
    QString videoId;
    QVariantMap data() const override { return {{QStringLiteral("videoId"), videoId}}; }
};

struct LikeVideoSuccess final : BlocState {
    TAMSEL_STATE_NAME(LikeVideoSuccess)
    explicit LikeVideoSuccess(int p) : position(p) {}
    int position;
    QVariantMap data() const override { return {{QStringLiteral("position"), position}}; }
};
} // namespace recovery_guide

// The recovery guide: one list of curated videos, each liked or unliked with a heart. A
// heart changes only after the back end accepted the call.
class RecoveryGuideCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(PagedListModelBase *videos READ videosList CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Where the load stands, and the text its failure shows.
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)

public:
    RecoveryGuideCubit(std::shared_ptr<RecoveryRepository> repository, std::shared_ptr<OutsideLinks> links);
    ~RecoveryGuideCubit() override;

    // Loads the guide and appends its videos; nothing while a load runs.
    QCoro::Task<void> getRecoveryGuide();
    // Likes or unlikes the video `id` shown at `position`; a second call for a video whose
    // call still runs does nothing.
    QCoro::Task<void> likeVideo(QString id, int position);

    // For the view.
    Q_INVOKABLE void load();
    Q_INVOKABLE void toggleLike(int position);
    // Opens the video's link outside the application (web addresses only).
    Q_INVOKABLE void openVideo(int position);

    const QList<VideoModel> &videos() const;
    RecoveryVideosModel *videosModel() const { return m_model; }
    PagedListModelBase *videosList() const;
    int count() const;
    LoadStatus status() const { return m_status; }
    QString errorMessage() const { return m_errorMessage; }
    bool isLiking(const QString &id) const { return m_liking.contains(id); }

signals:
    void countChanged();
    void statusChanged();

private:
    std::shared_ptr<RecoveryRepository> m_repository;
    std::shared_ptr<OutsideLinks> m_links;
    RecoveryVideosModel *m_model;
    bool m_loading = false;
    LoadStatus m_status = LoadStatus::Idle;
    QString m_errorMessage;
    QSet<QString> m_liking;
};

} // namespace tamsel
