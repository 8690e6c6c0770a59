#pragma once

#include "features/pictures/data/models/pictures_response.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace tamsel {

class HttpClient;

// The pictures library's endpoint of the main API.
class PicturesService {
public:
    virtual ~PicturesService() = default;
    // GET /offline_content: every picture and the stamp of the set.
    virtual QCoro::Task<PicturesResponse> getPictures() = 0;

    static std::shared_ptr<PicturesService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
