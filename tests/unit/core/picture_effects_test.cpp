#include "core/widget/picture_effects.h"
#include "core/widget/widget_kit.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace tamsel;

namespace {

// Image.PreserveAspectCrop
constexpr int kPictureEffectsCrop = 2;

// What the picture provider is asked for: the address after "image://<provider>/".
QString pictureProviderId(const QUrl &address)
{
    return address.toString().section(QLatin1Char('/'), 3);
}

class PictureEffectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QImage photo(800, 600, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        photoPath = dir.filePath(QStringLiteral("photo.png"));
        ASSERT_TRUE(photo.save(photoPath));
    }

    QTemporaryDir dir;
    QString photoPath;
};

// Regression: a photo from the file cache (the home page's picture card) was rounded at twice
// its box whatever the screen, 2.6 MB where the same photo from the network takes 0.7 MB.
TEST_F(PictureEffectsTest, CachedPhotoIsDrawnAtTheScreensPixelsNotTwice)
{
    struct Case {
        qreal pixelRatio;
        QSize drawn;
    };
    for (const Case &c : {Case{1.0, QSize(120, 80)}, Case{2.0, QSize(240, 160)}, Case{1.5, QSize(180, 120)}}) {
        const QUrl shown =
            PictureEffects::shown(QUrl::fromLocalFile(photoPath), false, 12, 120, 80, c.pixelRatio, kPictureEffectsCrop);
        ASSERT_EQ(shown.scheme(), QStringLiteral("image")) << c.pixelRatio;
        EXPECT_EQ(PictureEffects::draw(pictureProviderId(shown), {}).size(), c.drawn) << c.pixelRatio;
    }
}

TEST_F(PictureEffectsTest, ApplicationsOwnPicturesStayDrawnAtTwiceTheirBox)
{
    const QUrl shown = PictureEffects::shown(QUrl(QStringLiteral("qrc:/assets/images/fixes.png")), true, 0, 40, 40, 1.0,
                                             kPictureEffectsCrop);
    EXPECT_EQ(PictureEffects::draw(pictureProviderId(shown), {}).size(), QSize(80, 80));
}

// A picture in grey is each pixel's luminance (0.2126 red, 0.7152 green, 0.0722 blue), its
// opacity kept; a picture that is not a local file is left as it is.
TEST_F(PictureEffectsTest, GreyIsTheLuminanceOfEachPixel)
{
    QImage colours(3, 1, QImage::Format_ARGB32);
    colours.setPixel(0, 0, qRgba(255, 0, 0, 255));
    colours.setPixel(1, 0, qRgba(0, 255, 0, 255));
    colours.setPixel(2, 0, qRgba(0, 0, 255, 0));
    const QString path = dir.filePath(QStringLiteral("colours.png"));
    ASSERT_TRUE(colours.save(path));
    const QImage grey = PictureEffects::draw(pictureProviderId(PictureEffects::greyed(QUrl::fromLocalFile(path))), {})
                            .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(grey.size(), QSize(3, 1));
    EXPECT_EQ(grey.pixel(0, 0), qRgba(54, 54, 54, 255));
    EXPECT_EQ(grey.pixel(1, 0), qRgba(182, 182, 182, 255));
    EXPECT_EQ(qAlpha(grey.pixel(2, 0)), 0);
    const QUrl remote(QStringLiteral("https://cdn.test/c.jpg"));
    EXPECT_EQ(PictureEffects::greyed(remote), remote);
}

// Rounded at the top only, a picture keeps its square lower corners; rounded all round it
// loses all four.
TEST_F(PictureEffectsTest, TopCornersOnlyKeepTheLowerCornersSquare)
{
    for (const bool topOnly : {true, false}) {
        const QUrl shown = PictureEffects::shown(QUrl::fromLocalFile(photoPath), false, 12, 120, 80, 1.0,
                                                 kPictureEffectsCrop, topOnly);
        const QImage drawn = PictureEffects::draw(pictureProviderId(shown), {}).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.size(), QSize(120, 80)) << topOnly;
        EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0) << topOnly;
        EXPECT_EQ(qAlpha(drawn.pixel(119, 0)), 0) << topOnly;
        EXPECT_EQ(qAlpha(drawn.pixel(0, 79)), topOnly ? 255 : 0) << topOnly;
        EXPECT_EQ(qAlpha(drawn.pixel(119, 79)), topOnly ? 255 : 0) << topOnly;
        EXPECT_EQ(qAlpha(drawn.pixel(60, 40)), 255) << topOnly;
    }
}

TEST_F(PictureEffectsTest, AnAddressWithABadScaleDrawsNothing)
{
    const QString file = QUrl::fromLocalFile(photoPath).toString();
    for (const QString &scale : {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("x"), QStringLiteral("100")})
        EXPECT_TRUE(PictureEffects::draw(QStringLiteral("round/12/120x80@%1/%2").arg(scale, file), {}).isNull())
            << scale.toStdString();
}

} // namespace

// Regression: an address in a server's answer (an avatar, a post's picture or video, a book's
// cover, a wallpaper) that named a local file was read from the disk; a resource, data or a
// relative path was read from the application or the answer. Only a web address is fetched.
TEST_F(PictureEffectsTest, RegressionAServersAddressIsFetchedOnlyFromTheWeb)
{
    const QString onDisk = QUrl::fromLocalFile(photoPath).toString();
    const struct {
        QString address;
        bool web;
    } cases[] = {
        {onDisk, false},
        {photoPath, false},
        {QStringLiteral("photo.png"), false},
        {QStringLiteral("qrc:/assets/images/fixes.png"), false},
        {QStringLiteral("data:image/png;base64,iVBORw0KGgo="), false},
        {QStringLiteral("ftp://cdn.tamsel.test/a.png"), false},
        {QStringLiteral("https://cdn.tamsel.test/a.png"), true},
        {QStringLiteral(" http://127.0.0.1:3000/uploads/b.png "), true},
    };
    for (const auto &c : cases) {
        const QUrl picture = PictureEffects::picture(c.address, QString(), true, 0, 40, 40, 1.0, kPictureEffectsCrop);
        EXPECT_EQ(picture.toString().startsWith(QLatin1String("image://remote/")), c.web) << c.address.toStdString();
        if (!c.web) {
            EXPECT_TRUE(picture.isEmpty()) << c.address.toStdString() << " shows " << picture.toString().toStdString();
        }
        const QUrl video = WidgetKit::playableFromServer(c.address);
        EXPECT_EQ(!video.isEmpty(), c.web) << c.address.toStdString();
    }
    // The application's own picture (a resource, a file it keeps or one the person picked) is
    // shown as before.
    const QUrl own = PictureEffects::picture(QString(), onDisk, false, 12, 120, 80, 1.0, kPictureEffectsCrop);
    EXPECT_FALSE(PictureEffects::draw(pictureProviderId(own), {}).isNull());
}
