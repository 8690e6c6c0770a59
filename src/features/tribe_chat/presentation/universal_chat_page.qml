import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Tamsel

// "/universalChat": the room everyone shares. The header leads back to the tribes, the list
// runs from the oldest message at the top to the newest at the bottom, and the send bar
// writes text messages (with a reply) to the room. No pictures, voice, reactions or pins.
Page {
    id: page
    objectName: "universalChatPage"
    title: qsTr("Universal Chat")
    Accessible.name: title

    property var route
    readonly property UniversalChatCubit cubit: route ? route.holder("universalChatCubit") : null

    ChatRoomPageState { id: pageState; cubit: page.cubit }

    background: SingleTribeBackground {}

    Component.onCompleted: if (cubit) cubit.open()
    // The system's back leads to the tribes, not to the room the user came from.
    Keys.onBackPressed: (event) => { event.accepted = true; Context.pushReplacementNamed("/tribes") }
    Keys.onEscapePressed: (event) => { event.accepted = true; Context.pushReplacementNamed("/tribes") }
    Component.onDestruction: pageState.dispose()

    header: Rectangle {
        width: page.width
        height: 64
        color: Theme.appBarBackground
        YellowBackArrow {
            id: back
            objectName: "backButton"
            width: 48
            height: parent.height
            anchors.left: parent.left
            onTapped: Context.pushReplacementNamed("/tribes")
        }
        // The title's box, raised (elevation 4).
        DropShadow {
            anchors.fill: titleBox
            source: titleBox
            verticalOffset: 2
            radius: 8
            samples: 17
            color: Colours.topBannerShadow
        }
        Rectangle {
            id: titleBox
            objectName: "universalChatTitleBox"
            anchors.left: back.right
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            height: 44
            radius: 22
            color: "transparent"
            border.width: 2
            border.color: Colours.brandAccentStrong
            Row {
                anchors.centerIn: parent
                spacing: 8
                Rectangle {
                    width: 28
                    height: 28
                    radius: 14
                    color: Colours.brandAccent
                    AppSVGImage { anchors.centerIn: parent; width: 18; height: 18; source: "qrc:/assets/icons/globe.svg"; tint: Colours.onAccent }
                }
                Text {
                    objectName: "universalChatTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.title
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.ExtraBold
                    color: Colours.onAccent
                    style: Text.Outline
                    styleColor: Colours.titleOutline
                }
            }
        }
    }

    contentItem: Item {
        ListView {
            id: list
            objectName: "universalChatList"
            anchors.fill: parent
            model: page.cubit ? page.cubit.room.messages : null
            clip: true
            spacing: 8
            topMargin: 24
            bottomMargin: 24
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            // A reader at the newest message follows new ones; one further up keeps their place.
            property bool atNewest: true
            readonly property bool reading: moving || dragging
            function distanceFromNewest() { return Math.max(0, contentHeight - height - contentY + originY) }
            onCountChanged: if (atNewest) Qt.callLater(list.keepAtNewest)
            onContentHeightChanged: if (atNewest) Qt.callLater(list.keepAtNewest)
            onContentYChanged: if (reading) atNewest = distanceFromNewest() <= 24
            onMovementEnded: atNewest = distanceFromNewest() <= 24
            function keepAtNewest() {
                if (atNewest && !reading)
                    positionViewAtEnd()
            }
            // Padded 24 on every side, as the messages' list is.
            delegate: UniversalChatMessage {
                x: 24
                width: list.width - 48
                onReportAsked: (messageId) => reportSheet.openFor(messageId)
                onReplyAsked: page.cubit.room.selectReply(messageId)
                onCopyAsked: page.cubit.room.copyMessage(messageId)
                onReplyTapped: page.cubit.room.scrollToMessage(parentId)
            }
            ChatListJump { id: jump; view: list }
            Connections {
                target: page.cubit ? page.cubit.room : null
                function onScrollRequested(row) {
                    list.atNewest = false
                    jump.show(row)
                }
            }
        }
    }

    // The send bar over the room's pattern: the reply preview above the field, the send button
    // beside it.
    footer: Item {
        width: page.width
        height: sendColumn.implicitHeight + 16
        Image {
            anchors.fill: parent
            source: Theme.darkMode ? "qrc:/assets/images/tribes_chat_dark_bg.jpg" : "qrc:/assets/images/tribe_bg.png"
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: width * Screen.devicePixelRatio
            asynchronous: true
            Accessible.ignored: true
        }
        Column {
            id: sendColumn
            x: 16
            width: parent.width - 32
            spacing: 6
            Row {
                objectName: "universalReplyBox"
                width: parent.width
                height: visible ? 28 : 0
                visible: page.cubit !== null && page.cubit.room.hasReply
                spacing: 6
                AppSVGImage {
                    objectName: "universalReplyIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    source: "qrc:/assets/icons/reply.svg"
                    tint: Colours.text
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 54
                    text: qsTr("Replying to %1").arg(page.cubit ? page.cubit.room.replyName : "")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Colours.text
                }
                AppSVGImage {
                    objectName: "closeUniversalReply"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    source: "qrc:/assets/icons/close.svg"
                    tint: Colours.text
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Cancel reply")
                    Accessible.onPressAction: page.cubit.room.clearReply()
                    MouseArea { anchors.fill: parent; onClicked: page.cubit.room.clearReply() }
                }
            }
            Row {
                width: parent.width
                spacing: 8
                // The text field: one to three lines, then it scrolls.
                Rectangle {
                    width: parent.width - sendButton.width - 8
                    height: Math.min(Math.max(44, field.implicitHeight), fieldScroll.threeLines)
                    radius: 22
                    color: Colours.composerField
                    ScrollView {
                        id: fieldScroll
                        readonly property real threeLines: Math.ceil(fieldMetrics.height * 3) + 24
                        anchors.fill: parent
                        clip: true
                        FontMetrics { id: fieldMetrics; font: field.font }
                        TextArea {
                            id: field
                            objectName: "universalMessageField"
                            padding: 12
                            placeholderText: qsTr("Message")
                            wrapMode: TextEdit.Wrap
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            color: Colours.text
                            background: null
                            Accessible.name: qsTr("Message")
                        }
                    }
                }
                Rectangle {
                    id: sendButton
                    objectName: "universalSendButton"
                    anchors.bottom: parent.bottom
                    width: 42
                    height: 42
                    radius: 21
                    color: Colours.composerField
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Send")
                    Accessible.onPressAction: page.cubit.send(field.text)
                    AppSpinner {
                        anchors.centerIn: parent
                        size: 20
                        color: Colours.brandAccent
                        visible: page.cubit !== null && page.cubit.room.sending
                    }
                    DirectionalIcon {
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        visible: page.cubit === null || !page.cubit.room.sending
                        tint: Colours.brandAccent
                    }
                    MouseArea { anchors.fill: parent; onClicked: page.cubit.send(field.text) }
                }
            }
        }
    }

    Connections {
        target: page.cubit ? page.cubit.room : null
        function onSent() { field.clear() }
    }
    Connections {
        target: page.cubit
        function onReported() {
            reportSheet.close()
            reportSuccess.open()
        }
    }

    TribeReportMessageSheet {
        id: reportSheet
        objectName: "universalReportSheet"
        property string messageId
        function openFor(id) {
            messageId = id
            open()
        }
        parent: Overlay.overlay
        reasons: page.cubit ? page.cubit.reportReasons : []
        chosenReason: page.cubit ? page.cubit.reportReason : ""
        busy: page.cubit !== null && page.cubit.reporting
        onReasonPicked: (reason) => page.cubit.selectReportReason(reason)
        onReportPressed: page.cubit.report(messageId)
    }

    ReportSuccessSheet {
        id: reportSuccess
        objectName: "universalReportSuccess"
        parent: Overlay.overlay
    }
}
