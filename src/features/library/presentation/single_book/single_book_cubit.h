#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "features/library/data/models/book_model.h"
#include "features/library/presentation/single_book/book_reader.h"

#include <QCoroTask>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class ToastService;
class BookmarksCubit;
class LibraryRepository;
class PdfDocument;

namespace library {
TAMSEL_SIMPLE_STATE(SingleBookInitial)
TAMSEL_SIMPLE_STATE(SetPages)
} // namespace library

// The reader's book: its file (the file cache's copy of its address, fetched when there is
// none), the page shown, the page count, and the page to open at (the
// bookmark's, or the last page read). Closing it keeps the last page read.
class SingleBookCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(tamsel::BookReader *reader READ reader CONSTANT)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    // How much of the book's file has come the first time it is fetched (0 to 100).
    Q_PROPERTY(int loadPercent READ loadPercent NOTIFY loadPercentChanged)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY bookChanged)
    Q_PROPERTY(int bookId READ bookId NOTIFY bookChanged)
    Q_PROPERTY(QString title READ title NOTIFY bookChanged)
    Q_PROPERTY(QString fileUrl READ fileUrl NOTIFY bookChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY pagesChanged)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY pagesChanged)
    // The controls show once the reader leaves the first page.
    Q_PROPERTY(bool controlsShown READ controlsShown NOTIFY pagesChanged)
    // What the reader says when the last load failed, in the current language.
    Q_PROPERTY(QString failureText READ failureText NOTIFY failureTextChanged)

public:
    // How long after the book is open the view is asked for the page to open at.
    static constexpr int kOpenAtDelayMs = 100;

    SingleBookCubit(std::shared_ptr<LibraryRepository> repository,
                    std::shared_ptr<PdfDocument> document,
                    std::shared_ptr<ToastService> toasts,
                    std::shared_ptr<BookmarksCubit> bookmarks = nullptr);
    ~SingleBookCubit() override;

    void initBook(const BookModel &book);
    // Finds the book's file and opens it.
    QCoro::Task<void> loadBook();
    // The view shows `page` of `total` (from 0).
    void setPages(int page, int total);
    // Asks the view for the page, within the book's pages.
    void goToPage(int page);
    void nextPage();
    void previousPage();
    // Keeps the last page read, then closes.
    void close() override;

    // For the view.
    Q_INVOKABLE void open(const QVariant &book);
    Q_INVOKABLE void pageShown(int page) { setPages(page, totalPages()); }
    Q_INVOKABLE void jumpTo(int page) { goToPage(page); }
    Q_INVOKABLE void next() { nextPage(); }
    Q_INVOKABLE void previous() { previousPage(); }
    // The go-to-page dialog's number, a page index (0 is the first page): empty does nothing;
    // above the page count says "Invalid page number" and answers false (the dialog stays).
    Q_INVOKABLE bool jumpToTyped(const QString &text);

    BookReader *reader() const { return m_reader; }
    const std::optional<BookModel> &book() const { return m_book; }
    LoadStatus status() const { return m_status; }
    int loadPercent() const { return m_loadPercent; }
    bool hasFile() const { return m_book && m_book->file && !m_book->file->isEmpty(); }
    int bookId() const { return m_book ? m_book->id.value_or(0) : 0; }
    QString title() const { return m_book ? m_book->title.value_or(QString()) : QString(); }
    QString fileUrl() const { return m_book ? m_book->file.value_or(QString()) : QString(); }
    int currentPage() const { return m_currentPage; }
    int totalPages() const;
    int lastPage() const { return m_lastPage; }
    bool controlsShown() const { return m_currentPage != 0; }
    bool fileUnreadable() const { return m_failure == Failure::Unreadable; }
    bool fileTooLarge() const { return m_failure == Failure::TooLarge; }
    QString failureText() const;

signals:
    void statusChanged();
    void loadPercentChanged();
    void bookChanged();
    void pagesChanged();
    // The view is to show this page.
    void pageRequested(int page);
    void failureTextChanged();

private:
    std::shared_ptr<LibraryRepository> m_repository;
    BookReader *m_reader;
    std::optional<BookModel> m_book;
    LoadStatus m_status = LoadStatus::Idle;
    int m_lastPage = 0;
    int m_currentPage = 0;
    int m_loadPercent = 0;
    // Why the last load failed.
    enum class Failure {
        None,
        Unavailable, // no copy here and none could be fetched (offline)
        Unreadable,  // the file came but is not a readable PDF
        TooLarge,    // the file is over the size a book may have
    };
    Failure m_failure = Failure::None;
    std::shared_ptr<ToastService> m_toasts;
};

} // namespace tamsel
