#include "core/platform/image_picker/picture_dialog_support.h"

#include "core/utilities/app_date_formatter.h"

#include <QList>
#include <QLocale>
#include <QVariant>

namespace tamsel {

namespace {

QLocale pictureDialogLocale(const QString &language)
{
    return language == QLatin1String("ar") ? QLocale(QLocale::Arabic, QLocale::Egypt) : QLocale(QLocale::English);
}

} // namespace

QString PictureDialogSupport::sizeText(double bytes, const QString &language)
{
    return pictureDialogLocale(language).formattedDataSize(static_cast<qint64>(std::max(0.0, bytes)));
}

QString PictureDialogSupport::dateText(const QDateTime &date, const QString &language)
{
    return AppDateFormatter::dateToFormat(date, QStringLiteral("d MMM yyyy HH:mm"), language);
}

QObject *PictureDialogSupport::drawnDialog(QObject *fileDialog)
{
    if (!fileDialog)
        return nullptr;
    // Qt keeps the drawn dialog (QQuickFileDialogImpl, a private class) below the dialog's
    // platform helper, which it hands to the dialog's window when it shows it.
    QList<QObject *> owners{fileDialog};
    if (auto *window = fileDialog->property("parentWindow").value<QObject *>())
        owners.append(window);
    for (QObject *owner : owners) {
        const auto children = owner->findChildren<QObject *>();
        for (QObject *child : children) {
            // The one on screen: a window keeps those of dialogs that are gone.
            if (child->inherits("QQuickFileDialogImpl") && child->property("visible").toBool())
                return child;
        }
    }
    return nullptr;
}

} // namespace tamsel
