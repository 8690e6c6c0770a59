#pragma once

#include "core/di/view_wiring.h"
#include "features/pictures/presentation/pictures_cubit.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

// The home page's picture card: the process-wide pictures holder and one picture of its
// list, drawn uniformly at random each time a card is made and whenever the list changes.
// The pictures module hands it the holder.
class HomePictureState : public QObject, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(tamsel::PicturesCubit *cubit READ cubit CONSTANT)
    // The list is loading: the card shows its placeholder.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // The chosen picture's address; empty when the list is empty.
    Q_PROPERTY(QString picture READ picture NOTIFY changed)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY changed)

public:
    explicit HomePictureState(QObject *parent = nullptr);
    ~HomePictureState() override;

    // Follows `cubit` from now on and draws a picture of its list.
    void setCubit(std::shared_ptr<PicturesCubit> cubit);

    PicturesCubit *cubit() const;
    bool loading() const;
    QString picture() const { return m_picture; }
    // Loaded, and a picture to show.
    bool hasPicture() const;

signals:
    void changed();

private:
    void pick();

    std::shared_ptr<PicturesCubit> m_cubit;
    QString m_picture;
};

// The download button of one picture: whether that address is downloading now, and the
// press, which starts the download unless it runs already.
class DownloadPictureButtonState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamsel::PicturesCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(bool downloading READ downloading NOTIFY downloadingChanged)

public:
    explicit DownloadPictureButtonState(QObject *parent = nullptr) : QObject(parent) {}

    PicturesCubit *cubit() const { return m_cubit; }
    void setCubit(PicturesCubit *cubit);
    QString address() const { return m_address; }
    void setAddress(const QString &address);
    bool downloading() const;

    Q_INVOKABLE void press();

signals:
    void cubitChanged();
    void addressChanged();
    void downloadingChanged();

private:
    QPointer<PicturesCubit> m_cubit;
    QMetaObject::Connection m_connection;
    QString m_address;
};

} // namespace tamsel
