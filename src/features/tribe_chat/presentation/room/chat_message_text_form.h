#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// What a message's text view lays out for the room's styled text of a message
// (mention::viewText): the text and whether it is rich text, for the view's colour of mentions
// and its line limit.
class ChatMessageTextForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString styledText READ styledText WRITE setStyledText NOTIFY changed)
    Q_PROPERTY(bool oneLine READ oneLine WRITE setOneLine NOTIFY changed)
    Q_PROPERTY(QColor mentionColour READ mentionColour WRITE setMentionColour NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool rich READ rich NOTIFY changed)

public:
    explicit ChatMessageTextForm(QObject *parent = nullptr);

    QString styledText() const { return m_styled; }
    void setStyledText(const QString &text);
    bool oneLine() const { return m_oneLine; }
    void setOneLine(bool oneLine);
    QColor mentionColour() const { return m_colour; }
    void setMentionColour(const QColor &colour);
    QString text() const { return m_text; }
    bool rich() const { return m_rich; }

signals:
    void changed();

private:
    void update();

    QString m_styled;
    bool m_oneLine = false;
    QColor m_colour;
    QString m_text;
    bool m_rich = false;
};

} // namespace tamsel
