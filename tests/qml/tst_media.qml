import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest

// The media section's views: the shared underline tab bar.
Item {
    id: root
    width: 360
    height: 690

    Component {
        id: tabBarComponent
        Item {
            property alias bar: bar
            property int current: 0
            width: 360
            height: 60
            UnderlineTabBar {
                id: bar
                anchors.fill: parent
                tabs: ["Home", "Playlists", "Sleep", "Urges", "Family", "Prayer", "Fasting", "Sport"]
                currentIndex: parent.current
                onSelected: index => parent.current = index
            }
        }
    }
    Component {
        id: bareBarComponent
        UnderlineTabBar { width: 360; height: 44; tabs: ["Home", "Playlists", "Sleep"] }
    }
    Component {
        id: mirroredBarComponent
        Item {
            property bool mirrored: false
            width: 360
            height: 44
            LayoutMirroring.enabled: mirrored
            LayoutMirroring.childrenInherit: true
            UnderlineTabBar { anchors.fill: parent; tabs: ["Home", "Playlists"] }
        }
    }
    SignalSpy { id: tabSpy; signalName: "selected" }

    TestCase {
        name: "UnderlineTabBar"
        when: windowShown

        function tab(holder, i) { return findChild(holder.bar, "underlineTab" + i) }
        function underlined(holder, i) { return findChild(tab(holder, i), "underline").visible }

        function test_tabsAndUnderlineFollowTheCallersIndex() {
            const holder = createTemporaryObject(tabBarComponent, root)
            compare(holder.bar.count, 8)
            verify(underlined(holder, 0))
            verify(!underlined(holder, 1))
            compare(findChild(tab(holder, 0), "underline").width, tab(holder, 0).width)

            // The bar asks; the caller moves the index.
            tabSpy.target = holder.bar
            tabSpy.clear()
            mouseClick(tab(holder, 1))
            compare(tabSpy.count, 1)
            compare(tabSpy.signalArguments[0][0], 1)
            compare(holder.current, 1)
            verify(underlined(holder, 1))
            verify(!underlined(holder, 0))

            // Tapping the tab already chosen still reports it.
            mouseClick(tab(holder, 1))
            compare(tabSpy.count, 2)
        }

        function test_theBarNeverMovesItsOwnIndex() {
            const bar = createTemporaryObject(bareBarComponent, root)
            mouseClick(findChild(bar, "underlineTab2"))
            compare(bar.currentIndex, 0)
            verify(findChild(findChild(bar, "underlineTab0"), "underline").visible)
        }

        function test_chosenTabScrollsIntoSight() {
            const holder = createTemporaryObject(tabBarComponent, root, { width: 200 })
            const list = findChild(holder.bar, "underlineTabList")
            verify(list.contentWidth > list.width)
            holder.current = 7
            const last = tab(holder, 7)
            tryVerify(() => last.x + last.width <= list.contentX + list.width + 1 && last.x >= list.contentX - 1)
        }

        function test_tabsStartAtTheReadingEdge() {
            const holder = createTemporaryObject(mirroredBarComponent, root, { mirrored: true })
            const x = i => findChild(holder, "underlineTab" + i).mapToItem(root, 0, 0).x
            // Right to left, the first tab sits at the right edge, not in the middle.
            tryVerify(() => x(0) > x(1))
            const first = findChild(holder, "underlineTab0")
            verify(x(0) + first.width > 340)

            holder.mirrored = false
            tryVerify(() => x(0) < x(1))
            verify(x(0) < 20)
        }
    }
}
