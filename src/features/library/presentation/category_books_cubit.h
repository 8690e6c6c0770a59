#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/paged_loader.h"
#include "features/library/presentation/book_list_model.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class LibraryCubit;
class LibraryRepository;

namespace library {
TAMSEL_SIMPLE_STATE(CategoryBooksInitial)
TAMSEL_SIMPLE_STATE(GetBooksLoading)
TAMSEL_SIMPLE_STATE(GetBooksSuccess)
TAMSEL_SIMPLE_STATE(GetBooksError)
TAMSEL_SIMPLE_STATE(MoveBook)
} // namespace library

// One category's books, ten a page, for the category books page. A failed first page shows
// the books the library's list embeds in the category; a read book moves to the end.
class CategoryBooksCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(PagedListModelBase *books READ booksList CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)

public:
    CategoryBooksCubit(std::shared_ptr<LibraryRepository> repository, std::shared_ptr<LibraryCubit> library);
    ~CategoryBooksCubit() override;

    QCoro::Task<void> getBooks(int categoryId);
    void moveReadBookToBottom(int bookId);

    // For the view.
    Q_INVOKABLE void open(int categoryId);
    Q_INVOKABLE void scroll(qreal position, qreal maxExtent);

    const QList<BookModel> &items() const { return m_model->items(); }
    PagedListModelBase *booksList() const { return m_model; }
    int count() const { return m_model->count(); }
    LoadStatus status() const { return m_status; }

signals:
    void countChanged();
    void statusChanged();

private:
    std::shared_ptr<LibraryRepository> m_repository;
    std::shared_ptr<LibraryCubit> m_library;
    BookListModel *m_model;
    PagedLoader<BookModel, int> m_loader;
    LoadStatus m_status = LoadStatus::Idle;
    int m_categoryId = 0;
};

} // namespace tamsel
