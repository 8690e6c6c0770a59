#pragma once

#include "core/bloc/load_status.h"
#include "core/bloc/cubit.h"
#include "core/network/network_result.h"
#include "features/static/data/models/static_page_response.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class StaticRepository;

namespace static_pages {
// The states of StaticPagesCubit.
struct StaticPagesState : BlocState {};

struct StaticPagesInitial final : StaticPagesState {
    TAMSEL_STATE_NAME(StaticPagesInitial)
};
struct GetStaticLoading final : StaticPagesState {
    TAMSEL_STATE_NAME(GetStaticLoading)
};
struct GetStaticSuccess final : StaticPagesState {
    TAMSEL_STATE_NAME(GetStaticSuccess)
};
struct GetStaticFailure final : StaticPagesState {
    TAMSEL_STATE_NAME(GetStaticFailure)
    explicit GetStaticFailure(QString m) : message(std::move(m)) {}
    QString message; // the text to show
    QVariantMap data() const override { return {{QStringLiteral("message"), message}}; }
};
} // namespace static_pages

// Loads one static page (terms and conditions or privacy policy) and keeps the last one
// loaded.
class StaticPagesCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the route")
    // The kept page's HTML body; empty while no page is kept.
    Q_PROPERTY(QString content READ content NOTIFY contentChanged)
    // Where the load stands, and the text the failure shows.
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)

public:
    explicit StaticPagesCubit(std::shared_ptr<StaticRepository> repository);

    const std::optional<StaticPageModel> &page() const { return m_page; }
    QString content() const { return m_page ? m_page->content : QString(); }
    LoadStatus status() const { return m_status; }
    QString errorMessage() const { return m_errorMessage; }

    QCoro::Task<> getTerms();
    QCoro::Task<> getPrivacy();

    // For the page: loads the privacy policy or the terms, without waiting.
    Q_INVOKABLE void loadPage(bool isPrivacy);

signals:
    void contentChanged();
    void statusChanged();

private:
    void apply(const NetworkResult<StaticPageResponse> &result);

    std::shared_ptr<StaticRepository> m_repository;
    std::optional<StaticPageModel> m_page;
    LoadStatus m_status = LoadStatus::Idle;
    QString m_errorMessage;
};

} // namespace tamsel
