import QtQuick
import QtQuick.Controls
import Tamsel

// One picture over the whole screen: a white back arrow at the top start corner closes the
// page, the download button sits at the opposite corner.
Page {
    id: page
    title: qsTr("Picture")
    Accessible.name: title

    property var route
    property string address
    readonly property PicturesCubit cubit: route ? route.holder("picturesCubit") : null

    background: Rectangle { color: Colours.mediaBackdrop }

    CachedImage {
        objectName: "fullScreenPicture"
        anchors.fill: parent
        fit: Image.PreserveAspectCrop
        imageUrl: page.address
        localPicture: page.cubit ? page.cubit.cachedCopy(page.address) : ""
    }

    Item {
        objectName: "fullScreenBack"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 12
        anchors.topMargin: 20
        width: 44
        height: 44
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Back")
        Accessible.onPressAction: Context.popRoute()
        DirectionalIcon {
            objectName: "fullScreenBackArrow"
            anchors.centerIn: parent
            width: 30
            height: 30
            back: true
            tint: Colours.onAccent
        }
        MouseArea {
            anchors.fill: parent
            onClicked: Context.popRoute()
        }
    }

    DownloadPictureButton {
        objectName: "downloadPictureButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: 16
        anchors.topMargin: 24
        cubit: page.cubit
        address: page.address
    }
}
