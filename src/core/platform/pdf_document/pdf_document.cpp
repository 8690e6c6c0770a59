/*
 * Wraps one QPdfDocument so that a page number out of range or an unopened file gives an empty
 * result instead of reaching Qt.
 */
#include "core/platform/pdf_document/pdf_document.h"

#include "core/di/injection.h"

#include <QPdfDocument>

namespace tamsel {

QtPdfDocument::QtPdfDocument() : m_document(std::make_unique<QPdfDocument>()) {}

// Defined here because unique_ptr needs the complete QPdfDocument type to delete it.
QtPdfDocument::~QtPdfDocument() = default;

bool QtPdfDocument::load(const QString &filePath)
{
    m_document->close();
    return m_document->load(filePath) == QPdfDocument::Error::None && m_document->pageCount() > 0;
}

void QtPdfDocument::close()
{
    m_document->close();
}

int QtPdfDocument::pageCount() const
{
    return m_document->pageCount();
}

QSizeF QtPdfDocument::pagePointSize(int page) const
{
    // With three pages, 0 to 2 pass and 3 does not; with nothing open the count is 0, so no page
    // passes.
    if (page < 0 || page >= m_document->pageCount())
        return {};
    return m_document->pagePointSize(page);
}

QImage QtPdfDocument::render(int page, QSize size)
{
    if (page < 0 || page >= m_document->pageCount() || size.isEmpty())
        return {};
    return m_document->render(page, size);
}

TAMSEL_DI_MODULE(di_order::Platform, pdf_document)
{
    // A new document for every reader.
    getIt.registerFactory<PdfDocument>([] { return std::make_shared<QtPdfDocument>(); });
}

} // namespace tamsel
