import QtQuick
import Tamsel

// A playlist on the videos' home: its title and description, then its first four videos, or
// all of them once the arrow under them opens the list.
Column {
    id: block
    required property string title
    required property string description
    required property var videos
    property VideosCubit cubit
    property bool expanded: false

    CategoryTitleAndDescription { title: block.title; description: block.description }
    MediaVideosList {
        width: parent.width
        videos: block.expanded ? block.videos : block.videos.slice(0, 4)
        cubit: block.cubit
    }
    ExpandArrow {
        visible: block.videos.length > 4
        expanded: block.expanded
        onTap: block.expanded = !block.expanded
    }
}
