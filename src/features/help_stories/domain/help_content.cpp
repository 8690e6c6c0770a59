#include "features/help_stories/domain/help_content.h"

#include "l10n/localization_helper.h"

#include <QRandomGenerator>

namespace tamsel::help_content {

namespace {

struct TaskText {
    const char *english;
    const char *arabic;
    const char *image;
};

struct QuoteText {
    const char *english;
    const char *arabic;
};

const TaskText kTasks[] = {
    {"Do a plank exercise for 30 seconds",
     "مارس تمرين البلانك (Plank) لمدة 30 ثانية",
     "assets/help_images/plank.png"},
    {"Take 10 deep breaths now: 4 seconds in, 8 seconds out",
     "خذ ١٠ أنفاس عميقة الآن: ٤ ثوانٍ للداخل، ٨ ثوانٍ للزفير",
     "assets/help_images/breathing.png"},
    {"Set a timer for 5 minutes and focus only on your breathing until it rings",
     "اضبط مؤقتًا لمدة ٥ دقائق وركز فقط على تنفسك حتى يرن",
     "assets/help_images/stopwatch.png"},
    {"Spend 30 minutes organizing your closet",
     "اقضِ ٣٠ دقيقة في تنظيم خزانتك",
     "assets/help_images/closet.png"},
    {"Get a glass of water and drink it slowly, focusing on each sip",
     "أحضر كوبًا من الماء واشربه ببطء، مع التركيز على كل رشفة",
     "assets/help_images/drink_water.png"},
    {"Count down from 100 by 7 now (100, 93, 86...)",
     "عد تنازليًا من ١٠٠ بمقدار ٧ الآن (١٠٠، ٩٣، ٨٦...)",
     "assets/help_images/countdown.png"},
    {"Go for a 15-minute run in a nearby park",
     "اذهب للركض لمدة 15 دقيقة في حديقة قريبة",
     "assets/help_images/training.png"},
    {"Look out the window and focus on the natural elements you can see",
     "انظر من النافذة وركز على العناصر الطبيعية التي يمكنك رؤيتها",
     "assets/help_images/windows.png"},
    {"Hold an ice cube in your hand until it melts (or use something cold)",
     "أمسك مكعب ثلج في يدك حتى يذوب (أو استخدم شيئًا باردًا)",
     "assets/help_images/ice_cube.png"},
    {"Describe your external appearance now as if you were describing a stranger you see for the first time",
     "صف شكلك الخارجي الآن كما لو كنت تصف شخصًا غريبًا تراه لأول مرة",
     "assets/help_images/man.png"},
    {"Make a 5-word sentence where each word starts with the same letter",
     "كوّن جملة من 5 كلمات تبدأ كل كلمة منها بنفس الحرف",
     "assets/help_images/comment.png"},
    {"Imagine a perfect breakfast meal, and describe its ingredients in detail in your mind",
     "تخيل وجبة فطور مثالية، وصف مكوناتها بالتفصيل في ذهنك",
     "assets/help_images/breakfast.png"},
    {"Choose a specific color, and count 10 things you see around you in that color",
     "اختر لونًا معيّنًا، وعدد 10 أشياء تراها حولك بهذا اللون",
     "assets/help_images/colors.png"},
    {"Create a 7-word sentence, then rearrange the words in reverse order",
     "كوِّن جملة من 7 كلمات، ثم أعد ترتيب الكلمات بالعكس",
     "assets/help_images/comment.png"},
    {"Remember 5 childhood friends and arrange their names alphabetically",
     "تذكّر 5 أصدقاء من الطفولة ورتب أسماءهم ترتيبًا أبجديًا",
     "assets/help_images/relationship.png"},
    {"Say the alphabet backwards from (Y) to (A).",
     "قل الحروف الأبجدية بالعكس من (ي) إلى (أ).",
     "assets/help_images/dhad.png"},
    {"Draw a map in your mind of a place you love or know well, and imagine it in detail",
     "ارسم في ذهنك خريطة لمكان تحبه أو تعرفه جيدًا، وتخيله بالتفصيل",
     "assets/help_images/map.png"},
    {"Mention 10 countries that start with a specific letter of your choice (e.g., the letter M)",
     "اذكر 10 دول تبدأ بحرف معين من اختيارك (مثلاً: حرف الميم)",
     "assets/help_images/earth.png"},
    {"Count from 1 to 30 and skip every number divisible by 3",
     "عدّ من 1 إلى 30 وتخطَّ كل رقم يقبل القسمة على 3",
     "assets/help_images/counting.png"},
    {"Memorize a fake 10-digit phone number within a minute, then write it down from your memory",
     "احفظ رقم هاتف وهمي مكوّن من 10 أرقام خلال دقيقة، ثم اكتبه من ذاكرتك",
     "assets/help_images/phone_book.png"},
    {"Name 5 animals that live on land, 5 in the sea, and 5 that fly in the air",
     "سمِّ 5 حيوانات تعيش في البر، 5 في البحر، و5 تطير في الجو",
     "assets/help_images/wild_animals.png"},
    {"Walk around the house or climb the stairs several times",
     "امشِ حول المنزل أو اصعد السلالم عدة مرات,",
     "assets/help_images/walking_man.png"},
    {"Prepare a meal",
     "قم بإعداد وجبة طعام",
     "assets/help_images/cooking.png"},
    {"Contact your best friend, talk to them about your day",
     "تواصل مع صديقك المفضل، تحدث معه عن يومك",
     "assets/help_images/phone_call.png"},
    {"Participate with a family member in any home activity",
     "شارك مع أحد أفراد الأسرة في أي نشاط منزلي",
     "assets/help_images/alphabets.png"},
    {"Prepare a cup of mint tea",
     "حضّر كوب شاي بالنعناع",
     "assets/help_images/tea_cup.png"},
};

const QuoteText kQuotes[] = {
    {"Remember: Lust is not your enemy, but addiction is your real opponent. Resist!",
     "تذكّر: الشهوة ليست عدوك، بل الإدمان هو خصمك الحقيقي. قاوم!"},
    {"Don't give up! A moment of weakness doesn't mean you are weak, but that you are being tested. Endure!",
     "لا تستسلم! لحظة الضعف لا تعني أنك ضعيف، بل إنك تُختبر. اصمد!"},
    {"Every small victory is a boost to your mind's strength against your desire. Don't underestimate it.",
     "كل انتصار صغير، هو دفعة لقوة عقلك ضد رغبتك. لا تستهِن به."},
    {"Your desire is temporary, but your decision lasts. Choose what remains, not what fades away.",
     "رغبتك مؤقتة، لكن قرارك يدوم. اختَر ما يبقى لا ما يزول."},
    {"The devil whispers: Your attempts will not benefit you, but the truth is that you are capable, and the proof is that you are resisting now!",
     "الشيطان يهمس: لن تنفع محاولاتك، لكن الحقيقة أنك قادر، والدليل أنك تقاوم الآن!"},
    {"Every time you face your desire, you become more able to deter it later. Build your fortress!",
     "كلما واجهت رغبتك، أصبحت أقدر على ردعها لاحقًا. ابنِ حصنك!"},
    {"The attack of lust is frequent, but you are not alone. With every time you endure, you become more immune.",
     "هجوم الشهوة متكرر، لكنك لست وحدك. مع كل مرة تصمد، أنت تزداد مناعة."},
    {"Beware: Addictive desire is never satisfied. If you yield to it now, it will return stronger later.",
     "احذر: الرغبة الإدمانية لا تشبع. إن رضخت لها الآن، ستعود أقوى لاحقًا."},
    {"Is your desire strong? Get up and wash your face, change your place, and remind yourself of your goal.",
     "رغبتك عالية؟ قم واغسل وجهك، غيّر مكانك، وذكّر نفسك بهدفك."},
    {"Don't delay implementation! Any good idea to resist lust, implement it immediately before it fades away.",
     "لا تؤجل التنفيذ! أي فكرة جيدة لمقاومة الشهوة، نفّذها فورًا قبل أن تتلاشى."},
    {"In a moment of weakness, don't think about comfort, think about tomorrow... about the strength you are building.",
     "في لحظة الضعف، لا تفكر في الراحة، فكّر في الغد... في قوتك التي تبنيها."},
    {"Every moment of victory is a slap in the face of addiction. Make it a habit!",
     "كل لحظة انتصار، هي صفعة بوجه الإدمان. اجعلها عادة!"},
    {"Be patient! The attack of lust does not last, it will not continue for more than ten to fifteen minutes, then it will subside.",
     "اصبر! هجوم الشهوة لا يدوم، لن يستمر أكثر من عشر إلى خمس عشرة دقيقة، ثم يهدأ."},
    {"Don't rush the decision! What you feel now is temporary, don't let it govern your choices.",
     "لا تتعجل القرار! ما تشعر به الآن مؤقت، لا تجعله يحكم اختياراتك."},
    {"With time, your lust will return to its natural state, and dealing with it will become much easier.",
     "مع الوقت، ستعود شهوتك إلى طبيعتها الفطرية، ويصبح التعامل معها أسهل بكثير."},
    {"Your desire now does not represent your reality, but it is a moment of pressure that will end if you remain steadfast.",
     "رغبتك الآن لا تمثل حقيقتك، بل هي لحظة ضغط، ستنتهي إن ثبتّ."},
    {"Your strength is not in the absence of lust, but in your ability to manage it wisely.",
     "قوتك ليست في غياب الشهوة، بل في قدرتك على إدارتها بحكمة."},
    {"Every time you are patient, you program your brain to calm down and break the connection between you and the habit.",
     "كل مرة تصبر فيها، تبرمج دماغك على الهدوء، وتفك الارتباط بينك وبين العادة."},
    {"Whoever resisted many times, survived with stability. Continue, for you are on the path.",
     "من قاوم مرارًا، نجا استقرارًا. استمر، فأنت على الطريق."},
    {"You will not always be tested with this intensity, but it is a stage and it will pass, so be patient with it, tranquility will be opened for you.",
     "لن تُختبر دائمًا بهذه الحدة، لكنها مرحلة وستعبر، فاصبر لها تُفتح لك السكينة."},
};

} // namespace

QList<HelpTaskModel> tasks()
{
    QList<HelpTaskModel> list;
    for (const TaskText &t : kTasks)
        list.append(HelpTaskModel{localized(t.english, t.arabic), QString::fromLatin1(t.image)});
    return list;
}

QStringList quotes()
{
    QStringList list;
    for (const QuoteText &q : kQuotes)
        list.append(localized(q.english, q.arabic));
    return list;
}

HelpTaskModel randomTask()
{
    const QList<HelpTaskModel> list = tasks();
    return list.at(int(QRandomGenerator::global()->bounded(qsizetype(list.size()))));
}

QString randomQuote()
{
    const QStringList list = quotes();
    return list.at(int(QRandomGenerator::global()->bounded(qsizetype(list.size()))));
}

} // namespace tamsel::help_content
