// The media section's models: the sessions' categories (GET /sessions), the video playlists
// (GET /videos) and one playlist's page. Oracles: a model reads or throws a std::exception
// (never crashes); a session's id is exactly the whole number its value holds (a number or a
// numeric text), so a read session written back reads as the same session; every video of a
// playlist carries the playlist's id; a playlist's count is its `items_count` or its number
// of videos.
#include "core/models/category_media_response.h"
#include "core/utilities/json_fields.h"
#include "features/media/data/models/media_category_model.h"
#include "features/media/data/models/session_model.h"
#include "fuzz_support.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <exception>
#include <optional>

using namespace tamsel;

namespace {

template <class F> void readsOrThrows(F &&read)
{
    try {
        read();
    } catch (const std::exception &) {
    }
}

void checkSessions(const QJsonObject &json)
{
    std::optional<SessionsCategoriesResponse> response;
    readsOrThrows([&] { response = SessionsCategoriesResponse::fromJson(json); });
    if (!response)
        return;
    const QJsonArray categories = json.value(QLatin1String("data")).toArray();
    FUZZ_CHECK(response->data.size() == categories.size());
    for (qsizetype c = 0; c < response->data.size(); ++c) {
        const SessionsCategoryModel &category = response->data.at(c);
        const QJsonObject source = categories.at(c).toObject();
        FUZZ_CHECK(source.value(QLatin1String("id")).isDouble());
        const QJsonArray sessions = source.value(QLatin1String("sessions")).toArray();
        FUZZ_CHECK(category.sessions.size() == sessions.size());
        for (qsizetype s = 0; s < category.sessions.size(); ++s) {
            const SessionModel &session = category.sessions.at(s);
            const QJsonObject item = sessions.at(s).toObject();
            FUZZ_CHECK(json::lenientInt(item.value(QLatin1String("id"))) == session.id);
            FUZZ_CHECK(json::lenientInt(item.value(QLatin1String("category_id"))) == session.categoryId);
            FUZZ_CHECK(SessionModel::fromJson(session.toJson()) == session);
            FUZZ_CHECK(SessionModel::fromVariant(session.toVariant()).id == session.id);
        }
    }
}

void checkPlaylists(const QJsonObject &json)
{
    std::optional<AllMediaResponse> response;
    readsOrThrows([&] { response = AllMediaResponse::fromJson(json); });
    if (!response || !response->data)
        return;
    for (const MediaCategoryModel &playlist : response->data->itemsOrEmpty()) {
        if (playlist.videos) {
            for (const VideoModel &video : *playlist.videos)
                FUZZ_CHECK(video.categoryId == playlist.id);
        }
        FUZZ_CHECK(playlist.itemsCount ? playlist.countText() == *playlist.itemsCount
                                       : playlist.countText().toInt() == (playlist.videos ? playlist.videos->size() : 0));
    }
}

void checkPlaylistPage(const QJsonObject &json)
{
    std::optional<CategoryMediaResponse> response;
    readsOrThrows([&] { response = CategoryMediaResponse::fromJson(json); });
    if (!response || !response->data || !response->data->items || !response->data->category)
        return;
    for (const VideoModel &video : *response->data->items)
        FUZZ_CHECK(video.categoryId == response->data->category->id);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument doc = QJsonDocument::fromJson(fuzz::bytes(data, size));
    if (!doc.isObject())
        return 0;
    const QJsonObject json = doc.object();
    checkSessions(json);
    checkPlaylists(json);
    checkPlaylistPage(json);
    return 0;
}
