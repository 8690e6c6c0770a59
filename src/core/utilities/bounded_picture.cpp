/*
 * Reads pictures through QImageReader at a limited size and writes images out as JPEG. Callers
 * give sizes and clips in upright pixels while the reader reports and scales in stored
 * orientation, so uprightSize and read swap width and height for sideways pictures. Failure comes
 * back as an invalid size, a null image or an empty byte array.
 */
#include "core/utilities/bounded_picture.h"

#include <QBuffer>
#include <QImageIOHandler>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tamsel::bounded_picture {

namespace {

bool turnsSideways(QImageIOHandler::Transformations transformation)
{
    // The 270-degree turn and the two mirrored quarter turns contain this bit too, so one test
    // covers every orientation that swaps width and height.
    return transformation.testFlag(QImageIOHandler::TransformationRotate90);
}

} // namespace

QSize uprightSize(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty())
        return {};
    return turnsSideways(reader.transformation()) ? stored.transposed() : stored;
}

QImage read(const QString &path, int maxSide, QRect clip)
{
    if (maxSide <= 0)
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    const bool sideways = turnsSideways(reader.transformation());
    const QSize upright = sideways ? stored.transposed() : stored;
    // When the reader gives no size before decoding, the clip is ignored and only the last scaling
    // step enforces maxSide.
    QRect region = QRect(QPoint(0, 0), upright);
    if (!clip.isEmpty() && upright.isValid())
        region = clip & region;
    if (upright.isValid() && region.isEmpty())
        return {};

    // Decode only as large as the wanted part needs: the reader scales in the file's own
    // orientation, before it turns the picture upright.
    if (upright.isValid() && !upright.isEmpty()) {
        // For a 4000x3000 picture, a 1000x500 clip and maxSide 500, the factor is 0.5: the file is
        // decoded at 2000x1500 and the clip becomes 500x250. The cap at 1.0 prevents enlarging.
        const double factor = std::min(1.0, double(maxSide) / std::max(region.width(), region.height()));
        if (factor < 1.0) {
            const QSize scaled(std::max(1, int(std::ceil(stored.width() * factor))),
                               std::max(1, int(std::ceil(stored.height() * factor))));
            reader.setScaledSize(scaled);
        }
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};

    if (upright.isValid() && !upright.isEmpty() && region != QRect(QPoint(0, 0), upright)) {
        // The factors come from the decoded image, so they hold whether or not the size was
        // reduced. Edges round outward to keep partly covered pixels, and the -1 is there because
        // QRect's second corner is inclusive.
        const double fx = double(image.width()) / upright.width();
        const double fy = double(image.height()) / upright.height();
        const QRect scaledRegion = QRect(QPoint(int(std::floor(region.x() * fx)), int(std::floor(region.y() * fy))),
                                         QPoint(int(std::ceil((region.x() + region.width()) * fx)) - 1,
                                                int(std::ceil((region.y() + region.height()) * fy)) - 1))
                                   & image.rect();
        if (scaledRegion.isEmpty())
            return {};
        image = image.copy(scaledRegion);
    }
    // Outward rounding can leave a side slightly over the limit.
    if (std::max(image.width(), image.height()) > maxSide)
        image = image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QByteArray toJpeg(const QImage &image, int quality)
{
    QImage flat = image;
    if (image.hasAlphaChannel()) {
        flat = QImage(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(flat))
        return {};
    return bytes;
}

} // namespace tamsel::bounded_picture
