/*
 * Shows one page of a book by drawing the reader's image of it at the item's size; a new reader,
 * page or document only schedules a repaint, and the image is fetched in paint.
 */
#include "features/library/presentation/single_book/book_page_view.h"

#include "features/library/presentation/single_book/book_reader.h"

#include <QPainter>

namespace tamsel {

BookPageView::BookPageView(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setFillColor(Qt::white);
}

void BookPageView::setReader(BookReader *reader)
{
    if (m_reader == reader)
        return;
    // Without this, the old reader's documentChanged would go on repainting an item that no longer
    // shows it.
    if (m_reader)
        disconnect(m_reader, nullptr, this, nullptr);
    m_reader = reader;
    if (m_reader)
        connect(m_reader, &BookReader::documentChanged, this, [this] { update(); });
    emit readerChanged();
    update();
}

void BookPageView::setPage(int page)
{
    if (m_page == page)
        return;
    m_page = page;
    emit pageChanged();
    update();
}

void BookPageView::paint(QPainter *painter)
{
    if (!m_reader)
        return;
    const QSize size = QSizeF(width(), height()).toSize();
    const QImage image = m_reader->pageImage(m_page, size);
    if (!image.isNull())
        painter->drawImage(QPointF(0, 0), image);
}

} // namespace tamsel
