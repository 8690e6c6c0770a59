#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// The task page's treasure box: closed until it is opened, then one task drawn at random
// from the fixed list, kept for the life of the page.
class HelpTaskBox : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool opened READ isOpened NOTIFY openedChanged)
    Q_PROPERTY(QString taskText READ taskText NOTIFY openedChanged)
    // The task's picture as a resource address ("qrc:/assets/help_images/...").
    Q_PROPERTY(QString taskImage READ taskImage NOTIFY openedChanged)

public:
    explicit HelpTaskBox(QObject *parent = nullptr);

    // Opens the box and draws the task; a second call keeps the task drawn first.
    Q_INVOKABLE void open();

    bool isOpened() const { return m_opened; }
    QString taskText() const { return m_text; }
    QString taskImage() const { return m_image; }

signals:
    void openedChanged();

private:
    bool m_opened = false;
    QString m_text;
    QString m_image;
};

} // namespace tamsel
