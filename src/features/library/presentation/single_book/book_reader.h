#pragma once

#include "core/platform/pdf_document/pdf_document.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

// The open book of the reader: the document and the few pages drawn last. A page is drawn
// only when a view asks for it, and only the last kCachedPages drawings are kept, so a long
// book costs what its shown pages cost, whichever page is read.
class BookReader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the reader's holder")
    Q_PROPERTY(int pageCount READ pageCount NOTIFY documentChanged)

public:
    static constexpr int kCachedPages = 3;

    explicit BookReader(std::shared_ptr<PdfDocument> document, QObject *parent = nullptr);
    ~BookReader() override;

    // Opens the local file; false when it is not a readable PDF.
    bool open(const QString &filePath);
    void close();
    int pageCount() const { return m_pageCount; }
    // The page's height over its width (A4 for a page that does not exist).
    Q_INVOKABLE qreal pageAspect(int page) const;
    // The page drawn at the size (from the kept drawings when it is one of them).
    QImage pageImage(int page, QSize size);
    int cachedPages() const { return int(m_cache.size()); }

signals:
    void documentChanged();

private:
    struct Drawn {
        int page;
        QSize size;
        QImage image;
    };
    std::shared_ptr<PdfDocument> m_document;
    QList<Drawn> m_cache; // most recent first
    int m_pageCount = 0;
};

} // namespace tamsel
