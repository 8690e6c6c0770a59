import QtQuick
import QtQuick.Controls
import Tamsel

// The desktop crop page: opens over every page when the cropper asks. The picture lies
// under a square; the person drags it, turns the wheel or pinches to zoom, or uses the
// arrow keys and the named zoom buttons, then keeps the square with Done or leaves with
// Cancel (or Escape). Where the picture lies is the bridge's; this page only shows it.
// The page is built by the first crop asked for.
Item {
    id: host

    property Popup page: null
    function builtPage() {
        if (!page)
            page = pageComponent.createObject(host)
        return page
    }
    // Opens the page for the cropper's request, if one is waiting.
    function answerRequest() {
        if (ImageCropperBridge.pending)
            builtPage().open()
    }

    Component {
        id: pageComponent
        Popup {
            id: page
            objectName: "imageCropperPage"
            parent: Overlay.overlay
            x: 0
            y: 0
            width: parent ? parent.width : 0
            height: parent ? parent.height : 0
            modal: true
            padding: 0
            closePolicy: Popup.CloseOnEscape
            PopupAccessibleName { popup: page; name: qsTr("Crop the picture") }
            background: Rectangle { color: Colours.mediaBackdrop }
            onOpened: cropArea.forceActiveFocus()
            onClosed: ImageCropperBridge.cancel()

            contentItem: Item {
                Rectangle {
                    id: toolbar
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: 56
                    color: Theme.primaryColor

                    Button {
                        objectName: "cropCancelButton"
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        flat: true
                        text: qsTr("Cancel")
                        palette.buttonText: Colours.onAccent
                        Accessible.name: text
                        onClicked: ImageCropperBridge.cancel()
                    }
                    Text {
                        anchors.centerIn: parent
                        text: qsTr("Crop the picture")
                        color: Colours.onAccent
                        font.pixelSize: 17
                        font.bold: true
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Button {
                        objectName: "cropDoneButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        flat: true
                        text: qsTr("Done")
                        palette.buttonText: Colours.onAccent
                        font.bold: true
                        Accessible.name: text
                        onClicked: ImageCropperBridge.done()
                    }
                }

                Item {
                    id: cropArea
                    objectName: "cropArea"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: toolbar.bottom
                    anchors.bottom: zoomBar.top
                    clip: true
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("Picture to crop. Arrow keys move it, plus and minus zoom.")

                    onWidthChanged: ImageCropperBridge.setArea(width, height)
                    onHeightChanged: ImageCropperBridge.setArea(width, height)
                    Component.onCompleted: ImageCropperBridge.setArea(width, height)

                    Keys.onLeftPressed: ImageCropperBridge.pan(-16, 0)
                    Keys.onRightPressed: ImageCropperBridge.pan(16, 0)
                    Keys.onUpPressed: ImageCropperBridge.pan(0, -16)
                    Keys.onDownPressed: ImageCropperBridge.pan(0, 16)
                    Keys.onReturnPressed: ImageCropperBridge.done()
                    Keys.onPressed: (event) => {
                        if (event.key === Qt.Key_Plus || event.key === Qt.Key_Equal) {
                            ImageCropperBridge.zoomIn()
                            event.accepted = true
                        } else if (event.key === Qt.Key_Minus) {
                            ImageCropperBridge.zoomOut()
                            event.accepted = true
                        }
                    }

                    Image {
                        objectName: "cropPicture"
                        source: ImageCropperBridge.pending ? ImageCropperBridge.source : ""
                        x: ImageCropperBridge.pictureRect.x
                        y: ImageCropperBridge.pictureRect.y
                        width: ImageCropperBridge.pictureRect.width
                        height: ImageCropperBridge.pictureRect.height
                        sourceSize.width: 2048
                        sourceSize.height: 2048
                        autoTransform: true
                        asynchronous: true
                        smooth: true
                        cache: false
                    }

                    // The parts outside the square, dimmed.
                    Rectangle {
                        x: 0; y: 0; width: parent.width; height: ImageCropperBridge.squareRect.y
                        color: Colours.cropShade
                    }
                    Rectangle {
                        x: 0; y: ImageCropperBridge.squareRect.y + ImageCropperBridge.squareRect.height
                        width: parent.width; height: parent.height - y
                        color: Colours.cropShade
                    }
                    Rectangle {
                        x: 0; y: ImageCropperBridge.squareRect.y
                        width: ImageCropperBridge.squareRect.x; height: ImageCropperBridge.squareRect.height
                        color: Colours.cropShade
                    }
                    Rectangle {
                        x: ImageCropperBridge.squareRect.x + ImageCropperBridge.squareRect.width
                        y: ImageCropperBridge.squareRect.y
                        width: parent.width - x; height: ImageCropperBridge.squareRect.height
                        color: Colours.cropShade
                    }
                    Rectangle {
                        objectName: "cropSquare"
                        x: ImageCropperBridge.squareRect.x
                        y: ImageCropperBridge.squareRect.y
                        width: ImageCropperBridge.squareRect.width
                        height: ImageCropperBridge.squareRect.height
                        color: "transparent"
                        border.color: Colours.cropFrame
                        border.width: 2
                    }

                    MouseArea {
                        id: dragArea
                        property point last
                        anchors.fill: parent
                        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                        onPressed: (mouse) => { last = Qt.point(mouse.x, mouse.y); cropArea.forceActiveFocus() }
                        onPositionChanged: (mouse) => {
                            ImageCropperBridge.pan(mouse.x - last.x, mouse.y - last.y)
                            last = Qt.point(mouse.x, mouse.y)
                        }
                        onWheel: (wheel) => ImageCropperBridge.zoomBy(Math.pow(1.002, wheel.angleDelta.y), wheel.x, wheel.y)
                    }
                    PinchHandler {
                        target: null
                        onActiveScaleChanged: ImageCropperBridge.pinchTo(activeScale, centroid.position.x, centroid.position.y)
                        onActiveChanged: if (!active) ImageCropperBridge.endPinch()
                    }
                }

                Row {
                    id: zoomBar
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 64
                    spacing: 24
                    Button {
                        objectName: "cropZoomOutButton"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "−"
                        font.pixelSize: 22
                        enabled: ImageCropperBridge.canZoomOut
                        Accessible.name: qsTr("Zoom out")
                        onClicked: ImageCropperBridge.zoomOut()
                    }
                    Button {
                        objectName: "cropZoomInButton"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "+"
                        font.pixelSize: 22
                        enabled: ImageCropperBridge.canZoomIn
                        Accessible.name: qsTr("Zoom in")
                        onClicked: ImageCropperBridge.zoomIn()
                    }
                }
            }
        }
    }

    Connections {
        target: ImageCropperBridge
        function onCropRequested() { host.answerRequest() }
        function onPendingChanged() {
            if (!ImageCropperBridge.pending && host.page)
                host.page.close()
        }
    }
}
