import QtQuick
import Tamsel

// The floating audio-session indicator above every page: the loaded session's picture in a turning
// circle while its player page is not open. A tap opens the player; a drag moves it, kept
// on the screen. Its place is a distance from the bottom edge and from the start edge.
Item {
    id: root
    anchors.fill: parent

    readonly property real diameter: 50
    property real fromBottom: ScreenUtil.h(100)
    property real fromStart: ScreenUtil.w(20)
    readonly property bool rightToLeft: LayoutMirroring.enabled

    function clampPlace() {
        if (width <= 0 || height <= 0)
            return // not laid out yet
        fromBottom = Math.max(0, Math.min(fromBottom, height - ScreenUtil.w(100)))
        fromStart = Math.max(0, Math.min(fromStart, width - ScreenUtil.w(50)))
    }
    onWidthChanged: clampPlace()
    onHeightChanged: clampPlace()

    // The kit's card shadow around the disc.
    Rectangle {
        id: discShape
        x: disc.x
        y: disc.y
        width: disc.width
        height: disc.height
        radius: width / 2
        color: Colours.onAccent
        visible: false
    }
    CardShadows {
        objectName: "miniPlayerShadow"
        visible: disc.visible
        x: disc.x
        y: disc.y
        width: disc.width
        height: disc.height
        source: discShape
    }
    Rectangle {
        id: disc
        objectName: "miniPlayer"
        visible: NowPlaying.shown
        width: root.diameter
        height: root.diameter
        radius: width / 2
        color: Colours.onAccent
        y: root.height - root.fromBottom - height
        x: root.rightToLeft ? root.width - root.fromStart - width : root.fromStart
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Now playing: %1").arg(NowPlaying.title)
        Accessible.onPressAction: Context.pushNamed(NowPlaying.route)

        RotatedRecordImage {
            objectName: "miniPlayerImage"
            anchors.fill: parent
            anchors.margins: 2
            imageUrl: NowPlaying.image
            shownBy: disc
        }
        // A mouse area, so that a press on a sheet over the disc neither moves nor opens it. A
        // press that moves beyond the platform's drag distance drags the disc from there on;
        // one that does not opens the player.
        MouseArea {
            objectName: "miniPlayerArea"
            anchors.fill: parent
            property point pressedAt
            property point last
            property bool dragging: false
            onPressed: (mouse) => {
                pressedAt = mapToItem(null, mouse.x, mouse.y)
                dragging = false
            }
            onPositionChanged: (mouse) => {
                const now = mapToItem(null, mouse.x, mouse.y)
                if (!dragging) {
                    if (!WidgetKit.dragStarted(now.x - pressedAt.x) && !WidgetKit.dragStarted(now.y - pressedAt.y))
                        return
                    dragging = true
                    last = now
                    return
                }
                const dx = now.x - last.x
                root.fromBottom -= now.y - last.y
                root.fromStart += root.rightToLeft ? -dx : dx
                last = now
                root.clampPlace()
            }
            onCanceled: dragging = false
            onClicked: if (!dragging) Context.pushNamed(NowPlaying.route)
        }
    }
}
