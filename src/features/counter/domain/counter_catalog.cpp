#include "features/counter/domain/counter_catalog.h"

#include "core/utilities/app_session.h"
#include "core/utilities/utils.h"

#include <algorithm>

namespace tamsel {

namespace {

struct AchievementRow {
    const char *titleEn;
    const char *titleAr;
    const char *descriptionEn;
    const char *descriptionAr;
    const char *image;
};

// Level order: the position is the level index.
const AchievementRow kAchievements[] = {
    {"Medal of Decision", "وسام القرار", "You have acknowledged your addiction and taken the most important step in your life - the decision to recover. Congratulations!", "لقد اعترفتَ بإدمانك واتّخذتَ أهمّ خطوة بحياتك -قرار التعافي- تهانينا لك!", "assets/shields/shield0.png"},
    {"Medal of Hope", "وسام الأمل", "The sun of hope is shining in your life again with the first days of recovery. Stay strong and continue, better days are ahead.", "إنّها شمس الأمل تشرق بحياتك من جديد مع أولى أيام التعافي، اثبت واستمر فالقادم أجمل", "assets/shields/shield3.png"},
    {"Medal of Progress", "وسام التقدم", "You've successfully completed the first week. Thank God and reward yourself for this great victory.", "ها أنت تجتاز الأسبوع الأول بنجاح، احمد الله وكافئ نفسك على هذا النصر العظيم", "assets/shields/shield7.png"},
    {"Medal of Patience", "وسام الصبر", "Two weeks of victory and steadfastness despite the difficulty of withdrawal symptoms. Be patient and continue on your path; recovery is worth it.", "أسبوعان من النصر والثبات رغم صعوبة أعراض الانسحاب، اصبر وتابع طريقك فالتعافي يستحق", "assets/shields/shield14.png"},
    {"Medal of Building", "وسام البناء", "You deserve this special medal for building new healthy habits in your life. Keep fighting, the first month is near.", "تستحق هذا الوسام المميز لبناءك عادات صحية جديدة بحياتك،تابع الحرب فالشهر الأول اقترب", "assets/shields/shield21.png"},
    {"Bronze Cup", "كأس برونزي", "This is your first cup in your journey. You've earned it after completing a month of recovery. Congratulations!", "إنه الكأس الأول برحلتك، استحقيته بجدارة بعد اجتيازك شهراً من رحلة التعافي،تهانينا لك!", "assets/shields/cup30.png"},
    {"Medal of Light", "وسام النور", "You are seeing the light again and seeing life in its colors after reaching fifty days. The silver cup awaits you soon, so seek help from God and don't give up!", "ها أنت تبصر النور من جديد وترى الحياة بألوانها مع وصولك خمسين يوماً،الكأس الفضي ينتظرك قريباً فاستعن بالله ولا تعجز!", "assets/shields/shield50.png"},
    {"Silver Cup", "كأس فضي", "You've reached two months of recovery and deserve the silver cup. Thank God and continue the journey, and make sure your recovery is a real change and not just counting days!", "لقد وصلتَ شهرين من التعافي وتستحق الكأس الفضي،اشكر الله وتابع الرحلة واحرص أن يكون تعافيك تغييراً وعملاً حقيقياً وليس عد أيام فقط!", "assets/shields/cup60.png"},
    {"Medal of Good News", "وسام البشائر", "This is the most beautiful medal ever! The first ninety days are near, and the signs of victory are on the horizon. Light the fire of your war and continue to sweep addiction away.", "إنه الوسام الأجمل على الإطلاق،ها هي التسعون الأولى اقتربت و بشائر النصر تلوح بالأفق، اشعل نيران حربك وتابع اكتساح الإدمان", "assets/shields/shield75.png"},
    {"Gold Cup", "كأس ذهبي", "These are the first ninety days of your life, and what a wonderful ninety days they are! A great achievement after many long days of pain, patience, falling, learning, and working... Congratulations on the golden cup.", "إنها التسعون الأولى بحياتك وما أجملها من تسعين! إنجاز عظيم بعد أيام طويلة من الألم،الصبر، السقوط، التعلم والعمل.. تهانينا لك على الكأس الذهبي", "assets/shields/cup90.png"},
    {"Victory Shield", "درع النصر", "We congratulate you on reaching one hundred days of victories and earning your first shield, the 'Victory Shield'.", "نهنئك ببلوغك مئة يوماً من الانتصارات وحصولك على الدرع الأول لك  \"درع النصر\"", "assets/shields/shield100.png"},
    {"Medal of Wisdom", "وسام الحكمة", "You deserve the Medal of Wisdom for what you've learned and achieved during five months of recovery. You are one of the few wise people in this era who refused to be enslaved by desires. Keep going!", "تستحق وسام الحكمة لما بلغته من علم وعمل خلال خمسة شهور من التعافي، أنت من الحكماء القلائل بهذا الزمن الذين رفضوا عبودية الشهوات، استمر!", "assets/shields/shield150.png"},
    {"Crystal Cup", "كأس كريستالي", "Six months of recovery, hard work, and fighting addiction have improved all aspects of your life. Congratulations on the crystal cup!", "ستة شهور من التعافي والاجتهاد ومكافحة الإدمان مما أدى لتحسنك بكافة نواحي حياتك، هنيئاً لك الكأس الكريستالي", "assets/shields/cup180.png"},
    {"Shield of Steadfastness", "درع الثبات", "Everyone bet that it was impossible, that it was an illusion, but you were sincere in your intention and took the necessary steps to reach two hundred days of steadfastness on the path to recovery! You deserve this shield.", "راهن الجميع على استحالة الأمر وأنه وهم، أما أنت فقد صدقت النية وأخذت الأسباب فبلغت مئتي يوماً من الثبات على نهج التعافي! تستحق هذا الدرع", "assets/shields/shield200.png"},
    {"Flame Cup", "كأس ناري", "We congratulate you on earning the Flame Cup. After reaching nine months of recovery, the light in your heart has increased, and you begin to see life from a new perspective.", "نهنئك بحصولك على الكأس الناري، مع وصولك تسعة شهور من التعافي زاد نور قلبك وبدأت ترى الحياة بمنظور جديد", "assets/shields/cup270.png"},
    {"Shield of Freedom", "درع الحرية", "You deserve this special shield for reaching ten months without pornography. This period has given you freedom and enabled you to curb addiction! Keep progressing.", "تستحق هذا الدرع المميز لبلوغك عشرة شهور بدون إباحية، هذه المدة أعطتك الحرية ومكّنتك من كبح الإدمان! تابع التقدم", "assets/shields/shield300.png"},
    {"Diamond Cup", "كأس ألماسي", "We congratulate you on earning the most precious cup, the 'Diamond Cup', as you have reached a full year of recovery and achieved the dream. May God keep you steadfast and increase you in His bounty.", "نهنئك بحصولك على الكأس الأغلى\"الكأس الألماسي\" حيث بلغت عاماً كاملاً من التعافي وتحقق الحلم،ثبتك الله وزادك من فضله", "assets/shields/cup365.png"},
    {"Shield of Kings", "درع الملوك", "You deserve the Shield of Kings for reaching four hundred days without addiction. You are now the king of your mind! Keep going.", "تستحق درع الملوك لوصولك أربعمئة يوماً بدون إدمان،أنت الملك على دماغك الآن! استمر", "assets/shields/shield400.png"},
    {"Shield of Legends", "درع الأساطير", "You deserve the Shield of Legends because you are one of the few heroes who continued the journey and reached this point. You are a legend, congratulations!", "تستحق درع الأساطير لأنك من الأبطال القلائل الذين تابعوا المسير ووصلوا إلى هنا، أنت أسطورة هنيئا لك!", "assets/shields/shield500.png"},
};

struct ShapeRow {
    const char *titleEn;
    const char *titleAr;
    const char *stem;
    unsigned rgb;
};

// Shape order: the position is the shape number kept in the session and the store.
const ShapeRow kShapes[] = {
    {"90 Shape", "شكل ال90", "ninety", 0x1BC5CF},
    {"Thinker Shape", "شكل المفكر", "mind", 0xE9A81B},
    {"Mind Shape", "شكل الدماغ", "organ", 0x8743A4},
    {"Growth Shape", "شكل النمو", "plant", 0x50CD89},
    {"Rose Shape", "شكل الزهرة", "rose", 0xE48EBB},
    {"Cup Shape", "شكل الكأس", "cup", 0xEEE43C},
    {"Battery Shape", "شكل البطارية", "battery", 0x4BD259},
    {"Gift Shape", "شكل الهدية", "gift", 0x2C496F},
    {"Clock Shape", "شكل الساعة", "clock", 0xD79A3F},
    {"Fire Shape", "شكل النار", "fire", 0xD68C56},
    {"Bulb Shape", "شكل المصباح", "bulb", 0xDB5C5C},
    {"Rocket Shape", "شكل الصاروخ", "rocket", 0x16B5BE},
};

static_assert(std::size(kAchievements) == CounterCatalog::kLevelCount);
static_assert(std::size(kShapes) == CounterCatalog::kShapeCount);

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

QList<AchievementModel> getAchievements(bool english)
{
    QList<AchievementModel> list;
    list.reserve(CounterCatalog::kLevelCount);
    for (const AchievementRow &row : kAchievements)
        list.append({text(english ? row.titleEn : row.titleAr), text(english ? row.descriptionEn : row.descriptionAr),
                     text(row.image)});
    return list;
}

QList<AchievementModel> getAchievements()
{
    return getAchievements(session().isEnglish());
}

QList<CounterModel> counters(bool english, bool dark)
{
    QList<CounterModel> list;
    list.reserve(CounterCatalog::kShapeCount);
    for (const ShapeRow &row : kShapes) {
        const QString stem = text(row.stem);
        list.append({text(english ? row.titleEn : row.titleAr), QColor::fromRgb(row.rgb),
                     QStringLiteral("assets/images/%1.png").arg(stem),
                     QStringLiteral("assets/counter/%1_%2.png").arg(stem, dark ? QStringLiteral("dark") : QStringLiteral("light"))});
    }
    return list;
}

QList<CounterModel> counters()
{
    return counters(session().isEnglish(), session().isDarkMode);
}

} // namespace tamsel
