import QtQuick
import QtQuick.Controls
import Tamsel

// Shows the router's stack: every push, pop and replacement of the router is mirrored
// here with the page's transition. A page's state holders are released once its item
// is gone.
StackView {
    id: stack

    // The transition of the operation under way: the slide of AppTransitionPage or the default.
    property bool slide: false
    readonly property real trailing: LayoutMirroring.enabled ? -width : width

    function hostProps(entry) { return { route: entry } }

    function show(op, entry) {
        stack.slide = entry.slide
        if (op === "push")
            stack.push(pageHost, hostProps(entry))
        else if (op === "replace")
            stack.replace(pageHost, hostProps(entry))
        else
            stack.replace(null, pageHost, hostProps(entry), StackView.ReplaceTransition)
    }

    Component {
        id: pageHost
        PageHost {}
    }

    Connections {
        target: Router
        function onEntryPushed(entry) { stack.show("push", entry) }
        function onTopReplaced(entry) { stack.show("replace", entry) }
        function onStackReset(entry) { stack.show("reset", entry) }
        function onEntryPopped(entry) { stack.slide = entry.slide; stack.pop() }
    }

    Component.onCompleted: {
        const entries = Router.stackEntries()
        for (let i = 0; i < entries.length; ++i)
            stack.push(pageHost, hostProps(entries[i]), StackView.Immediate)
        Router.attachView()
    }

    // AppTransitionPage: in from the trailing edge over the outgoing page.
    pushEnter: Transition {
        NumberAnimation { property: "x"; from: stack.slide ? stack.trailing : 0; to: 0; duration: stack.slide ? 350 : 0; easing.type: Easing.OutCubic }
        NumberAnimation { property: "opacity"; from: stack.slide ? 1 : 0; to: 1; duration: stack.slide ? 0 : 250; easing.type: Easing.OutCubic }
    }
    pushExit: Transition {
        NumberAnimation { property: "x"; from: 0; to: stack.slide ? -stack.trailing / 3 : 0; duration: stack.slide ? 350 : 0; easing.type: Easing.OutCubic }
        NumberAnimation { property: "opacity"; from: 1; to: stack.slide ? 1 : 0; duration: stack.slide ? 350 : 250 }
    }
    popEnter: Transition {
        NumberAnimation { property: "x"; from: stack.slide ? -stack.trailing / 3 : 0; to: 0; duration: stack.slide ? 300 : 0; easing.type: Easing.OutCubic }
        NumberAnimation { property: "opacity"; from: stack.slide ? 1 : 0; to: 1; duration: stack.slide ? 0 : 200 }
    }
    popExit: Transition {
        NumberAnimation { property: "x"; from: 0; to: stack.slide ? stack.trailing : 0; duration: stack.slide ? 300 : 0; easing.type: Easing.InOutCubic }
        NumberAnimation { property: "opacity"; from: 1; to: stack.slide ? 1 : 0; duration: stack.slide ? 300 : 200 }
    }
    replaceEnter: Transition {
        NumberAnimation { property: "x"; from: stack.slide ? stack.trailing : 0; to: 0; duration: stack.slide ? 350 : 0; easing.type: Easing.OutCubic }
        NumberAnimation { property: "opacity"; from: stack.slide ? 1 : 0; to: 1; duration: stack.slide ? 0 : 250; easing.type: Easing.OutCubic }
    }
    replaceExit: Transition {
        NumberAnimation { property: "x"; from: 0; to: stack.slide ? -stack.trailing / 3 : 0; duration: stack.slide ? 350 : 0; easing.type: Easing.OutCubic }
        NumberAnimation { property: "opacity"; from: 1; to: stack.slide ? 1 : 0; duration: stack.slide ? 350 : 250 }
    }
}
