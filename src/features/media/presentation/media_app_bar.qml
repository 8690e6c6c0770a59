import QtQuick
import Qt5Compat.GraphicalEffects
import Tamsel

// The media page's bar: back, the title and, in a strip under them, the section buttons, on a
// background with a soft shadow below it.
Item {
    id: root
    property string title
    property MediaCubit cubit

    z: 1 // its shadow lies over the sections' top
    implicitHeight: bar.implicitHeight

    Rectangle {
        id: barShape
        anchors.fill: bar
        color: Theme.appBarBackground
        visible: false
    }
    DropShadow {
        objectName: "mediaAppBarShadow"
        anchors.fill: barShape
        source: barShape
        verticalOffset: 2
        radius: 4
        samples: 9
        transparentBorder: true
        color: Theme.cardShadowColor
    }
    Column {
        id: bar
        width: parent.width
        SidePageAppBar { title: root.title }
        Rectangle {
            width: parent.width
            height: 75
            color: Theme.appBarBackground
            MediaTabBar {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                cubit: root.cubit
            }
        }
    }
}
