import QtQuick
import Tamsel

// The reader's page controls: the previous page, the page count, "/" and the page shown (its
// index, as the reader reports it; a tap asks for a page to jump to), and the next page.
Row {
    id: root
    property SingleBookCubit cubit

    Item {
        objectName: "previousPage"
        width: 48
        height: 48
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Previous page")
        Accessible.onPressAction: root.cubit.previous()
        DirectionalIcon {
            anchors.centerIn: parent
            width: 24
            height: 24
            back: true
            tint: Theme.iconColor
        }
        MouseArea { anchors.fill: parent; onClicked: root.cubit.previous() }
    }
    Item {
        objectName: "bookPagesText"
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: pagesRow.implicitWidth
        implicitHeight: pagesRow.implicitHeight
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Jump to page")
        Accessible.onPressAction: jumpDialog.open()
        Row {
            id: pagesRow
            Text {
                objectName: "bookPagesTotal"
                text: (root.cubit ? root.cubit.totalPages : 0) + "/"
                textFormat: Text.PlainText
                font: Theme.textTheme.bodyMedium.font
                color: Theme.textTheme.bodyMedium.color
            }
            Text {
                objectName: "bookPagesCurrent"
                text: root.cubit ? root.cubit.currentPage : 0
                textFormat: Text.PlainText
                font: Theme.textTheme.bodyMedium.font
                color: Colours.bookPageTurn
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: jumpDialog.open()
        }
    }
    Item {
        objectName: "nextPage"
        width: 48
        height: 48
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Next page")
        Accessible.onPressAction: root.cubit.next()
        DirectionalIcon {
            anchors.centerIn: parent
            width: 24
            height: 24
            back: false
            tint: Colours.bookPageTurn
        }
        MouseArea { anchors.fill: parent; onClicked: root.cubit.next() }
    }

    GoToPageDialog {
        id: jumpDialog
        cubit: root.cubit
    }
}
