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
    "/challenges-trophy": { extra: { title: "Day 17 completed", body: "You completed every task of the day. Keep going!", cups: "25" } },
    "/challenge-absence": { extra: { title: "You were away for three days", message: "Come back to the daily tasks to keep your cups.", cups: 6, days: 3 } },
    "/challenges-champions": { extra: { hasUser: true, name: "Ahmad Salem", picture: "", cups: 57, ranking: "12", roundEndAt: "" } },
    "/hashtag-promises": { extra: { id: 2, hashtag: "FirstMonth", promisesNum: 12 } },
    "/picture-full-screen": { extra: String(Qt.resolvedUrl("../../backend/assets/pictures/03.jpg")) }
}
