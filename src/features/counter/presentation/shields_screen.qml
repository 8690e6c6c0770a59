import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Tamsel

// "/shields": the last medal, the medals, cups and shields by level, and the certificates.
Page {
    id: page
    title: qsTr("Decorations")
    Accessible.name: title
    property var route
    readonly property CounterCubit cubit: route ? route.holder("counterCubit") : null
    CounterPageState { id: pageState }
    Component.onCompleted: if (cubit) cubit.loadCertificates()

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    AppLoading { anchors.centerIn: parent; visible: page.cubit && page.cubit.certificatesLoading }

    component SectionTitle: Row {
        property string text
        width: parent ? parent.width : 300
        spacing: 10
        Rectangle { width: (parent.width - label.width - 20) / 2; height: 1; color: Theme.dividerColor
            anchors.verticalCenter: parent.verticalCenter }
        Text { id: label; text: parent.text; textFormat: Text.PlainText; font: Theme.font(16, 700)
            color: Theme.textTheme.bodyMedium.color }
        Rectangle { width: (parent.width - label.width - 20) / 2; height: 1; color: Theme.dividerColor
            anchors.verticalCenter: parent.verticalCenter }
    }

    Flickable {
        anchors.fill: parent
        visible: !(page.cubit && page.cubit.certificatesLoading)
        contentHeight: column.height + 40
        clip: true
        Column {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16

            Item {
                objectName: "lastMedal"
                width: parent.width
                height: 190
                DropShadow {
                    anchors.fill: medalBox
                    source: medalBox
                    radius: 10
                    samples: 21
                    transparentBorder: true
                    color: Theme.cardShadowColor
                }
                Rectangle {
                    id: medalBox
                    anchors.fill: parent
                    radius: 18
                    color: Theme.colors.cardBackground
                    Column {
                        anchors.centerIn: parent
                        spacing: 6
                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 110; height: 110
                            source: pageState.lastMedal.image
                            fillMode: Image.PreserveAspectFit
                            sourceSize.width: width
                        }
                        Text { anchors.horizontalCenter: parent.horizontalCenter; text: pageState.lastMedal.title
                            textFormat: Text.PlainText; font: Theme.font(16, 800); color: Theme.primaryColor }
                        Text { anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTr("Last medal you achieved")
                            textFormat: Text.PlainText; font: Theme.font(13, 500); color: Theme.hintColor }
                    }
                }
            }

            Repeater {
                model: [
                    { title: qsTr("Titles"), group: "titles" },
                    { title: qsTr("The Cups"), group: "cups" },
                    { title: qsTr("Shields"), group: "shields" }
                ]
                delegate: Column {
                    required property var modelData
                    width: column.width
                    spacing: 10
                    SectionTitle { text: modelData.title }
                    Grid {
                        objectName: "group_" + modelData.group
                        columns: 3
                        width: parent.width
                        columnSpacing: (parent.width - 3 * ScreenUtil.w(96)) / 2
                        rowSpacing: 12
                        Repeater {
                            model: pageState.achievementGroup(modelData.group)
                            delegate: ShieldCell { required property var modelData; achievement: modelData; width: ScreenUtil.w(96) }
                        }
                    }
                }
            }

            SectionTitle { objectName: "certificatesTitle"; text: qsTr("Certificates") }
            Repeater {
                model: page.cubit ? page.cubit.certificates : []
                delegate: Column {
                    required property var modelData
                    objectName: "certificate" + modelData.days
                    width: column.width
                    spacing: 6
                    Item {
                        width: parent.width
                        height: width * 0.7
                        Image {
                            id: certificatePicture
                            anchors.fill: parent
                            source: modelData.image
                            fillMode: Image.Stretch
                        }
                        Desaturate {
                            anchors.fill: parent
                            visible: !modelData.obtained
                            source: certificatePicture
                            desaturation: 1.0
                        }
                        Rectangle {
                            objectName: "downloadCertificate"
                            visible: modelData.obtained
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.margins: 10
                            width: 40; height: 40; radius: 20
                            color: Colours.onAccent
                            Accessible.role: Accessible.Button
                            Accessible.name: qsTr("Download the certificate")
                            Accessible.onPressAction: page.cubit.download(String(modelData.id), modelData.days)
                            AppSVGImage {
                                anchors.centerIn: parent
                                width: 22; height: 22
                                source: "qrc:/assets/icons/download.svg"
                                tint: Theme.primaryColor
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: page.cubit.download(String(modelData.id), modelData.days)
                            }
                        }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Certificate %1 Days").arg(modelData.days)
                        textFormat: Text.PlainText
                        font: Theme.font(14, 700)
                        color: Theme.textTheme.bodyMedium.color
                    }
                }
            }
        }
    }
}
