.pragma library
// A valid argument (and query text) for each route that needs one; the other routes are
// opened without one. Shared by the route table's view test and the page renderer.
var samples = {
    "/otp": { extra: { email: "sara@example.com" } },
    "/success-page": { extra: { title: "Done", message: "Your password is changed" } },
    "/static-page": { extra: { isPrivacy: true } },
    "/singleAppInstruction": { extra: { id: 3, title: "Counter", content: "<p>How the counter works</p>", icon: "" } },
    "/user-answers": { extra: "42" },
    "/app-layout": { extra: true },
    "/invite": { query: "?user=U2FyYQ&device=ZGV2aWNlLTE" },
    "/journey-map": { extra: 0 },
    "/journey-day": { extra: 11 },
    "/last-shield": { extra: 18 },
    "/last-certificate": { extra: 0 },
    "/recoveryNote": { extra: { id: 502 } },
    "/picture-full-screen": { extra: String(Qt.resolvedUrl("../../backend/assets/pictures/03.jpg")) },
    "/category-media": { extra: { categoryId: 11, title: "Understanding addiction" } },
    "/category-records": { extra: { categoryId: 1, title: "Calm in the moment", sessions: [
        { id: 101, categoryId: 1, title: "Four-second breathing", description: "", image: "", url: "", watched: true, liked: false },
        { id: 102, categoryId: 1, title: "Body scan in three minutes", description: "", image: "", url: "", watched: false, liked: true } ] } },
    "/edit-tribe": { extra: "11" },
    "/tribe-details": { extra: "11" },
    "/category-articles": { extra: { title: "Daily habits", categoryId: 12 } },
    "/single-article": { extra: { article: { id: 1901, title: "How urges work", category_id: "12", is_liked: true,
                                             description: "Practical steps", image: "", is_read: false },
                                  fromFavourites: false } },
    "/category-books": { extra: 21 },
    "/single-book": { extra: { id: 1901, title: "The first ninety days", file: "https://books.test/1901.pdf", lastPage: 0 } },
    "/in-book-bookmarks": { extra: 1901 },
    "/single-tribe": { extra: "7" },
    "/tribeUserMessages": { extra: { userName: "khalid_h", firstName: "Khalid" } },
    "/challenges-trophy": { extra: { title: "Day 17 completed", body: "You completed every task of the day. Keep going!", cups: "25" } },
    "/challenge-absence": { extra: { title: "You were away for three days", message: "Come back to the daily tasks to keep your cups.", cups: 6, days: 3 } },
    "/challenges-champions": { extra: { hasUser: true, name: "Ahmad Salem", picture: "", cups: 57, ranking: "12", roundEndAt: "" } },
    "/hashtag-promises": { extra: { id: 2, hashtag: "FirstMonth", promisesNum: 12 } },
    "/picture-full-screen": { extra: String(Qt.resolvedUrl("../../backend/assets/pictures/03.jpg")) }
}
