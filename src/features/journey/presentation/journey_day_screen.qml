import QtQuick
import QtQuick.Controls
import Tamsel

// "/journey-day": the five reading pages of one day on the colours of the page shown.
Page {
    id: page
    title: qsTr("Journey, day %1").arg(dayIndex + 1)
    Accessible.name: title
    property var route
    property int dayIndex: 0
    readonly property JourneyCubit cubit: route ? route.holder("journeyCubit") : null

    Component.onCompleted: {
        if (!cubit)
            return
        cubit.dayIndex = dayIndex
        cubit.initPages()
    }

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0.0; color: page.cubit ? page.cubit.gradientStart : Colours.onAccent }
            GradientStop { position: 1.0; color: page.cubit ? page.cubit.gradientEnd : Colours.onAccent }
        }
    }

    DefaultBackButton {
        id: back
        objectName: "backButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: 4
        color: Colours.journeyText
    }

    Text {
        id: heading
        objectName: "dayHeading"
        anchors.top: back.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: page.cubit ? page.cubit.heading : ""
        textFormat: Text.PlainText
        font: Theme.font(26, 700)
        color: Colours.journeyText
    }

    DayPageSlider {
        id: slider
        anchors.top: heading.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: parent.width
        pages: page.cubit ? page.cubit.pages : []
        onPageChanged: (index) => { if (page.cubit) page.cubit.changePage(index) }
    }
}
