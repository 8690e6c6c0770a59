/*
 * Checks that a QML item is rendered to PNG bytes and that such bytes reach the share sheet as a
 * file. The capture is a coroutine, so runTask drives it and hands back its result; sharing is a
 * plain call that returns the file's path. A capture that cannot be made gives an empty optional,
 * while a failed share throws ImageShareError.
 */
#include "support/test_doubles.h"
#include "test_environment.h"
#include "support/run_task.h"

#include "core/platform/share/share_sheet.h"
#include "core/widget/image_capture_helper.h"

#include <QCoroTask>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QDir>

using namespace tamsel;

namespace {

class ImageCapture : public UtilsTestBase {};

} // namespace

TEST_F(ImageCapture, RendersTheItemAtThreeTimesItsSize)
{
    // Qt Quick takes the graphics API only before its first window is made. The software renderer
    // needs no GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "Window { width: 100; height: 100; visible: true\n"
                      "  Rectangle { objectName: 'card'; width: 20; height: 10; color: '#ff0000' } }",
                      QUrl());
    std::unique_ptr<QObject> window(component.create());
    ASSERT_TRUE(window) << component.errorString().toStdString();
    auto *card = window->findChild<QQuickItem *>("card");
    ASSERT_TRUE(card);

    const std::optional<QByteArray> png = tamsel::test::runTask(ImageCaptureHelper::captureWidget(card));
    ASSERT_TRUE(png);
    const QImage image = QImage::fromData(*png, "PNG");
    // The card is 20 by 10, so three times its size is 60 by 30, and (30, 15) is the middle, away
    // from the edges.
    EXPECT_EQ(image.size(), QSize(60, 30));
    EXPECT_EQ(image.pixelColor(30, 15), QColor(Qt::red));

    EXPECT_FALSE(tamsel::test::runTask(ImageCaptureHelper::captureWidget(nullptr)));
    QQuickItem detached; // not in a window
    detached.setSize({10, 10});
    EXPECT_FALSE(tamsel::test::runTask(ImageCaptureHelper::captureWidget(&detached)));
}

TEST_F(ImageCapture, SharesAPngNamedByTheCurrentDateTime)
{
    clock->setNow(QDateTime(QDate(2024, 5, 15), QTime(12, 0, 1, 250), Qt::LocalTime));
    const QByteArray png = "\x89PNG fake bytes";
    auto &sheet = static_cast<FakeShareSheet &>(*getIt().get<ShareSheet>());
    const QString path = ImageCaptureHelper::shareCapturedImage(sheet, png);

    // In this process's private folder under the temporary folder, not in the shared one.
    EXPECT_EQ(QFileInfo(path).fileName(), "2024-05-15 12:00:01.250.png");
    EXPECT_TRUE(QFileInfo(path).absolutePath().startsWith(QDir(QDir::tempPath()).filePath("tamsel-share-")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), png);
    file.remove();
    // One call with one path is expected, and it must be the path returned to the caller.
    EXPECT_EQ(sheet.shared, QList<QStringList>{{path}});

    // Empty bytes must throw even though the sheet would still accept a file.
    EXPECT_THROW(ImageCaptureHelper::shareCapturedImage(sheet, {}), ImageShareError);
    sheet.succeeds = false;
    EXPECT_THROW(ImageCaptureHelper::shareCapturedImage(sheet, png), ImageShareError);
    // The clock has not moved, so the refused share had the same file name as the first one. This
    // clears whatever it left at that path.
    QFile::remove(path);
}
