/*
 * Declares the layer between the media cubits and the network services: one repository per
 * service, each wrapping the service's own response type in a NetworkResult. A repository has no
 * state but the shared pointer to its service, so what a call asks for depends on its arguments
 * alone. The answer arrives through the returned QCoro task, and callers check it for failure
 * before they read the data.
 */
#pragma once

#include "core/network/network_result.h"
#include "features/media/domain/media_services.h"

#include <QCoroTask>

#include <memory>

namespace tamsel {

// The recorded sessions' calls; a failure becomes a result.
class SessionsRepo {
public:
    // Shares ownership, so the service lives at least as long as the repository.
    explicit SessionsRepo(std::shared_ptr<SessionsService> service) : m_service(std::move(service)) {}

    QCoro::Task<NetworkResult<SessionsCategoriesResponse>> getSessionsCategories();
    QCoro::Task<NetworkResult<GeneralResponseModel>> likeSession(int sessionId);
    QCoro::Task<NetworkResult<GeneralResponseModel>> finishSession(int sessionId);
    QCoro::Task<NetworkResult<GeneralResponseModel>> unFinishSession(int sessionId);

private:
    std::shared_ptr<SessionsService> m_service;
};

// The video playlists' calls; a failure becomes a result.
class MediaRepository {
public:
    explicit MediaRepository(std::shared_ptr<MediaService> service) : m_service(std::move(service)) {}

    QCoro::Task<NetworkResult<AllMediaResponse>> getAllMedia();
    QCoro::Task<NetworkResult<CategoryMediaResponse>> getCategoryMedia(QString categoryId);
    QCoro::Task<NetworkResult<GeneralResponseModel>> setWatched(QString videoId, bool watched);
    QCoro::Task<NetworkResult<GeneralResponseModel>> likeVideo(QString videoId);

private:
    std::shared_ptr<MediaService> m_service;
};

// The favourites' calls; a failure becomes a result.
class FavouritesRepo {
public:
    explicit FavouritesRepo(std::shared_ptr<FavouritesService> service) : m_service(std::move(service)) {}

    // The page number goes on unchanged; the page size is fixed in the service.
    QCoro::Task<NetworkResult<LikerArticlesResponse>> getLikedArticles(int page);
    QCoro::Task<NetworkResult<LikedVideosResponse>> getLikedVideos(int page);
    QCoro::Task<NetworkResult<LikedSessionsResponse>> getLikedSessions(int page);
    QCoro::Task<NetworkResult<GeneralResponseModel>> likeArticle(QString id);
    QCoro::Task<NetworkResult<GeneralResponseModel>> likeVideo(QString id);

private:
    std::shared_ptr<FavouritesService> m_service;
};

} // namespace tamsel
