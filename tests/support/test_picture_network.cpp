/*
 * Answers the http and https requests of QML views from memory. The factory gives the engine a
 * network manager whose createRequest() picks a canned reply by host: a 404, a file from the
 * picture folder, or the grey picture as the fallback.
 */
#include "support/test_picture_network.h"

#include "core/network/canned_network_reply.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>

namespace tamsel::test {

namespace {

QByteArray greyPicture()
{
    // Encoded once, on first use; later calls share the same bytes.
    static const QByteArray png = [] {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(QColor(0xC8, 0xC8, 0xC8));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }();
    return png;
}

class PictureNetwork final : public QNetworkAccessManager {
public:
    PictureNetwork(QString pictureFolder, QObject *parent) : QNetworkAccessManager(parent), m_pictureFolder(std::move(pictureFolder)) {}

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override
    {
        const QString scheme = request.url().scheme();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
            return QNetworkAccessManager::createRequest(op, request, outgoingData);
        CannedAnswer answer;
        // Checked before any picture is chosen, so this host fails even when a folder is set.
        if (request.url().host() == QLatin1String(TestPictureNetworkFactory::kUnreachablePictureHost)) {
            answer.status = 404;
            answer.error = QNetworkReply::ContentNotFoundError;
            answer.contentType = QByteArrayLiteral("text/plain");
            return new CannedNetworkReply(op, request, answer, this);
        }
        answer.body = greyPicture();
        answer.contentType = QByteArrayLiteral("image/png");
        if (!m_pictureFolder.isEmpty() && request.url().host() == QLatin1String("pictures.test")) {
            // Only the last part of the path counts: /a/b.jpg reads b.jpg from the folder. A file
            // that does not open leaves the grey PNG in place, so a missing sample is not an
            // error.
            QFile file(QDir(m_pictureFolder).filePath(request.url().fileName()));
            if (file.open(QIODevice::ReadOnly)) {
                answer.body = file.readAll();
                answer.contentType = QByteArrayLiteral("image/jpeg");
            }
        }
        return new CannedNetworkReply(op, request, answer, this);
    }

private:
    QString m_pictureFolder;
};

} // namespace

// The QML engine may call this from several threads, so it only reads the folder and makes a new
// manager, owned by `parent`, on each call.
QNetworkAccessManager *TestPictureNetworkFactory::create(QObject *parent)
{
    return new PictureNetwork(m_pictureFolder, parent);
}

} // namespace tamsel::test
