import QtQuick
import Tamsel

// One picture: a rounded, clipped card with two soft shadows, the picture filling it and
// the quotation mark drawn over it. A tap opens the picture full screen.
Item {
    id: root
    property PicturesCubit cubit
    property string address
    property real padding: 0
    property real radius: 12

    signal opened()

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Picture")
    Accessible.onPressAction: root.open()

    function open() {
        Context.pushNamed("/picture-full-screen", root.address)
        root.opened()
    }

    // The two soft shadows, 20 % black, one to each side: each a few rounded rings that fade
    // outwards as a blur of radius 4 would, drawn as plain rectangles. A grabbed blur keeps a
    // copy of the card's whole size in memory for every shadow; the grid shows many cards.
    Repeater {
        model: [1, -1]
        delegate: Item {
            id: shade
            required property int modelData
            x: shade.modelData
            y: shade.modelData
            width: root.width
            height: root.height
            Repeater {
                // How far each ring reaches past the card, and its share of the shadow's colour.
                model: [[4, 0.04], [3, 0.06], [2, 0.13], [1, 0.18], [0, 0.5]]
                delegate: Rectangle {
                    required property var modelData
                    x: -modelData[0]
                    y: -modelData[0]
                    width: shade.width + 2 * modelData[0]
                    height: shade.height + 2 * modelData[0]
                    radius: root.radius + modelData[0]
                    color: Colours.pictureCardShade
                    opacity: modelData[1]
                }
            }
        }
    }
    Item {
        id: card
        anchors.fill: parent

        CachedImage {
            objectName: "pictureImage"
            anchors.fill: parent
            borderRadius: root.radius
            fit: Image.Stretch
            imageUrl: root.address
            localPicture: root.cubit ? root.cubit.cachedCopy(root.address) : ""
        }
        AppSVGImage {
            objectName: "pictureQuotation"
            // Sized by the card alone (the drawing's own size would feed back into it).
            implicitWidth: 0
            implicitHeight: 0
            anchors.fill: parent
            anchors.margins: root.padding
            fit: Image.Stretch
            source: "qrc:/assets/images/quotation_image.svg"
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.open()
    }
}
