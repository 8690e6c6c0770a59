#pragma once

#include "features/library/presentation/single_book/book_reader.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// One page of the open book, drawn at the item's size when it is shown.
class BookPageView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamsel::BookReader *reader READ reader WRITE setReader NOTIFY readerChanged)
    Q_PROPERTY(int pageIndex READ page WRITE setPage NOTIFY pageChanged)

public:
    explicit BookPageView(QQuickItem *parent = nullptr);

    BookReader *reader() const { return m_reader; }
    void setReader(BookReader *reader);
    int page() const { return m_page; }
    void setPage(int page);
    void paint(QPainter *painter) override;

signals:
    void readerChanged();
    void pageChanged();

private:
    QPointer<BookReader> m_reader;
    int m_page = 0;
};

} // namespace tamsel
