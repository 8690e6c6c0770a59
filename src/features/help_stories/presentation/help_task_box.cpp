/*
 * Fills the treasure box on its first opening with one random task and ignores later openings, so
 * the text and picture stay a matching pair.
 */
#include "features/help_stories/presentation/help_task_box.h"

#include "features/help_stories/domain/help_content.h"

namespace tamsel {

HelpTaskBox::HelpTaskBox(QObject *parent) : QObject(parent) {}

void HelpTaskBox::open()
{
    if (m_opened)
        return;
    const HelpTaskModel task = help_content::randomTask();
    m_text = task.text;
    m_image = QStringLiteral("qrc:/") + task.image;
    // Text and image are stored before this point because all three properties are re-read on
    // openedChanged.
    m_opened = true;
    emit openedChanged();
}

} // namespace tamsel
