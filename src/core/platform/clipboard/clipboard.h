#pragma once

#include <QString>

namespace tamsel {

// The platform's clipboard (plain text only).
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString &text) = 0;
    virtual QString text() const = 0;
};

// This desktop: the clipboard of the GUI application.
class DesktopClipboard final : public Clipboard {
public:
    void setText(const QString &text) override;
    QString text() const override;
};

} // namespace tamsel
