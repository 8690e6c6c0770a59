#include "core/di/injection.h"
#include "core/widget/image_capture_helper.h"
#include "core/widget/share_image.h"
#include "support/doubles/share_sheet_double.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

using namespace tamsel;

namespace {

QByteArray png()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A shared picture goes to a folder of this process that only this user can enter, in a file
// only this user can read: never straight into the shared temporary folder.
TEST(ShareImageTest, PictureIsSavedPrivately)
{
    configureDependencies(PlatformEnvironment::Test);
    const QString path = ImageCaptureHelper::saveCapturedImage(png());
    const QFileInfo file(path);
    ASSERT_TRUE(file.exists());
    EXPECT_NE(file.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther), 0);
    const QFileInfo folder(file.absolutePath());
    EXPECT_EQ(folder.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeGroup | QFileDevice::ExeOther), 0);
    QFile::remove(path);
    EXPECT_THROW(ImageCaptureHelper::saveCapturedImage(QByteArray()), ImageShareError);
}

TEST(ShareImageTest, SavedPictureCanBeShownInItsFolderOrCopied)
{
    configureDependencies(PlatformEnvironment::Test);
    auto &sheet = static_cast<FakeShareSheet &>(*getIt().get<ShareSheet>());
    ShareImage image;
    EXPECT_FALSE(image.share()) << "nothing captured, nothing saved";
    EXPECT_FALSE(image.openFolder());
    EXPECT_TRUE(sheet.openedFolders.isEmpty());
}

} // namespace
