/*
 * Fetches the current advertisement, publishes the outcome as a state and, when it is unseen and a
 * session is open, hands it to the pop-up. getAdvertisement starts the fetch detached;
 * fetchAdvertisement emits the success or error state and then calls offer. offer keeps the
 * advertisement in m_shown, which advertisement() and openLink read later, and starts the read
 * mark as a second detached task.
 */
#include "features/advertisements/presentation/advertisement_cubit.h"

#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/utilities/app_session.h"
#include "core/utilities/html_filter.h"
#include "features/advertisements/data/repo/advertisements_repository.h"

namespace tamsel {

using namespace advertisements;

AdvertisementCubit::AdvertisementCubit(std::shared_ptr<AdvertisementRepository> repository, std::shared_ptr<OutsideLinks> links)
    : Cubit(std::make_shared<const AdvertisementInitial>())
    , m_repository(std::move(repository))
    , m_links(std::move(links))
{
}

AdvertisementCubit::~AdvertisementCubit() = default;

QCoro::Task<void> AdvertisementCubit::fetchAdvertisement()
{
    const auto op = begin();
    const auto result = co_await m_repository->getAdvertisement();
    if (result.isFailure()) {
        emitNew<GetAdvertisementError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    const AdvertisementResponse &response = result.data();
    // The last entry is the one used, so an empty list has to leave here: last() needs at least
    // one element. A successful reply without entries thus ends in the error state too, with the
    // server's message.
    if (!response.success || response.data.isEmpty()) {
        emitNew<GetAdvertisementError>(response.message);
        co_return;
    }
    const AdvertisementModel advertisement = response.data.last();
    emitNew<GetAdvertisementSuccess>(advertisement);
    offer(advertisement);
}

void AdvertisementCubit::offer(const AdvertisementModel &advertisement)
{
    // Not when the server counts it as seen, and not after the session has ended.
    if (advertisement.seenByCurrentUser || session().sessionToken.isEmpty() || isClosed())
        return;
    // Set before the signal, because showRequested notifies the property and its listeners read
    // m_shown back through advertisement().
    m_shown = advertisement;
    emit showRequested();
    runDetached(readAdvertisement(advertisement.id), "advertisement read mark");
}

// Takes the id by value, so the copy lives in the coroutine's frame while the task waits for the
// server. A failure is only logged and emits no state.
QCoro::Task<void> AdvertisementCubit::readAdvertisement(QString id)
{
    const auto op = begin();
    const auto result = co_await m_repository->readAdvertisement(id);
    if (result.isFailure())
        qCInfo(lcNet) << "an advertisement's read mark did not reach the server";
}

void AdvertisementCubit::getAdvertisement()
{
    runDetached(fetchAdvertisement(), "advertisement");
}

void AdvertisementCubit::openLink()
{
    if (!m_shown || !HtmlFilter::isSafeLink(m_shown->url))
        return; // only http and https links leave the application
    m_links->openOutsideLink(m_shown->url);
}

QVariantMap AdvertisementCubit::advertisement() const
{
    if (!m_shown)
        return {};
    return {{QStringLiteral("id"), m_shown->id},
            {QStringLiteral("title"), m_shown->title},
            {QStringLiteral("content"), m_shown->content},
            {QStringLiteral("btn"), m_shown->btn},
            {QStringLiteral("url"), m_shown->url}};
}

} // namespace tamsel
