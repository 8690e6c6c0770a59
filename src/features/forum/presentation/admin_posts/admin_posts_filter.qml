import QtQuick
import Tamsel

// The gender and category filters; no touch while a page loads.
Row {
    id: root
    property AdminPostsCubit cubit
    objectName: "adminPostsFilters"
    spacing: 12
    enabled: !(cubit !== null && cubit.status === LoadStatus.Loading)
    AdminPostsGenderDropdown {
        width: (root.width - root.spacing) / 2
        cubit: root.cubit
    }
    AdminPostsCategoriesDropdown {
        width: (root.width - root.spacing) / 2
        cubit: root.cubit
    }
}
