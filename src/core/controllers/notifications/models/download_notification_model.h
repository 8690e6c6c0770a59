#pragma once

#include "core/controllers/notifications/models/payload_model.h"
#include "l10n/translated_into.h"

#include <QString>

namespace tamsel {

// The local notification that announces a finished download; a tap opens the file.
struct DownloadNotificationModel {
    QString title;
    QString body;
    PayloadModel payload;

    // The notification of a file saved at `filePath`, in Arabic under both languages.
    static DownloadNotificationModel forFile(const QString &filePath)
    {
        return {l10n::inArabic(QT_TRANSLATE_NOOP("ArabicInBothLanguages", "Downloaded successfully")),
                l10n::inArabic(QT_TRANSLATE_NOOP("ArabicInBothLanguages", "Tap to open the file")),
                PayloadModel{QStringLiteral("download"), std::nullopt, filePath}};
    }
};

} // namespace tamsel
