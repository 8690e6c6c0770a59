#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tamsel {

// One distraction task: its text in the current language and its picture.
struct HelpTaskModel {
    QString text;
    QString image; // "assets/help_images/<name>.png"
    bool operator==(const HelpTaskModel &) const = default;
};

// The fixed texts of the help flow, built in the current language.
namespace help_content {

// The 26 distraction tasks, in their fixed order.
QList<HelpTaskModel> tasks();
// The 20 motivational quotes, in their fixed order.
QStringList quotes();

// One task / quote drawn uniformly at random.
HelpTaskModel randomTask();
QString randomQuote();

} // namespace help_content

} // namespace tamsel
