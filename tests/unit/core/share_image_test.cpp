#include "core/di/injection.h"
#include "core/widget/image_capture_helper.h"
#include "core/widget/share_image.h"
#include "support/doubles/share_sheet_double.h"
#include "support/run_task.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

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

// A shown window made of `qml`, drawn by the software renderer.
std::unique_ptr<QObject> shownWindow(QQmlEngine &engine, const QByteArray &qml)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    std::unique_ptr<QObject> window(component.create());
    if (!window)
        ADD_FAILURE() << component.errorString().toStdString();
    return window;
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

// "Share" hands the saved picture to the share sheet; nothing captured, nothing is handed on.
TEST(ShareImageTest, SharedPictureGoesToTheShareSheet)
{
    configureDependencies(PlatformEnvironment::Test);
    auto &sheet = static_cast<FakeShareSheet &>(*getIt().get<ShareSheet>());
    ShareImage image;
    image.wireByModule();
    EXPECT_FALSE(image.share()) << "nothing captured, nothing saved";
    EXPECT_TRUE(sheet.shared.isEmpty());

    QQmlEngine engine;
    const std::unique_ptr<QObject> window = shownWindow(engine, "import QtQuick\nWindow { width: 50; height: 50; visible: true\n"
                                                                "  Rectangle { objectName: 'card'; width: 10; height: 10; color: 'red' } }");
    ASSERT_TRUE(window);
    ASSERT_TRUE(tamsel::test::runTask(image.captureItem(window->findChild<QQuickItem *>("card"))));
    ASSERT_TRUE(image.share());
    ASSERT_EQ(sheet.shared.size(), 1);
    EXPECT_EQ(sheet.shared.front(), QStringList{image.savedPath()});
    EXPECT_TRUE(QFileInfo::exists(image.savedPath()));
    sheet.succeeds = false;
    EXPECT_FALSE(image.share()) << "a sheet that does not open is not a share";
    QFile::remove(image.savedPath());
}

// A card with a `capturing` property shows its extra part (the promise card's logo) in the
// picture only: set while the capture runs, cleared once the picture is back.
TEST(ShareImageTest, CardShowsItsCapturePartOnlyInThePicture)
{
    configureDependencies(PlatformEnvironment::Test);
    QQmlEngine engine;
    const std::unique_ptr<QObject> window = shownWindow(engine, "import QtQuick\n"
                                                                "Window { width: 100; height: 100; visible: true\n"
                                                                "  Rectangle { objectName: 'card'; property bool capturing: false\n"
                                                                "    width: 20; height: 10; color: '#ff0000'\n"
                                                                "    Rectangle { visible: parent.capturing; width: 10; height: 10; color: '#0000ff' } } }");
    ASSERT_TRUE(window);
    auto *card = window->findChild<QQuickItem *>("card");
    ASSERT_TRUE(card);

    ShareImage image;
    image.wireByModule();
    ASSERT_TRUE(tamsel::test::runTask(image.captureItem(card)));
    const QImage picture = QImage::fromData(image.png(), "PNG");
    ASSERT_EQ(picture.size(), QSize(60, 30));
    EXPECT_EQ(picture.pixelColor(15, 15), QColor(Qt::blue)) << "the capture part is in the picture";
    EXPECT_EQ(picture.pixelColor(45, 15), QColor(Qt::red));
    EXPECT_FALSE(card->property("capturing").toBool()) << "and gone from the page again";
}

} // namespace
