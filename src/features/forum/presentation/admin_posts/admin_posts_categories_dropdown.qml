import QtQuick
import Tamsel

// The category the pending posts are filtered by, over the feed's tabs.
CustomDropdown {
    property AdminPostsCubit cubit
    objectName: "categoryFilter"
    accessibleName: qsTr("Category")
    choices: cubit ? cubit.categories : []
    selectedValue: cubit ? cubit.categoryId : null
    onChosen: (value) => cubit.selectCategory(value)
}
