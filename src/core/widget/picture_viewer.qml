import QtQuick
import QtQuick.Controls
import Tamsel

// One picture over the whole window, fitted inside: pinch, the mouse wheel or a double tap
// zoom in (up to four times) about the point under the fingers or the pointer, a drag moves
// the zoomed picture, and the round close button or Escape goes back. Made where a picture is
// tapped and gone once closed:
//
//     Component { id: viewer; PictureViewer {} }
//     viewer.createObject(root).show(address)
Popup {
    id: root
    objectName: "pictureViewer"
    PopupAccessibleName { popup: root; name: qsTr("Picture") }

    property string source
    property real zoom: 1
    readonly property real maxZoom: 4
    readonly property real doubleTapZoom: 2.5

    function show(address) {
        source = address
        zoom = 1
        const overlay = Overlay.overlay
        if (overlay)
            parent = overlay
        open()
    }

    // Zooms to `target` (kept between 1 and the largest zoom) about the point (x, y) of the view.
    function zoomAt(target, x, y) {
        const next = Math.max(1, Math.min(maxZoom, target))
        if (next === zoom)
            return
        const ratio = next / zoom
        const left = (flick.contentX + x) * ratio - x
        const top = (flick.contentY + y) * ratio - y
        zoom = next
        flick.contentX = Math.max(0, Math.min(flick.contentWidth - flick.width, left))
        flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height, top))
    }

    x: 0
    y: 0
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    onClosed: destroy()

    background: Rectangle { color: Colours.mediaBackdrop }

    contentItem: Item {
        Flickable {
            id: flick
            objectName: "pictureViewerArea"
            anchors.fill: parent
            contentWidth: width * root.zoom
            contentHeight: height * root.zoom
            interactive: root.zoom > 1
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            CachedImage {
                id: picture
                objectName: "pictureViewerImage"
                width: flick.contentWidth
                height: flick.contentHeight
                fit: Image.PreserveAspectFit
                imageUrl: root.source
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Picture")

                PinchArea {
                    anchors.fill: parent
                    property real startZoom: 1
                    onPinchStarted: startZoom = root.zoom
                    onPinchUpdated: pinch => root.zoomAt(startZoom * pinch.scale, pinch.center.x - flick.contentX,
                                                         pinch.center.y - flick.contentY)
                    MouseArea {
                        objectName: "pictureViewerPointer"
                        anchors.fill: parent
                        onDoubleClicked: mouse => root.zoomAt(root.zoom > 1 ? 1 : root.doubleTapZoom,
                                                              mouse.x - flick.contentX, mouse.y - flick.contentY)
                        onWheel: wheel => root.zoomAt(root.zoom * (wheel.angleDelta.y > 0 ? 1.25 : 0.8),
                                                      wheel.x - flick.contentX, wheel.y - flick.contentY)
                    }
                }
            }
        }

        Rectangle {
            id: closeButton
            objectName: "pictureViewerClose"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 16
            width: 44
            height: 44
            radius: 22
            color: Colours.pictureControlBackground
            border.width: 1
            border.color: Colours.pictureControlBorder
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Close")
            Accessible.onPressAction: root.close()
            Text {
                anchors.centerIn: parent
                text: "✕"
                color: Colours.onAccent
                font.pixelSize: 20
            }
            MouseArea { anchors.fill: parent; onClicked: root.close() }
        }
    }
}
