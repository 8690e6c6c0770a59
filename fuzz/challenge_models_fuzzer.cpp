// The challenges' and promises' models on any answer. Oracles: a model reads or throws a
// std::exception; the byte reader and the parsed object give the same model or the same
// error; a task, a standing and a hashtag that read are written and read back as themselves;
// a round end is a local wall-clock reading; an anonymous promise names no author and shows
// no picture; a cool-down without a next moment is open.
#include "core/utilities/json_byte_document.h"
#include "features/challenges/data/models/challenge_models.h"
#include "features/promises/data/models/promise_models.h"
#include "fuzz_models.h"
#include "fuzz_support.h"

#include <QJsonDocument>

#include <exception>
#include <string>

using namespace tamsel;
using tamsel::fuzz::readsTheSameBothWays;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const QJsonDocument doc = QJsonDocument::fromJson(input);
    if (!doc.isObject())
        return 0;
    const QJsonObject json = doc.object();
    const std::optional<json::ByteDocument> byteDoc = json::ByteDocument::parse(input);
    std::optional<json::ByteObject> object;
    if (byteDoc && !fuzz::hasKeyBeyondTheBasicPlane(json))
        object = byteDoc->root().toObject();
    const json::ByteObject *bytes = object ? &*object : nullptr;

    if (const auto task = readsTheSameBothWays<TaskModel>(json, bytes))
        FUZZ_CHECK(TaskModel::fromJson(task->toJson()) == *task);
    if (const auto user = readsTheSameBothWays<ChallengeUserModel>(json, bytes))
        FUZZ_CHECK(ChallengeUserModel::fromJson(user->toJson()) == *user);
    readsTheSameBothWays<ChallengeModel>(json, bytes);
    if (const auto day = readsTheSameBothWays<ChallengesData>(json, bytes)) {
        if (day->roundEndAt)
            FUZZ_CHECK(day->roundEndAt->timeSpec() == Qt::LocalTime);
    }
    if (const auto completion = readsTheSameBothWays<CompleteChallengeData>(json, bytes))
        FUZZ_CHECK(!completion->cups.isEmpty());
    readsTheSameBothWays<ChallengesResponse>(json, bytes);

    if (const auto hashtag = readsTheSameBothWays<HashtagModel>(json, bytes))
        FUZZ_CHECK(HashtagModel::fromJson(hashtag->toJson()) == *hashtag);
    if (const auto promise = readsTheSameBothWays<PromiseModel>(json, bytes)) {
        if (promise->anonymous) {
            FUZZ_CHECK(promise->authorName().isEmpty());
            FUZZ_CHECK(promise->authorPicture().isEmpty());
        }
    }
    if (const auto timer = readsTheSameBothWays<PromisesTimerModel>(json, bytes)) {
        if (!timer->nextPublish)
            FUZZ_CHECK(timer->canCreatePromise(QDateTime::currentDateTime()));
    }
    readsTheSameBothWays<PromisesResponse>(json, bytes);
    try {
        (void)HashtagsResponse::fromJson(json);
        (void)PromisesInstructionsResponse::fromJson(json);
    } catch (const std::exception &) {
    }
    return 0;
}
