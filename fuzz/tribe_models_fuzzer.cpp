// The tribe models of the tribes' two back ends. Oracles: a model either reads or throws a
// std::exception (never crashes); every model reads from an answer's bytes what it reads from
// the parsed object (or fails with the same error); a record that reads keeps each member it
// was given, in order, and names its leader the signed-in user only when the leader's id is
// that user's; its ids are JSON strings.
#include "core/utilities/json_byte_document.h"
#include "fuzz_models.h"
#include "fuzz_support.h"
#include "shared/tribes/single_tribe_data.h"
#include "shared/tribes/tribes_responses.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <exception>
#include <string>

using namespace tamsel;
using tamsel::fuzz::readsTheSameBothWays;

namespace {

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const QJsonDocument doc = QJsonDocument::fromJson(input);
    if (!doc.isObject())
        return 0;
    const QJsonObject json = doc.object();
    const std::optional<json::ByteDocument> byteDoc = json::ByteDocument::parse(input);
    if (byteDoc && !fuzz::hasKeyBeyondTheBasicPlane(json)) {
        const json::ByteObject object = byteDoc->root().toObject();
        readsTheSameBothWays<TribesResponse>(json, object);
        readsTheSameBothWays<TribesData>(json, object);
        readsTheSameBothWays<SingleTribeResponse>(json, object);
        readsTheSameBothWays<SingleTribeData>(json, object);
        readsTheSameBothWays<TribeMember>(json, object);
        readsTheSameBothWays<TopTribesResponse>(json, object);
    }

    const QString user = QStringLiteral("7");
    try {
        const SingleTribeData tribe = SingleTribeData::fromJson(json, user);
        FUZZ_CHECK(tribe.isLeader == (tribe.tribeChef == user));
        // The ids are text: a record with any other value there does not read.
        for (const char *key : {"id", "tribe_chef", "icon_id", "invitation_type"}) {
            const QJsonValue value = json.value(QLatin1String(key));
            FUZZ_CHECK(value.isString() || value.isNull() || value.isUndefined());
        }
        const QJsonValue members = json.value(QLatin1String("members"));
        if (members.isArray()) {
            FUZZ_CHECK(tribe.members.has_value());
            FUZZ_CHECK(tribe.members->size() == members.toArray().size());
            for (qsizetype i = 0; i < tribe.members->size(); ++i)
                FUZZ_CHECK(tribe.members->at(i) == TribeMember::fromJson(members.toArray().at(i).toObject()));
        }
        FUZZ_CHECK(SingleTribeData::fromJson(json, QString()).isLeader == false);
    } catch (const std::exception &) {
    }
    try {
        (void)RequestToJoinTribeResponse::fromJson(json);
        (void)CreateTribeResponse::fromJson(json);
        (void)TribesIconsResponse::fromJson(json);
        (void)TribeUserTitlesResponse::fromJson(json);
        (void)TribesPinTypesResponse::fromJson(json);
    } catch (const std::exception &) {
    }
    return 0;
}
