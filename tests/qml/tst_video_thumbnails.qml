import QtQuick
import QtTest
import Tamsel

// A video's thumbnail on each card that shows one (the recovery guide's card, the media row's
// cover, the favourites' card): the picture when it loads, the placeholder when it cannot
// be had, never an empty frame.
Item {
    id: root
    width: 360
    height: 690

    readonly property string loads: "https://thumbnails.test/vi/tmslv1101aa/0.jpg"
    readonly property string fails: "https://unreachable.test/vi/tmslv1101aa/0.jpg"

    Component {
        id: recoveryCard
        RecoveryVideoWidget { width: 170; height: 150; title: "The reward circuit explained" }
    }
    Component {
        id: mediaCover
        CoverImage { width: 112; height: 70 }
    }
    Component {
        id: favouriteCard
        FavouriteCard { width: 170; height: 120; cardTitle: "Dopamine and novelty"; playable: true }
    }

    TestCase {
        name: "VideoThumbnails"
        when: windowShown

        function picture(item) {
            return findChild(item, "cachedImagePicture")
        }
        function placeholder(item) {
            return findChild(item, "cachedImagePlaceholder")
        }

        function test_aThumbnailShowsItsPictureOrThePlaceholder_data() {
            return [
                { tag: "recovery guide card, loads", card: recoveryCard, property: "thumbnail", url: root.loads, placeholder: false },
                { tag: "recovery guide card, fails", card: recoveryCard, property: "thumbnail", url: root.fails, placeholder: true },
                { tag: "media row cover, loads", card: mediaCover, property: "imageUrl", url: root.loads, placeholder: false },
                { tag: "media row cover, fails", card: mediaCover, property: "imageUrl", url: root.fails, placeholder: true },
                { tag: "favourite card, loads", card: favouriteCard, property: "cardImage", url: root.loads, placeholder: false },
                { tag: "favourite card, fails", card: favouriteCard, property: "cardImage", url: root.fails, placeholder: true },
            ]
        }
        function test_aThumbnailShowsItsPictureOrThePlaceholder(data) {
            const card = createTemporaryObject(data.card, root)
            card[data.property] = data.url
            const image = picture(card)
            verify(image !== null)
            const settled = data.placeholder ? Image.Error : Image.Ready
            tryCompare(image, "status", settled, 5000)
            const shown = placeholder(card)
            if (data.placeholder) {
                verify(shown !== null, "the placeholder replaces the missing picture")
                verify(shown.visible)
                tryCompare(shown, "status", Image.Ready)
                verify(shown.width > 0 && shown.height > 0, "the placeholder fills the thumbnail's frame")
            } else {
                compare(shown, null, "a loaded thumbnail shows no placeholder")
            }
        }
    }
}
