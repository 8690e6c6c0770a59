import QtQuick
import Tamsel

// The own-tribe sheet's tabs, "My Tribe" and "Best Tribes", side by side. The best tribes load
// as their tab is chosen (once per room; again after a failure).
Row {
    id: root
    property MyTribeCubit cubit: null

    Repeater {
        model: [qsTr("My Tribe"), qsTr("Best Tribes")]
        delegate: MyTribeDetailsTabWidget {
            required property string modelData
            required property int index
            objectName: "myTribeTab" + index
            width: root.width / 2
            label: modelData
            selected: root.cubit !== null && root.cubit.detailsTab === index
            onTapped: {
                root.cubit.changeDetailsIndex(index)
                if (index === 1)
                    root.cubit.loadTopTribes()
            }
        }
    }
}
