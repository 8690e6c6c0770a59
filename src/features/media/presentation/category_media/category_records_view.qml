import QtQuick
import Tamsel

// One category's page among the sessions' tabs: its title and description, then all of its
// sessions.
Flickable {
    id: categoryPage
    required property string title
    required property string description
    required property var sessions
    property RecordsCubit cubit
    property RecordPlayerCubit player

    clip: true
    contentHeight: categoryColumn.height
    Column {
        id: categoryColumn
        width: categoryPage.width
        CategoryTitleAndDescription { title: categoryPage.title; description: categoryPage.description }
        RecordsList {
            width: parent.width
            sessions: categoryPage.sessions
            playlist: categoryPage.sessions
            cubit: categoryPage.cubit
            player: categoryPage.player
        }
    }
}
