import QtQuick
import QtQuick.Controls
import Tamsel

// The member's own tribe, from the room header: its badge, name, cups, description, tag,
// location and required cups; the members with their titles and online marks; the actions
// the holder offers (settings, the leader's message, leaving); and a tab with the best tribes.
// A best tribe opens its details sheet; the settings open the tribe sheet with its record.
Drawer {
    id: root
    objectName: "myTribeSheet"
    PopupAccessibleName { popup: root; name: qsTr("My Tribe") }
    property MyTribeCubit cubit: null
    // The tribe is being read: the tab's body gives way to the loading indicator.
    readonly property bool loading: cubit !== null && cubit.status === LoadStatus.Loading
    // A member's row asks for their actions sheet (the page owns it).
    signal memberTapped(string userId, string firstName)
    // The tribe was saved from its edit sheet: the room reads it again.
    signal tribeEdited()

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: parent ? parent.height * 0.85 : 600
    // Not modal under a best tribe's details: a modal sheet under another takes the wheel
    // turned over the upper one.
    modal: !bestTribeDetails.visible
    // Rounded at the top only: the box reaches a radius below the sheet's bottom.
    background: Item {
        clip: true
        Rectangle {
            objectName: "myTribeSheetBox"
            width: parent.width
            height: parent.height + radius
            radius: 20
            color: Colours.myTribeBackdrop
        }
    }
    onAboutToShow: {
        if (!cubit)
            return
        cubit.reload()
        // The best tribes load as their tab is made (once per room; again after a failure).
        if (cubit.detailsTab === 1)
            cubit.loadTopTribes()
    }

    Connections {
        target: root.cubit
        function onChooseNewLeader() {
            leaveDialog.close()
            leaderSheet.open()
        }
        function onLeft() {
            leaveDialog.close()
            leaderSheet.close()
            root.close()
            Context.pushReplacementNamed("/tribes")
        }
        function onBroadcastSent() { broadcastSheet.close() }
    }
    TribeDetailsSheet {
        id: bestTribeDetails
        parent: Overlay.overlay
        showJoin: false
    }
    CreateTribeSheet {
        id: editSheet
        objectName: "editTribeSheet"
        parent: Overlay.overlay
        onUpdated: root.tribeEdited()
    }

    // The tribes' sheet handle, above the scrolling tabs.
    TribeDetailsSheetHandle {
        id: handle
        objectName: "myTribeSheetHandle"
        anchors.top: parent.top
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Flickable {
        anchors.top: handle.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        topMargin: 16
        bottomMargin: 16
        leftMargin: 16
        rightMargin: 16
        contentWidth: width - 32
        contentHeight: body.implicitHeight
        clip: true
        Column {
            id: body
            width: parent.width
            spacing: 16
            Row {
                id: tabs
                width: parent.width
                Repeater {
                    model: [qsTr("My Tribe"), qsTr("Best Tribes")]
                    delegate: Item {
                        id: tab
                        required property string modelData
                        required property int index
                        objectName: "myTribeTab" + index
                        width: tabs.width / 2
                        height: 40
                        Accessible.role: Accessible.PageTab
                        Accessible.name: modelData
                        Accessible.onPressAction: root.cubit.changeDetailsIndex(index)
                        Text {
                            anchors.centerIn: parent
                            text: tab.modelData
                            textFormat: Text.PlainText
                            font: Theme.font(15, 700)
                            color: Colours.onAccent
                        }
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 2
                            color: root.cubit !== null && root.cubit.detailsTab === tab.index ? Colours.brandAccent : Colours.onAccent
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                root.cubit.changeDetailsIndex(tab.index)
                                if (tab.index === 1)
                                    root.cubit.loadTopTribes()
                            }
                        }
                    }
                }
            }
            Item {
                width: parent.width
                height: ScreenUtil.h(100)
                visible: root.loading
                AppLoading {}
            }
            // ---- my tribe ----
            Column {
                objectName: "myTribeDetails"
                width: parent.width
                spacing: 24
                visible: !root.loading && root.cubit !== null && root.cubit.detailsTab === 0 && root.cubit.name.length > 0
                Rectangle {
                    width: parent.width
                    height: headerColumn.implicitHeight + 24
                    radius: 12
                    color: Colours.roomSheet
                    Column {
                        id: headerColumn
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 8
                        Row {
                            width: parent.width
                            spacing: 12
                            CachedImage {
                                objectName: "myTribeBadge"
                                width: 64
                                height: 64
                                imageUrl: root.cubit ? root.cubit.icon : ""
                            }
                            Column {
                                width: parent.width - 76
                                spacing: 4
                                Text {
                                    objectName: "myTribeName"
                                    width: parent.width
                                    text: root.cubit ? root.cubit.name : ""
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font: Theme.font(17, 700)
                                    color: Theme.colors.strongText
                                }
                                Row {
                                    spacing: 6
                                    AppSVGImage { objectName: "myTribeCupsImage"; width: 16; height: 16; source: "qrc:/assets/icons/yellow_cup.svg" }
                                    Text { text: root.cubit ? root.cubit.totalCups : "0"; textFormat: Text.PlainText; font: Theme.font(13, 600); color: Theme.colors.strongText }
                                }
                                Text {
                                    width: parent.width
                                    text: root.cubit ? root.cubit.description : ""
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    font: Theme.font(13, 400)
                                    color: Theme.colors.mutedText
                                }
                            }
                        }
                        Rectangle {
                            width: parent.width
                            height: 36
                            radius: 8
                            color: "transparent"
                            border.color: Colours.brandAccent
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.left: parent.left
                                anchors.leftMargin: 10
                                text: qsTr("Tribe Id: %1").arg(root.cubit ? root.cubit.identifier : "")
                                textFormat: Text.PlainText
                                font: Theme.font(13, 600)
                                color: Theme.colors.strongText
                            }
                            AppSVGImage {
                                objectName: "copyIdentifier"
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.right: parent.right
                                anchors.rightMargin: 10
                                width: 18
                                height: 18
                                source: "qrc:/assets/icons/copy.svg"
                                Accessible.role: Accessible.Button
                                Accessible.name: qsTr("Copy")
                                Accessible.onPressAction: root.cubit.copyIdentifier()
                                MouseArea { anchors.fill: parent; onClicked: root.cubit.copyIdentifier() }
                            }
                        }
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 64
                    radius: 12
                    color: Colours.tribeInfoBox
                    Row {
                        anchors.fill: parent
                        anchors.margins: 10
                        Column {
                            width: parent.width / 2
                            Text { text: qsTr("Location"); textFormat: Text.PlainText; font: Theme.font(12, 500); color: Colours.tribeInfoLabel }
                            Text { text: root.cubit ? root.cubit.location : ""; textFormat: Text.PlainText; font: Theme.font(14, 700); color: Colours.textOnLight }
                        }
                        Column {
                            width: parent.width / 2
                            Text { text: qsTr("Required Cups"); textFormat: Text.PlainText; font: Theme.font(12, 500); color: Colours.tribeInfoLabel }
                            Text { text: root.cubit ? String(root.cubit.requiredCups) : "0"; textFormat: Text.PlainText; font: Theme.font(14, 700); color: Colours.textOnLight }
                        }
                    }
                }
                Row {
                    width: parent.width
                    spacing: 12
                    Row {
                        id: memberCountRow
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Image {
                            objectName: "memberCountImage"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 20
                            source: "qrc:/assets/icons/group_png.png"
                            fillMode: Image.PreserveAspectFit
                            mipmap: true
                        }
                        Text {
                            objectName: "memberCount"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.cubit ? root.cubit.memberCount + "/" + root.cubit.maxMembers : ""
                            textFormat: Text.PlainText
                            font: Theme.font(14, 700)
                            color: Colours.onAccent
                        }
                    }
                    Item { width: parent.width - 12 * 4 - memberCountRow.width - settingsButton.width - messageButton.width - leaveButton.width; height: 1 }
                    // An icon button.
                    Item {
                        id: settingsButton
                        objectName: "tribeSettingsButton"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.cubit !== null && root.cubit.canEditTribe
                        width: visible ? 40 : 0
                        height: 40
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Settings")
                        Accessible.onPressAction: tap()
                        function tap() {
                            root.cubit.clearNewLeader()
                            editSheet.tribeId = root.cubit.tribeId
                            editSheet.open()
                        }
                        AppSVGImage {
                            anchors.centerIn: parent
                            width: 24
                            height: 24
                            source: "qrc:/assets/icons/settings.svg"
                            tint: Colours.onAccent
                        }
                        MouseArea { anchors.fill: parent; onClicked: settingsButton.tap() }
                    }
                    CustomButton {
                        id: messageButton
                        objectName: "tribeMessageButton"
                        visible: root.cubit !== null && root.cubit.canBroadcast
                        width: visible ? 84 : 0
                        text: qsTr("Message")
                        onTap: {
                            root.cubit.openBroadcast()
                            broadcastSheet.open()
                        }
                    }
                    CustomButton {
                        id: leaveButton
                        objectName: "leaveTribeButton"
                        width: 84
                        text: qsTr("Leave")
                        fillColor: Colours.destructive
                        onTap: leaveDialog.open()
                    }
                }
                // The members' title over their rows.
                Column {
                    width: parent.width
                    spacing: 12
                    Text {
                        text: qsTr("Tribe Members")
                        textFormat: Text.PlainText
                        font: Theme.font(15, 700)
                        color: Colours.onAccent
                    }
                    Repeater {
                        objectName: "myTribeMembers"
                        model: root.cubit ? root.cubit.members : []
                        delegate: Rectangle {
                            id: row
                            required property var modelData
                            required property int index
                            width: body.width
                            height: 60
                            radius: 10
                            color: row.modelData.isSelf ? Colours.leaderRow : Colours.tribeRow
                            border.color: Colours.tribeRowBorder
                            // The user's own row glows gold from its middle.
                            RadialFill {
                                objectName: "ownMemberGlow"
                                anchors.fill: parent
                                anchors.margins: 1
                                visible: row.modelData.isSelf
                                radius: row.radius - 1
                                centre: Colours.leaderRow
                                edge: Colours.leaderRowEdge
                            }
                            Accessible.role: Accessible.Button
                            Accessible.name: row.modelData.firstName
                            Accessible.onPressAction: if (row.modelData.opensActions) root.memberTapped(row.modelData.userId, row.modelData.firstName)
                            Row {
                                anchors.fill: parent
                                anchors.margins: 8
                                spacing: 12
                                Text {
                                    width: 24
                                    anchors.verticalCenter: parent.verticalCenter
                                    horizontalAlignment: Text.AlignHCenter
                                    text: String(row.index + 1)
                                    textFormat: Text.PlainText
                                    font: Theme.font(15, 800)
                                    color: row.modelData.isSelf ? Colours.textOnLight : Colours.tribeText
                                }
                                CachedImage { anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; circle: true; imageUrl: row.modelData.picture }
                                Column {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - 24 - 44 - cupsRow.width - 36
                                    Text {
                                        width: parent.width
                                        text: row.modelData.firstName
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        font: Theme.font(14, 700)
                                        color: row.modelData.isSelf ? Colours.textOnLight : Colours.tribeText
                                    }
                                    Row {
                                        width: parent.width
                                        spacing: 4
                                        AppSVGImage {
                                            objectName: "memberOnlineMark"
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: 10
                                            height: 10
                                            visible: row.modelData.online
                                            source: "qrc:/assets/icons/circle.svg"
                                            tint: Colours.onlineDot
                                        }
                                        Text {
                                            width: parent.width - 14
                                            text: row.modelData.title
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            font: Theme.font(11, 500)
                                            color: row.modelData.isSelf ? Colours.selfName : Colours.text
                                        }
                                    }
                                }
                                MemberCupsWidget {
                                    id: cupsRow
                                    objectName: "memberCups"
                                    anchors.verticalCenter: parent.verticalCenter
                                    cups: String(row.modelData.cups)
                                }
                            }
                            MouseArea { anchors.fill: parent; onClicked: if (row.modelData.opensActions) root.memberTapped(row.modelData.userId, row.modelData.firstName) }
                        }
                    }
                }
            }
            // ---- best tribes ----
            Rectangle {
                objectName: "bestTribes"
                width: parent.width
                height: best.implicitHeight + 16
                radius: 12
                color: Colours.roomSheet
                visible: !root.loading && root.cubit !== null && root.cubit.detailsTab === 1
                Column {
                    id: best
                    x: 8
                    y: 8
                    width: parent.width - 16
                    spacing: 6
                    Item {
                        width: parent.width
                        height: ScreenUtil.h(100)
                        visible: root.cubit !== null && root.cubit.topStatus === LoadStatus.Loading
                        AppLoading {}
                    }
                    Repeater {
                        model: root.cubit ? root.cubit.topTribes : []
                        delegate: Item {
                            id: bestRow
                            required property var modelData
                            width: best.width
                            height: 52
                            Accessible.role: Accessible.Button
                            Accessible.name: modelData.name
                            Accessible.onPressAction: bestTribeDetails.openFor(modelData.id)
                            Row {
                                anchors.fill: parent
                                spacing: 10
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 28
                                    height: 28
                                    radius: 14
                                    color: [Colours.firstTribe, Colours.secondTribe, Colours.thirdTribe][bestRow.modelData.rank - 1] || Colours.tribeInfoBox
                                    Text { anchors.centerIn: parent; text: String(bestRow.modelData.rank); textFormat: Text.PlainText; font: Theme.font(13, 700); color: Colours.textOnLight }
                                }
                                CachedImage { anchors.verticalCenter: parent.verticalCenter; width: 36; height: 36; circle: true; imageUrl: bestRow.modelData.icon }
                                Text { anchors.verticalCenter: parent.verticalCenter; width: parent.width - 150; text: bestRow.modelData.name; textFormat: Text.PlainText; elide: Text.ElideRight; font: Theme.font(14, 700); color: Theme.colors.strongText }
                                Row {
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 4
                                    AppSVGImage { width: 14; height: 14; source: "qrc:/assets/icons/outlined_cup.svg" }
                                    Text { text: String(bestRow.modelData.cups); textFormat: Text.PlainText; font: Theme.font(12, 600); color: Theme.colors.strongText }
                                }
                            }
                            MouseArea { anchors.fill: parent; onClicked: bestTribeDetails.openFor(bestRow.modelData.id) }
                        }
                    }
                }
            }
        }
    }

    Dialog {
        id: leaveDialog
        objectName: "leaveTribeDialog"
        PopupAccessibleName { popup: leaveDialog; name: leaveDialog.title }
        parent: Overlay.overlay
        modal: true
        closePolicy: Popup.CloseOnEscape
        padding: 20
        x: 15
        width: parent ? parent.width - 30 : 330
        y: parent ? (parent.height - height) / 2 : 25
        title: qsTr("Confirm Leave")
        contentItem: Column {
            spacing: 20
            Text {
                objectName: "leaveText"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: Theme.colors.strongText
                font: Theme.font(14, 500)
                text: qsTr("Are you sure you want to leave tribe? You cannot return to this tribe for %1 days after leaving the tribe ،You cannot join a new one for %2 days after leaving the tribe").arg(root.cubit ? root.cubit.returnDays : "0").arg(root.cubit ? root.cubit.joinOtherDays : "0")
            }
            Row {
                width: parent.width
                spacing: 10
                CustomButton {
                    objectName: "leaveConfirm"
                    width: (parent.width - 10) / 2
                    text: qsTr("Confirm")
                    fillColor: Colours.destructive
                    isLoading: root.cubit !== null && root.cubit.leaving
                    onTap: root.cubit.confirmLeave()
                }
                CustomButton {
                    width: (parent.width - 10) / 2
                    text: qsTr("Back")
                    fillColor: Theme.colors.panelBackground
                    textStyle: Theme.textTheme.bodyMedium
                    onTap: leaveDialog.close()
                }
            }
        }
    }

    Drawer {
        id: leaderSheet
        objectName: "newLeaderSheet"
        PopupAccessibleName { popup: leaderSheet; name: qsTr("New Leader") }
        parent: Overlay.overlay
        edge: Qt.BottomEdge
        width: parent ? parent.width : 360
        height: Math.min(leaderColumn.implicitHeight + 40, parent ? parent.height * 0.9 : 600)
        modal: true
        background: Rectangle { color: Theme.cardColor; radius: 16 }
        // A tribe of many members scrolls its candidates and "Assign Leader" into view.
        Flickable {
            id: leaderScroll
            objectName: "newLeaderScroll"
            anchors.fill: parent
            contentHeight: leaderColumn.implicitHeight + 40
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: leaderColumn
                x: 20
                y: 20
                width: leaderScroll.width - 40
                spacing: 12
                Row {
                    spacing: 8
                    YellowBackArrow {
                        objectName: "newLeaderBack"
                        anchors.verticalCenter: parent.verticalCenter
                        onTapped: leaderSheet.close()
                    }
                    Text { anchors.verticalCenter: parent.verticalCenter; text: qsTr("New Leader"); textFormat: Text.PlainText; font: Theme.font(16, 700); color: Theme.colors.strongText }
                }
                Rectangle {
                    width: parent.width
                    height: notice.implicitHeight + 16
                    radius: 8
                    color: Colours.leaveWarning
                    Text {
                        id: notice
                        anchors.centerIn: parent
                        width: parent.width - 16
                        text: qsTr("You have to choose a new leader before leaving")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        font: Theme.font(13, 600)
                        color: Colours.destructive
                    }
                }
                Repeater {
                    model: root.cubit ? root.cubit.leaderCandidates : []
                    delegate: Rectangle {
                        id: candidate
                        required property var modelData
                        required property int index
                        objectName: "leaderCandidate" + index
                        width: leaderColumn.width
                        height: 52
                        radius: 10
                        color: candidate.modelData.chosen ? Colours.brandAccent : Theme.colors.panelBackground
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: candidate.modelData.firstName
                        Accessible.checked: candidate.modelData.chosen
                        Accessible.onPressAction: root.cubit.selectNewLeader(candidate.modelData.userId)
                        Row {
                            anchors.fill: parent
                            anchors.margins: 6
                            spacing: 10
                            CachedImage { width: 40; height: 40; circle: true; imageUrl: candidate.modelData.picture }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 40 - candidateCups.width - 20
                                Text { width: parent.width; text: candidate.modelData.firstName; textFormat: Text.PlainText; elide: Text.ElideRight; font: Theme.font(14, 700); color: Theme.colors.strongText }
                                Text { width: parent.width; text: candidate.modelData.userName; textFormat: Text.PlainText; elide: Text.ElideRight; font: Theme.font(12, 400); color: Theme.colors.mutedText }
                            }
                            Row {
                                id: candidateCups
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 4
                                AppSVGImage { anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; source: "qrc:/assets/icons/outlined_cup.svg"; tint: Colours.cupIcon }
                                Text { anchors.verticalCenter: parent.verticalCenter; text: String(candidate.modelData.cups); textFormat: Text.PlainText; font: Theme.font(13, 700); color: Theme.colors.strongText }
                            }
                        }
                        MouseArea { anchors.fill: parent; onClicked: root.cubit.selectNewLeader(candidate.modelData.userId) }
                    }
                }
                CustomButton {
                    objectName: "assignLeader"
                    width: parent.width
                    text: qsTr("Assign Leader")
                    isLoading: root.cubit !== null && root.cubit.leaving
                    onTap: root.cubit.assignLeader()
                }
            }
        }
    }

    Drawer {
        id: broadcastSheet
        objectName: "tribeBroadcastSheet"
        PopupAccessibleName { popup: broadcastSheet; name: qsTr("Tribe Chief Message") }
        parent: Overlay.overlay
        edge: Qt.BottomEdge
        width: parent ? parent.width : 360
        height: broadcastColumn.implicitHeight + 40
        modal: true
        background: Rectangle { color: Theme.cardColor; radius: 16 }
        Column {
            id: broadcastColumn
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 12
            Row {
                spacing: 8
                YellowBackArrow {
                    objectName: "broadcastBack"
                    anchors.verticalCenter: parent.verticalCenter
                    onTapped: broadcastSheet.close()
                }
                Text { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Tribe Chief Message"); textFormat: Text.PlainText; font: Theme.font(16, 700); color: Theme.colors.strongText }
            }
            TextArea {
                objectName: "broadcastText"
                width: parent.width
                height: 120
                placeholderText: qsTr("Message")
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                text: root.cubit ? root.cubit.broadcastText : ""
                onTextChanged: if (root.cubit && text !== root.cubit.broadcastText) root.cubit.broadcastText = text
                Accessible.name: qsTr("Message")
            }
            CustomButton {
                objectName: "sendBroadcast"
                width: parent.width
                text: qsTr("Send")
                isLoading: root.cubit !== null && root.cubit.broadcasting
                onTap: root.cubit.sendBroadcast()
            }
        }
    }
}
