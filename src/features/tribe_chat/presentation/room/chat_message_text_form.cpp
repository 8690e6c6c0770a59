/*
 * Derives the text a view lays out, and its rich flag, from the styled text, the line limit and
 * the mention colour; a setter that changes its input recomputes both.
 */
#include "features/tribe_chat/presentation/room/chat_message_text_form.h"

#include "shared/tribe_chat/mention_markup.h"

namespace tamsel {

ChatMessageTextForm::ChatMessageTextForm(QObject *parent)
    : QObject(parent)
{
}

void ChatMessageTextForm::setStyledText(const QString &text)
{
    if (text == m_styled)
        return;
    m_styled = text;
    update();
}

void ChatMessageTextForm::setOneLine(bool oneLine)
{
    if (oneLine == m_oneLine)
        return;
    m_oneLine = oneLine;
    update();
}

void ChatMessageTextForm::setMentionColour(const QColor &colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void ChatMessageTextForm::update()
{
    const mention::ViewText shown = mention::viewText(m_styled, m_oneLine, m_colour.name(QColor::HexRgb));
    // Both results are stored before the one signal, so a listener of changed() reads a matching
    // pair.
    m_text = shown.text;
    m_rich = shown.rich;
    emit changed();
}

} // namespace tamsel
