/*
 * Opens a PDF and hands out its pages as images, keeping recent drawings in a small list ordered
 * by last use, which open and close empty so that no page of an earlier document is served.
 */
#include "features/library/presentation/single_book/book_reader.h"

namespace tamsel {

BookReader::BookReader(std::shared_ptr<PdfDocument> document, QObject *parent)
    : QObject(parent), m_document(std::move(document))
{
}

BookReader::~BookReader() = default;

bool BookReader::open(const QString &filePath)
{
    m_cache.clear();
    const bool loaded = m_document && m_document->load(filePath);
    m_pageCount = loaded ? m_document->pageCount() : 0;
    emit documentChanged();
    return loaded;
}

void BookReader::close()
{
    m_cache.clear();
    if (m_document)
        m_document->close();
    m_pageCount = 0;
    emit documentChanged();
}

qreal BookReader::pageAspect(int page) const
{
    const QSizeF size = m_document ? m_document->pagePointSize(page) : QSizeF();
    // An empty size must not reach the division below, where a zero width would be the divisor.
    if (size.isEmpty())
        return 842.0 / 595.0;
    return size.height() / size.width();
}

QImage BookReader::pageImage(int page, QSize size)
{
    if (!m_document || page < 0 || page >= m_pageCount || size.isEmpty())
        return {};
    for (qsizetype i = 0; i < m_cache.size(); ++i) {
        if (m_cache.at(i).page == page && m_cache.at(i).size == size) {
            m_cache.move(i, 0);
            return m_cache.first().image;
        }
    }
    QImage image = m_document->render(page, size);
    m_cache.prepend({page, size, image});
    // With three drawings kept, asking for pages 0, 1, 2, 0, 3 drops page 1, since the repeated 0
    // had moved to the front.
    while (m_cache.size() > kCachedPages)
        m_cache.removeLast();
    return image;
}

} // namespace tamsel
