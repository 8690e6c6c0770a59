import QtQuick
import Tamsel

// One member of a tribe's details: rank, picture, name over title, cups. The leader's row
// stands out on a radial gradient. A tap on the picture opens it full screen.
Rectangle {
    id: root
    property int position
    property string memberName
    property string memberTitle
    property string memberPicture
    property string memberCups
    property bool isOwner: false

    height: 60
    radius: 10
    color: isOwner ? Colours.leaderRow : Colours.tribeRow
    border.color: Colours.tribeRowBorder
    Accessible.name: memberName

    RadialFill {
        objectName: "leaderRowGradient"
        anchors.fill: parent
        anchors.margins: 1
        visible: root.isOwner
        radius: root.radius - 1
        centre: Colours.leaderRow
        edge: Colours.leaderRowEdge
    }

    Row {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 12
        Rectangle {
            width: 32
            height: 44
            radius: 6
            anchors.verticalCenter: parent.verticalCenter
            gradient: root.isOwner ? null : rankGradient
            color: root.isOwner ? "transparent" : Colours.tribeAccent
            Gradient {
                id: rankGradient
                GradientStop { position: 0; color: Colours.tribeGradientStart }
                GradientStop { position: 1; color: Colours.tribeGradientEnd }
            }
            Text {
                anchors.centerIn: parent
                text: root.position + 1
                font: Theme.font(15, 800)
                color: root.isOwner ? Colours.leaderName : Colours.onAccent
            }
        }
        CachedImage {
            id: photo
            objectName: "memberPhoto"
            width: 44
            height: 44
            anchors.verticalCenter: parent.verticalCenter
            imageUrl: root.memberPicture
            circle: true
            readonly property bool opens: root.memberPicture.length > 0
            Accessible.role: opens ? Accessible.Button : Accessible.Graphic
            Accessible.name: qsTr("Picture of %1").arg(root.memberName)
            Accessible.onPressAction: if (opens) viewer.createObject(root).show(root.memberPicture)
            MouseArea {
                anchors.fill: parent
                enabled: photo.opens
                onClicked: viewer.createObject(root).show(root.memberPicture)
            }
        }
        Column {
            width: parent.width - 32 - 44 - cups.width - 36
            anchors.verticalCenter: parent.verticalCenter
            Text {
                width: parent.width
                text: root.memberName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.font(14, 700)
                color: root.isOwner ? Colours.textOnLight : Colours.tribeText
            }
            Text {
                width: parent.width
                text: root.memberTitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.font(11, 400)
                color: root.isOwner ? Colours.memberDetail : Theme.hintColor
            }
        }
        MemberCupsWidget {
            id: cups
            anchors.verticalCenter: parent.verticalCenter
            cups: root.memberCups
        }
    }

    Component {
        id: viewer
        PictureViewer {}
    }
}
