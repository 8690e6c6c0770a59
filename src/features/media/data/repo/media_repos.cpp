/*
 * Forwards the media section's calls to the services and hands back each answer as a
 * NetworkResult, so a cubit tests a result instead of catching errors. Each method names a service
 * method by member pointer and gives it to guardCall with the held service and the arguments. The
 * methods here keep no state and don't look into the answers; paths, queries and page sizes are
 * settled in the services.
 */
#include "features/media/data/repo/media_repos.h"

namespace tamsel {

QCoro::Task<NetworkResult<SessionsCategoriesResponse>> SessionsRepo::getSessionsCategories()
{
    // The member pointer names the interface's virtual method, so the call still lands in the
    // concrete service behind m_service.
    return guardCall(m_service, &SessionsService::getSessionsCategories);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> SessionsRepo::likeSession(int sessionId)
{
    return guardCall(m_service, &SessionsService::likeSession, sessionId);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> SessionsRepo::finishSession(int sessionId)
{
    return guardCall(m_service, &SessionsService::finishSession, sessionId);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> SessionsRepo::unFinishSession(int sessionId)
{
    return guardCall(m_service, &SessionsService::unFinishSession, sessionId);
}

QCoro::Task<NetworkResult<AllMediaResponse>> MediaRepository::getAllMedia()
{
    return guardCall(m_service, &MediaService::getAllMedia);
}

QCoro::Task<NetworkResult<CategoryMediaResponse>> MediaRepository::getCategoryMedia(QString categoryId)
{
    // The id was taken by value, so it can be moved on without touching the caller's string.
    return guardCall(m_service, &MediaService::getCategoryMedia, std::move(categoryId));
}

QCoro::Task<NetworkResult<GeneralResponseModel>> MediaRepository::setWatched(QString videoId, bool watched)
{
    // One method covers both marks: the service turns the flag into one of two paths.
    return guardCall(m_service, &MediaService::setWatched, std::move(videoId), watched);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> MediaRepository::likeVideo(QString videoId)
{
    return guardCall(m_service, &MediaService::likeVideo, std::move(videoId));
}

QCoro::Task<NetworkResult<LikerArticlesResponse>> FavouritesRepo::getLikedArticles(int page)
{
    return guardCall(m_service, &FavouritesService::getLikedArticles, page);
}

QCoro::Task<NetworkResult<LikedVideosResponse>> FavouritesRepo::getLikedVideos(int page)
{
    return guardCall(m_service, &FavouritesService::getLikedVideos, page);
}

QCoro::Task<NetworkResult<LikedSessionsResponse>> FavouritesRepo::getLikedSessions(int page)
{
    return guardCall(m_service, &FavouritesService::getLikedSessions, page);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> FavouritesRepo::likeArticle(QString id)
{
    return guardCall(m_service, &FavouritesService::likeArticle, std::move(id));
}

QCoro::Task<NetworkResult<GeneralResponseModel>> FavouritesRepo::likeVideo(QString id)
{
    return guardCall(m_service, &FavouritesService::likeVideo, std::move(id));
}

} // namespace tamsel
