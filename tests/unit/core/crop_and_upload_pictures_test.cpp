/*
 * Checks pictures on their way from choosing to upload, first the crop geometry, then the cropper
 * that waits for an answer from the page, then the files made for sending. The geometry tests work
 * on plain CropFrame values, where each zoom, pan or resize gives a new frame and leaves the old
 * one as it was. The cropper tests play the person: they answer the bridge's cropRequested signal
 * with a pan, done or cancel, and the waiting task then gives a path or nothing. Both tests that
 * use the bridge get it from instance(), so requests must be finished before the next begins.
 * Files are real ones in a temporary folder that goes with its test.
 */
#include "core/di/injection.h"
#include "core/platform/image_cropper/crop_frame.h"
#include "core/platform/image_cropper/image_cropper.h"
#include "core/utilities/toast_service.h"
#include "core/utilities/bounded_picture.h"
#include "core/utilities/upload_pictures.h"
#include "support/run_task.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tamsel;

namespace {

// ---- Where the picture lies under the square ----

bool squareCovered(const CropFrame &frame)
{
    // The picture is widened by a millionth on each side because a fitted edge lies exactly on the
    // square's edge, where floating-point rounding alone could make contains() fail.
    const QRectF picture = frame.pictureRect().adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    return picture.contains(frame.square());
}

TEST(CropFrame, FittingCoversTheSquareWithTheShorterSideAndKeepsTheCropInside)
{
    struct Case {
        const char *name;
        QSizeF picture;
        // Counted in the picture's own pixels, not in those of the area on the screen.
        QSize crop; // of the fitted frame
    };
    // The area is 400 x 300: the square is 268 across.
    const std::vector<Case> cases{
        {"smaller than the square", {100, 60}, {60, 60}},
        {"larger", {3000, 3000}, {3000, 3000}},
        {"wide", {4000, 1000}, {1000, 1000}},
        {"tall", {900, 5000}, {900, 900}},
        {"one pixel high", {500, 1}, {1, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CropFrame frame = CropFrame::fitted(c.picture, {400, 300});
        // The square is centred: (400 - 268) / 2 = 66 from the left and (300 - 268) / 2 = 16 from
        // the top. It depends on the area alone, so it is the same for every case.
        EXPECT_EQ(frame.square(), QRectF(66, 16, 268, 268));
        // Fitting starts at the smallest scale allowed. The shorter side then spans the square, so
        // a 100 x 60 picture is enlarged by 268 / 60 and its crop is the full 60 pixels high.
        EXPECT_DOUBLE_EQ(frame.scale, frame.minScale());
        EXPECT_TRUE(squareCovered(frame));
        const QRect crop = frame.cropRect();
        EXPECT_EQ(crop.size(), c.crop);
        EXPECT_TRUE(QRect(QPoint(0, 0), c.picture.toSize()).contains(crop));
        // Centred along the longer side.
        EXPECT_NEAR(crop.center().x(), c.picture.width() / 2, 1);
        // QRect::center() works in whole pixels: a crop from 1500 to 2499 has its centre at 1999,
        // while half of 4000 is 2000. Hence the tolerance of one pixel.
        EXPECT_NEAR(crop.center().y(), c.picture.height() / 2, 1);
    }
}

TEST(CropFrame, ZoomStaysWithinItsLimitsAndKeepsThePointUnderTheAnchor)
{
    // The square is 268 across here too, so the fitted scale is 268 / 1000 = 0.268 and the crop is
    // the middle 1000 x 1000 pixels, starting at x = 500.
    const CropFrame fitted = CropFrame::fitted({2000, 1000}, {300, 300});
    EXPECT_DOUBLE_EQ(fitted.zoomed(0.5, {150, 150}).scale, fitted.minScale()) << "never below the square";
    EXPECT_DOUBLE_EQ(fitted.zoomed(1000, {150, 150}).scale, fitted.maxScale());
    EXPECT_DOUBLE_EQ(fitted.maxScale(), fitted.minScale() * CropFrame::kMaxZoom);
    EXPECT_EQ(fitted.zoomed(0, {150, 150}).scale, fitted.scale) << "a zero or broken factor changes nothing";
    // NaN compares false with every number, so limits on the scale would not catch it by
    // themselves. The scale must come back exactly as it was.
    EXPECT_EQ(fitted.zoomed(std::nan(""), {150, 150}).scale, fitted.scale);

    // Zooming about the square's centre keeps the same picture point there.
    const CropFrame twice = fitted.zoomed(2, fitted.square().center());
    // A picture point is drawn at offset + point * scale. Solving for the point tells which part
    // of the picture lies under the square's centre.
    const QPointF before = (fitted.square().center() - fitted.offset) / fitted.scale;
    const QPointF after = (twice.square().center() - twice.offset) / twice.scale;
    EXPECT_NEAR(before.x(), after.x(), 1e-6);
    EXPECT_NEAR(before.y(), after.y(), 1e-6);
    // Twice the scale shows half as much: 268 / 0.536 = 500 pixels across.
    EXPECT_EQ(twice.cropRect().size(), QSize(500, 500));
}

TEST(CropFrame, PanningStopsAtThePictureEdges)
{
    const CropFrame fitted = CropFrame::fitted({2000, 1000}, {300, 300});
    struct Case {
        const char *name;
        QPointF delta;
        QPoint cropAt;
    };
    // The delta is in screen pixels and moves the picture, so the crop goes the other way. At
    // scale 0.268, a move of -67 is 67 / 0.268 = 250 picture pixels, which takes the crop from x =
    // 500 to 750.
    const std::vector<Case> cases{
        {"far right shows the left edge", {1e6, 0}, {0, 0}},
        {"far left shows the right edge", {-1e6, 0}, {1000, 0}},
        {"up or down: the height is already the square's", {0, 500}, {500, 0}},
        {"a little to the left", {-67, 0}, {750, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CropFrame moved = fitted.panned(c.delta);
        EXPECT_TRUE(squareCovered(moved));
        EXPECT_EQ(moved.cropRect(), QRect(c.cropAt, QSize(1000, 1000)));
    }
    // Zoomed in, the square moves over the whole picture and never past it.
    const CropFrame zoomed = fitted.zoomed(4, fitted.square().center()).panned({-1e6, -1e6});
    EXPECT_TRUE(squareCovered(zoomed));
    // At four times the fitted scale the crop is 250 across, so its last possible corner is 2000 -
    // 250 = 1750 and 1000 - 250 = 750.
    EXPECT_EQ(zoomed.cropRect(), QRect(1750, 750, 250, 250));
}

TEST(CropFrame, AnotherAreaSizeKeepsTheCropAndAFrameWithoutAreaCropsNothing)
{
    const CropFrame chosen = CropFrame::fitted({2000, 1000}, {300, 300}).zoomed(2, {150, 150}).panned({40, 0});
    const CropFrame larger = chosen.resized({600, 900});
    // The crop is rounded to whole pixels at two different scales, so it may differ slightly even
    // though the same part is chosen.
    EXPECT_NEAR(larger.cropRect().x(), chosen.cropRect().x(), 2);
    EXPECT_NEAR(larger.cropRect().width(), chosen.cropRect().width(), 2);
    EXPECT_TRUE(squareCovered(larger));

    // Without an area or a picture there is no scale to work out, and the result must be an empty
    // rectangle.
    EXPECT_TRUE(CropFrame::fitted({2000, 1000}, {}).cropRect().isEmpty());
    EXPECT_TRUE(CropFrame::fitted({}, {300, 300}).cropRect().isEmpty());
    // Laid out later: the fitted frame.
    EXPECT_EQ(CropFrame::fitted({2000, 1000}, {}).resized({300, 300}).cropRect(), QRect(500, 0, 1000, 1000));
}

// ---- The crop page's holder and the desktop cropper ----

QString writePicture(const QString &path, QSize size, const char *format = nullptr)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    // A blue square in the middle, as tall as the picture.
    const int side = std::min(size.width(), size.height());
    // For 400 x 200 the side is 200, so columns 100 to 299 are blue over the full height and the
    // rest stays red. A centred crop is therefore all blue, and a shifted one shows red.
    for (int y = (size.height() - side) / 2; y < (size.height() + side) / 2; ++y)
        for (int x = (size.width() - side) / 2; x < (size.width() + side) / 2; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    // An EXPECT, since the ASSERT macros return without a value and cannot be used in a function
    // that returns one. With no format given, Qt picks it from the file's suffix.
    EXPECT_TRUE(image.save(path, format));
    return path;
}

// Leaves room for the small colour changes that JPEG compression and scaling bring.
bool nearlyBlue(QColor colour)
{
    return colour.blue() > 200 && colour.red() < 50 && colour.green() < 50;
}

TEST(ImageCropperBridge, DoneGivesTheSquareThePersonChoseAndCancelGivesNothing)
{
    QTemporaryDir dir;
    const QString source = writePicture(dir.filePath("wide.png"), {400, 200});
    ImageCropperBridge *bridge = ImageCropperBridge::instance();
    auto toasts = std::make_shared<ToastService>();
    DesktopImageCropper cropper(toasts, dir.filePath("cropped"));

    // Connected before the task starts, because the request comes while the task runs. The
    // connection fires once, so this answer does not also reply to the later crops.
    QObject::connect(bridge, &ImageCropperBridge::cropRequested, bridge, [bridge] {
        // The area must be set before done(), as a frame without an area has an empty crop.
        bridge->setArea(300, 300);
        bridge->done();
    }, Qt::SingleShotConnection);
    const std::optional<QString> centre = test::runTask(cropper.cropImage(source));
    ASSERT_TRUE(centre);
    EXPECT_TRUE(centre->startsWith(dir.filePath("cropped")));
    const QImage square(*centre);
    EXPECT_EQ(square.size(), QSize(200, 200));
    EXPECT_TRUE(nearlyBlue(square.pixelColor(2, 2)));
    // The two points lie just inside opposite corners, so a crop shifted by more than a few pixels
    // sideways would show red in one of them.
    EXPECT_TRUE(nearlyBlue(square.pixelColor(197, 197)));
    EXPECT_EQ(QImage(source).size(), QSize(400, 200)) << "the original stays";

    // Moved to the left edge: the red half.
    QObject::connect(bridge, &ImageCropperBridge::cropRequested, bridge, [bridge] {
        // No area is set this time, so the crop relies on the one the bridge already has. The pan
        // stops at the left edge, and the crop covers columns 0 to 199, of which 0 to 99 are red.
        bridge->pan(1e6, 0);
        bridge->done();
    }, Qt::SingleShotConnection);
    const std::optional<QString> left = test::runTask(cropper.cropImage(source));
    ASSERT_TRUE(left);
    EXPECT_GT(QImage(*left).pixelColor(20, 100).red(), 200);

    QObject::connect(bridge, &ImageCropperBridge::cropRequested, bridge, [bridge] { bridge->cancel(); },
                     Qt::SingleShotConnection);
    EXPECT_EQ(test::runTask(cropper.cropImage(source)), std::nullopt);
    EXPECT_FALSE(bridge->pending());

    // Cancelling is the person's own choice and brings no message. The empty queue also makes the
    // count of one below belong to the missing file.
    EXPECT_TRUE(toasts->pending().isEmpty());
    // No handler is connected here, so a page request would find nobody to answer it.
    EXPECT_EQ(test::runTask(cropper.cropImage(dir.filePath("missing.png"))), std::nullopt) << "no page for a missing file";
    ASSERT_EQ(toasts->pendingCount(), 1) << "the person is told through the cropper's own queue";
    EXPECT_EQ(toasts->pending().first().state, ToastStates::error);
    EXPECT_FALSE(bridge->pending());
}

TEST(ImageCropperBridge, ZoomButtonsFollowTheLimits)
{
    ImageCropperBridge *bridge = ImageCropperBridge::instance();
    // The file need not exist: the picture's size is passed in, and the zoom limits come from that
    // and the area.
    bridge->request(QStringLiteral("/nowhere.png"), {1000, 500});
    bridge->setArea(300, 300);
    EXPECT_TRUE(bridge->canZoomIn());
    EXPECT_FALSE(bridge->canZoomOut());
    for (int i = 0; i < 20; ++i)
        bridge->zoomIn();
    EXPECT_FALSE(bridge->canZoomIn());
    EXPECT_TRUE(bridge->canZoomOut());
    EXPECT_DOUBLE_EQ(bridge->frame().scale, bridge->frame().maxScale());
    // A pinch reports its whole scale: twice 2 is one doubling, not two.
    for (int i = 0; i < 20; ++i)
        bridge->zoomOut();
    // The zoom is back at its minimum, so the result can be compared with exactly twice
    // minScale().
    bridge->pinchTo(2, 150, 150);
    bridge->pinchTo(2, 150, 150);
    bridge->endPinch();
    EXPECT_DOUBLE_EQ(bridge->frame().scale, bridge->frame().minScale() * 2);
    // Ends the request, so the shared bridge is not left waiting for an answer.
    bridge->cancel();
}

// Regression: a 5000 x 5000 photo was decoded whole on the window's thread to crop it.
TEST(ImageCropperBridge, ALargePictureIsDecodedAtTheSizeItIsWrittenAt)
{
    QTemporaryDir dir;
    const QString source = writePicture(dir.filePath("huge.jpg"), {5000, 3000}, "JPEG");
    // The rectangle is in the full picture's pixels and matches the blue square, columns 1000 to
    // 3999. Blue in the result shows that it was still placed correctly once the picture was
    // scaled down.
    const std::optional<QString> written
        = DesktopImageCropper::writeCrop(source, QRect(1000, 0, 3000, 3000), dir.filePath("out"));
    ASSERT_TRUE(written);
    const QImage square(*written);
    EXPECT_EQ(square.size(), QSize(DesktopImageCropper::kMaxSide, DesktopImageCropper::kMaxSide));
    EXPECT_TRUE(nearlyBlue(square.pixelColor(512, 512)));
    EXPECT_FALSE(DesktopImageCropper::writeCrop(dir.filePath("none.jpg"), QRect(0, 0, 10, 10), dir.filePath("out")));
}

// ---- Pictures prepared for upload ----

// A JPEG whose metadata says "turn 90 degrees clockwise" (EXIF orientation 6).
QByteArray withOrientation(const QByteArray &jpeg, quint16 orientation)
{
    // Lengths are given throughout because the data holds zero bytes, at which a plain C string
    // would end.
    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray("MM\0\x2A\0\0\0\x08", 8);           // big-endian TIFF header, first IFD at 8
    exif += QByteArray("\0\x01", 2);                       // one entry
    exif += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8);     // orientation, SHORT, count 1
    // The value field is four bytes wide and a SHORT fills only the first two, high byte first, so
    // two zero bytes follow it.
    exif += char(orientation >> 8);
    exif += char(orientation & 0xff);
    exif += QByteArray("\0\0", 2);
    exif += QByteArray("\0\0\0\0", 4); // no next IFD
    QByteArray segment("\xFF\xE1", 2);
    // A JPEG segment's length counts its own two bytes but not the marker: 32 bytes of metadata
    // give 34.
    const int length = exif.size() + 2;
    segment += char(length >> 8);
    segment += char(length & 0xff);
    segment += exif;
    // The segment goes right after the two-byte start marker, ahead of everything else in the
    // JPEG.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

TEST(UploadPictures, APictureIsSentAsABoundedJpegUnderItsOwnName)
{
    QTemporaryDir dir;
    struct Case {
        const char *name;
        QSize size;
        const char *format;
        QSize sent;
    };
    // The longer side is brought down to 2048 and the other follows: 3000 * 2048 / 6000 = 1024,
    // and 1500 * 2048 / 9000 = 341.3. Smaller pictures are not enlarged.
    const std::vector<Case> cases{
        {"huge wide PNG", {6000, 3000}, "PNG", {2048, 1024}},
        {"huge tall JPEG", {1500, 9000}, "JPEG", {341, 2048}},
        {"small PNG keeps its size", {300, 200}, "PNG", {300, 200}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = writePicture(dir.filePath(QStringLiteral("photo %1.%2").arg(c.size.width()).arg(
                                                QString::fromLatin1(c.format).toLower())),
                                            c.size, c.format);
        const UploadPreparation prepared = UploadPictures::prepareNow(source, dir.filePath("uploads"));
        ASSERT_TRUE(prepared.ok());
        const QString sent = prepared.file->path();
        // The base name is kept and the suffix follows the new format, so "photo 6000.png" is sent
        // as "photo 6000.jpg".
        EXPECT_EQ(QFileInfo(sent).fileName(), QStringLiteral("photo %1.jpg").arg(c.size.width()));
        QImageReader reader(sent);
        EXPECT_EQ(reader.format(), "jpeg");
        // The shorter side may round either way.
        EXPECT_EQ(std::max(reader.size().width(), reader.size().height()), std::max(c.sent.width(), c.sent.height()));
        EXPECT_NEAR(reader.size().width(), c.sent.width(), 1);
        EXPECT_NEAR(reader.size().height(), c.sent.height(), 1);
        EXPECT_LE(QFileInfo(sent).size(), UploadPictures::kMaxBytes);
    }
}

TEST(UploadPictures, TheCopyGoesWithItsLastHolderAndTheOriginalStays)
{
    QTemporaryDir dir;
    const QString source = writePicture(dir.filePath("me.png"), {50, 50});
    // Declared outside the block so the path can still be checked after both holders are gone.
    QString sent;
    {
        const UploadPreparation prepared = UploadPictures::prepareNow(source, dir.filePath("uploads"));
        ASSERT_TRUE(prepared.ok());
        // A second holder of the same file. The file must last until both this one and the
        // preparation are gone.
        const UploadFile copy = *prepared.file;
        sent = copy.path();
        EXPECT_TRUE(QFileInfo::exists(sent));
    }
    EXPECT_FALSE(QFileInfo::exists(sent));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(sent).path())) << "its folder goes too";
    EXPECT_TRUE(QFileInfo::exists(source));
}

TEST(UploadPictures, WhatCannotBeReadOrIsTooLargeIsAClearError)
{
    QTemporaryDir dir;
    QFile text(dir.filePath("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture at all");
    text.close();
    // An animation is sent as it is, so only its own size can be too large.
    QFile animation(dir.filePath("big.gif"));
    ASSERT_TRUE(animation.open(QIODevice::WriteOnly));
    // Two frames of one pixel each.
    const QByteArray frame = QByteArray("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8)
                             + QByteArray("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10)
                             + QByteArray("\x02\x02\x44\x01\x00", 5);
    // The frame is written twice, which makes this an animation and not a still picture that would
    // be turned into a JPEG.
    animation.write(QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF", 19) + frame + frame
                    + QByteArray(";"));
    animation.close();

    struct Case {
        const char *name;
        QString path;
        UploadPreparation::Error error;
    };
    const std::vector<Case> cases{
        {"missing", dir.filePath("gone.jpg"), UploadPreparation::Error::Unreadable},
        {"not a picture", text.fileName(), UploadPreparation::Error::Unreadable},
        {"a folder", dir.path(), UploadPreparation::Error::Unreadable},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const UploadPreparation prepared = UploadPictures::prepareNow(c.path, dir.filePath("uploads"));
        EXPECT_FALSE(prepared.ok());
        EXPECT_EQ(prepared.error, c.error);
        EXPECT_FALSE(prepared.message().isEmpty());
    }
    // The small animation goes as it is.
    const UploadPreparation small = UploadPictures::prepareNow(animation.fileName(), dir.filePath("uploads"));
    ASSERT_TRUE(small.ok());
    // The path is the original's own: no copy is made.
    EXPECT_EQ(small.file->path(), animation.fileName());
    // Padded past the bound, it is refused.
    ASSERT_TRUE(animation.open(QIODevice::Append));
    // The file already holds some bytes, so adding kMaxBytes more takes it over the bound. The
    // zeros come after the GIF's closing byte and leave its frames unchanged.
    animation.write(QByteArray(int(UploadPictures::kMaxBytes), '\0'));
    animation.close();
    EXPECT_EQ(UploadPictures::prepareNow(animation.fileName(), dir.filePath("uploads")).error,
              UploadPreparation::Error::TooLarge);
}

TEST(UploadPictures, APhotoIsTurnedUprightAsItsMetadataSays)
{
    QTemporaryDir dir;
    QImage landscape(400, 200, QImage::Format_RGB32);
    landscape.fill(Qt::white);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(landscape.save(&buffer, "JPEG"));
    QFile file(dir.filePath("sideways.jpg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(withOrientation(jpeg, 6));
    file.close();

    // Orientation 6 is a quarter turn, so the stored 400 x 200 counts as 200 x 400.
    EXPECT_EQ(bounded_picture::uprightSize(file.fileName()), QSize(200, 400));
    const UploadPreparation prepared = UploadPictures::prepareNow(file.fileName(), dir.filePath("uploads"));
    ASSERT_TRUE(prepared.ok());
    QImageReader sent(prepared.file->path());
    // With the transform off, the reader reports the pixels as stored, so the size shows that they
    // were turned themselves and not merely tagged.
    sent.setAutoTransform(false);
    EXPECT_EQ(sent.size(), QSize(200, 400)) << "written upright, so no viewer turns it twice";
    // Read bounded: the longer side is the upright one.
    EXPECT_EQ(bounded_picture::read(file.fileName(), 100).size(), QSize(50, 100));
}

TEST(UploadPictures, PreparingRunsOffTheWindowsThreadAndAVideoGoesAsItIs)
{
    QTemporaryDir dir;
    const QString source = writePicture(dir.filePath("photo.png"), {3000, 100});
    // The task version is run to its end here, while the other tests call prepareNow directly.
    const UploadPreparation prepared = test::runTask(UploadPictures::prepare(source));
    ASSERT_TRUE(prepared.ok());
    EXPECT_EQ(QImageReader(prepared.file->path()).size().width(), 2048);
    // 100 * 2048 / 3000 is 68.3, which may be rounded either way.
    EXPECT_NEAR(QImageReader(prepared.file->path()).size().height(), 68, 1);

    QFile video(dir.filePath("clip.mp4"));
    ASSERT_TRUE(video.open(QIODevice::WriteOnly));
    // Plain text, as in the unreadable notes.png above, so it is the .mp4 name that lets this file
    // through.
    video.write("not decoded");
    video.close();
    const UploadPreparation clip = UploadPictures::prepareNow(video.fileName(), dir.filePath("uploads"));
    ASSERT_TRUE(clip.ok());
    EXPECT_EQ(clip.file->path(), video.fileName());
}

} // namespace
