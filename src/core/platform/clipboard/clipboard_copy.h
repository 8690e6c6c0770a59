#pragma once

#include <QString>

#include <memory>

namespace tamsel {

class Clipboard;
class ToastService;

// Copying a text for the person: the clipboard takes it and a toast says so. The registry holds
// one; whatever copies takes it through its constructor (or its view wiring).
class ClipboardCopy {
public:
    ClipboardCopy(std::shared_ptr<Clipboard> clipboard, std::shared_ptr<ToastService> toasts);

    // Copies the text to the clipboard and shows the success toast "Text Copied!".
    void copyText(const QString &text) const;
    // Copies the text to the clipboard only: the view that copied says so its own way.
    void copyQuietly(const QString &text) const;
    // Copies a link to the clipboard and shows the success toast "Link Copied".
    void copyLink(const QString &link) const;

private:
    std::shared_ptr<Clipboard> m_clipboard;
    std::shared_ptr<ToastService> m_toasts;
};

} // namespace tamsel
