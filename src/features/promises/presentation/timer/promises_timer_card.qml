import QtQuick
import Tamsel

// The countdown card: the title over the days, hours and minutes left.
Rectangle {
    id: root
    property PromisesTimerCubit countdown: null
    readonly property alias title: title
    objectName: "promiseTimerCard"
    height: timerCard.implicitHeight + 24
    radius: 12
    color: Theme.scaffoldBackground
    Column {
        id: timerCard
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 10
        PromiseTimerTitle {
            id: title
            width: parent.width
        }
        PromiseTimerRow {
            objectName: "promiseCountdown"
            width: parent.width
            countdown: root.countdown
        }
    }
}
