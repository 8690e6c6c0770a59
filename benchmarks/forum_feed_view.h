#pragma once

// The forum feed as the forum page shows it (its PagedListView of post cards over `feed`, a
// context property), in a phone-sized window whose `list` is the list view: the view the
// forum benchmarks scroll and measure.
inline constexpr const char *kForumFeedView = R"(
import QtQuick
import Tamsel

Window {
    width: 360
    height: 690
    visible: true
    color: Theme.scaffoldBackground
    property Flickable list: paged.list
    // The feed's own list view, as the forum page shows it.
    PagedListView {
        id: paged
        anchors.fill: parent
        namePrefix: "feed"
        count: feed.count
        model: feed
        sideMargin: 16
        spacing: 16
        reuseItems: true
        delegate: PostCard {
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
            post: model
            underlay: ListView.view.contentItem
        }
    }
}
)";
