#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tamsel {

// What the floating mini-player above every page shows: the session that is loaded while
// its player page is not open. The library provides it through the registry; the root
// window binds the QML singleton `NowPlaying` and opens `route` on a tap.
class NowPlaying : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString image READ image NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString route READ route CONSTANT)

public:
    // The registry's instance, for the views; defined with its registration (the media
    // module), which makes it.
    static NowPlaying *create(QQmlEngine *, QJSEngine *);

    virtual bool shown() const = 0;
    virtual QString image() const = 0;
    virtual QString title() const = 0;
    // The page a tap opens.
    virtual QString route() const = 0;

signals:
    void changed();

protected:
    using QObject::QObject;
};

} // namespace tamsel
