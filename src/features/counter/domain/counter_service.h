#pragma once

#include "core/network/models/general_response_model.h"
#include "features/counter/data/models/counter_models.h"

#include <QByteArray>
#include <QCoroTask>
#include <QVariantMap>

#include <memory>

namespace tamsel {

class HttpClient;

// The counter's endpoints of the main API. Each call throws whatever fails.
class CounterService {
public:
    virtual ~CounterService() = default;

    // GET /user/recovery_counter with the counter's values as query
    virtual QCoro::Task<GeneralResponseModel> setCounter(QVariantMap query) = 0;
    // POST /victory
    virtual QCoro::Task<GeneralResponseModel> addVictory() = 0;
    // POST /slip-day
    virtual QCoro::Task<GeneralResponseModel> addSlip() = 0;
    // POST /user/reset_counter
    virtual QCoro::Task<GeneralResponseModel> resetCounter() = 0;
    // GET /certificates with the counter's values as query
    virtual QCoro::Task<CertificatesResponse> getCertificates(QVariantMap query) = 0;
    // GET /my-war-titles
    virtual QCoro::Task<WarTitlesResponse> getWarTitles() = 0;
    // GET /certificates/<id>/download: the picture's bytes (the id is one path segment)
    virtual QCoro::Task<QByteArray> downloadCertificate(QString certificateId) = 0;

    static std::shared_ptr<CounterService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
