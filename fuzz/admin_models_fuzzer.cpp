// The administration's models: announcements and their request body, advertisements (the
// users' and the administrators'), verification requests and reports. Oracles: a model
// either reads or throws a std::exception; a model that reads writes JSON that reads back to
// a model writing the same JSON; an announcement loaded into the composer writes a body that
// carries only the values of its schedule; the report models, which also read an answer's
// bytes, read from them what they read from the parsed object (or fail with the same error).
#include "features/advertisements/data/models/advertisement_models.h"
#include "features/announcements/data/models/announcement_models.h"
#include "features/reports/data/models/report_model.h"
#include "features/verification_requests/data/models/verification_request_model.h"
#include "core/utilities/json_byte_document.h"
#include "fuzz_models.h"
#include "fuzz_support.h"

#include <QJsonDocument>

#include <exception>
#include <optional>
#include <string>

using namespace tamsel;
using tamsel::fuzz::readsTheSameBothWays;

namespace {

template <class Model> std::optional<Model> readOrNothing(const QJsonObject &json)
{
    try {
        return Model::fromJson(json);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// What a model writes reads back to a model that writes it again unchanged.
template <class Model> void writesWhatItReads(const QJsonObject &json)
{
    const std::optional<Model> model = readOrNothing<Model>(json);
    if (!model)
        return;
    const QJsonObject written = model->toJson();
    const std::optional<Model> again = readOrNothing<Model>(written);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->toJson() == written);
}

void bodyKeepsToItsSchedule(const QJsonObject &json)
{
    const std::optional<AdminNotificationModel> model = readOrNothing<AdminNotificationModel>(json);
    if (!model)
        return;
    const CreateNotificationModel body = CreateNotificationModel::fromNotificationModel(*model);
    const QJsonObject sent = body.toJson();
    const bool scheduled = body.isScheduled == 1;
    const QString frequency = sent.value(QLatin1String("frequency")).toString();
    FUZZ_CHECK(scheduled != sent.value(QLatin1String("frequency")).isNull());
    FUZZ_CHECK(scheduled != sent.value(QLatin1String("send_at_time")).isNull());
    FUZZ_CHECK(sent.value(QLatin1String("send_at_date")).isNull() || frequency == QLatin1String("once"));
    FUZZ_CHECK(sent.value(QLatin1String("recurring_weekday")).isNull() || frequency == QLatin1String("weekly"));
    FUZZ_CHECK(sent.value(QLatin1String("recurring_day")).isNull() || frequency == QLatin1String("monthly"));
    FUZZ_CHECK(sent.value(QLatin1String("start_at")).isNull() || (scheduled && frequency != QLatin1String("once")));
    FUZZ_CHECK(!sent.value(QLatin1String("countries")).isArray() || !sent.value(QLatin1String("countries")).toArray().isEmpty());
    const int weekday = sent.value(QLatin1String("recurring_weekday")).toInt(0);
    FUZZ_CHECK(sent.value(QLatin1String("recurring_weekday")).isNull() || weekdayFromWire(weekday) || weekday < 0 || weekday > 7);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const QJsonDocument doc = QJsonDocument::fromJson(input);
    if (!doc.isObject())
        return 0;
    const QJsonObject json = doc.object();
    const std::optional<json::ByteDocument> bytes = json::ByteDocument::parse(input);
    if (bytes && !fuzz::hasKeyBeyondTheBasicPlane(json)) {
        const json::ByteObject object = bytes->root().toObject();
        readsTheSameBothWays<ReportModel>(json, object);
        readsTheSameBothWays<ReportCommentModel>(json, object);
        readsTheSameBothWays<ReportsResponse>(json, object);
    }
    writesWhatItReads<AdminNotificationModel>(json);
    writesWhatItReads<AdvertisementModel>(json);
    writesWhatItReads<ContentModel>(json);
    writesWhatItReads<AdminAdvertisementModel>(json);
    writesWhatItReads<VerificationRequestModel>(json);
    writesWhatItReads<ReportModel>(json);
    writesWhatItReads<ReportCommentModel>(json);
    bodyKeepsToItsSchedule(json);
    // The answers around them read or refuse as a whole.
    readOrNothing<AdminNotificationsResponse>(json);
    readOrNothing<AdvertisementResponse>(json);
    readOrNothing<AdminAdvertisementsResponse>(json);
    readOrNothing<VerificationRequestsResponse>(json);
    readOrNothing<ReportsResponse>(json);
    return 0;
}
