import QtQuick
import Tamsel

// A session category's card: its cover, title, description and how many sessions it holds;
// a tap opens the category's page.
PlaylistCard {
    required property int categoryId
    required property string title
    required property string description
    required property string image
    required property int sessionCount
    property RecordsCubit cubit

    cardTitle: title
    cardDescription: description
    cardImage: image
    countText: qsTr("%1 Record").arg(sessionCount)
    onTap: Context.pushNamed("/category-records", cubit.category(categoryId))
}
