#include "core/utilities/first_frame_report.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace tamsel {
namespace {

// Which item trees count as a drawn page in a 360 x 690 window: the first-frame line waits for
// one, so a tree of empty containers (a window before its page) must not count, and a page
// whose only drawing is a picture or a text must.
TEST(FirstFrameReportTest, CountsOnlyATreeThatDrawsInsideTheWindow)
{
    struct Case {
        const char *name;
        const char *qml;
        bool draws;
    };
    const Case cases[] = {
        {"empty containers", "Item { Item { width: 360; height: 690; Item { width: 10; height: 10 } } }", false},
        {"a rectangle", "Item { Item { Rectangle { width: 10; height: 10 } } }", true},
        {"a text", "Item { Text { text: 'page' } }", true},
        {"hidden", "Item { Rectangle { visible: false; width: 10; height: 10 } }", false},
        {"under a hidden container", "Item { Item { visible: false; Rectangle { width: 10; height: 10 } } }", false},
        {"under a transparent container", "Item { Item { opacity: 0; Rectangle { width: 10; height: 10 } } }", false},
        {"no size", "Item { Rectangle { width: 0; height: 10 } }", false},
        {"beyond the window's side", "Item { Rectangle { x: 360; width: 10; height: 10 } }", false},
        {"moved in by its container", "Item { Item { x: -100; Rectangle { x: 400; width: 10; height: 10 } } }", true},
    };
    QQmlEngine engine;
    for (const Case &c : cases) {
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQuick\n") + c.qml, QUrl());
        std::unique_ptr<QObject> root(component.create());
        ASSERT_NE(root, nullptr) << c.name << ": " << component.errorString().toStdString();
        EXPECT_EQ(itemTreeDrawsContent(qobject_cast<QQuickItem *>(root.get()), QSizeF(360, 690)), c.draws) << c.name;
    }
    EXPECT_FALSE(itemTreeDrawsContent(nullptr, QSizeF(360, 690)));
}

} // namespace
} // namespace tamsel
