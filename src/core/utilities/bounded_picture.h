#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace tamsel::bounded_picture {

// The picture's size as it is shown: turned upright as its metadata (EXIF orientation)
// says. Invalid when the file is not a picture this build can read.
QSize uprightSize(const QString &path);

// Reads the part `clip` of the picture at `path` (upright pixels; an empty rectangle: the
// whole picture), turned upright and scaled down so that its longer side is at most
// `maxSide`. Where the format allows it (JPEG), the file is decoded at a reduced size, so a
// large photo never lies in memory at full size. A null image when it cannot be read.
QImage read(const QString &path, int maxSide, QRect clip = {});

// The picture as JPEG at `quality` (0 to 100); transparent parts are laid on white.
QByteArray toJpeg(const QImage &image, int quality);

} // namespace tamsel::bounded_picture
