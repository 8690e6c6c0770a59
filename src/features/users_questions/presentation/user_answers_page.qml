import QtQuick
import QtQuick.Controls
import Tamsel

// "/user-answers": another member's questionnaire answers, read-only.
Page {
    id: page
    title: qsTr("User Info")
    Accessible.name: title

    property var route
    property string userId

    UserAnswersView {
        id: view
        cubit: page.route ? page.route.holder("ForumUserCubit") : null
        userId: page.userId
    }
    Component.onCompleted: view.load()

    background: Rectangle { color: Theme.scaffoldBackground }

    header: Rectangle {
        height: 56
        color: Theme.scaffoldBackground
        Text {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 16
            text: LayoutMirroring.enabled ? "\u2192" : "\u2190"
            font: Theme.font(24, 500)
            color: Theme.textTheme.titleLarge.color
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Back")
            Accessible.onPressAction: Context.popRoute()
            MouseArea { anchors.fill: parent; anchors.margins: -12; onClicked: Context.popRoute() }
        }
        Text {
            objectName: "userAnswersTitle"
            anchors.centerIn: parent
            text: qsTr("User Info")
            textFormat: Text.PlainText
            font: Theme.appBarTitle.font
            color: Theme.appBarTitle.color
        }
    }

    AppLoading {
        anchors.centerIn: parent
        visible: view.mode === UserAnswersView.Loading
    }
    NoDataWidget {
        objectName: "userAnswersEmpty"
        anchors.centerIn: parent
        width: parent.width - 32
        visible: view.mode === UserAnswersView.Empty
        text: qsTr("User has not answered his questions yet")
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: okButton.height + 32
        visible: view.mode === UserAnswersView.Answers
        contentHeight: sectionsColumn.height + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: sectionsColumn
            x: 16
            width: parent.width - 32
            spacing: 20

            Repeater {
                model: view.sections
                Column {
                    width: sectionsColumn.width
                    spacing: 10
                    Text {
                        width: parent.width
                        text: modelData.title
                        textFormat: Text.PlainText
                        font: Theme.font(16, 700)
                        color: Theme.primaryColor
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                    }
                    Repeater {
                        model: modelData.lines || []
                        Row {
                            width: sectionsColumn.width
                            spacing: 10
                            AppSVGImage { width: 20; height: 20; source: modelData.icon; tint: Theme.hintColor }
                            Text {
                                objectName: "answerLine"
                                width: parent.width - 30
                                text: modelData.text
                                textFormat: Text.PlainText
                                font: Theme.font(14, 500)
                                color: Theme.textTheme.bodyMedium.color
                                wrapMode: Text.Wrap
                                // Answers are stored in the language they were given in: keep
                                // them on the layout's start side (mirrored in Arabic).
                                horizontalAlignment: Text.AlignLeft
                            }
                        }
                    }
                    Repeater {
                        model: modelData.questions || []
                        Column {
                            width: sectionsColumn.width
                            spacing: 4
                            Text {
                                width: parent.width
                                text: modelData.question
                                textFormat: Text.PlainText
                                font: Theme.font(14, 700)
                                color: Theme.textTheme.bodyMedium.color
                                wrapMode: Text.Wrap
                                // Answers are stored in the language they were given in: keep
                                // them on the layout's start side (mirrored in Arabic).
                                horizontalAlignment: Text.AlignLeft
                            }
                            Text {
                                objectName: "answerText"
                                width: parent.width
                                text: modelData.answer
                                textFormat: Text.PlainText
                                font: Theme.font(14, 400)
                                color: Theme.textTheme.bodyMedium.color
                                wrapMode: Text.Wrap
                                // Answers are stored in the language they were given in: keep
                                // them on the layout's start side (mirrored in Arabic).
                                horizontalAlignment: Text.AlignLeft
                            }
                        }
                    }
                }
            }
        }
    }

    CustomButton {
        id: okButton
        objectName: "userAnswersOk"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 32
        text: qsTr("Ok")
        onTap: Context.popRoute()
    }
}
