import QtQuick
import Qt5Compat.GraphicalEffects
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

    // The two soft shadows, 20 % black, one to each side.
    Rectangle {
        id: shape
        anchors.fill: card
        radius: root.radius
        color: Theme.colors.shimmerBase
        visible: false
    }
    DropShadow {
        anchors.fill: shape
        source: shape
        horizontalOffset: 1
        verticalOffset: 1
        radius: 4
        samples: 9
        transparentBorder: true
        color: Colours.pictureCardShade
    }
    DropShadow {
        anchors.fill: shape
        source: shape
        horizontalOffset: -1
        verticalOffset: -1
        radius: 4
        samples: 9
        transparentBorder: true
        color: Colours.pictureCardShade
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
