/*
 * Loads a static page and publishes the outcome in two ways: as properties for the views and as
 * emitted states. Each request marks the load as begun, emits the loading state, awaits the
 * repository and gives the result to apply(), where success and failure part. A failure leaves the
 * kept page as it was.
 */
#include "features/static/presentation/static_pages_cubit.h"

#include "core/logging/app_log.h"
#include "features/static/data/repo/static_repository.h"

namespace tamsel {

using namespace static_pages;

StaticPagesCubit::StaticPagesCubit(std::shared_ptr<StaticRepository> repository)
    : Cubit(std::make_shared<StaticPagesInitial>()), m_repository(std::move(repository))
{
}

QCoro::Task<> StaticPagesCubit::getTerms()
{
    // Held for the whole coroutine: a load that ends without another status is left Failed.
    const auto op = beginLoad(m_status, &StaticPagesCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    emitNew<GetStaticLoading>();
    auto result = co_await m_repository->getTerms();
    apply(result);
}

QCoro::Task<> StaticPagesCubit::getPrivacy()
{
    const auto op = beginLoad(m_status, &StaticPagesCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    emitNew<GetStaticLoading>();
    auto result = co_await m_repository->getPrivacy();
    apply(result);
}

void StaticPagesCubit::apply(const NetworkResult<StaticPageResponse> &result)
{
    if (result.isFailure()) {
        const QString message = NetworkExceptions::getErrorMessage(result.error());
        const NetworkExceptions &error = result.error();
        // The log prefers the reason and falls back to the error text; the user sees message
        // instead.
        const QString detail = !error.reason().isEmpty() ? error.reason() : error.error();
        qCDebug(lcNet).noquote() << "Get privacy error:" << NetworkExceptions::caseName(error.kind())
                                 << (detail.isEmpty() ? QString() : QStringLiteral("(") + detail + QStringLiteral(")"));
        // Set before the status, because statusChanged also notifies errorMessage and its readers
        // fetch the text then.
        m_errorMessage = message;
        setStatus(m_status, LoadStatus::Failed, &StaticPagesCubit::statusChanged);
        emitNew<GetStaticFailure>(message);
        return;
    }
    const StaticPageResponse &answer = result.data();
    // Both are needed: success without data and with an empty message ends below as Failed with
    // "Something went wrong".
    if (answer.success && answer.data) {
        m_page = answer.data;
        emit contentChanged();
        setStatus(m_status, LoadStatus::Loaded, &StaticPagesCubit::statusChanged);
        emitNew<GetStaticSuccess>();
        return;
    }
    // A refused answer carries no page: say so instead of loading forever.
    m_errorMessage = answer.message.isEmpty() ? QStringLiteral("Something went wrong") : answer.message;
    setStatus(m_status, LoadStatus::Failed, &StaticPagesCubit::statusChanged);
    emitNew<GetStaticFailure>(m_errorMessage);
}

void StaticPagesCubit::loadPage(bool isPrivacy)
{
    runDetached(isPrivacy ? getPrivacy() : getTerms(), "getPrivacy");
}

} // namespace tamsel
