import QtQuick
import Tamsel

// The sort control of the categories: "Sort By", nothing chosen at first; choosing the order
// already chosen does nothing.
CustomDropdown {
    id: root
    property ArticlesCubit cubit

    objectName: "articlesSortDropdown"
    hint: qsTr("Sort By")
    choices: root.cubit ? root.cubit.sortChoices : []
    selectedValue: root.cubit && root.cubit.sortChoice >= 0 ? root.cubit.sortChoice : null
    onChosen: (value) => root.cubit.sort(value)
}
