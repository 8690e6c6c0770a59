#pragma once

#include "core/controllers/notifications/models/payload_model.h"

#include <QString>

namespace tamsel {

// The local notification that announces a finished download; a tap opens the file.
struct DownloadNotificationModel {
    QString title;
    QString body;
    PayloadModel payload;

    // The Arabic-only notification of a file saved at `filePath`.
    static DownloadNotificationModel forFile(const QString &filePath)
    {
        return {QStringLiteral("تم التحميل بنجاح"), QStringLiteral("انقر لقتح الملف"),
                PayloadModel{QStringLiteral("download"), std::nullopt, filePath}};
    }
};

} // namespace tamsel
