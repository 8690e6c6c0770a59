/*
 * Logs each navigation call and then applies it to a list of locations whose last entry is the
 * current one. The extra argument of the calls is ignored.
 */
#pragma once

#include "core/router/root_navigator.h"

#include <QStringList>

namespace tamsel::test {

// Records navigation calls as "op location" and keeps a plain stack of locations.
class FakeNavigator final : public RootNavigator {
public:
    QStringList calls;
    QStringList stack{QStringLiteral("/")};

    bool hasContext() const override { return true; }
    QString currentLocation() const override { return stack.isEmpty() ? QString() : stack.last(); }
    void go(const QString &l, const QVariant & = {}) override { record("go", l); stack = {l}; }
    void push(const QString &l, const QVariant & = {}) override { record("push", l); stack << l; }
    // Swaps only the top entry: with "/" and "/a" on the stack, "/b" leaves "/" and "/b". It is
    // logged as "replace".
    void pushReplacement(const QString &l, const QVariant & = {}) override
    {
        record("replace", l);
        if (!stack.isEmpty())
            stack.removeLast();
        stack << l;
    }
    void pushAndRemoveUntil(const QString &l, const QVariant & = {}) override
    {
        record("pushAndRemoveUntil", l);
        // Everything below goes too, so the stack ends up as after go(); only the logged name
        // differs.
        stack = {l};
    }

private:
    void record(const char *op, const QString &l) { calls << QString::fromLatin1(op) + QLatin1Char(' ') + l; }
};

} // namespace tamsel::test
