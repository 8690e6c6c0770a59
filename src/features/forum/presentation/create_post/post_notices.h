#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tamsel {

// The notices that follow the post composer once it has closed: that the post waits for a
// moderator, or how long the posting limit still holds. The root window's host shows them
// over the page that lay under the composer.
class PostNotices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static PostNotices *instance();
    static PostNotices *create(QQmlEngine *, QJSEngine *);

    void showReview();
    // The days, hours and minutes until `nextPostAt` are counted now, once.
    void showPostsLimit(const QString &nextPostAt);

signals:
    void reviewRequested();
    void postsLimitRequested(int days, int hours, int minutes);

private:
    explicit PostNotices(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};

} // namespace tamsel
