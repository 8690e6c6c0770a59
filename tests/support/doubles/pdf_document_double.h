#pragma once

// Test doubles of "core/platform/pdf_document/pdf_document.h".
#include "core/platform/pdf_document/pdf_document.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRegularExpression>

namespace tamsel {

// Test double: a document whose file holds "pages=N" or the JSON {"pages": N, "height": H}
// (the pages' height in points, A4's 842 without it); any other file does not load. Its pages
// are 595 points wide and draw as plain grey pictures. It counts what it draws.
class FakePdfDocument final : public PdfDocument {
public:
    QList<int> rendered;

    bool load(const QString &filePath) override
    {
        m_pages = 0;
        QFile file(filePath);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = file.readAll().trimmed();
        m_height = 842;
        const QJsonObject json = QJsonDocument::fromJson(text).object();
        if (json.value(QLatin1String("pages")).isDouble()) {
            m_pages = json.value(QLatin1String("pages")).toInt();
            m_height = json.value(QLatin1String("height")).toInt(842);
            return m_pages > 0;
        }
        const QRegularExpression count(QStringLiteral("^pages\\s*=\\s*(\\d+)$"));
        const QRegularExpressionMatch match = count.match(QString::fromUtf8(text));
        m_pages = match.hasMatch() ? match.captured(1).toInt() : 0;
        return m_pages > 0;
    }
    void close() override { m_pages = 0; }
    int pageCount() const override { return m_pages; }
    QSizeF pagePointSize(int page) const override
    {
        return page >= 0 && page < m_pages ? QSizeF(595, m_height) : QSizeF();
    }
    QImage render(int page, QSize size) override
    {
        if (page < 0 || page >= m_pages || size.isEmpty())
            return {};
        rendered << page;
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::lightGray);
        return image;
    }

private:
    int m_pages = 0;
    int m_height = 842;
};

} // namespace tamsel
