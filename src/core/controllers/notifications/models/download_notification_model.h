#pragma once

#include "core/controllers/notifications/models/payload_model.h"

#include <QString>
#include <QCoreApplication>

namespace tamsel {

// The local notification that announces a finished download; a tap opens the file.
struct DownloadNotificationModel {
    QString title;
    QString body;
    PayloadModel payload;

    // The notification of a file saved at `filePath`, in Arabic under both languages.
    static DownloadNotificationModel forFile(const QString &filePath)
    {
        return {QCoreApplication::translate("ArabicInBothLanguages", "Downloaded successfully"),
                QCoreApplication::translate("ArabicInBothLanguages", "Tap to open the file"),
                PayloadModel{QStringLiteral("download"), std::nullopt, filePath}};
    }
};

} // namespace tamsel
