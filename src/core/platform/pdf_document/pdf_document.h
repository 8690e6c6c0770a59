#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>

class QPdfDocument;

namespace tamsel {

// One PDF document read from a local file: its pages' sizes, and a page drawn on request.
// Nothing is drawn before it is asked for.
class PdfDocument {
public:
    virtual ~PdfDocument() = default;
    // Opens the file (closing any open one); false when it is not a readable PDF.
    virtual bool load(const QString &filePath) = 0;
    virtual void close() = 0;
    // 0 while nothing is open.
    virtual int pageCount() const = 0;
    // The page's size in points (empty for a page that does not exist).
    virtual QSizeF pagePointSize(int page) const = 0;
    // The page drawn at `size` pixels (a null image for a page that does not exist).
    virtual QImage render(int page, QSize size) = 0;
};

// This desktop: Qt PDF. The registry gives a new one each time (getIt().get<PdfDocument>()).
class QtPdfDocument final : public PdfDocument {
public:
    QtPdfDocument();
    ~QtPdfDocument() override;
    bool load(const QString &filePath) override;
    void close() override;
    int pageCount() const override;
    QSizeF pagePointSize(int page) const override;
    QImage render(int page, QSize size) override;

private:
    std::unique_ptr<QPdfDocument> m_document;
};

} // namespace tamsel
