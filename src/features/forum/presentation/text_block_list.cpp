/*
 * Cuts a text into blocks and reveals them to the view step by step. setText() resets the model
 * with up to three blocks, and reached() inserts up to two more when the reader is close to the
 * end.
 */
#include "features/forum/presentation/text_block_list.h"

#include "core/platform/clipboard/clipboard_copy.h"

#include <algorithm>

namespace tamsel {

namespace {
constexpr int kBlockRole = Qt::UserRole + 1;
}

TextBlockList::TextBlockList(QObject *parent) : QAbstractListModel(parent) {}

void TextBlockList::setText(const QString &text)
{
    // The second test lets an empty text through while no blocks have been made, since m_text
    // starts out empty too.
    if (text == m_text && !m_blocks.isEmpty())
        return;
    beginResetModel();
    m_text = text;
    m_blocks = long_text::blocks(m_text);
    m_shown = std::min(kFirstBlocks, total());
    endResetModel();
    emit textChanged();
    emit countChanged();
}

void TextBlockList::reached(qreal remaining)
{
    if (isComplete() || remaining >= kReadAhead)
        return;
    const int more = std::min(kMoreBlocks, total() - m_shown);
    // The last row is inclusive: with 8 blocks and 5 shown, rows 5 to 6 are added, and the next
    // call adds row 7 alone.
    beginInsertRows({}, m_shown, m_shown + more - 1);
    m_shown += more;
    endInsertRows();
    emit countChanged();
}

void TextBlockList::copyText() const
{
    if (m_clipboard)
        m_clipboard->copyQuietly(m_text);
}

int TextBlockList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shown;
}

QVariant TextBlockList::data(const QModelIndex &index, int role) const
{
    if (role != kBlockRole || !index.isValid() || index.row() >= m_shown)
        return {};
    const long_text::Block &block = m_blocks.at(index.row());
    return m_text.mid(block.start, block.length);
}

QHash<int, QByteArray> TextBlockList::roleNames() const
{
    return {{kBlockRole, "block"}};
}

} // namespace tamsel
