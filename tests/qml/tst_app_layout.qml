import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest

Item {
    id: root
    width: 360
    height: 690

TestCase {
    id: testCase
    name: "AppLayout"
    when: windowShown

    function open(path, file, props) {
        Router.goTo(path)
        const component = Qt.createComponent("qrc:/qt/qml/Tamsel/features/app_layout/presentation/" + file)
        verify(component.status === Component.Ready, component.errorString())
        const page = createTemporaryObject(component, root,
                                           Object.assign({ route: Router.top, width: 360, height: 690 }, props || {}))
        verify(page !== null)
        return page
    }

    function cleanup() {
        ViewTestSession.reset()
        const cubit = Router.top ? Router.top.holder("layoutCubit") : null
        if (cubit) {
            cubit.changeLanguage("ar")
            cubit.changePrimaryColor(0)
            cubit.changeBottomNavBarIndex(0)
        }
    }

    function cleanupTestCase() {
        Router.goTo("/")
    }

    function test_bottomBarSwitchesTabs() {
        const layout = open("/app-layout", "app_layout.qml", { isJustSignedIn: true })
        const bar = findChild(layout, "bottomNavBar")
        verify(bar !== null)
        const body = findChild(layout, "appLayoutBody")
        compare(body.currentIndex, 0)
        const titles = []
        for (let i = 0; i < 5; ++i)
            titles.push(findChild(findChild(bar, "navItem" + i), "navTitle").text)
        compare(titles, ["الرئيسية", "المجتمع", "التحديات", "العداد", "المزيد"])

        mouseClick(findChild(bar, "navItem3"))
        compare(body.currentIndex, 3)
        // The counter tab is the counter page (its start view while no counter runs).
        tryVerify(() => findChild(findChild(body, "layoutPage3"), "counterStartView") !== null)

        // The back gesture goes Home first.
        keyClick(Qt.Key_Escape)
        tryCompare(body, "currentIndex", 0)
    }

    // A tab's page is built the first time it is shown and kept while another is shown.
    function test_tabPagesAreBuiltWhenFirstShown() {
        const layout = open("/app-layout", "app_layout.qml")
        const bar = findChild(layout, "bottomNavBar")
        const body = findChild(layout, "appLayoutBody")
        verify(findChild(body, "layoutPage0").item !== null)
        for (let i = 1; i < 5; ++i)
            compare(findChild(body, "layoutPage" + i).item, null, "tab " + i + " is not built yet")

        mouseClick(findChild(bar, "navItem3"))
        const counter = findChild(body, "layoutPage3")
        tryVerify(() => counter.item !== null, 5000)
        mouseClick(findChild(bar, "navItem0"))
        verify(counter.item !== null, "kept while another tab is shown")
        compare(findChild(body, "layoutPage1").item, null)
    }

    // The More tab is the more-features page; its back button acts like the back gesture.
    function test_moreTabBackGoesHome() {
        const layout = open("/app-layout", "app_layout.qml")
        const bar = findChild(layout, "bottomNavBar")
        const body = findChild(layout, "appLayoutBody")
        mouseClick(findChild(bar, "navItem4"))
        compare(body.currentIndex, 4)
        const more = findChild(body, "layoutPage4")
        tryVerify(() => findChild(more, "picturesEntry") !== null, 5000)
        const depth = Router.depth
        mouseClick(findChild(more, "backButton"))
        tryCompare(body, "currentIndex", 0)
        compare(Router.depth, depth)
    }

    // The home tab's menu button opens the drawer: tst_home.qml (it needs a loaded profile,
    // which restores the member's counter; the counter pages' views run before it).

    function drawerTitles(layout) {
        const drawer = findChild(layout, "drawerView")
        drawer.open()
        tryCompare(drawer, "position", 1)
        return drawer
    }

    function test_adminSectionOnlyForAdministrators() {
        ViewTestSession.setAdministrator(false)
        let layout = open("/app-layout", "app_layout.qml")
        let drawer = drawerTitles(layout)
        verify(findChild(drawer.contentItem, "drawerTile_home") !== null)
        verify(findChild(drawer.contentItem, "drawerTile_languages") !== null)
        compare(findChild(drawer.contentItem, "adminSection").visible, false)
        compare(findChild(drawer.contentItem, "drawerTile_reports"), null)
        drawer.close()
        layout.destroy()

        ViewTestSession.setAdministrator(true)
        layout = open("/app-layout", "app_layout.qml")
        drawer = drawerTitles(layout)
        verify(findChild(drawer.contentItem, "adminSection").visible)
        const reports = findChild(drawer.contentItem, "drawerTile_reports")
        verify(reports !== null)
        compare(findChild(reports, "drawerTileTitle").text, "الإبلاغات")
        verify(findChild(reports, "drawerBadge").visible)
        verify(!findChild(findChild(drawer.contentItem, "drawerTile_ads"), "drawerBadge").visible,
               "no count, no badge")

        // The band shows the member's own picture, circular and covering its box, and follows
        // a new one; the placeholder without one.
        const avatar = findChild(drawer.contentItem, "drawerAvatar")
        const image = findChild(avatar, "profileImage")
        ViewTestSession.setProfilePicture("")
        tryVerify(() => findChild(avatar, "profileImagePlaceholder") !== null)
        const picture = "qrc:/assets/images/rating_image.png"
        ViewTestSession.setProfilePicture(picture)
        compare(image.imageUrl, picture)
        verify(image.circle)
        compare(image.fit, Image.PreserveAspectCrop)
        compare([avatar.width, avatar.height], [ScreenUtil.w(40), ScreenUtil.h(40)])

        // "Home" only closes the drawer.
        mouseClick(findChild(drawer.contentItem, "drawerTile_home"))
        tryCompare(drawer, "visible", false)
        compare(Router.location, "/app-layout")
    }

    // The advertisement pop-up belongs to the layout: the layout's own new holder offers it,
    // and the layout's end takes an open pop-up with it.
    function test_advertisementPopUpGoesWithTheLayout() {
        TestBackend.reply("GET", "/api/v2/ads", 200, { success: true, data: [
            { id: "a1", title: "Title", content: "Content", url: "https://x.test", seen_by_current_user: false }] })
        ViewTestSession.setSessionToken("token")
        const layout = open("/app-layout", "app_layout.qml")
        const cubit = Router.top.holder("advertisementCubit")
        verify(cubit !== null)
        compare(findChild(layout, "advertisementDialog"), null, "the pop-up is made with the first advertisement")
        cubit.getAdvertisement()
        tryVerify(() => findChild(layout, "advertisementDialog") !== null, 5000)
        tryCompare(findChild(layout, "advertisementDialog"), "opened", true, 5000)
        verify(findChild(root.Overlay.overlay, "advertisementBox") !== null)
        layout.destroy()
        tryVerify(() => findChild(root.Overlay.overlay, "advertisementBox") === null, 5000)
        ViewTestSession.setSessionToken("")
    }

    function test_languagePageSwitchesTheLanguage() {
        const page = open("/languages", "languages_page.qml")
        compare(findChild(page, "appBarTitle").text, "تغيير اللغة")
        const arabic = findChild(page, "languageTile_ar")
        const english = findChild(page, "languageTile_en")
        verify(findChild(arabic, "languageCheck").visible)
        verify(!findChild(english, "languageCheck").visible)
        verify(TamselApp.rightToLeft)

        mouseClick(english)
        verify(findChild(english, "languageCheck").visible)
        verify(!findChild(arabic, "languageCheck").visible)
        verify(!TamselApp.rightToLeft, "English lays out left to right")
        compare(TamselApp.languageCode, "en")
    }

    function test_colourPageChangesThePrimaryColour() {
        const page = open("/app-colors", "app_colors_page.qml")
        compare(findChild(page, "appBarTitle").text, "تغيير اللون الأساسي")
        const grid = findChild(page, "appColorsBody")
        compare(grid.count, 13)
        const checked = function() {
            const shown = []
            for (let i = 0; i < grid.count; ++i) {
                grid.positionViewAtIndex(i, GridView.Contain)
                const cell = findChild(grid, "colorCell" + i)
                if (cell && findChild(cell, "colorCheck").opacity > 0)
                    shown.push(i)
            }
            return shown
        }
        compare(checked(), [0])
        grid.positionViewAtIndex(4, GridView.Contain)
        mouseClick(findChild(grid, "colorCell4"))
        compare(Theme.primaryColorIndex, 4)
        tryCompare(Theme, "primaryColor", Theme.primaryPalette[4])
        compare(checked(), [4])
    }
}
}
