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

// Test double: an in-memory clipboard.
class FakeClipboard final : public Clipboard {
public:
    QString content;
    int writes = 0;

    void setText(const QString &text) override
    {
        content = text;
        ++writes;
    }
    QString text() const override { return content; }
};

} // namespace tamsel
