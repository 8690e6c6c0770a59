#pragma once

#include <QString>

namespace tamsel {

class ClipboardCopy {
public:
    // Copies the text to the clipboard and shows the success toast "Text Copied!".
    static void copyText(const QString &text);
};

} // namespace tamsel
