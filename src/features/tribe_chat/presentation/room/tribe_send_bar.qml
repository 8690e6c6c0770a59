import QtQuick
import QtQuick.Controls
import Tamsel

// The send bar over the room's pattern: the send button, then the member list, the picked
// picture, the reply preview and the text field. The field keeps its text until the room says
// the message left (a failed send keeps it for another try).
Item {
    id: root
    property SingleTribeCubit cubit
    readonly property bool sending: cubit !== null && cubit.room.sending
    readonly property TribeComposer composer: cubit ? cubit.composer : null
    readonly property TribeVoiceComposer voice: composer ? composer.voice : null
    readonly property bool recording: voice !== null && voice.open

    width: parent ? parent.width : 360
    height: column.implicitHeight + 16

    Image {
        anchors.fill: parent
        source: Theme.darkMode ? "qrc:/assets/images/tribes_chat_dark_bg.jpg" : "qrc:/assets/images/tribe_bg.png"
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: width * Screen.devicePixelRatio
        asynchronous: true
        Accessible.ignored: true
    }

    Connections {
        target: root.cubit ? root.cubit.room : null
        function onSent() { root.show({ display: "", cursor: 0 }) }
    }
    Connections {
        target: root.composer
        function onFocusRequested() { field.forceActiveFocus() }
        function onFocusReleased() { field.focus = false }
    }

    // Puts the room's view of the composer in the field.
    property bool applying: false
    function show(value) {
        applying = true
        if (field.text !== value.display)
            field.text = value.display
        field.cursorPosition = Math.min(value.cursor, field.length)
        applying = false
    }

    function keepCaretOutside() {
        if (applying || !composer)
            return
        const extent = field.cursorPosition
        const base = extent === field.selectionEnd ? field.selectionStart : field.selectionEnd
        const moved = composer.caretMoved(field.text, base, extent)
        if (moved.base === base && moved.extent === extent)
            return
        applying = true
        if (moved.base === moved.extent)
            field.cursorPosition = moved.extent
        else
            field.select(moved.base, moved.extent)
        applying = false
    }

    Row {
        x: 16
        width: parent.width - 32
        height: column.implicitHeight
        spacing: 8

        Rectangle {
            id: sendButton
            objectName: "sendButton"
            y: parent.height - height
            width: 42
            height: 42
            radius: 21
            color: Colours.composerField
            Accessible.role: Accessible.Button
            Accessible.name: root.composer && root.composer.recordsVoice ? qsTr("Record a voice message")
                                                                   : qsTr("Send")
            Accessible.onPressAction: root.composer.sendPressed()
            AppSpinner {
                anchors.centerIn: parent
                size: 20
                color: Colours.brandAccent
                visible: root.sending
            }
            AppSVGImage {
                id: sendArrow
                objectName: "sendArrow"
                anchors.centerIn: parent
                width: 18
                height: 18
                visible: !root.sending && !(root.composer && root.composer.recordsVoice)
                source: "qrc:/assets/icons/send_arrow.svg"
                tint: Colours.brandAccent
                // Flies towards the reading's end: turned round in Arabic.
                readonly property bool rightToLeft: LayoutMirroring.enabled
                transform: Scale { origin.x: sendArrow.width / 2; xScale: sendArrow.rightToLeft ? -1 : 1 }
            }
            AppSVGImage {
                objectName: "microphoneIcon"
                anchors.centerIn: parent
                width: 30
                height: 30
                visible: !root.sending && root.composer !== null && root.composer.recordsVoice
                source: "qrc:/assets/icons/microphone.svg"
                tint: Colours.brandAccent
            }
            MouseArea { anchors.fill: parent; onClicked: root.composer.sendPressed() }
        }

        Column {
            id: column
            width: parent.width - sendButton.width - 8
            spacing: 6

            // The members to mention: opens while the text ends with "@", 0.4 of the window high.
            Rectangle {
                id: memberPanel
                objectName: "memberList"
                readonly property bool open: root.composer !== null && root.composer.showMemberList
                                             && root.composer.hasMembers
                width: parent.width
                height: open ? (root.Window.height > 0 ? root.Window.height : 690) * 0.4 : 0
                visible: height > 0
                radius: 12
                clip: true
                color: Colours.composerField
                Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
                // Only the top corners are round.
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.radius
                    color: parent.color
                }
                AppSpinner {
                    objectName: "memberListLoading"
                    anchors.centerIn: parent
                    size: 24
                    color: Colours.brandAccent
                    visible: root.cubit !== null && root.cubit.detailsLoading
                }
                ListView {
                    id: members
                    anchors.fill: parent
                    clip: true
                    visible: root.cubit !== null && !root.cubit.detailsLoading
                    model: root.composer ? root.composer.taggableMembers : []
                    delegate: Item {
                        required property var modelData
                        required property int index
                        objectName: "member" + index
                        width: members.width
                        height: 48
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.firstName
                        Accessible.onPressAction: root.show(root.composer.addTag(index))
                        CachedImage {
                            id: memberPicture
                            anchors.left: parent.left
                            anchors.leftMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            width: 32
                            height: 32
                            circle: true
                            imageUrl: parent.modelData.picture
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.left: memberPicture.right
                            anchors.leftMargin: 8
                            width: parent.width - memberPicture.width - 32
                            text: parent.modelData.firstName
                            textFormat: Text.PlainText
                            // At the reading edge beside the picture, whatever the name's script.
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            color: Colours.text
                        }
                        MouseArea { anchors.fill: parent; onClicked: root.show(root.composer.addTag(parent.index)) }
                    }
                }
            }

            Item {
                objectName: "pickedImage"
                visible: root.composer !== null && root.composer.pickedImageUrl.length > 0
                width: parent.width
                height: visible ? 96 : 0
                Image {
                    id: picked
                    width: 96
                    height: 96
                    source: root.composer ? root.composer.pickedImageUrl : ""
                    fillMode: Image.PreserveAspectCrop
                    sourceSize.width: 192
                    asynchronous: true
                }
                Rectangle {
                    objectName: "removeImage"
                    x: picked.width - width - 4
                    y: 4
                    width: 22
                    height: 22
                    radius: 11
                    color: Colours.picturePreviewShade
                    Text {
                        anchors.centerIn: parent
                        text: "✕"
                        color: Colours.onAccent
                        font.pixelSize: 11
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Remove the picture")
                    Accessible.onPressAction: root.composer.removeImage()
                    MouseArea { anchors.fill: parent; onClicked: root.composer.removeImage() }
                }
            }

            // The message being answered: whose, and what it says.
            Rectangle {
                objectName: "replyBox"
                visible: root.cubit !== null && root.cubit.room.hasReply
                width: parent.width
                height: visible ? replyColumn.implicitHeight + 16 : 0
                radius: 8
                color: Colours.composerField
                Column {
                    id: replyColumn
                    anchors.left: parent.left
                    anchors.right: closeReply.left
                    anchors.leftMargin: 10
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Row {
                        width: parent.width
                        spacing: 6
                        AppSVGImage {
                            objectName: "replyIcon"
                            width: 16
                            height: 16
                            anchors.verticalCenter: parent.verticalCenter
                            source: "qrc:/assets/icons/reply.svg"
                            tint: Theme.primaryColor
                        }
                        Text {
                            width: parent.width - 22
                            text: qsTr("Replying to %1").arg(root.cubit ? root.cubit.room.replyName : "")
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 11
                            font.weight: Font.Bold
                            color: Theme.primaryColor
                        }
                    }
                    Row {
                        objectName: "replyKindRow"
                        visible: root.cubit !== null && root.cubit.room.replyKind !== 0
                        spacing: 6
                        AppSVGImage {
                            objectName: "replyKindIcon"
                            width: 16
                            height: 16
                            anchors.verticalCenter: parent.verticalCenter
                            source: root.cubit && root.cubit.room.replyKind === 1 ? "qrc:/assets/icons/microphone.svg"
                                                                                  : "qrc:/assets/icons/image.svg"
                            tint: Colours.bubbleMeta
                        }
                        Text {
                            objectName: "replyKindLabel"
                            text: root.cubit && root.cubit.room.replyKind === 1 ? qsTr("Voice Message") : qsTr("Image")
                            textFormat: Text.PlainText
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                            color: Colours.bubbleMeta
                        }
                    }
                    // The answered text with its mentions drawn as its bubble draws them.
                    ChatMessageTextWidget {
                        objectName: "replyText"
                        visible: root.cubit !== null && root.cubit.room.replyKind === 0
                        width: parent.width
                        styledText: root.cubit ? root.cubit.replyStyledText : ""
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: 12
                        color: Colours.bubbleMeta
                    }
                }
                Item {
                    id: closeReply
                    objectName: "closeReply"
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 28
                    AppSVGImage {
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        source: "qrc:/assets/icons/close.svg"
                        tint: Colours.text
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Cancel reply")
                    Accessible.onPressAction: root.cubit.selectMessage("")
                    MouseArea { anchors.fill: parent; onClicked: root.cubit.selectMessage("") }
                }
            }

            // While a voice message is recorded: drop it, its levels and time, and send it.
            Rectangle {
                objectName: "recordingPanel"
                visible: root.recording
                width: parent.width
                height: 44
                radius: 22
                color: Colours.composerField
                Rectangle {
                    id: dropRecording
                    objectName: "dropRecording"
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    radius: 16
                    color: "transparent"
                    AppSVGImage {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        source: "qrc:/assets/icons/delete_record.svg"
                        tint: Colours.destructive
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Delete the recording")
                    Accessible.onPressAction: root.voice.remove()
                    MouseArea { anchors.fill: parent; onClicked: root.voice.remove() }
                }
                Row {
                    id: levelBars
                    anchors.left: dropRecording.right
                    anchors.right: recordingTime.left
                    anchors.margins: 8
                    anchors.verticalCenter: parent.verticalCenter
                    height: 28
                    spacing: 4
                    clip: true
                    layoutDirection: Qt.RightToLeft
                    Repeater {
                        model: root.voice ? root.voice.levels.slice().reverse() : []
                        Rectangle {
                            required property var modelData
                            anchors.verticalCenter: parent.verticalCenter
                            width: 3
                            height: Math.max(3, levelBars.height * modelData)
                            radius: 1.5
                            color: Colours.recordingDot
                        }
                    }
                }
                Text {
                    id: recordingTime
                    objectName: "recordingTime"
                    anchors.right: sendRecording.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.voice ? root.voice.elapsedText : ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.bold: true
                    color: Colours.text
                }
                Rectangle {
                    id: sendRecording
                    objectName: "sendRecording"
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 34
                    height: 34
                    radius: 17
                    color: Colours.brandAccent
                    AppSpinner {
                        anchors.centerIn: parent
                        size: 18
                        color: Colours.onAccent
                        visible: root.sending || (root.voice !== null && root.voice.busy)
                    }
                    AppSVGImage {
                        objectName: "sendRecordingIcon"
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        visible: !root.sending && root.voice !== null && !root.voice.busy
                        source: "qrc:/assets/icons/send.svg"
                        tint: Colours.onAccent
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Send the voice message")
                    Accessible.onPressAction: root.voice.send()
                    MouseArea { anchors.fill: parent; onClicked: root.voice.send() }
                }
            }

            // The text field: one to three lines, then it scrolls.
            Rectangle {
                visible: !root.recording
                width: parent.width
                height: visible ? Math.min(Math.max(44, field.implicitHeight), fieldScroll.threeLines) : 0
                radius: 22
                color: Colours.composerField
                ScrollView {
                    id: fieldScroll
                    readonly property real threeLines: Math.ceil(fieldMetrics.height * 3) + 24
                    anchors.fill: parent
                    anchors.rightMargin: pictureButton.visible ? pictureButton.width + 8 : 0
                    clip: true
                    FontMetrics { id: fieldMetrics; font: field.font }
                    TextArea {
                        id: field
                        objectName: "messageField"
                        padding: 12
                        placeholderText: qsTr("Message")
                        wrapMode: TextEdit.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        color: Colours.text
                        background: null
                        Accessible.name: qsTr("Message")
                        // The mentions in bold, in the mention colour.
                        TribeComposerHighlighter {
                            document: field.textDocument
                            composer: root.composer
                            color: Colours.brandAccent
                            fontFamily: Theme.fontFamily
                        }
                        onTextChanged: {
                            if (!root.applying && root.composer)
                                root.show(root.composer.edited(text, cursorPosition))
                        }
                        // The caret never stays inside a mention: it goes to the mention's end.
                        onCursorPositionChanged: root.keepCaretOutside()
                        onSelectionStartChanged: root.keepCaretOutside()
                        onSelectionEndChanged: root.keepCaretOutside()
                    }
                }
                Rectangle {
                    id: pictureButton
                    objectName: "pictureButton"
                    visible: root.composer !== null && root.composer.canSendImages
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    radius: 16
                    color: "transparent"
                    AppSVGImage {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        source: "qrc:/assets/icons/gallery.svg"
                        tint: Colours.brandAccent
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Send a picture")
                    Accessible.onPressAction: root.composer.selectImage()
                    MouseArea { anchors.fill: parent; onClicked: root.composer.selectImage() }
                }
            }
        }
    }
}
