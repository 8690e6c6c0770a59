import QtQuick
import Qt5Compat.GraphicalEffects
import QtQuick.Controls
import QtQuick.Layouts
import Tamsel

// "/promises-admin": pending promises of men and of women, each accepted or rejected by a
// moderator who holds that right. A decided card leaves its list at once.
Page {
    id: page
    title: qsTr("Promises")
    Accessible.name: title

    property var route
    readonly property AdminPromisesCubit cubit: route ? route.holder("adminPromisesCubit") : null
    readonly property bool canApprove: CurrentUser.signedIn && CurrentUser.can("community_story", "approve")
    readonly property bool canReject: CurrentUser.signedIn && CurrentUser.can("community_story", "reject")

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title; centreTitle: true }

    AdminPromisesPageState { id: adminState; cubit: page.cubit }
    Component.onCompleted: if (cubit) cubit.load(true)
    Component.onDestruction: adminState.dispose()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Rectangle {
            Layout.fillWidth: true
            Layout.margins: 12
            height: 48
            radius: 12
            color: Theme.cardColor
            border.color: Theme.dividerColor
            Row {
                anchors.fill: parent
                anchors.margins: 4
                Repeater {
                    model: [qsTr("Males"), qsTr("Females")]
                    delegate: Rectangle {
                        id: genderTab
                        required property string modelData
                        required property int index
                        objectName: "genderTab" + index
                        readonly property bool selected: page.cubit !== null && page.cubit.viewIndex === index
                        width: parent.width / 2
                        height: parent.height
                        radius: 10
                        color: selected ? Colours.promiseHeaderBackground : "transparent"
                        Accessible.role: Accessible.PageTab
                        Accessible.name: modelData
                        Row {
                            anchors.centerIn: parent
                            spacing: 6
                            AppSVGImage {
                                objectName: "genderTabIcon" + index
                                anchors.verticalCenter: parent.verticalCenter
                                width: 18
                                height: 18
                                source: index === 0 ? "qrc:/assets/icons/male.svg" : "qrc:/assets/icons/female.svg"
                                tint: genderTab.selected ? Colours.brandAccentStrong : Colours.unselectedTab
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData
                                textFormat: Text.PlainText
                                font: Theme.font(14, 700)
                                color: genderTab.selected ? Colours.brandAccentStrong : Colours.unselectedTab
                            }
                        }
                        Accessible.onPressAction: page.cubit.changeView(index)
                        MouseArea { anchors.fill: parent; onClicked: page.cubit.changeView(index) }
                    }
                }
            }
        }
        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: page.cubit ? page.cubit.viewIndex : 0
            Repeater {
                model: 2
                delegate: PagedListView {
                    id: pending
                    required property int index
                    readonly property bool male: index === 0
                    readonly property var listModel: page.cubit ? (male ? page.cubit.males : page.cubit.females) : null
                    namePrefix: male ? "pendingMales" : "pendingFemales"
                    count: listModel ? listModel.count : 0
                    loading: listModel !== null && listModel.loading
                    failed: page.cubit !== null && page.cubit.failedLists[index] === true
                    errorMessage: page.cubit ? page.cubit.errorMessages[index] : ""
                    emptyText: qsTr("No promises sent")
                    emptyImage: "qrc:/assets/images/empty_pending_promises.svg"
                    model: listModel
                    topMargin: 4
                    bottomMargin: 16
                    sideMargin: 16
                    spacing: 10
                    delegate: Item {
                        width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
                        implicitHeight: cardColumn.implicitHeight + 28
                        // A white rounded card on a faint shadow.
                        DropShadow {
                            anchors.fill: cardBox
                            source: cardBox
                            verticalOffset: 2
                            radius: 8
                            samples: 17
                            color: Colours.outlineOnLight
                        }
                        Rectangle {
                            id: cardBox
                            anchors.fill: parent
                            radius: 14
                            color: Theme.cardColor
                        }
                        Column {
                            id: cardColumn
                            x: 14
                            y: 14
                            width: parent.width - 28
                            spacing: 10
                            PromisingUser {
                                anchors.left: parent.left
                                anonymous: model.anonymous
                                name: model.authorName
                                picture: model.authorPicture
                                isAdmin: model.authorIsAdmin
                                isMale: model.authorIsMale
                                isBadged: model.isBadged
                                badgeName: model.badgeName
                                shieldPicture: model.shieldPicture
                            }
                            Text {
                                width: parent.width
                                text: model.content
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                lineHeight: 1.6
                                font: Theme.font(14, 400)
                                color: Theme.textTheme.bodyMedium.color
                            }
                            HashtagText {
                                visible: model.hashtags.length > 0
                                hashtag: model.hashtags.length > 0 ? model.hashtags[0].hashtag : ""
                            }
                            Row {
                                width: parent.width
                                spacing: 10
                                readonly property int shown: (page.canApprove ? 1 : 0) + (page.canReject ? 1 : 0)
                                CustomButton {
                                    objectName: "acceptPromise" + model.promiseId
                                    visible: page.canApprove
                                    width: (parent.width - 10 * (parent.shown - 1)) / Math.max(1, parent.shown)
                                    height: 44
                                    fillColor: Qt.alpha(Colours.brandAccent, 0.2)
                                    loadingColor: Colours.brandAccent
                                    textStyle: ({ font: Theme.font(14, 700), color: Colours.brandAccentStrong })
                                    text: qsTr("Accept Promise")
                                    // Busy, and deaf to taps, while any acceptance is on its way.
                                    isLoading: page.cubit !== null && page.cubit.approving
                                    onTap: page.cubit.approvePromise(model.promiseId, pending.male)
                                }
                                CustomButton {
                                    objectName: "rejectPromise" + model.promiseId
                                    visible: page.canReject
                                    width: (parent.width - 10 * (parent.shown - 1)) / Math.max(1, parent.shown)
                                    height: 44
                                    fillColor: Qt.alpha(Colours.warning, 0.2)
                                    textStyle: ({ font: Theme.font(14, 700), color: Colours.warning })
                                    text: qsTr("Reject Promise")
                                    onTap: page.cubit.rejectPromise(model.promiseId, pending.male)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // A decision on its way: the modal loading dialog.
    LoadingDialog {
        objectName: "decisionLoading"
        closePolicy: Popup.NoAutoClose
        visible: page.cubit !== null && page.cubit.deciding.length > 0
    }
}
