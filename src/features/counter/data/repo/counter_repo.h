#pragma once

#include "core/network/models/general_response_model.h"
#include "core/network/network_result.h"
#include "features/counter/data/models/counter_models.h"

#include <QByteArray>
#include <QCoroTask>
#include <QVariantMap>

#include <memory>

namespace tamsel {

class CounterService;
class CounterLocalService;
struct CounterValues;

// The counter's calls: every one answers a NetworkResult and never throws.
class CounterRepo {
public:
    CounterRepo(std::shared_ptr<CounterService> service, std::shared_ptr<CounterLocalService> local);

    // The query of the counter mirror and the certificate list: the counter's values (dates
    // as date-time text).
    static QVariantMap counterQuery(const CounterValues &counter);

    QCoro::Task<NetworkResult<GeneralResponseModel>> setCounter(QVariantMap query);
    QCoro::Task<NetworkResult<GeneralResponseModel>> addVictory();
    QCoro::Task<NetworkResult<GeneralResponseModel>> addSlip();
    QCoro::Task<NetworkResult<GeneralResponseModel>> resetCounter();
    QCoro::Task<NetworkResult<CertificatesResponse>> getCertificates(QVariantMap query);
    // The server's events (kept as the offline copy when they come with data); without
    // internet, the offline copy when it holds any.
    QCoro::Task<NetworkResult<WarTitlesResponse>> getWarTitles();
    QCoro::Task<NetworkResult<QByteArray>> downloadCertificate(QString certificateId);

    const std::shared_ptr<CounterLocalService> &local() const { return m_local; }

private:
    std::shared_ptr<CounterService> m_service;
    std::shared_ptr<CounterLocalService> m_local;
};

} // namespace tamsel
