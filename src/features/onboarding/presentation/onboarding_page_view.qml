import QtQuick
import QtQuick.Controls
import Tamsel

// The slides, one picture per page, and below them the continue button, the page dots and
// the skip button.
Item {
    id: root

    property OnboardingCubit cubit
    property OnboardingPageState pageState

    // Slides to a page in 300 ms on an ease-in curve; the page becomes current once there.
    function moveTo(index) {
        if (index < 0 || index === slides.currentIndex)
            return
        slideMove.stop()
        slideMove.index = index
        slideMove.from = slides.contentX
        // Laid out from the right in Arabic: the first page sits at minus one width.
        slideMove.to = slides.effectiveLayoutDirection === Qt.RightToLeft ? -(index + 1) * slides.width
                                                                          : index * slides.width
        slideMove.start()
    }

    NumberAnimation {
        id: slideMove
        property int index: 0
        target: slides
        property: "contentX"
        duration: 300
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.42, 0, 1, 1, 1, 1]
        onFinished: slides.currentIndex = index
    }

    ListView {
        id: slides
        objectName: "onboardingSlides"
        anchors.top: parent.top
        anchors.bottom: controls.top
        anchors.bottomMargin: 12
        width: parent.width
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: width
        highlightMoveDuration: 300
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: root.cubit ? root.cubit.slides : []
        onCurrentIndexChanged: if (root.pageState) root.pageState.currentIndex = currentIndex

        delegate: CachedImage {
            required property var modelData
            width: slides.width
            height: slides.height
            imageUrl: modelData.image
            isSvg: modelData.isSvg
            fit: Image.PreserveAspectFit
            Accessible.role: Accessible.Graphic
            Accessible.name: modelData.name
        }
    }

    Item {
        id: controls
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 28
        x: 20
        width: parent.width - 40
        height: 48

        CustomButton {
            id: continueButton
            objectName: "continueButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            text: root.pageState && root.pageState.isLastPage ? qsTr("Get Started") : qsTr("Next")
            onTap: root.moveTo(root.pageState.next())
        }

        Row {
            objectName: "pageIndicator"
            anchors.centerIn: parent
            spacing: 6
            Repeater {
                model: root.cubit ? root.cubit.slideCount : 0
                delegate: Rectangle {
                    required property int index
                    readonly property bool current: root.pageState && index === root.pageState.currentIndex
                    width: current ? 22 : 8
                    height: 8
                    radius: 4
                    color: current ? Theme.primaryColor : Theme.dividerColor
                    Behavior on width { NumberAnimation { duration: 200 } }
                }
            }
        }

        LinkButton {
            objectName: "skipButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: root.pageState && root.pageState.isLastPage ? "" : qsTr("Skip")
            onClicked: root.moveTo(root.pageState.lastIndex())
        }
    }
}
