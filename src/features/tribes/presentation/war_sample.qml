import QtQuick
import Tamsel

// The fixed sample content of the war walk-through: nothing binds it to real tribes.
QtObject {
    readonly property var members: [
        { id: "0", name: L.t("Khalid", "خالد") }, { id: "1", name: L.t("Yusuf", "يوسف") },
        { id: "2", name: L.t("Abdullah", "عبدالله") }, { id: "3", name: L.t("Omar", "عمر") },
        { id: "4", name: L.t("Hamza", "حمزة") }, { id: "5", name: L.t("Bilal", "بلال") },
        { id: "6", name: L.t("Sami", "سامي") }, { id: "7", name: L.t("Tariq", "طارق") },
        { id: "8", name: L.t("Idris", "إدريس") }, { id: "9", name: L.t("Mustafa", "مصطفى") }
    ]
    readonly property string ourTribe: L.t("Morning Knights", "فرسان الصباح")
    readonly property string enemyTribe: L.t("The Heroes", "الابطال")
    readonly property var tasks: [
        L.t("Pray on time today", "صلِّ في الوقت اليوم"), L.t("Walk for 20 minutes", "امشِ عشرين دقيقة"),
        L.t("Read ten pages", "اقرأ عشر صفحات"), L.t("Phone stays outside the bedroom", "الهاتف خارج غرفة النوم"),
        L.t("Call a friend", "اتصل بصديق"), L.t("Write in your diary", "اكتب في مذكراتك"),
        L.t("No screens after 10 pm", "لا شاشات بعد العاشرة"), L.t("Help at home", "ساعد في البيت"),
        L.t("Drink eight glasses of water", "اشرب ثمانية أكواب ماء"), L.t("Sleep before midnight", "نم قبل منتصف الليل")
    ]
}
