/*
 * Turns the splash answer into slides without failing on odd field types: a value of an unexpected
 * type stays unset.
 */
#include "features/onboarding/data/models/onboarding_model.h"

#include "core/utilities/json_fields.h"

#include <QJsonArray>
#include <QJsonValue>

namespace tamsel {

namespace {
// Takes a number where text is expected, so 3 becomes "3" and 2.5 becomes "2.5". Null, a missing
// field, a boolean or a container gives no value.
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
    const QJsonValue id = json::field(json, "id");
    // Text such as "7" is not converted here, so the id stays unset.
    if (id.isDouble())
        slide.id = id.toInt();
    slide.sort = textOrNumber(json::field(json, "sort"));
    slide.image = textOrNumber(json::field(json, "image"));
    slide.imageExtension = textOrNumber(json::field(json, "image_extension"));
    slide.title = textOrNumber(json::field(json, "title"));
    return slide;
}

OnboardingResponse OnboardingResponse::fromJson(const QJsonObject &json)
{
    OnboardingResponse response;
    response.success = json::looseBool(json, "success");
    response.message = json::looseText(json, "message");
    for (const QJsonValue &item : json::looseArray(json, "data")) {
        // An item that is not an object is skipped, and the others keep their order.
        if (item.isObject())
            response.data.append(OnboardingModel::fromJson(item.toObject()));
    }
    return response;
}

} // namespace tamsel
