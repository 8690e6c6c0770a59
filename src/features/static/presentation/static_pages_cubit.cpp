#include "features/static/presentation/static_pages_cubit.h"

#include "core/logging/app_log.h"
#include "features/static/data/repo/static_repository.h"

#include <QPointer>

namespace tamsel {

StaticPagesCubit::StaticPagesCubit(std::shared_ptr<StaticRepository> repository)
    : Cubit(std::make_shared<StaticPagesInitial>()), m_repository(std::move(repository))
{
    connect(this, &Cubit::stateChanged, this, &StaticPagesCubit::contentChanged);
}

QCoro::Task<> StaticPagesCubit::getTerms()
{
    emitNew<GetStaticLoading>();
    // The page may go away while the call runs: the call keeps its own repository and the
    // answer is dropped once the holder is gone.
    QPointer<StaticPagesCubit> self(this);
    const auto repository = m_repository;
    auto result = co_await repository->getTerms();
    if (self)
        apply(result);
}

QCoro::Task<> StaticPagesCubit::getPrivacy()
{
    emitNew<GetStaticLoading>();
    // The page may go away while the call runs: the call keeps its own repository and the
    // answer is dropped once the holder is gone.
    QPointer<StaticPagesCubit> self(this);
    const auto repository = m_repository;
    auto result = co_await repository->getPrivacy();
    if (self)
        apply(result);
}

void StaticPagesCubit::apply(const NetworkResult<StaticPageResponse> &result)
{
    if (result.isFailure()) {
        const QString message = NetworkExceptions::getErrorMessage(result.error());
        qCDebug(lcNet).noquote() << "Get privacy error:" << NetworkExceptions::caseName(result.error().kind());
        emitNew<GetStaticFailure>(message);
        return;
    }
    const StaticPageResponse &answer = result.data();
    if (answer.success && answer.data) {
        m_page = answer.data;
        emitNew<GetStaticSuccess>();
        return;
    }
    // A refused answer carries no page: say so instead of loading forever.
    emitNew<GetStaticFailure>(answer.message.isEmpty() ? QStringLiteral("Something went wrong") : answer.message);
}

void StaticPagesCubit::loadPage(bool isPrivacy)
{
    QCoro::connect(isPrivacy ? getPrivacy() : getTerms(), this, [] {});
}

} // namespace tamsel
