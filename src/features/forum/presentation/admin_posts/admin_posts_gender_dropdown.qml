import QtQuick
import Tamsel

// The authors' gender the pending posts are filtered by.
CustomDropdown {
    property AdminPostsCubit cubit
    objectName: "genderFilter"
    accessibleName: qsTr("Gender")
    choices: [{ label: qsTr("Male"), value: "M" }, { label: qsTr("Female"), value: "F" }]
    selectedValue: cubit ? cubit.gender : null
    onChosen: (value) => cubit.selectGender(value)
}
