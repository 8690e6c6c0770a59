import QtQuick
import QtQuick.Controls
import Tamsel

// "/create-promises": write a promise, anonymously or not, with at most one hashtag. Leaving
// with something typed asks first. A posted promise waits for review.
Page {
    id: page
    title: qsTr("Create Promise")
    Accessible.name: title

    property var route
    readonly property CreatePromiseCubit cubit: route ? route.holder("createPromiseCubit") : null
    // The feed's holder, whose page tells of a promise sent for review once this page is closed.
    readonly property PromisesCubit feed: route ? route.holder("promisesCubit") : null

    function leave() {
        if (cubit && cubit.leaveNeedsConfirmation())
            confirm.open()
        else
            Router.popRoute()
    }

    // The system's back runs the same check as the bar's back button.
    focus: true
    Keys.onEscapePressed: page.leave()
    Keys.onBackPressed: page.leave()

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar {
        title: page.title
        popsRoute: false
        onBackClicked: page.leave()
    }

    CreatePromisePageState { id: composerState; cubit: page.cubit }
    Component.onDestruction: composerState.dispose()

    Connections {
        target: page.cubit
        function onHashtagsReady() { hashtagMenu.open() }
        function onPosted() {
            if (page.feed)
                page.feed.announceSentForReview()
            Router.popRoute()
        }
    }

    ConfirmBackDialog {
        id: confirm
        objectName: "leaveDialog"
        parent: Overlay.overlay
        message: qsTr("You have unsaved changes. Do you want to leave?")
        onAnswered: (result) => { if (result) Router.popRoute() }
    }
    LoadingDialog {
        objectName: "composerLoading"
        closePolicy: Popup.NoAutoClose
        visible: page.cubit !== null && (page.cubit.posting || page.cubit.loadingHashtags)
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 32
        clip: true
        Column {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 14

            Item {
                width: parent.width
                height: 56
                PromisingUser {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    anonymous: page.cubit !== null && page.cubit.anonymous
                    name: CurrentUser.userName
                    picture: CurrentUser.picture
                    isAdmin: CurrentUser.isAdmin
                    isMale: CurrentUser.gender === "M"
                    isBadged: CurrentUser.isBadged
                    badgeName: CurrentUser.badgeName
                    shieldPicture: page.feed ? page.feed.ownShieldPicture() : ""
                }
                CustomButton {
                    objectName: "sendPromiseButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(160)
                    height: ScreenUtil.h(66)
                    radius: ScreenUtil.r(12)
                    text: qsTr("Send")
                    isEnabled: page.cubit !== null && page.cubit.canSend
                    isLoading: page.cubit !== null && page.cubit.posting
                    onTap: page.cubit.send()
                }
            }

            Item {
                width: parent.width
                height: 44
                // The switch and its label fill what the hashtag button leaves.
                Row {
                    anchors.left: parent.left
                    anchors.right: hashtagButton.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    PrimarySwitch {
                        id: anonymousSwitch
                        objectName: "anonymousSwitch"
                        checked: page.cubit !== null && page.cubit.anonymous
                        onToggled: page.cubit.anonymous = checked
                        Accessible.name: anonymousLabel.text
                    }
                    Text {
                        id: anonymousLabel
                        width: parent.width - anonymousSwitch.width - parent.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Publish as anonymous")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: Theme.font(14, 500)
                        color: Theme.textTheme.bodyMedium.color
                    }
                }
                Rectangle {
                    id: hashtagButton
                    objectName: "addHashtagButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: hashtagRow.implicitWidth + 24
                    height: 36
                    radius: 10
                    color: Theme.cardColor
                    border.color: Theme.dividerColor
                    Accessible.role: Accessible.Button
                    Accessible.name: hashtagText.text
                    Row {
                        id: hashtagRow
                        anchors.centerIn: parent
                        spacing: 6
                        AppSVGImage {
                            objectName: "hashtagIcon"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            source: "qrc:/assets/icons/hashtag_icon.svg"
                        }
                        Text {
                            id: hashtagText
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Add Hashtag")
                            textFormat: Text.PlainText
                            font: Theme.font(13, 700)
                            color: Theme.textTheme.bodyMedium.color
                        }
                    }
                    Accessible.onPressAction: page.cubit.openHashtags()
                    MouseArea { anchors.fill: parent; onClicked: page.cubit.openHashtags() }
                    Menu {
                        id: hashtagMenu
                        objectName: "hashtagMenu"
                        PopupAccessibleName { popup: hashtagMenu; name: hashtagText.text }
                        y: hashtagButton.height
                        Repeater {
                            model: page.cubit ? page.cubit.hashtags : []
                            // "# " and the hashtag in green, its number of promises under it.
                            delegate: MenuItem {
                                id: entry
                                required property var modelData
                                required property int index
                                text: "# " + modelData.hashtag
                                contentItem: Column {
                                    spacing: 2
                                    HashtagText {
                                        hashtag: entry.modelData.hashtag
                                        fontSize: 14
                                    }
                                    Text {
                                        text: qsTr("%1 Story").arg(entry.modelData.promisesNum)
                                        textFormat: Text.PlainText
                                        font: Theme.font(12, 400)
                                        color: Theme.hintColor
                                    }
                                }
                                onTriggered: page.cubit.selectHashtag(index)
                            }
                        }
                    }
                }
            }

            Rectangle {
                objectName: "promisesRulesButton"
                width: parent.width
                height: 44
                radius: 10
                color: Colours.promiseNoteBackground
                border.color: Colours.promiseNoteAccent
                Accessible.role: Accessible.Button
                Accessible.name: rulesText.text
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    spacing: 8
                    Rectangle { width: 10; height: 10; radius: 5; color: Colours.promiseNoteAccent; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        id: rulesText
                        text: qsTr("Revise the rules well before publishing")
                        textFormat: Text.PlainText
                        font: Theme.font(13, 600)
                        color: Colours.promiseNoteText
                    }
                }
                Accessible.onPressAction: composerState.openInstructions()
                MouseArea { anchors.fill: parent; onClicked: composerState.openInstructions() }
            }

            Rectangle {
                width: parent.width
                height: 200
                radius: 12
                color: Theme.cardColor
                border.color: Theme.dividerColor
                ScrollView {
                    anchors.fill: parent
                    anchors.margins: 8
                    TextArea {
                        id: promiseField
                        objectName: "promiseTextArea"
                        placeholderText: qsTr("Share your promises now ..")
                        Accessible.name: placeholderText
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        font: Theme.font(14, 400)
                        color: Theme.textTheme.bodyMedium.color
                        background: null
                        text: page.cubit ? page.cubit.text : ""
                        onTextChanged: if (page.cubit && page.cubit.text !== text) page.cubit.text = text
                        TextLineHeight { document: promiseField.textDocument; lineHeight: 1.5 }
                    }
                }
            }

            Row {
                objectName: "selectedHashtag"
                visible: page.cubit !== null && page.cubit.selectedHashtag.hashtag !== undefined
                spacing: 8
                HashtagText {
                    hashtag: page.cubit && page.cubit.selectedHashtag.hashtag !== undefined ? page.cubit.selectedHashtag.hashtag : ""
                    fontSize: 14
                }
                AppSVGImage {
                    objectName: "removeHashtag"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    source: "qrc:/assets/icons/close.svg"
                    tint: Theme.hintColor
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Remove")
                    Accessible.onPressAction: page.cubit.removeHashtag()
                    MouseArea { anchors.fill: parent; onClicked: page.cubit.removeHashtag() }
                }
            }
        }
    }
}
