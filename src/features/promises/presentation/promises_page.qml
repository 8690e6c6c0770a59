import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tamsel

// "/promises": latest, most liked, the member's own and saved promises, and the button that
// writes a new one (after the posting cool-down). The page has no app bar: the back arrow
// before the tabs, and Escape or the Back key, stand in for the phone's back gesture.
Page {
    id: page
    title: qsTr("Healing Promises")
    Accessible.name: title
    focus: true
    Keys.onEscapePressed: backArrow.activate()
    Keys.onBackPressed: backArrow.activate()

    property var route
    readonly property PromisesCubit cubit: route ? route.holder("promisesCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }

    PromisesPageState {
        id: feedState
        cubit: page.cubit
        ownsHolder: true
        onTextCopied: (message) => copiedSnack.show(message)
    }
    SnackBar { id: copiedSnack; objectName: "promiseCopiedSnack" }
    Component.onCompleted: if (cubit) cubit.showTab(0)
    Component.onDestruction: feedState.dispose()

    Connections {
        target: page.cubit
        function onPostingClosed() { closedDialog.open() }
        function onCreationNotAvailable(next) { timerDialog.openFor(next) }
        function onSentForReview() { sentDialog.open() }
    }
    PromiseCreationSuccessDialog { id: sentDialog }

    ShareImageDialog { id: shareDialog; imageHeight: 100; captureDelay: 150 }
    readonly property alias shareDialog: shareDialog
    PromiseTimerDialog { id: timerDialog; objectName: "promiseTimerDialog"; onEnded: feedState.openComposer() }
    PostingClosedDialog { id: closedDialog }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 0
            DefaultBackButton {
                id: backArrow
                objectName: "backButton"
                Layout.alignment: Qt.AlignVCenter
                color: Theme.textTheme.bodyMedium.color
            }
            TabBar {
                id: tabs
                objectName: "promisesTabs"
                Layout.fillWidth: true
                background: Rectangle { color: Theme.cardColor; radius: 12 }
                Repeater {
                    model: [qsTr("Latest"), qsTr("Most Liked"), qsTr("My Promises"), qsTr("Saved")]
                    delegate: AppTabButton {
                        required property string modelData
                        required property int index
                        text: modelData
                        fontSize: 13
                        fontWeight: 700
                        objectName: "promisesTab" + index
                        // Four labels share a phone's width: a long one shrinks a little rather
                        // than lose its end.
                        leftPadding: 4
                        rightPadding: 4
                        background: Rectangle { radius: 10; color: tabs.currentIndex === index ? Colours.brandAccent : "transparent" }
                        contentItem: Text {
                            text: modelData
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 9
                            font: Theme.font(12, 700)
                            color: tabs.currentIndex === index ? Colours.onAccent : Theme.textTheme.bodyMedium.color
                        }
                    }
                }
                onCurrentIndexChanged: if (page.cubit) page.cubit.showTab(currentIndex)
            }
        }
        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex
            Repeater {
                model: 4
                delegate: PromisesList {
                    required property int index
                    cubit: page.cubit
                    kind: index
                    pageState: feedState
                    onShareRequested: (card) => shareDialog.capture(card)
                }
            }
        }
    }

    PromisesFloatingActionButton {
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: 20
        cubit: page.cubit
    }
    LoadingDialog {
        objectName: "promiseTimerLoading"
        closePolicy: Popup.NoAutoClose
        visible: page.cubit !== null && page.cubit.checkingTimer
    }
}
