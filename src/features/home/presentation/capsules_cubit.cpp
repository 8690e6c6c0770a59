/*
 * Loads the recovery capsules and offers them to the page as a list of maps. load() starts the
 * coroutine detached; its outcome goes into the held list or the error text, and then the status
 * and signals tell the page. The maps follow the order of the held list, which is why the page can
 * hand a row's index back to openCapsule().
 */
#include "features/home/presentation/capsules_cubit.h"

#include "core/logging/app_log.h"
#include "core/router/page_arguments.h"
#include "core/router/root_navigator.h"
#include "features/home/data/repo/home_repository.h"

namespace tamsel {

using namespace home;

CapsulesCubit::CapsulesCubit(std::shared_ptr<HomeRepository> repository)
    : Cubit(std::make_shared<const CapsulesInitial>())
    , m_repository(std::move(repository))
{
}

QVariantList CapsulesCubit::capsulesList() const
{
    QVariantList list;
    for (const SingleArticleModel &capsule : m_capsules) {
        // A missing title or image becomes an empty string, so the page can bind to both without a
        // check.
        list << QVariantMap{{QStringLiteral("title"), capsule.title.value_or(QString())},
                            {QStringLiteral("image"), capsule.image.value_or(QString())},
                            {QStringLiteral("article"), capsule.toVariantMap()}};
    }
    return list;
}

void CapsulesCubit::openCapsule(int index) const
{
    // The index comes from the page: with 3 capsules 0 to 2 are accepted, while -1 and 3 do
    // nothing.
    if (index < 0 || index >= m_capsules.size())
        return;
    RootNavigator *navigator = rootNavigator();
    if (!navigator || isClosed())
        return;
    SingleArticleArgs args;
    args.article = m_capsules.at(index).toVariantMap();
    navigator->push(QStringLiteral("/single-article"), QVariant::fromValue(args));
}

void CapsulesCubit::load()
{
    runDetached(getCapsules(), "capsules");
}

QCoro::Task<void> CapsulesCubit::getCapsules()
{
    const auto op = begin();
    setStatus(m_status, LoadStatus::Loading, &CapsulesCubit::changed);
    emitNew<GetCapsulesLoading>();
    const NetworkResult<CategoryArticlesResponse> result = co_await m_repository->getCapsules();
    if (result.isFailure()) {
        // The text is stored before the status changes, so whoever reacts to the signal already
        // reads the right message.
        m_errorMessage = NetworkExceptions::getErrorMessage(result.error());
        qCWarning(lcNet) << "Get Capsules Error: " << m_errorMessage;
        setStatus(m_status, LoadStatus::Failed, &CapsulesCubit::changed);
        emit changed();
        emitNew<GetCapsulesError>(m_errorMessage);
        co_return;
    }
    const CategoryArticlesResponse &answer = result.data();
    if (!answer.success || !answer.data)
        co_return; // the loader stays
    // The answer is the whole list: a load after an earlier one replaces what is held instead
    // of adding a second copy.
    m_capsules = answer.data->items.value_or(decltype(m_capsules){});
    // The new list is in place before the status moves. Data without items also gets here and ends
    // as Loaded with an empty list.
    setStatus(m_status, LoadStatus::Loaded, &CapsulesCubit::changed);
    emit changed();
    emitNew<GetCapsulesSuccess>();
}

} // namespace tamsel
