import QtQuick
import QtQuick.Controls
import Tamsel

// "/stories": two timed stories for a moment of strong urge, a breathing exercise and a
// quote, with a progress bar each. A tap on the left half goes back, any other tap goes on;
// a long press pauses the story until the next tap. After the last story the task page
// takes this page's place.
Page {
    id: page
    title: qsTr("Stories")
    Accessible.name: title

    property var route
    readonly property HelpStoriesCubit cubit: route ? route.holder("helpStoriesCubit") : null

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0.0; color: Colours.storyBackgroundTop }
            GradientStop { position: 1.0; color: Colours.storyBackgroundBottom }
        }
    }

    HelpStoriesPageState {
        id: pageState
        cubit: page.cubit
    }

    Component.onCompleted: if (cubit) cubit.start()
    // Without a swipe back: Escape, or the screen reader's "Close", leaves the stories.
    focus: true
    Keys.onEscapePressed: Context.popRoute()
    Component.onDestruction: pageState.dispose()

    // The current story.
    Loader {
        id: story
        objectName: "storyContent"
        anchors.fill: parent
        anchors.topMargin: bars.height + 24
        sourceComponent: page.cubit && !page.cubit.breathingStory ? quoteStory : breathingStory
    }
    Component {
        id: breathingStory
        BreathingStoryView { cubit: page.cubit }
    }
    Component {
        id: quoteStory
        MotivationalStoryView { quote: page.cubit ? page.cubit.quote : "" }
    }

    MouseArea {
        objectName: "storyGestures"
        property bool held: false
        anchors.fill: parent
        // A tap on the left half goes back, on the right half on; a screen reader presses "next".
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Next story")
        Accessible.onPressAction: page.cubit.nextStory()
        pressAndHoldInterval: 400
        onPressed: held = false
        onPressAndHold: {
            held = true
            page.cubit.longPressStarted()
        }
        onReleased: if (held) page.cubit.longPressEnded()
        onClicked: (mouse) => page.cubit.tapAt(mouse.x, width)
    }

    DismissAction {
        objectName: "storiesDismiss"
        onDismissed: Context.popRoute()
    }

    // One bar per story, on top of the content.
    Row {
        id: bars
        objectName: "storyBars"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 16
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 6
        height: 4

        Repeater {
            model: page.cubit ? page.cubit.storyCount : 0
            delegate: Rectangle {
                objectName: "storyBar" + index
                readonly property real fill: page.cubit ? page.cubit.bars[index] : 0
                width: (bars.width - bars.spacing * ((page.cubit ? page.cubit.storyCount : 1) - 1))
                       / (page.cubit ? page.cubit.storyCount : 1)
                height: 4
                radius: 2
                color: Colours.storyProgressTrack
                Rectangle {
                    objectName: "storyBarFill"
                    // From the reading side: the right in Arabic.
                    anchors.left: parent.left
                    width: parent.width * parent.fill
                    height: parent.height
                    radius: 2
                    color: Colours.onAccent
                }
            }
        }
    }
}
