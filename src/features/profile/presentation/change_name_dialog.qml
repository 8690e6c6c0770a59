import QtQuick
import QtQuick.Controls
import Tamsel

// "Do you want to change your name?": the first-name field; "Confirm" sends a non-empty name.
AlertDialog {
    id: root
    property ProfileCubit cubit
    property EditProfilePageState pageState
    property string error

    animation: "qrc:/assets/lottie/change_name.json"
    confirmColor: Theme.primaryColor
    message: qsTr("Do you want to change your name?")
    onOpened: error = ""
    onConfirmed: {
        error = pageState.nameError(field.text)
        if (pageState.confirmChangeName())
            close()
    }

    AppFormField {
        id: field
        objectName: "firstNameField"
        width: parent.width
        hint: qsTr("Your First Name")
        text: root.cubit ? root.cubit.firstName : ""
        errorText: root.error
        prefix: Component {
            AppSVGImage {
                width: 20
                height: 20
                source: "qrc:/assets/icons/person.svg"
            }
        }
        onChanged: (text) => {
            root.cubit.firstName = text
            root.error = root.pageState.nameError(text)
        }
    }
}
