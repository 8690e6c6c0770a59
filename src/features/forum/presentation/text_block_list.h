#pragma once

#include "core/di/view_wiring.h"
#include "core/utilities/long_text.h"

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QString>

#include <memory>

namespace tamsel {

class ClipboardCopy;

// A long member's text as a list of blocks for a page that shows the whole of it: one Text
// item per block, so that no item lays out more than a block, and the blocks shown a few at
// a time as the reader nears the last one shown, so that opening the page lays out only its
// start. Role: `block` (the block's plain text). A short text is one block. The forum module
// hands it the clipboard, which a long press on the text copies the whole text to.
class TextBlockList : public QAbstractListModel, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool complete READ isComplete NOTIFY countChanged)

public:
    // Shown when the text is set, and added each time the reader nears the end.
    static constexpr int kFirstBlocks = 3;
    static constexpr int kMoreBlocks = 2;
    // How far below the view's end (in points) the shown blocks must still reach.
    static constexpr qreal kReadAhead = 1200;

    explicit TextBlockList(QObject *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    int count() const { return m_shown; }
    bool isComplete() const { return m_shown == m_blocks.size(); }
    int total() const { return int(m_blocks.size()); }

    // The view says how far the end of the shown blocks lies below the end of what the reader
    // sees; closer than kReadAhead, the next blocks are shown.
    Q_INVOKABLE void reached(qreal remaining);
    // The whole text to the clipboard, quietly: the view says so in its snack bar.
    Q_INVOKABLE void copyText() const;

    void setClipboard(std::shared_ptr<ClipboardCopy> clipboard) { m_clipboard = std::move(clipboard); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void textChanged();
    void countChanged();

private:
    QString m_text;
    QList<long_text::Block> m_blocks;
    int m_shown = 0;
    std::shared_ptr<ClipboardCopy> m_clipboard;
};

} // namespace tamsel
