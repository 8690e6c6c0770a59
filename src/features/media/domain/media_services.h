#pragma once

#include "core/network/models/general_response_model.h"
#include "core/models/category_media_response.h"
#include "features/media/data/models/liked_models.h"
#include "features/media/data/models/media_category_model.h"
#include "features/media/data/models/session_model.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace tamsel {

class HttpClient;

// The recorded sessions' endpoints of the main API.
class SessionsService {
public:
    virtual ~SessionsService() = default;
    // GET /sessions: every category with its sessions.
    virtual QCoro::Task<SessionsCategoriesResponse> getSessionsCategories() = 0;
    // GET /like-session/{id}: toggles the like.
    virtual QCoro::Task<GeneralResponseModel> likeSession(int sessionId) = 0;
    // GET /finished-session/{id} and /unfinished-session/{id}.
    virtual QCoro::Task<GeneralResponseModel> finishSession(int sessionId) = 0;
    virtual QCoro::Task<GeneralResponseModel> unFinishSession(int sessionId) = 0;

    static std::shared_ptr<SessionsService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

// The video playlists' endpoints of the main API.
class MediaService {
public:
    virtual ~MediaService() = default;
    // GET /videos: every playlist with its videos, in one answer (no query).
    virtual QCoro::Task<AllMediaResponse> getAllMedia() = 0;
    // GET /videos?category=id: one playlist's videos, in one answer.
    virtual QCoro::Task<CategoryMediaResponse> getCategoryMedia(QString categoryId) = 0;
    // GET /watch-video/{id}, or /unwatch-video/{id} when `watched` is false.
    virtual QCoro::Task<GeneralResponseModel> setWatched(QString videoId, bool watched) = 0;
    // POST /videos/{id}//like: toggles the like (the path has two slashes, as the server
    // routes it).
    virtual QCoro::Task<GeneralResponseModel> likeVideo(QString videoId) = 0;

    static std::shared_ptr<MediaService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

// The favourites' endpoints of the main API: pages of 10 liked items of each kind.
class FavouritesService {
public:
    static constexpr int kPageSize = 10;

    virtual ~FavouritesService() = default;
    virtual QCoro::Task<LikerArticlesResponse> getLikedArticles(int page) = 0;
    virtual QCoro::Task<LikedVideosResponse> getLikedVideos(int page) = 0;
    virtual QCoro::Task<LikedSessionsResponse> getLikedSessions(int page) = 0;
    // POST /articles/{id}//like and /videos/{id}//like: toggle the like.
    virtual QCoro::Task<GeneralResponseModel> likeArticle(QString id) = 0;
    virtual QCoro::Task<GeneralResponseModel> likeVideo(QString id) = 0;

    static std::shared_ptr<FavouritesService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
