#include "features/onboarding/data/models/onboarding_model.h"

#include <QJsonArray>
#include <QJsonValue>

namespace tamsel {

namespace {
std::optional<QString> textOrNumber(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble());
    return std::nullopt;
}
} // namespace

OnboardingModel OnboardingModel::fromJson(const QJsonObject &json)
{
    OnboardingModel slide;
    const QJsonValue id = json.value(QLatin1String("id"));
    if (id.isDouble())
        slide.id = id.toInt();
    slide.sort = textOrNumber(json.value(QLatin1String("sort")));
    slide.image = textOrNumber(json.value(QLatin1String("image")));
    slide.imageExtension = textOrNumber(json.value(QLatin1String("image_extension")));
    return slide;
}

OnboardingResponse OnboardingResponse::fromJson(const QJsonObject &json)
{
    OnboardingResponse response;
    response.success = json.value(QLatin1String("success")).toBool(false);
    const QJsonValue message = json.value(QLatin1String("message"));
    response.message = message.isString() ? message.toString() : QString();
    for (const QJsonValue &item : json.value(QLatin1String("data")).toArray()) {
        if (item.isObject())
            response.data.append(OnboardingModel::fromJson(item.toObject()));
    }
    return response;
}

} // namespace tamsel
