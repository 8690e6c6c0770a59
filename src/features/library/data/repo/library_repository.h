#pragma once

#include "core/network/download_service.h"
#include "core/network/http_client.h"
#include "core/network/network_result.h"
#include "features/library/data/repo/library_local_service.h"
#include "features/library/domain/library_service.h"

#include <memory>

namespace tamsel {

class FileCache;

// The library's calls as results, with the device's copy: the first answer is kept in the
// tables, and without a connection the copy answers instead.
class LibraryRepository {
public:
    static constexpr int kCategoriesPerPage = 10;
    static constexpr int kBooksPerPage = 10;

    // A book's file for the reader is kept in `files`.
    LibraryRepository(std::shared_ptr<LibraryService> service, std::shared_ptr<LibraryLocalService> local,
                      std::shared_ptr<DownloadService> downloads, std::shared_ptr<HttpClient> dio,
                      std::shared_ptr<FileCache> files);
    virtual ~LibraryRepository() = default;

    QCoro::Task<NetworkResult<LibraryResponse>> getLibraryCategories(int page);
    QCoro::Task<NetworkResult<BooksResponse>> getBooks(int categoryId, int page);
    QCoro::Task<NetworkResult<GeneralResponseModel>> readBook(int id);
    QCoro::Task<NetworkResult<GeneralResponseModel>> unreadBook(int id);

    // The device's copy; nothing when it cannot be read.
    std::optional<LibraryResponse> getLocalLibrary();
    // Keeps the categories as the device's copy; a failure is logged only.
    void cacheLibrary(const QList<LibraryCategoryModel> &categories);
    void updateLocalBookOrder(int bookId, int order);
    void updateLocalBookRead(int bookId, bool isRead);
    void saveLastReadPage(int bookId, int page);
    std::optional<int> lastReadPage(int bookId);

    // Downloads the book's PDF into the documents folder under a name made from its title
    // (see bookFileName); the saved file's path.
    QCoro::Task<NetworkResult<QString>> downloadBook(QString bookName, int bookId, DownloadService::Progress onReceiveProgress);

    // The local file of a book's address for the reader: the file cache's copy, fetched
    // (streamed to disk, whole or not at all) when there is none.
    QCoro::Task<NetworkResult<QString>> bookFile(QString url, DownloadService::Progress onReceiveProgress);
    // Drops the file cache's copy of a book's address (a copy that cannot be read).
    void forgetBookFile(const QString &url);

    // A plain file name for the book: the title without path separators, control or
    // reserved characters, at most 100 characters, with ".pdf"; "book-<id>.pdf" when nothing
    // of the title is left (or it would be "." or "..").
    static QString bookFileName(const QString &title, int bookId);

private:
    std::shared_ptr<LibraryService> m_service;
    std::shared_ptr<LibraryLocalService> m_local;
    std::shared_ptr<DownloadService> m_downloads;
    std::shared_ptr<HttpClient> m_dio;
    std::shared_ptr<FileCache> m_files;
};

} // namespace tamsel
