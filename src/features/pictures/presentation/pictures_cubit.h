#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"

#include <QCoroTask>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class CacheManagerHelper;
class PhotoLibrary;
class PicturesRepo;

namespace pictures {
TAMSEL_SIMPLE_STATE(PicturesInitial)
TAMSEL_SIMPLE_STATE(GetPicturesLoading)
TAMSEL_SIMPLE_STATE(GetPicturesSuccess)
TAMSEL_SIMPLE_STATE(GetPicturesError)

// The download states carry the picture's address.
#define TAMSEL_PICTURE_STATE(Name)                                                                 \
    struct Name final : ::tamsel::BlocState {                                                      \
        TAMSEL_STATE_NAME(Name)                                                                    \
        explicit Name(QString a) : address(std::move(a)) {}                                        \
        QString address;                                                                           \
        QVariantMap data() const override { return {{QStringLiteral("address"), address}}; }       \
    };
TAMSEL_PICTURE_STATE(DownloadPictureLoading)
TAMSEL_PICTURE_STATE(DownloadPictureSuccess)
TAMSEL_PICTURE_STATE(DownloadPictureError)
#undef TAMSEL_PICTURE_STATE
} // namespace pictures

// The pictures library of the whole process (kept across sign-ins): the list shown by the
// pictures page and the home page's card, and the downloads of single pictures into the
// documents folder and the photo library.
class PicturesCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(QStringList pictures READ pictures NOTIFY picturesChanged)
    Q_PROPERTY(int count READ count NOTIFY picturesChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY statusChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY statusChanged)

public:
    // `files` is the shared file cache the pictures are kept in for offline use.
    PicturesCubit(std::shared_ptr<PicturesRepo> repository, std::shared_ptr<PhotoLibrary> photoLibrary,
                  std::shared_ptr<CacheManagerHelper> files);
    ~PicturesCubit() override;

    // Loads the list (the server's, or the device's copy) and replaces the held one. A call
    // while a load runs does nothing.
    QCoro::Task<void> getRemotePictures();
    // Downloads the picture at `address` and adds it to the photo library. Asks for photo
    // access first; when it is refused nothing happens. A second call for an address whose
    // download runs (or whose access question is open) does nothing.
    QCoro::Task<void> downloadPicture(QString address);
    // Adds the image file to the photo library; a refusal is logged and otherwise ignored.
    void saveImageInGallery(const QString &filePath);

    // For the views.
    Q_INVOKABLE void load();
    Q_INVOKABLE void download(const QString &address);
    Q_INVOKABLE bool isDownloading(const QString &address) const { return m_downloading.contains(address); }
    // The picture's file in the shared file cache, when it is there (so pre-cached pictures
    // show offline), as the address of a local file; else nothing, and the view shows the
    // address itself. Only a web address has a copy there.
    Q_INVOKABLE QString cachedCopy(const QString &address) const;

    QStringList pictures() const { return m_pictures; }
    int count() const { return int(m_pictures.size()); }
    LoadStatus status() const { return m_status; }
    bool loading() const { return m_status == LoadStatus::Loading; }
    bool failed() const { return m_status == LoadStatus::Failed; }
    // The last load's failure, as the network layer words it.
    QString errorMessage() const { return m_errorMessage; }

signals:
    void picturesChanged();
    void statusChanged();
    void loadingChanged();
    // The download of `address` started or ended.
    void downloadingChanged(const QString &address);

private:
    std::shared_ptr<PicturesRepo> m_repository;
    std::shared_ptr<PhotoLibrary> m_photoLibrary;
    std::shared_ptr<CacheManagerHelper> m_files;
    QStringList m_pictures;
    QString m_errorMessage;
    bool m_loading = false;
    LoadStatus m_status = LoadStatus::Idle;
    QSet<QString> m_downloading;
    QSet<QString> m_askingAccess;
};

} // namespace tamsel
