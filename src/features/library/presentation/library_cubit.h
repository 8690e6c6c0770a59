#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/paged_feed.h"
#include "features/library/presentation/category_books/book_list_model.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class ToastService;
class LibraryRepository;

namespace library {
TAMSEL_SIMPLE_STATE(LibraryInitial)
TAMSEL_SIMPLE_STATE(GetLibraryCategoriesLoading)
TAMSEL_SIMPLE_STATE(GetLibraryCategoriesSuccess)
TAMSEL_MESSAGE_STATE(GetLibraryCategoriesError)
TAMSEL_SIMPLE_STATE(ChangeReadStatusError)
TAMSEL_SIMPLE_STATE(StartDownload)
TAMSEL_SIMPLE_STATE(DownloadSuccess)
TAMSEL_MESSAGE_STATE(DownloadFailure)
struct ChangeReadStatusSuccess final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(ChangeReadStatusSuccess)
    ChangeReadStatusSuccess(int b, bool r) : bookId(b), isRead(r) {}
    int bookId;
    bool isRead;
};
struct MoveBookState final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(MoveBookState)
    explicit MoveBookState(int b) : bookId(b) {}
    int bookId;
};
struct DownloadInProgress final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(DownloadInProgress)
    explicit DownloadInProgress(double p) : progress(p) {}
    double progress;
};
} // namespace library

// The book library of the main layout: its categories with their first books (ten a page,
// loaded once), the read marks (a read book moves to the end of its category, here and in
// the device's copy) and one book download at a time.
class LibraryCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(PagedListModelBase *categories READ categoriesList CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The categories' titles in their order (the tabs after "Home" and "Categories").
    Q_PROPERTY(QStringList categoryTitles READ categoryTitles NOTIFY countChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    // A download runs: the progress dialog shows.
    Q_PROPERTY(bool downloading READ downloading NOTIFY downloadChanged)
    // 0 to 1; 0 while the server gives no length.
    Q_PROPERTY(double downloadProgress READ downloadProgress NOTIFY downloadChanged)

public:
    explicit LibraryCubit(std::shared_ptr<LibraryRepository> repository, std::shared_ptr<ToastService> toasts);
    ~LibraryCubit() override;

    // The next page of categories (the first after a reload).
    QCoro::Task<void> getLibraryCategories() { return m_feed.load(); }
    QCoro::Task<void> readBook(int categoryId, int bookId);
    QCoro::Task<void> unreadBook(int bookId);
    void moveReadBookToBottom(int bookId, int categoryId);
    // Downloads the book into the documents folder; nothing while another download runs.
    QCoro::Task<void> startDownload(QString fileName, int bookId);

    // For the view.
    // The library opened: loads unless categories are held (again after a failure).
    Q_INVOKABLE void pageOpened();
    // Starts the categories over from the first page (another language).
    Q_INVOKABLE void retry();
    Q_INVOKABLE void markRead(int categoryId, int bookId, bool read);
    Q_INVOKABLE void download(const QString &title, int bookId);
    // The books embedded in the category, as BookListModel rows.
    Q_INVOKABLE QVariantList booksOf(int categoryId) const;

    QList<BookModel> embeddedBooks(int categoryId) const;
    const QList<LibraryCategoryModel> &categoryItems() const { return m_model->items(); }
    PagedListModelBase *categoriesList() const { return m_model; }
    int count() const { return m_model->count(); }
    QStringList categoryTitles() const;
    LoadStatus status() const { return m_model->status(); }
    QString errorMessage() const { return m_model->errorMessage(); }
    bool downloading() const { return m_downloading; }
    double downloadProgress() const { return m_progress; }
    // The store of the library's books, which every category page's list reads.
    const std::shared_ptr<BookStore> &bookStore() const { return m_books; }

signals:
    void countChanged();
    void statusChanged();
    void downloadChanged();
    // A book read went to the end of its category (the mark itself is in the store).
    void bookMoved(int bookId);

private:
    void setBookRead(int bookId, bool read);
    QCoro::Task<FetchedPage<LibraryCategoryModel>> fetchCategories(int page);

    std::shared_ptr<LibraryRepository> m_repository;
    LibraryCategoryListModel *m_model;
    PagedFeed<LibraryCategoryModel, int> m_feed;
    bool m_downloading = false;
    double m_progress = 0;
    std::shared_ptr<ToastService> m_toasts;
    std::shared_ptr<BookStore> m_books = BookListModel::makeStore();
};

} // namespace tamsel
