import QtQuick
import QtQuick.Controls
import Tamsel

// "/help": for a strong urge. The roulette turns while the server draws a card of tasks;
// the card then opens in a dialog. Four explanations follow.
Page {
    id: page
    title: qsTr("Help! My desire is high 😩")
    Accessible.name: title

    property var route
    readonly property HelpCubit cubit: route ? route.holder("HelpCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Component.onDestruction: pageState.dispose()

    HelpPageState {
        id: pageState
        cubit: page.cubit
        onShowCard: (title, content) => {
            cardDialog.cardTitle = title
            cardDialog.cardContent = content
            cardDialog.open()
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 40
        clip: true

        Column {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12

            Text {
                objectName: "helpTitle"
                width: parent.width
                text: qsTr("Is your desire high right now?")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: Theme.font(18, 700)
                color: Theme.textTheme.bodyMedium.color
            }
            Text {
                width: parent.width
                text: qsTr("Swipe below and choose your luck. A list of tasks will appear, and you must complete them immediately without procrastinating or avoiding them. Be a warrior and commit to executing them right away!")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: Theme.font(14, 400)
                color: Theme.colors.mutedText
            }

            // The roulette under its fixed pointer.
            Item {
                id: roulette
                objectName: "roulette"
                width: parent.width
                height: ScreenUtil.w(250)
                property real value: 0
                readonly property bool spinning: spin.running

                NumberAnimation {
                    id: spin
                    target: roulette
                    property: "value"
                    from: 0
                    to: 1
                    duration: 300
                    easing.type: Easing.InOutBounce
                    loops: Animation.Infinite
                    running: page.cubit ? page.cubit.spinning : false
                }
                AppSVGImage {
                    objectName: "rouletteWheel"
                    anchors.centerIn: parent
                    width: ScreenUtil.w(220)
                    height: ScreenUtil.w(220)
                    source: "qrc:/assets/images/roulette.svg"
                    // 9π radians at the end of each turn of the animation.
                    rotation: roulette.value * 9 * 180
                }
                AppSVGImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    width: ScreenUtil.w(36)
                    height: ScreenUtil.w(44)
                    source: "qrc:/assets/icons/roulette_indicator.svg"
                }
            }

            CustomButton {
                objectName: "rollButton"
                width: parent.width
                visible: page.cubit ? page.cubit.btnVisible : true
                text: qsTr("Roll Now!")
                onTap: page.cubit.drawCard()
            }

            Repeater {
                model: page.cubit ? page.cubit.helpBullets : []
                delegate: Row {
                    width: column.width
                    spacing: 8
                    AppSVGImage {
                        y: 4
                        width: 14
                        height: 14
                        source: "qrc:/assets/icons/bullet.svg"
                    }
                    Text {
                        objectName: "helpBullet"
                        width: parent.width - 22
                        text: modelData
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: Theme.font(13, 400)
                        color: Theme.textTheme.bodyMedium.color
                    }
                }
            }
        }
    }

    Dialog {
        id: cardDialog
        objectName: "cardDialog"
        property string cardTitle
        property string cardContent
        PopupAccessibleName { popup: cardDialog; name: cardDialog.cardTitle !== "" ? cardDialog.cardTitle : qsTr("Card") }
        anchors.centerIn: parent
        width: parent.width - 48
        modal: true
        padding: 20
        background: Rectangle { radius: 12; color: Theme.colors.cardBackground }

        contentItem: Column {
            spacing: 14
            AppSVGImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 56
                height: 56
                source: "qrc:/assets/icons/alert.svg"
            }
            Text {
                objectName: "cardTitle"
                width: parent.width
                text: cardDialog.cardTitle
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: Theme.font(16, 700)
                color: Theme.textTheme.bodyMedium.color
            }
            Text {
                objectName: "cardContent"
                width: parent.width
                text: cardDialog.cardContent
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: Theme.font(14, 400)
                color: Theme.colors.mutedText
            }
            CustomButton {
                objectName: "cardOkButton"
                width: parent.width
                text: qsTr("Ok")
                onTap: cardDialog.close()
            }
        }
    }
}
