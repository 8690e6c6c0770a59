/*
 * Puts the network client, the device's copy, the downloads and the file cache behind one
 * interface that reports failures as values. Network calls come back as NetworkResult. The
 * category list also fills the device's copy once and falls back to it when there is no
 * connection. Most operations on the device's tables log their errors and carry on, since losing a
 * read mark or a page number must not stop the reader.
 */
#include "features/library/data/repo/library_repository.h"

#include "core/config/app_config.h"
#include "core/logging/app_log.h"
#include "core/logging/failure_text.h"
#include "core/platform/file_cache/file_cache.h"
#include "core/utilities/app_session.h"

#include <exception>

namespace tamsel {

LibraryRepository::LibraryRepository(std::shared_ptr<LibraryService> service, std::shared_ptr<LibraryLocalService> local,
                                     std::shared_ptr<DownloadService> downloads, std::shared_ptr<HttpClient> dio,
                                     std::shared_ptr<FileCache> files)
    : m_service(std::move(service))
    , m_local(std::move(local))
    , m_downloads(std::move(downloads))
    , m_dio(std::move(dio))
    , m_files(std::move(files))
{
}

// Asks the server first. A successful answer is returned even if storing it fails; a failed call
// is answered from the device's copy only when the cause is a missing connection and a copy has
// been stored.
QCoro::Task<NetworkResult<LibraryResponse>> LibraryRepository::getLibraryCategories(int page)
{
    // Keeps the client and the copy alive while the call runs.
    const std::shared_ptr<LibraryService> service = m_service;
    // The coroutine may outlive the repository while it is suspended, so after the await it uses
    // these local pointers and no members.
    const std::shared_ptr<LibraryLocalService> local = m_local;
    std::exception_ptr failure;
    try {
        QCoro::Task<LibraryResponse> call = service->getLibraryCategories(page, kCategoriesPerPage);
        LibraryResponse response = co_await std::move(call);
        // Only the first stored answer fills the tables. Later ones leave them alone, because a
        // refill would wipe the order and read marks updated there since.
        if (!local->isLibraryCached()) {
            // This inner try keeps a storage error away from the outer handler, which would
            // otherwise turn a good server answer into a failure.
            try {
                local->insertBooksInDatabase(response.data ? response.data->itemsOrEmpty() : QList<LibraryCategoryModel>{});
            } catch (...) {
                qCWarning(lcStorage).noquote() << "Error caching media in database: " << failureText(std::current_exception());
            }
        }
        co_return NetworkResult<LibraryResponse>(Success<LibraryResponse>{std::move(response)});
    } catch (...) {
        failure = std::current_exception();
    }
    const NetworkExceptions error = NetworkExceptions::getDioException(failure);
    // Other errors, such as a refusal by the server, are passed on as they are; stored data would
    // hide them.
    if (error.kind() == NetworkExceptions::Case::noInternetConnection) {
        std::optional<LibraryResponse> offline;
        try {
            offline = local->getLibraryData();
        } catch (...) {
            qCWarning(lcStorage).noquote() << "Error fetching local media: " << failureText(std::current_exception());
        }
        // Reading never-filled tables also succeeds, with an empty list. The stamp check keeps
        // that from being shown as an empty library and lets the connection error through.
        if (offline && local->isLibraryCached())
            co_return NetworkResult<LibraryResponse>(Success<LibraryResponse>{std::move(*offline)});
    }
    co_return NetworkResult<LibraryResponse>(Failure{error});
}

// Unlike the category list, this neither stores its answer nor falls back to the device's copy.
QCoro::Task<NetworkResult<BooksResponse>> LibraryRepository::getBooks(int categoryId, int page)
{
    return guardCall(m_service, &LibraryService::getCategoryBooks, categoryId, page, kBooksPerPage);
}

// Tells the server only; the mark in the device's copy is changed separately through
// updateLocalBookRead.
QCoro::Task<NetworkResult<GeneralResponseModel>> LibraryRepository::readBook(int id)
{
    return guardCall(m_service, &LibraryService::readBook, id);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> LibraryRepository::unreadBook(int id)
{
    return guardCall(m_service, &LibraryService::unreadBook, id);
}

// Does not check the stamp, so tables that were never filled give a successful answer without
// categories. Nothing is returned only when the read throws.
std::optional<LibraryResponse> LibraryRepository::getLocalLibrary()
{
    try {
        return m_local->getLibraryData();
    } catch (...) {
        qCWarning(lcStorage).noquote() << "Error fetching local media: " << failureText(std::current_exception());
        return std::nullopt;
    }
}

// Replaces the copy unconditionally, where getLibraryCategories stores only if none exists, so
// order and read marks kept in the old rows are lost.
void LibraryRepository::cacheLibrary(const QList<LibraryCategoryModel> &categories)
{
    try {
        m_local->insertBooksInDatabase(categories);
    } catch (...) {
        qCWarning(lcStorage).noquote() << "Error caching media in database: " << failureText(std::current_exception());
    }
}

void LibraryRepository::updateLocalBookOrder(int bookId, int order)
{
    try {
        m_local->updateBookOrder(bookId, order);
    } catch (...) {
        qCWarning(lcStorage).noquote() << "cannot keep the book's order:" << failureText(std::current_exception());
    }
}

void LibraryRepository::updateLocalBookRead(int bookId, bool isRead)
{
    try {
        m_local->updateBookRead(bookId, isRead);
    } catch (...) {
        qCWarning(lcStorage).noquote() << "cannot keep the book's read mark:" << failureText(std::current_exception());
    }
}

void LibraryRepository::saveLastReadPage(int bookId, int page)
{
    try {
        m_local->saveLastReadPage(bookId, page);
    } catch (...) {
        qCWarning(lcStorage).noquote() << "cannot keep the last page read:" << failureText(std::current_exception());
    }
}

// An empty result has two causes the caller cannot tell apart: no page was kept, or the table
// could not be read.
std::optional<int> LibraryRepository::lastReadPage(int bookId)
{
    try {
        return m_local->lastReadPage(bookId);
    } catch (...) {
        qCWarning(lcStorage).noquote() << "cannot read the last page read:" << failureText(std::current_exception());
        return std::nullopt;
    }
}

// The name and the callback are taken by value because a coroutine's reference parameters could
// dangle once it is suspended.
QCoro::Task<NetworkResult<QString>> LibraryRepository::downloadBook(QString bookName, int bookId,
                                                                    DownloadService::Progress onReceiveProgress)
{
    const std::shared_ptr<DownloadService> downloads = m_downloads;
    const QString url = AppConfig::instance().mainApiBase() + AppConfig::downloadBookPath(QString::number(bookId));
    // The session's token and language are read before the await, so a change of session during
    // the download does not alter this request.
    const QString token = QStringLiteral("Bearer ") + QString(session().sessionToken);
    QCoro::Task<QString> download = downloads->downloadFile(bookFileName(bookName, bookId), session().appLanguage,
                                                            std::move(onReceiveProgress), url, true, token);
    co_return co_await guardNetworkCall(std::move(download));
}

QCoro::Task<NetworkResult<QString>> LibraryRepository::bookFile(QString url, DownloadService::Progress onReceiveProgress)
{
    // A cached copy answers at once, without a request and without a progress report.
    if (const auto cached = m_files->getFileFromCache(url))
        co_return NetworkResult<QString>(Success<QString>{cached->filePath});
    const std::shared_ptr<HttpClient> dio = m_dio;
    // The download is written to the path the file cache assigns to this address, and success
    // returns that same path.
    const QString path = m_files->filePathFor(url);
    HttpRequest request;
    request.method = QStringLiteral("GET");
    request.onReceiveProgress = std::move(onReceiveProgress);
    // A book may be far larger than a back-end answer and take longer; both stay bounded.
    const AppConfig &config = AppConfig::instance();
    request.maxAnswerBytes = config.downloadMaxBytes;
    // The settings are plain numbers of seconds; the wrapper fixes the unit, so 30 means 30 s. The
    // first limit covers the whole transfer, the second a stall within it.
    request.totalTimeout = std::chrono::seconds(config.downloadDeadlineSeconds);
    request.receiveTimeout = std::chrono::seconds(config.stallTimeoutSeconds);
    QCoro::Task<HttpResponse> download = dio->download(url, path, std::move(request));
    NetworkResult<HttpResponse> result = co_await guardNetworkCall(std::move(download));
    // The result types differ, so the error is moved into a new Failure and the HTTP answer is
    // replaced by the file's path.
    if (result.isFailure())
        co_return NetworkResult<QString>(Failure{result.error()});
    co_return NetworkResult<QString>(Success<QString>{path});
}

// After a removal, the next bookFile call for the address finds no copy and downloads it again.
// Only standard exceptions are caught and logged here.
void LibraryRepository::forgetBookFile(const QString &url)
{
    try {
        m_files->removeFile(url);
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "the book's cached copy cannot be removed:" << e.what();
    }
}

QString LibraryRepository::bookFileName(const QString &title, int bookId)
{
    return bookDownloadFileName(title, bookId);
}

} // namespace tamsel
