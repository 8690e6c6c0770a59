#pragma once

// Test doubles of "core/platform/clipboard/clipboard.h".
#include "core/platform/clipboard/clipboard.h"

namespace tamsel {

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
