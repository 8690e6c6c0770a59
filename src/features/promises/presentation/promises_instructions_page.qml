import QtQuick
import QtQuick.Controls
import Tamsel

// "/promises-instructions": the fixed notes and the server's posting conditions.
Page {
    id: page
    title: qsTr("Guides and Rules")
    Accessible.name: title

    property var route
    readonly property PromisesInstructionsCubit cubit: route ? route.holder("promisesInstructionsCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title; titleColor: Colours.brandAccent }
    Component.onCompleted: if (cubit) cubit.load()

    AppLoading { visible: page.cubit !== null && page.cubit.status === LoadStatus.Loading }
    ErrorContainer {
        objectName: "instructionsError"
        anchors.centerIn: parent
        visible: page.cubit !== null && page.cubit.status === LoadStatus.Failed
        message: page.cubit ? page.cubit.errorMessage : ""
    }

    Flickable {
        anchors.fill: parent
        visible: page.cubit !== null && page.cubit.status !== LoadStatus.Loading && page.cubit.status !== LoadStatus.Failed
        contentHeight: column.height + 40
        clip: true
        Column {
            id: column
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 14
            Repeater {
                model: [
                    qsTr("Promise is published successively within the application and priority is published for distinguished promise beings that meet the conditions exclusively and contain details and useful experiences in recovery."),
                    qsTr("A delay in accepting your promise for more than 48 hours means that it has been rejected for violating the terms."),
                    qsTr("The very special promises beings are published in the various team accounts")
                ]
                delegate: Row {
                    required property string modelData
                    width: column.width
                    spacing: 10
                    Rectangle { width: 10; height: 10; radius: 5; color: Colours.brandAccent; y: 8 }
                    Text {
                        width: parent.width - 20
                        text: modelData
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        lineHeight: 1.8
                        font: Theme.font(14, 500)
                        color: Theme.textTheme.bodyMedium.color
                    }
                }
            }
            Text {
                width: parent.width
                text: qsTr("The following is required to accept and publish your promises:")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.font(16, 800)
                color: Colours.brandAccent
            }
            Repeater {
                model: page.cubit ? page.cubit.conditions : []
                delegate: Row {
                    required property string modelData
                    required property int index
                    objectName: "condition" + index
                    width: column.width
                    spacing: 12
                    Rectangle {
                        width: 40; height: 40; radius: 20
                        color: Colours.brandAccent
                        Text { anchors.centerIn: parent; text: index + 1; font: Theme.font(20, 700); color: Colours.onAccent }
                    }
                    Text {
                        width: parent.width - 52
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        lineHeight: 1.8
                        font: Theme.font(14, 500)
                        color: Theme.textTheme.bodyMedium.color
                    }
                }
            }
            CustomButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                height: 48
                text: qsTr("Ok")
                onTap: Router.popRoute()
            }
        }
    }
}
