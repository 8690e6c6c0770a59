#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QPointer>
#include <QString>

#include <optional>
#include <stdexcept>

class QQuickItem;

namespace tamsel {

class ShareSheet;

// Writing or sharing a captured picture failed.
class ImageShareError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Screenshots of a part of a page (the trophy and promise cards) for sharing.
class ImageCaptureHelper {
public:
    static constexpr qreal pixelRatio = 3.0;

    // Renders the item at `ratio` times its size (three by default) and answers the PNG
    // bytes; nothing when there is no item, it is not shown in a window or it has no size.
    static QCoro::Task<std::optional<QByteArray>> captureWidget(QPointer<QQuickItem> item,
                                                                qreal ratio = pixelRatio);
    // Writes the PNG to this process's private temporary folder (readable by this user only,
    // removed when the process ends), named by the current date-time, and opens the share
    // `sheet` with it. Answers the file's path; throws ImageShareError on failure.
    static QString shareCapturedImage(ShareSheet &sheet, const QByteArray &png);
    // Only writes it there (owner-only file); answers the path or throws ImageShareError.
    static QString saveCapturedImage(const QByteArray &png);
};

} // namespace tamsel
