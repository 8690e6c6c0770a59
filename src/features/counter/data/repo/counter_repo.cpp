/*
 * Passes the counter's requests to CounterService and turns their failures into results through
 * guardNetworkCall. Most methods only forward the call, but getWarTitles also ties the server to
 * the offline copy: it stores a fresh list on success and reads the stored one when there is no
 * internet. Storage errors on that path are logged and do not replace the network result.
 */
#include "features/counter/data/repo/counter_repo.h"

#include "core/counter/counter_rules.h"
#include "core/logging/app_log.h"
#include "features/counter/data/repo/counter_local_service.h"
#include "features/counter/domain/counter_service.h"

namespace tamsel {

CounterRepo::CounterRepo(std::shared_ptr<CounterService> service, std::shared_ptr<CounterLocalService> local)
    : m_service(std::move(service)), m_local(std::move(local))
{
}

QVariantMap CounterRepo::counterQuery(const CounterValues &s)
{
    return QVariantMap{
        {QStringLiteral("counter_start_date"), CounterRules::dateTimeText(s.startDate)},
        {QStringLiteral("last_clean_date"), CounterRules::dateTimeText(s.lastCleanDate)},
        {QStringLiteral("clean_days"), s.cleanDays},
        {QStringLiteral("slip_days"), s.slipDays},
        {QStringLiteral("number_of_slips"), s.numberOfSlips},
        {QStringLiteral("longest_clean_days"), s.longestCleanDays},
        {QStringLiteral("last_shield_shown"), s.lastShieldShown},
    };
}

QCoro::Task<NetworkResult<GeneralResponseModel>> CounterRepo::setCounter(QVariantMap query)
{
    // The guarded task is returned without being awaited, so this method is not a coroutine and
    // needs nothing from the repo after it returns. The other forwarding methods work the same
    // way.
    return guardNetworkCall(m_service->setCounter(std::move(query)));
}

QCoro::Task<NetworkResult<GeneralResponseModel>> CounterRepo::addVictory()
{
    return guardNetworkCall(m_service->addVictory());
}

QCoro::Task<NetworkResult<GeneralResponseModel>> CounterRepo::addSlip()
{
    return guardNetworkCall(m_service->addSlip());
}

QCoro::Task<NetworkResult<GeneralResponseModel>> CounterRepo::resetCounter()
{
    return guardNetworkCall(m_service->resetCounter());
}

QCoro::Task<NetworkResult<CertificatesResponse>> CounterRepo::getCertificates(QVariantMap query)
{
    return guardNetworkCall(m_service->getCertificates(std::move(query)));
}

QCoro::Task<NetworkResult<WarTitlesResponse>> CounterRepo::getWarTitles()
{
    // What the rest needs, kept alive while the call runs.
    const std::shared_ptr<CounterLocalService> local = m_local;
    auto call = guardNetworkCall(m_service->getWarTitles());
    // From here on only locals are used, never m_service or m_local, so the repo may be destroyed
    // while the request is under way. Keep it so when adding steps after the wait.
    NetworkResult<WarTitlesResponse> result = co_await std::move(call);
    if (result.isSuccess()) {
        // An answer without a list leaves the offline copy as it was; an empty list does replace
        // it and clears the table.
        if (result.data().data) {
            // A failed save must not cost the caller the events that did arrive, so the error
            // stops here and the result is still returned.
            try {
                local->insertWarEventsInDatabase(*result.data().data);
            } catch (const std::exception &error) {
                qCWarning(lcStorage) << "Error saving war events:" << error.what();
            }
        }
        co_return result;
    }
    // Only a missing connection leads to the offline copy. Any other failure, such as a server
    // error, is returned as it is even when events are stored.
    if (result.error().is(NetworkExceptions::Case::noInternetConnection)) {
        try {
            // With three stored events the caller gets a success holding those three. With none,
            // or when reading throws, control falls through to the original no-internet error, so
            // an empty copy is not mistaken for an empty history.
            WarTitlesResponse stored = local->getLocalWarEvents();
            if (stored.data && !stored.data->isEmpty())
                co_return NetworkResult<WarTitlesResponse>(Success<WarTitlesResponse>{std::move(stored)});
        } catch (const std::exception &error) {
            qCWarning(lcStorage) << "Error fetching local war events:" << error.what();
        }
    }
    co_return result;
}

QCoro::Task<NetworkResult<QByteArray>> CounterRepo::downloadCertificate(QString certificateId)
{
    return guardNetworkCall(m_service->downloadCertificate(std::move(certificateId)));
}

} // namespace tamsel
