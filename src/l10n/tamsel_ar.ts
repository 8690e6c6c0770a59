<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AppDateFormatter</name>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>A day ago</source>
        <translation>منذ يوم</translation>
    </message>
    <message>
        <source>2 days ago</source>
        <translation>منذ 2 أيام</translation>
    </message>
    <message>
        <source>now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>a minute ago</source>
        <translation>منذ دقيقة</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>منذ %1 دقائق</translation>
    </message>
    <message>
        <source>one hour ago</source>
        <translation>منذ ساعة</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>منذ %1 ساعات</translation>
    </message>
</context>
<context>
    <name>ArabicInBothLanguages</name>
    <message>
        <source>Did you complete today&apos;s challenges?</source>
        <translation>هل أنجزت تحديات اليوم؟</translation>
    </message>
    <message>
        <source>Leader! The daily challenges await you, don&apos;t forget to record them so you don&apos;t lose your streak!</source>
        <translation>أيها الزعيم! التحديات اليومية تتنظرك، لا تنسى تسجيلها كي لا تفقد سلسلة التقدم!</translation>
    </message>
    <message>
        <source>Downloaded successfully</source>
        <translation>تم التحميل بنجاح</translation>
    </message>
    <message>
        <source>Tap to open the file</source>
        <translation>انقر لقتح الملف</translation>
    </message>
    <message>
        <source>Message of the day</source>
        <translation>رسالة اليوم</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>الذهاب</translation>
    </message>
    <message>
        <source>Write the advertisement content</source>
        <translation>اكتب محتوي الاعلان</translation>
    </message>
    <message>
        <source>Download the Tamsel app and discover yourself anew, you are stronger without addiction!</source>
        <translation>حمّل تطبيق تامسل واكتشف نفسك من جديد، أنت أقوى بدون إدمان!</translation>
    </message>
    <message>
        <source>Confirm the fingerprint</source>
        <translation>تأكيد البصمة</translation>
    </message>
    <message>
        <source>The challenge was deleted</source>
        <translation>تم حذف التحدي</translation>
    </message>
    <message>
        <source>Sending posts requires an internet connection</source>
        <translation>إرسال المنشورات يتطلب وجود انترنت</translation>
    </message>
    <message>
        <source>The Tamsel app is very useful for recovering from any addiction: it has plans, challenges, group support and strong content. Share it with whoever needs it, it may be the reason their life changes</source>
        <translation>تطبيق تامسل مفيد جدا للتعافي من أي إدمان، فيه خطط ،تحديات، دعم جماعي ومحتوى قوي، شاركوه مع من يحتاجه، يمكن يكون سبباً  في تغيير حياته </translation>
    </message>
    <message>
        <source>The notification will be sent daily at %1</source>
        <translation>سيتم إرسال الإشعار يومياً عند الساعة %1</translation>
    </message>
    <message>
        <source>No hashtags</source>
        <translation>لا يوحد هاتشتاج</translation>
    </message>
    <message>
        <source>Tamsel</source>
        <translation>تامسل</translation>
    </message>
</context>
<context>
    <name>BattleChallengeModel</name>
    <message>
        <source>First Steps</source>
        <translation>الخطوات الأولى</translation>
    </message>
    <message>
        <source>First Flash</source>
        <translation>الوميض الأول</translation>
    </message>
    <message>
        <source>The first three days will be the hardest, but they will lay the foundation.
You will begin by leaving the shadows behind and moving towards the light.</source>
        <translation>أول ثلاثة أيام ستكون الأصعب، لكنها ستمثل حجر الأساس.
ستبدأ بترك الظل خلفك وتتجه نحو النور</translation>
    </message>
    <message>
        <source>Test of Will</source>
        <translation>اختبار الإرادة</translation>
    </message>
    <message>
        <source>Restriction Breaker</source>
        <translation>كاسر القيود</translation>
    </message>
    <message>
        <source>After a week of perseverance, you will win your first real battle with yourself and come out of it stronger and more aware.</source>
        <translation>بعد أسبوع من الثبات، ستجتاز أول معركة حقيقية مع ذاتك، وتخرج منها أكثر قوة ووعياً</translation>
    </message>
    <message>
        <source>Awakening Mind</source>
        <translation>يقظة العقل</translation>
    </message>
    <message>
        <source>Mind Master</source>
        <translation>سيد العقل</translation>
    </message>
    <message>
        <source>By the end of two weeks, your thoughts will begin to change, and your ability to distinguish between what harms you and what benefits you will increase.</source>
        <translation>في نهاية الأسبوعين، ستبدأ أفكارك بالتغيّر، وستزداد قدرتك على التمييز بين ما يضرك وما ينفعك.</translation>
    </message>
    <message>
        <source>Remodeling</source>
        <translation>إعادة التشكيل</translation>
    </message>
    <message>
        <source>Self-Engineer</source>
        <translation>مهندس الذات</translation>
    </message>
    <message>
        <source>You will begin to build new habits and reshape your behavior. This will not just be patience, but a real skill in transformation.</source>
        <translation>ستبدأ في بناء عادات جديدة وإعادة تشكيل سلوكك. لن يكون ذلك مجرد صبر، بل مهارة حقيقية في التحوّل</translation>
    </message>
    <message>
        <source>Empowerment Phase</source>
        <translation>مرحلة التمكين</translation>
    </message>
    <message>
        <source>Self-Leader</source>
        <translation>قائد النفس</translation>
    </message>
    <message>
        <source>After a month of commitment, you will have the ability to empower yourself with a different and more balanced lifestyle.</source>
        <translation>بعد شهر من الالتزام، ستمتلك القدرة على تمكين نفسك من أسلوب حياة مختلف وأكثر اتزاناً</translation>
    </message>
    <message>
        <source>Liberated Energy</source>
        <translation>طاقة متحررة</translation>
    </message>
    <message>
        <source>Flaming Heart</source>
        <translation>قلب مشتعل</translation>
    </message>
    <message>
        <source>You will feel your inner strength manifesting more and more. You will begin to regain your energy and free yourself from past constraints.</source>
        <translation>ستشعر بأن قوتك الداخلية تتجلى أكثر فأكثر. ستبدأ في استعادة طاقتك وتحرير نفسك من القيود السابقة</translation>
    </message>
    <message>
        <source>Inner Transformation</source>
        <translation>تحول داخلي</translation>
    </message>
    <message>
        <source>Changed Soul</source>
        <translation>روح متبدّلة</translation>
    </message>
    <message>
        <source>Deep change will begin from within. You will not only seek to move away from pain, but you will move towards inner peace and stability.</source>
        <translation>سيبدأ التغيير العميق من الداخل. لن تسعى فقط للابتعاد عن الألم، بل ستتوجه نحو السلام الداخلي والاستقرار.</translation>
    </message>
    <message>
        <source>Permanent Victory</source>
        <translation>الانتصار الخالد</translation>
    </message>
    <message>
        <source>After three months of commitment, you will overcome fluctuations and reach the keys to true balance. This will not be the end, but the beginning of a new, integrated version of yourself.</source>
        <translation>بعد ثلاثة أشهر من الالتزام، ستتجاوز التقلبات وتصل إلى مفاتيح التوازن الحقيقي. لن تكون النهاية، بل بداية لنسخة متكاملة جديدة منك</translation>
    </message>
</context>
<context>
    <name>ClipboardCopy</name>
    <message>
        <source>Text Copied!</source>
        <translation>تم نسخ النص !</translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation>تم نسخ الرابط</translation>
    </message>
</context>
<context>
    <name>CounterCatalog</name>
    <message>
        <source>Medal of Decision</source>
        <translation>وسام القرار</translation>
    </message>
    <message>
        <source>You have acknowledged your addiction and taken the most important step in your life - the decision to recover. Congratulations!</source>
        <translation>لقد اعترفتَ بإدمانك واتّخذتَ أهمّ خطوة بحياتك -قرار التعافي- تهانينا لك!</translation>
    </message>
    <message>
        <source>Medal of Hope</source>
        <translation>وسام الأمل</translation>
    </message>
    <message>
        <source>The sun of hope is shining in your life again with the first days of recovery. Stay strong and continue, better days are ahead.</source>
        <translation>إنّها شمس الأمل تشرق بحياتك من جديد مع أولى أيام التعافي، اثبت واستمر فالقادم أجمل</translation>
    </message>
    <message>
        <source>Medal of Progress</source>
        <translation>وسام التقدم</translation>
    </message>
    <message>
        <source>You&apos;ve successfully completed the first week. Thank God and reward yourself for this great victory.</source>
        <translation>ها أنت تجتاز الأسبوع الأول بنجاح، احمد الله وكافئ نفسك على هذا النصر العظيم</translation>
    </message>
    <message>
        <source>Medal of Patience</source>
        <translation>وسام الصبر</translation>
    </message>
    <message>
        <source>Two weeks of victory and steadfastness despite the difficulty of withdrawal symptoms. Be patient and continue on your path; recovery is worth it.</source>
        <translation>أسبوعان من النصر والثبات رغم صعوبة أعراض الانسحاب، اصبر وتابع طريقك فالتعافي يستحق</translation>
    </message>
    <message>
        <source>Medal of Building</source>
        <translation>وسام البناء</translation>
    </message>
    <message>
        <source>You deserve this special medal for building new healthy habits in your life. Keep fighting, the first month is near.</source>
        <translation>تستحق هذا الوسام المميز لبناءك عادات صحية جديدة بحياتك،تابع الحرب فالشهر الأول اقترب</translation>
    </message>
    <message>
        <source>Bronze Cup</source>
        <translation>كأس برونزي</translation>
    </message>
    <message>
        <source>This is your first cup in your journey. You&apos;ve earned it after completing a month of recovery. Congratulations!</source>
        <translation>إنه الكأس الأول برحلتك، استحقيته بجدارة بعد اجتيازك شهراً من رحلة التعافي،تهانينا لك!</translation>
    </message>
    <message>
        <source>Medal of Light</source>
        <translation>وسام النور</translation>
    </message>
    <message>
        <source>You are seeing the light again and seeing life in its colors after reaching fifty days. The silver cup awaits you soon, so seek help from God and don&apos;t give up!</source>
        <translation>ها أنت تبصر النور من جديد وترى الحياة بألوانها مع وصولك خمسين يوماً،الكأس الفضي ينتظرك قريباً فاستعن بالله ولا تعجز!</translation>
    </message>
    <message>
        <source>Silver Cup</source>
        <translation>كأس فضي</translation>
    </message>
    <message>
        <source>You&apos;ve reached two months of recovery and deserve the silver cup. Thank God and continue the journey, and make sure your recovery is a real change and not just counting days!</source>
        <translation>لقد وصلتَ شهرين من التعافي وتستحق الكأس الفضي،اشكر الله وتابع الرحلة واحرص أن يكون تعافيك تغييراً وعملاً حقيقياً وليس عد أيام فقط!</translation>
    </message>
    <message>
        <source>Medal of Good News</source>
        <translation>وسام البشائر</translation>
    </message>
    <message>
        <source>This is the most beautiful medal ever! The first ninety days are near, and the signs of victory are on the horizon. Light the fire of your war and continue to sweep addiction away.</source>
        <translation>إنه الوسام الأجمل على الإطلاق،ها هي التسعون الأولى اقتربت و بشائر النصر تلوح بالأفق، اشعل نيران حربك وتابع اكتساح الإدمان</translation>
    </message>
    <message>
        <source>Gold Cup</source>
        <translation>كأس ذهبي</translation>
    </message>
    <message>
        <source>These are the first ninety days of your life, and what a wonderful ninety days they are! A great achievement after many long days of pain, patience, falling, learning, and working... Congratulations on the golden cup.</source>
        <translation>إنها التسعون الأولى بحياتك وما أجملها من تسعين! إنجاز عظيم بعد أيام طويلة من الألم،الصبر، السقوط، التعلم والعمل.. تهانينا لك على الكأس الذهبي</translation>
    </message>
    <message>
        <source>Victory Shield</source>
        <translation>درع النصر</translation>
    </message>
    <message>
        <source>We congratulate you on reaching one hundred days of victories and earning your first shield, the &apos;Victory Shield&apos;.</source>
        <translation>نهنئك ببلوغك مئة يوماً من الانتصارات وحصولك على الدرع الأول لك  &quot;درع النصر&quot;</translation>
    </message>
    <message>
        <source>Medal of Wisdom</source>
        <translation>وسام الحكمة</translation>
    </message>
    <message>
        <source>You deserve the Medal of Wisdom for what you&apos;ve learned and achieved during five months of recovery. You are one of the few wise people in this era who refused to be enslaved by desires. Keep going!</source>
        <translation>تستحق وسام الحكمة لما بلغته من علم وعمل خلال خمسة شهور من التعافي، أنت من الحكماء القلائل بهذا الزمن الذين رفضوا عبودية الشهوات، استمر!</translation>
    </message>
    <message>
        <source>Crystal Cup</source>
        <translation>كأس كريستالي</translation>
    </message>
    <message>
        <source>Six months of recovery, hard work, and fighting addiction have improved all aspects of your life. Congratulations on the crystal cup!</source>
        <translation>ستة شهور من التعافي والاجتهاد ومكافحة الإدمان مما أدى لتحسنك بكافة نواحي حياتك، هنيئاً لك الكأس الكريستالي</translation>
    </message>
    <message>
        <source>Shield of Steadfastness</source>
        <translation>درع الثبات</translation>
    </message>
    <message>
        <source>Everyone bet that it was impossible, that it was an illusion, but you were sincere in your intention and took the necessary steps to reach two hundred days of steadfastness on the path to recovery! You deserve this shield.</source>
        <translation>راهن الجميع على استحالة الأمر وأنه وهم، أما أنت فقد صدقت النية وأخذت الأسباب فبلغت مئتي يوماً من الثبات على نهج التعافي! تستحق هذا الدرع</translation>
    </message>
    <message>
        <source>Flame Cup</source>
        <translation>كأس ناري</translation>
    </message>
    <message>
        <source>We congratulate you on earning the Flame Cup. After reaching nine months of recovery, the light in your heart has increased, and you begin to see life from a new perspective.</source>
        <translation>نهنئك بحصولك على الكأس الناري، مع وصولك تسعة شهور من التعافي زاد نور قلبك وبدأت ترى الحياة بمنظور جديد</translation>
    </message>
    <message>
        <source>Shield of Freedom</source>
        <translation>درع الحرية</translation>
    </message>
    <message>
        <source>You deserve this special shield for reaching ten months without pornography. This period has given you freedom and enabled you to curb addiction! Keep progressing.</source>
        <translation>تستحق هذا الدرع المميز لبلوغك عشرة شهور بدون إباحية، هذه المدة أعطتك الحرية ومكّنتك من كبح الإدمان! تابع التقدم</translation>
    </message>
    <message>
        <source>Diamond Cup</source>
        <translation>كأس ألماسي</translation>
    </message>
    <message>
        <source>We congratulate you on earning the most precious cup, the &apos;Diamond Cup&apos;, as you have reached a full year of recovery and achieved the dream. May God keep you steadfast and increase you in His bounty.</source>
        <translation>نهنئك بحصولك على الكأس الأغلى&quot;الكأس الألماسي&quot; حيث بلغت عاماً كاملاً من التعافي وتحقق الحلم،ثبتك الله وزادك من فضله</translation>
    </message>
    <message>
        <source>Shield of Kings</source>
        <translation>درع الملوك</translation>
    </message>
    <message>
        <source>You deserve the Shield of Kings for reaching four hundred days without addiction. You are now the king of your mind! Keep going.</source>
        <translation>تستحق درع الملوك لوصولك أربعمئة يوماً بدون إدمان،أنت الملك على دماغك الآن! استمر</translation>
    </message>
    <message>
        <source>Shield of Legends</source>
        <translation>درع الأساطير</translation>
    </message>
    <message>
        <source>You deserve the Shield of Legends because you are one of the few heroes who continued the journey and reached this point. You are a legend, congratulations!</source>
        <translation>تستحق درع الأساطير لأنك من الأبطال القلائل الذين تابعوا المسير ووصلوا إلى هنا، أنت أسطورة هنيئا لك!</translation>
    </message>
    <message>
        <source>90 Shape</source>
        <translation>شكل ال90</translation>
    </message>
    <message>
        <source>Thinker Shape</source>
        <translation>شكل المفكر</translation>
    </message>
    <message>
        <source>Mind Shape</source>
        <translation>شكل الدماغ</translation>
    </message>
    <message>
        <source>Growth Shape</source>
        <translation>شكل النمو</translation>
    </message>
    <message>
        <source>Rose Shape</source>
        <translation>شكل الزهرة</translation>
    </message>
    <message>
        <source>Cup Shape</source>
        <translation>شكل الكأس</translation>
    </message>
    <message>
        <source>Battery Shape</source>
        <translation>شكل البطارية</translation>
    </message>
    <message>
        <source>Gift Shape</source>
        <translation>شكل الهدية</translation>
    </message>
    <message>
        <source>Clock Shape</source>
        <translation>شكل الساعة</translation>
    </message>
    <message>
        <source>Fire Shape</source>
        <translation>شكل النار</translation>
    </message>
    <message>
        <source>Bulb Shape</source>
        <translation>شكل المصباح</translation>
    </message>
    <message>
        <source>Rocket Shape</source>
        <translation>شكل الصاروخ</translation>
    </message>
</context>
<context>
    <name>ForumSendingRules</name>
    <message>
        <source>You have been muted from forum your mute ends at</source>
        <translation>تم كتمك لانتهاكك قوانين المنتدى ينتهي الكتم في </translation>
    </message>
</context>
<context>
    <name>HelpContent</name>
    <message>
        <source>Do a plank exercise for 30 seconds</source>
        <translation>مارس تمرين البلانك (Plank) لمدة 30 ثانية</translation>
    </message>
    <message>
        <source>Take 10 deep breaths now: 4 seconds in, 8 seconds out</source>
        <translation>خذ ١٠ أنفاس عميقة الآن: ٤ ثوانٍ للداخل، ٨ ثوانٍ للزفير</translation>
    </message>
    <message>
        <source>Set a timer for 5 minutes and focus only on your breathing until it rings</source>
        <translation>اضبط مؤقتًا لمدة ٥ دقائق وركز فقط على تنفسك حتى يرن</translation>
    </message>
    <message>
        <source>Spend 30 minutes organizing your closet</source>
        <translation>اقضِ ٣٠ دقيقة في تنظيم خزانتك</translation>
    </message>
    <message>
        <source>Get a glass of water and drink it slowly, focusing on each sip</source>
        <translation>أحضر كوبًا من الماء واشربه ببطء، مع التركيز على كل رشفة</translation>
    </message>
    <message>
        <source>Count down from 100 by 7 now (100, 93, 86...)</source>
        <translation>عد تنازليًا من ١٠٠ بمقدار ٧ الآن (١٠٠، ٩٣، ٨٦...)</translation>
    </message>
    <message>
        <source>Go for a 15-minute run in a nearby park</source>
        <translation>اذهب للركض لمدة 15 دقيقة في حديقة قريبة</translation>
    </message>
    <message>
        <source>Look out the window and focus on the natural elements you can see</source>
        <translation>انظر من النافذة وركز على العناصر الطبيعية التي يمكنك رؤيتها</translation>
    </message>
    <message>
        <source>Hold an ice cube in your hand until it melts (or use something cold)</source>
        <translation>أمسك مكعب ثلج في يدك حتى يذوب (أو استخدم شيئًا باردًا)</translation>
    </message>
    <message>
        <source>Describe your external appearance now as if you were describing a stranger you see for the first time</source>
        <translation>صف شكلك الخارجي الآن كما لو كنت تصف شخصًا غريبًا تراه لأول مرة</translation>
    </message>
    <message>
        <source>Make a 5-word sentence where each word starts with the same letter</source>
        <translation>كوّن جملة من 5 كلمات تبدأ كل كلمة منها بنفس الحرف</translation>
    </message>
    <message>
        <source>Imagine a perfect breakfast meal, and describe its ingredients in detail in your mind</source>
        <translation>تخيل وجبة فطور مثالية، وصف مكوناتها بالتفصيل في ذهنك</translation>
    </message>
    <message>
        <source>Choose a specific color, and count 10 things you see around you in that color</source>
        <translation>اختر لونًا معيّنًا، وعدد 10 أشياء تراها حولك بهذا اللون</translation>
    </message>
    <message>
        <source>Create a 7-word sentence, then rearrange the words in reverse order</source>
        <translation>كوِّن جملة من 7 كلمات، ثم أعد ترتيب الكلمات بالعكس</translation>
    </message>
    <message>
        <source>Remember 5 childhood friends and arrange their names alphabetically</source>
        <translation>تذكّر 5 أصدقاء من الطفولة ورتب أسماءهم ترتيبًا أبجديًا</translation>
    </message>
    <message>
        <source>Say the alphabet backwards from (Y) to (A).</source>
        <translation>قل الحروف الأبجدية بالعكس من (ي) إلى (أ).</translation>
    </message>
    <message>
        <source>Draw a map in your mind of a place you love or know well, and imagine it in detail</source>
        <translation>ارسم في ذهنك خريطة لمكان تحبه أو تعرفه جيدًا، وتخيله بالتفصيل</translation>
    </message>
    <message>
        <source>Mention 10 countries that start with a specific letter of your choice (e.g., the letter M)</source>
        <translation>اذكر 10 دول تبدأ بحرف معين من اختيارك (مثلاً: حرف الميم)</translation>
    </message>
    <message>
        <source>Count from 1 to 30 and skip every number divisible by 3</source>
        <translation>عدّ من 1 إلى 30 وتخطَّ كل رقم يقبل القسمة على 3</translation>
    </message>
    <message>
        <source>Memorize a fake 10-digit phone number within a minute, then write it down from your memory</source>
        <translation>احفظ رقم هاتف وهمي مكوّن من 10 أرقام خلال دقيقة، ثم اكتبه من ذاكرتك</translation>
    </message>
    <message>
        <source>Name 5 animals that live on land, 5 in the sea, and 5 that fly in the air</source>
        <translation>سمِّ 5 حيوانات تعيش في البر، 5 في البحر، و5 تطير في الجو</translation>
    </message>
    <message>
        <source>Walk around the house or climb the stairs several times</source>
        <translation>امشِ حول المنزل أو اصعد السلالم عدة مرات,</translation>
    </message>
    <message>
        <source>Prepare a meal</source>
        <translation>قم بإعداد وجبة طعام</translation>
    </message>
    <message>
        <source>Contact your best friend, talk to them about your day</source>
        <translation>تواصل مع صديقك المفضل، تحدث معه عن يومك</translation>
    </message>
    <message>
        <source>Participate with a family member in any home activity</source>
        <translation>شارك مع أحد أفراد الأسرة في أي نشاط منزلي</translation>
    </message>
    <message>
        <source>Prepare a cup of mint tea</source>
        <translation>حضّر كوب شاي بالنعناع</translation>
    </message>
    <message>
        <source>Remember: Lust is not your enemy, but addiction is your real opponent. Resist!</source>
        <translation>تذكّر: الشهوة ليست عدوك، بل الإدمان هو خصمك الحقيقي. قاوم!</translation>
    </message>
    <message>
        <source>Don&apos;t give up! A moment of weakness doesn&apos;t mean you are weak, but that you are being tested. Endure!</source>
        <translation>لا تستسلم! لحظة الضعف لا تعني أنك ضعيف، بل إنك تُختبر. اصمد!</translation>
    </message>
    <message>
        <source>Every small victory is a boost to your mind&apos;s strength against your desire. Don&apos;t underestimate it.</source>
        <translation>كل انتصار صغير، هو دفعة لقوة عقلك ضد رغبتك. لا تستهِن به.</translation>
    </message>
    <message>
        <source>Your desire is temporary, but your decision lasts. Choose what remains, not what fades away.</source>
        <translation>رغبتك مؤقتة، لكن قرارك يدوم. اختَر ما يبقى لا ما يزول.</translation>
    </message>
    <message>
        <source>The devil whispers: Your attempts will not benefit you, but the truth is that you are capable, and the proof is that you are resisting now!</source>
        <translation>الشيطان يهمس: لن تنفع محاولاتك، لكن الحقيقة أنك قادر، والدليل أنك تقاوم الآن!</translation>
    </message>
    <message>
        <source>Every time you face your desire, you become more able to deter it later. Build your fortress!</source>
        <translation>كلما واجهت رغبتك، أصبحت أقدر على ردعها لاحقًا. ابنِ حصنك!</translation>
    </message>
    <message>
        <source>The attack of lust is frequent, but you are not alone. With every time you endure, you become more immune.</source>
        <translation>هجوم الشهوة متكرر، لكنك لست وحدك. مع كل مرة تصمد، أنت تزداد مناعة.</translation>
    </message>
    <message>
        <source>Beware: Addictive desire is never satisfied. If you yield to it now, it will return stronger later.</source>
        <translation>احذر: الرغبة الإدمانية لا تشبع. إن رضخت لها الآن، ستعود أقوى لاحقًا.</translation>
    </message>
    <message>
        <source>Is your desire strong? Get up and wash your face, change your place, and remind yourself of your goal.</source>
        <translation>رغبتك عالية؟ قم واغسل وجهك، غيّر مكانك، وذكّر نفسك بهدفك.</translation>
    </message>
    <message>
        <source>Don&apos;t delay implementation! Any good idea to resist lust, implement it immediately before it fades away.</source>
        <translation>لا تؤجل التنفيذ! أي فكرة جيدة لمقاومة الشهوة، نفّذها فورًا قبل أن تتلاشى.</translation>
    </message>
    <message>
        <source>In a moment of weakness, don&apos;t think about comfort, think about tomorrow... about the strength you are building.</source>
        <translation>في لحظة الضعف، لا تفكر في الراحة، فكّر في الغد... في قوتك التي تبنيها.</translation>
    </message>
    <message>
        <source>Every moment of victory is a slap in the face of addiction. Make it a habit!</source>
        <translation>كل لحظة انتصار، هي صفعة بوجه الإدمان. اجعلها عادة!</translation>
    </message>
    <message>
        <source>Be patient! The attack of lust does not last, it will not continue for more than ten to fifteen minutes, then it will subside.</source>
        <translation>اصبر! هجوم الشهوة لا يدوم، لن يستمر أكثر من عشر إلى خمس عشرة دقيقة، ثم يهدأ.</translation>
    </message>
    <message>
        <source>Don&apos;t rush the decision! What you feel now is temporary, don&apos;t let it govern your choices.</source>
        <translation>لا تتعجل القرار! ما تشعر به الآن مؤقت، لا تجعله يحكم اختياراتك.</translation>
    </message>
    <message>
        <source>With time, your lust will return to its natural state, and dealing with it will become much easier.</source>
        <translation>مع الوقت، ستعود شهوتك إلى طبيعتها الفطرية، ويصبح التعامل معها أسهل بكثير.</translation>
    </message>
    <message>
        <source>Your desire now does not represent your reality, but it is a moment of pressure that will end if you remain steadfast.</source>
        <translation>رغبتك الآن لا تمثل حقيقتك، بل هي لحظة ضغط، ستنتهي إن ثبتّ.</translation>
    </message>
    <message>
        <source>Your strength is not in the absence of lust, but in your ability to manage it wisely.</source>
        <translation>قوتك ليست في غياب الشهوة، بل في قدرتك على إدارتها بحكمة.</translation>
    </message>
    <message>
        <source>Every time you are patient, you program your brain to calm down and break the connection between you and the habit.</source>
        <translation>كل مرة تصبر فيها، تبرمج دماغك على الهدوء، وتفك الارتباط بينك وبين العادة.</translation>
    </message>
    <message>
        <source>Whoever resisted many times, survived with stability. Continue, for you are on the path.</source>
        <translation>من قاوم مرارًا، نجا استقرارًا. استمر، فأنت على الطريق.</translation>
    </message>
    <message>
        <source>You will not always be tested with this intensity, but it is a stage and it will pass, so be patient with it, tranquility will be opened for you.</source>
        <translation>لن تُختبر دائمًا بهذه الحدة، لكنها مرحلة وستعبر، فاصبر لها تُفتح لك السكينة.</translation>
    </message>
</context>
<context>
    <name>ImageCropper</name>
    <message>
        <source>The picture could not be read</source>
        <translation>تعذّرت قراءة الصورة</translation>
    </message>
    <message>
        <source>The picture could not be cropped</source>
        <translation>تعذّر قص الصورة</translation>
    </message>
</context>
<context>
    <name>OutsideLinks</name>
    <message>
        <source>The store cannot be opened on this device</source>
        <translation>لا يمكن فتح المتجر على هذا الجهاز</translation>
    </message>
</context>
<context>
    <name>PasswordFormRules</name>
    <message>
        <source>Please enter your password</source>
        <translation>يرجى إدخال كلمة المرور</translation>
    </message>
    <message>
        <source>Password should be at least 6 characters</source>
        <translation>كلمة المرور يجب أن تكون 6 حروف على الأقل</translation>
    </message>
    <message>
        <source>Please enter a valid email</source>
        <translation>البريد الإليكتروني غير صحيح</translation>
    </message>
    <message>
        <source>Password doesn&apos;t match</source>
        <translation>كلمة المرور غير متطابقة</translation>
    </message>
    <message>
        <source>Please enter your current password</source>
        <translation>كلمة المرور الحالية مطلوبة</translation>
    </message>
</context>
<context>
    <name>PostCategory</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
</context>
<context>
    <name>PostRoles</name>
    <message>
        <source>Admin</source>
        <comment>female</comment>
        <translation>مشرفة</translation>
    </message>
    <message>
        <source>Admin</source>
        <comment>male</comment>
        <translation>مشرف</translation>
    </message>
</context>
<context>
    <name>PostRules</name>
    <message>
        <source>Verbal Abuse</source>
        <translation>الإساءة بالكلام</translation>
    </message>
    <message>
        <source>Impersonation</source>
        <translation>انتحال شخصية</translation>
    </message>
    <message>
        <source>Sexual Content</source>
        <translation>محتوى جنسي</translation>
    </message>
    <message>
        <source>Sharing private links</source>
        <translation>نشر روابط خاصة</translation>
    </message>
    <message>
        <source>False information</source>
        <translation>معلومات زائفة</translation>
    </message>
    <message>
        <source>Inciting arguments</source>
        <translation>إثارة جدالات</translation>
    </message>
</context>
<context>
    <name>ScreenReaderSupport</name>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
</context>
<context>
    <name>SessionEndService</name>
    <message>
        <source>The account could not be deleted</source>
        <translation>تعذر حذف الحساب</translation>
    </message>
</context>
<context>
    <name>ShownError</name>
    <message>
        <source>Something went wrong</source>
        <translation>حدث خطأ ما</translation>
    </message>
</context>
<context>
    <name>TribeMemberRules</name>
    <message>
        <source>Verbal Abuse</source>
        <translation>الإساءة بالكلام</translation>
    </message>
    <message>
        <source>Impersonation</source>
        <translation>انتحال شخصية</translation>
    </message>
    <message>
        <source>Sexual Content</source>
        <translation>محتوى جنسي</translation>
    </message>
    <message>
        <source>Sharing private links</source>
        <translation>نشر روابط خاصة</translation>
    </message>
    <message>
        <source>False information</source>
        <translation>معلومات زائفة</translation>
    </message>
    <message>
        <source>Inciting arguments</source>
        <translation>إثارة جدالات</translation>
    </message>
</context>
<context>
    <name>UploadPreparation</name>
    <message>
        <source>The picture could not be read</source>
        <translation>تعذّرت قراءة الصورة</translation>
    </message>
    <message>
        <source>The picture is too large to send</source>
        <translation>الصورة أكبر من أن تُرسل</translation>
    </message>
</context>
<context>
    <name>VideoOpening</name>
    <message>
        <source>The video could not be opened: no web browser was found</source>
        <translation>تعذر فتح المقطع: لم يعثر على متصفح</translation>
    </message>
</context>
<context>
    <name>tamsel::AddRecoveryNoteCubit</name>
    <message>
        <source>field required</source>
        <translation>الحقل مطلوب</translation>
    </message>
</context>
<context>
    <name>tamsel::AdminPostsCubit</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
</context>
<context>
    <name>tamsel::AdminVerificationRequestsCubit</name>
    <message>
        <source>The request could not be decided, try again</source>
        <translation>تعذر البت في الطلب، حاول مرة أخرى</translation>
    </message>
</context>
<context>
    <name>tamsel::AppLayoutState</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>المجتمع</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>التحديات</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>العداد</translation>
    </message>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
</context>
<context>
    <name>tamsel::ArticlesCubit</name>
    <message>
        <source>You must open the internet once to be able to use articles offline</source>
        <translation>يجب عليك فتح الانترنت مرة واحدة لتتمكن من تصفح المقالات بدون انترنت</translation>
    </message>
    <message>
        <source>Latest adding date</source>
        <translation>تاريخ الإضافة (الأحدث)</translation>
    </message>
    <message>
        <source>Last article added</source>
        <translation>المقال الأخير الذى تمت إضافتة</translation>
    </message>
</context>
<context>
    <name>tamsel::BattleCubit</name>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Connect to internet to start challenge</source>
        <translation>قم بتشغيل الانترنت لبدء المعركة</translation>
    </message>
</context>
<context>
    <name>tamsel::BiometricPageState</name>
    <message>
        <source>For higher level of security</source>
        <translation>لمستوى أعلى من الأمان</translation>
    </message>
</context>
<context>
    <name>tamsel::BookmarksCubit</name>
    <message>
        <source>The bookmark could not be saved</source>
        <translation>تعذر حفظ الإشارة المرجعية</translation>
    </message>
    <message>
        <source>Bookmark added successfully</source>
        <translation> تم إضافة إشارة مرجعية</translation>
    </message>
</context>
<context>
    <name>tamsel::ChallengesCubit</name>
    <message>
        <source>Enter Challenge Title</source>
        <translation>ادخل عنوان المهمة</translation>
    </message>
</context>
<context>
    <name>tamsel::ChallengesPageState</name>
    <message>
        <source>You have been banned from forum for breaking rules</source>
        <translation>تم حظرك لانتهاكك قوانين القبائل</translation>
    </message>
    <message>
        <source>You have got %1 cups</source>
        <translation>لقد حصلت على %1 كؤوس</translation>
    </message>
</context>
<context>
    <name>tamsel::CompleteProfilePageState</name>
    <message>
        <source>Please enter your name</source>
        <translation>يرجى إدخال الإسم</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>أنثي</translation>
    </message>
    <message>
        <source>Profile Completed Successfully</source>
        <translation>تم إكمال البيانات بنجاح</translation>
    </message>
</context>
<context>
    <name>tamsel::CounterCubit</name>
    <message>
        <source>Invalid date and time please select valid date and time</source>
        <translation>برجاء ادخال تاريخ ووقت صالحين</translation>
    </message>
    <message>
        <source>Certificate %1 Days.jpg</source>
        <translation>شهادة %1 يوم.jpg</translation>
    </message>
    <message>
        <source>Certificate saved to </source>
        <translation>تم حفظ الشهادة في </translation>
    </message>
    <message>
        <source>The certificate could not be downloaded</source>
        <translation>تعذر تحميل الشهادة</translation>
    </message>
</context>
<context>
    <name>tamsel::CreateAdvertisementCubit</name>
    <message>
        <source>The end must come after the start</source>
        <translation>يجب أن تكون النهاية بعد البداية</translation>
    </message>
</context>
<context>
    <name>tamsel::CreateNotificationCubit</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Males</source>
        <translation>ذكور</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>إناث</translation>
    </message>
    <message>
        <source>Verified Females</source>
        <translation>الإناث المتحقق منهن</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>داخلي</translation>
    </message>
    <message>
        <source>Outer</source>
        <translation>خارجي</translation>
    </message>
    <message>
        <source>Inner and outer</source>
        <translation>داخلي و خارجي</translation>
    </message>
    <message>
        <source>One user</source>
        <translation>مستخدم واحد</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>مرة واحدة</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>يوميا</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>اسبوعيا</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>شهريا</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>السبت</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>الاحد</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>الاربعاء</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>الجمعة</translation>
    </message>
</context>
<context>
    <name>tamsel::CreatePostCubit</name>
    <message>
        <source>The post must be at least %1 characters long</source>
        <translation>يجب أن يكون طول النص المحتوى على الأقل %1 حروفٍ/حرفًا</translation>
    </message>
    <message>
        <source>The post must be at most %1 characters long</source>
        <translation>يجب أن يكون طول النص بحد أقصى %1 حروفٍ/حرفًا</translation>
    </message>
</context>
<context>
    <name>tamsel::CreatePostPageState</name>
    <message>
        <source>Invalid file extension</source>
        <translation>امتداد الملف غير صالح</translation>
    </message>
    <message>
        <source>Please select post category, in order to post it </source>
        <translation>حدد موضوع المنشور من التبويبات بالأعلى لتتمكن من إرساله</translation>
    </message>
</context>
<context>
    <name>tamsel::DrawerState</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>تغيير اللغة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Rate App</source>
        <translation>تقييم التطبيق</translation>
    </message>
    <message>
        <source>Share App</source>
        <translation>مشاركة التطبيق</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>App Manual</source>
        <translation>دليل استخدام التطبيق</translation>
    </message>
    <message>
        <source>Donate to Tamsel</source>
        <translation>تبرع لتامسل</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>المنتدى</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>الإبلاغات</translation>
    </message>
    <message>
        <source>Verification Requests</source>
        <translation>طلبات التوثيق</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Advertisements</source>
        <translation>الإعلانات</translation>
    </message>
    <message>
        <source>Promises</source>
        <translation>البشريات</translation>
    </message>
    <message>
        <source>Sharing is not available on this device</source>
        <translation>المشاركة غير متاحة على هذا الجهاز</translation>
    </message>
</context>
<context>
    <name>tamsel::EditProfilePageState</name>
    <message>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>أنثي</translation>
    </message>
    <message>
        <source>Please enter your name</source>
        <translation>يرجى إدخال الإسم</translation>
    </message>
</context>
<context>
    <name>tamsel::FemaleVerificationSheetState</name>
    <message>
        <source>
&quot;Peace be upon you, I am a new subscriber to the Tamsel app. I would like to authenticate my account (.....) in the app to benefit more from the female-specific features, to recover from addiction, God willing, and may God reward you well.</source>
        <translation>”السلام عليكم أنا مشتركة جديدة بتطبيق تامسل. عمري(.....) سنة أرغب بتوثيق حسابي في التطبيق للاستفادة بشكل أكبر من المزايا الخاصة بالإناث  ، للتعافي من الإدمان بإذن الله، وجزاكم الله خيرا“</translation>
    </message>
</context>
<context>
    <name>tamsel::ForgetPasswordPageState</name>
    <message>
        <source>Password Changed</source>
        <translation>تم تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>Password Changed Successfully, Thank You</source>
        <translation>تم تغيير كلمة المرور الخاصة بك بنجاح شكرا لك</translation>
    </message>
    <message>
        <source>Please enter the OTP sent to your email to continue</source>
        <translation>من فضلك ادخل كود التحقق المرسل على البريد الإليكتروني وقم بتأكيد بيانات التسجيل</translation>
    </message>
</context>
<context>
    <name>tamsel::FormKit</name>
    <message>
        <source>field required</source>
        <translation>الحقل مطلوب</translation>
    </message>
    <message>
        <source>Enter a valid url</source>
        <translation>أدخل رابطًا صالحًا</translation>
    </message>
</context>
<context>
    <name>tamsel::ForumCubit</name>
    <message>
        <source>Please select a report reason</source>
        <translation>يرجى تحديد سبب الابلاغ</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>إبلاغ</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ الملف</translation>
    </message>
    <message>
        <source>Remove From Favourites</source>
        <translation>حذف من المفضلة</translation>
    </message>
    <message>
        <source>Add To Favourites</source>
        <translation>إضافة للمفضلة</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم</translation>
    </message>
    <message>
        <source>Permanent Ban</source>
        <translation>حظر نهائي</translation>
    </message>
    <message>
        <source>Partial Ban</source>
        <translation>حظر جزئي</translation>
    </message>
    <message>
        <source>Disable Comments</source>
        <translation>تعطيل التعليقات</translation>
    </message>
    <message>
        <source>Enable Comments</source>
        <translation>تشغيل التعليقات</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>tamsel::ForumPageState</name>
    <message>
        <source>Download Success</source>
        <translation>تم التحميل بنجاح</translation>
    </message>
    <message>
        <source>Error in Download</source>
        <translation>حدث خطأ ما في التحميل</translation>
    </message>
    <message>
        <source>You have been muted from forum your mute ends at</source>
        <translation>تم كتمك لانتهاكك قوانين المنتدى ينتهي الكتم في </translation>
    </message>
</context>
<context>
    <name>tamsel::ForumUserCubit</name>
    <message>
        <source>Latest Posts</source>
        <translation>أحدث المنشورات</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>المنشورات</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>التعليقات</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Admin</source>
        <comment>male</comment>
        <translation>مشرف</translation>
    </message>
    <message>
        <source>Admin</source>
        <comment>female</comment>
        <translation>مشرفة</translation>
    </message>
    <message>
        <source>Member</source>
        <comment>male</comment>
        <translation>عضو</translation>
    </message>
    <message>
        <source>Member</source>
        <comment>female</comment>
        <translation>عضوة</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>مجهول الهوية</translation>
    </message>
    <message>
        <source>since</source>
        <translation>منذ</translation>
    </message>
</context>
<context>
    <name>tamsel::HelpCubit</name>
    <message>
        <source>The innate desire is not our enemy rather, it is the addictive craving that controls our decisions and dictates our behaviors that must be confronted and fought against.</source>
        <translation>الشهوة الفطرية ليست عدواً لنا ، إنما الرغبة الإدمانية التي تسيطر على قراراتنا وتتحكم بسلوكياتنا هي العدو الذي يجب مكافحته ومحاربته.</translation>
    </message>
    <message>
        <source>Compulsive urges are the intense longing to engage in addictive behaviors after a period of abstinence. They are a withdrawal symptom and a sign of recovery, often stronger for those at advanced levels of addiction.</source>
        <translation>الرغبة الملحة هي تلك اللهفة لممارسة السلوك الإدماني بعد الانقطاع عنه لمدة من الزمن،وهي من الأعراض الانسحابية ودلالة على التعافي وتكون أشد قوة لمن هم في مستويات عالية من الإدمان.</translation>
    </message>
    <message>
        <source>Understand that this is like a series of combat rounds. At first, strong urges will attack you repeatedly. However, every time you overcome them, you grow stronger and more prepared to face them in the future. This is because each victory weakens the urge and strengthens your rational mind, which is currently overpowered by the emotional brain dominating your reactions.</source>
        <translation>اعلم أن الأمر بمثابة جولات قتالية، ستهاجمك الرغبات القوية في البداية بشكل متكرر  وكلما انتصرت عليها بموقف، زادت قوتك لمواجهتها لاحقاً  لأنك تكون قد أضعفتها تدريجياً كونك تعزز بانتصارك من قوة دماغك الفكري الذي يعتبر مسلوب السيطرة حالياً بسبب سطوة الدماغ العاطفي على ردود أفعالك.</translation>
    </message>
    <message>
        <source>Beware of the devil&apos;s whispers, telling you that the urge is stronger than you, that these solutions won’t work, or that even if you succeed now, the cravings will return to defeat you because they are eternal and undefeatable. All of this is merely an attempt to discourage you, push you to relapse, and keep you defeated!</source>
        <translation>واحذر وسوسة الشيطان لك بأن الرغبة أقوى منك وهذه الحلول لن تنفع معك وبأنك حتى لو انتصرت الآن فستعود لاحقا لتهاجمك وتهزمك لأنها رغبة أبدية ومستحيل هزيمتها! كل ذلك محاولة منه لإحباطك كي تعود للانتكاس وتبقى منهزماً!</translation>
    </message>
</context>
<context>
    <name>tamsel::HelpStoriesCubit</name>
    <message>
        <source>Exhale</source>
        <translation>زفير</translation>
    </message>
    <message>
        <source>Inhale</source>
        <translation>شهيق</translation>
    </message>
</context>
<context>
    <name>tamsel::HomeProfileController</name>
    <message>
        <source>Please complete your profile</source>
        <translation>يرجى إكمال معلوماتك الشخصية</translation>
    </message>
</context>
<context>
    <name>tamsel::InvitationsCubit</name>
    <message>
        <source>Link Copied</source>
        <translation>تم نسخ الرابط</translation>
    </message>
</context>
<context>
    <name>tamsel::JourneyCubit</name>
    <message>
        <source>Recovery under scrutiny</source>
        <translation>التعافي تحت المجهر</translation>
    </message>
    <message>
        <source>spoils of war</source>
        <translation>غنائم الحرب</translation>
    </message>
    <message>
        <source>common obstacles</source>
        <translation>عقبات شائعة</translation>
    </message>
    <message>
        <source>question and answer</source>
        <translation>سؤال وجواب</translation>
    </message>
    <message>
        <source>today advice</source>
        <translation>نصيحة اليوم</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>يوم %1</translation>
    </message>
</context>
<context>
    <name>tamsel::LibraryCubit</name>
    <message>
        <source>The book was downloaded</source>
        <translation>تم تحميل الكتاب</translation>
    </message>
</context>
<context>
    <name>tamsel::LoginCubit</name>
    <message>
        <source>Please enter a valid email</source>
        <translation>البريد الإليكتروني غير صحيح</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>يرجى إدخال كلمة المرور</translation>
    </message>
</context>
<context>
    <name>tamsel::MyTribeCubit</name>
    <message>
        <source>Tribe Id copied to clipboard</source>
        <translation>تم نسخ معرف القبيلة</translation>
    </message>
</context>
<context>
    <name>tamsel::NoConnectionPageState</name>
    <message>
        <source>Check your internet connection</source>
        <translation>تحقق من اتصالك بالإنترنت</translation>
    </message>
</context>
<context>
    <name>tamsel::NotificationsSettingsPageState</name>
    <message>
        <source>Daily Motivational Messages</source>
        <translation>رسائل تحفيزية يومية</translation>
    </message>
    <message>
        <source>Reminder to complete challenges</source>
        <translation>لتذكيرك بإتمام التحديات</translation>
    </message>
</context>
<context>
    <name>tamsel::OnboardingCubit</name>
    <message>
        <source>Picture %1 of %2</source>
        <translation>الصورة %1 من %2</translation>
    </message>
</context>
<context>
    <name>tamsel::OtpPageState</name>
    <message>
        <source>Please enter the OTP sent to your email to continue</source>
        <translation>من فضلك ادخل كود التحقق المرسل على البريد الإليكتروني وقم بتأكيد بيانات التسجيل</translation>
    </message>
</context>
<context>
    <name>tamsel::ProfileCubit</name>
    <message>
        <source>Something went wrong</source>
        <translation>حدث خطأ ما</translation>
    </message>
</context>
<context>
    <name>tamsel::ProfilePageState</name>
    <message>
        <source>My Account</source>
        <translation>حسابي</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Set biometric</source>
        <translation>تعيين بصمة للتطبيق</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>الوضع الليلي</translation>
    </message>
    <message>
        <source>Counter Settings</source>
        <translation>إعدادات العداد</translation>
    </message>
    <message>
        <source>App Theme</source>
        <translation>سمة التطبيق</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>بيانات الإستخدام</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Your account is verified now</source>
        <translation>حسابك موثق الآن</translation>
    </message>
    <message>
        <source>Request under review</source>
        <translation>الطلب قيد المراجعة</translation>
    </message>
    <message>
        <source>The account is not authenticated, trust to benefit more</source>
        <translation>الحساب غير موثق، وثقى لتستفيدى أكثر</translation>
    </message>
    <message>
        <source>Check your internet connection</source>
        <translation>تحقق من اتصالك بالإنترنت</translation>
    </message>
</context>
<context>
    <name>tamsel::RecordPlayerCubit</name>
    <message>
        <source>This recording cannot be played on this device</source>
        <translation>لا يمكن تشغيل هذا التسجيل على هذا الجهاز</translation>
    </message>
</context>
<context>
    <name>tamsel::RegisterCubit</name>
    <message>
        <source>Verifying Username...</source>
        <translation>جاري التحقق من اسم المستخدم...</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>متاح</translation>
    </message>
    <message>
        <source>Registration Successful</source>
        <translation>تم التسجيل بنجاح</translation>
    </message>
    <message>
        <source>You have successfully completed the registration.</source>
        <translation>قد اتممت عملية التسجيل بنجاح أحسنت</translation>
    </message>
    <message>
        <source>Please enter your name</source>
        <translation>يرجى إدخال الإسم</translation>
    </message>
    <message>
        <source>Please enter the user name</source>
        <translation>يرجى إدخال اسم المستخدم</translation>
    </message>
    <message>
        <source>User name must be at least 5 characters long</source>
        <translation>اسم المستخدم يجب أن يكون على الأقل 5 أحرف</translation>
    </message>
    <message>
        <source>Please enter a valid email</source>
        <translation>البريد الإليكتروني غير صحيح</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>يرجى إدخال كلمة المرور</translation>
    </message>
    <message>
        <source>Password should be at least 6 characters</source>
        <translation>كلمة المرور يجب أن تكون 6 حروف على الأقل</translation>
    </message>
    <message>
        <source>Please confirm your password</source>
        <translation>يرجى تأكيد كلمة المرور</translation>
    </message>
    <message>
        <source>Password doesn&apos;t match</source>
        <translation>كلمة المرور غير متطابقة</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>أنثي</translation>
    </message>
</context>
<context>
    <name>tamsel::ReportsCubit</name>
    <message>
        <source>You do not have the permission to take this action</source>
        <translation>ليس لديك الصلاحية لأخذ هذا الإجراء</translation>
    </message>
</context>
<context>
    <name>tamsel::ShareImage</name>
    <message>
        <source>Could not capture the picture</source>
        <translation>تعذر التقاط الصورة</translation>
    </message>
    <message>
        <source>Could not open the folder</source>
        <translation>تعذر فتح المجلد</translation>
    </message>
    <message>
        <source>Could not copy the picture</source>
        <translation>تعذر نسخ الصورة</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
</context>
<context>
    <name>tamsel::SingleBookCubit</name>
    <message>
        <source>Open the book once with an internet connection to be able to open it later without an internet connection</source>
        <translation>قم بتشغيل الكتاب مرة واحدة بانترنت لتتمكن من فتحه لاحقاً بدون انترنت</translation>
    </message>
    <message>
        <source>The book&apos;s file could not be read. Try again to fetch it anew.</source>
        <translation>تعذرت قراءة ملف الكتاب. أعد المحاولة لتحميله من جديد.</translation>
    </message>
    <message>
        <source>This book&apos;s file is too large to be opened in the application.</source>
        <translation>ملف هذا الكتاب أكبر من أن يُفتح في التطبيق.</translation>
    </message>
    <message>
        <source>Invalid page number</source>
        <translation>رقم صفحة غير صحيح</translation>
    </message>
</context>
<context>
    <name>tamsel::SinglePostCubit</name>
    <message>
        <source>Anonymous</source>
        <translation>مجهول الهوية</translation>
    </message>
</context>
<context>
    <name>tamsel::SinglePostPageState</name>
    <message>
        <source>No microphone is available, or access to it was refused</source>
        <translation>لا يوجد ميكروفون متاح، أو تم رفض الوصول إليه</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>تعذر بدء التسجيل</translation>
    </message>
    <message>
        <source>Please select a report reason</source>
        <translation>يرجى تحديد سبب الابلاغ</translation>
    </message>
</context>
<context>
    <name>tamsel::SingleRecoveryNotePageState</name>
    <message>
        <source>You must be online to edit note</source>
        <translation>يجب أن تكون متصلاً بالإنترنت لتتمكن من تعديل المذكرة</translation>
    </message>
    <message>
        <source>You must be online to delete note</source>
        <translation>يجب أن تكون متصلاً بالإنترنت لتتمكن من حذف المذكرة</translation>
    </message>
</context>
<context>
    <name>tamsel::SingleTribePageState</name>
    <message>
        <source>You have been kicked out of tribe</source>
        <translation>تم طردك من القبيلة</translation>
    </message>
    <message>
        <source>Join request accepted</source>
        <translation>تم قبول طلب الانضمام</translation>
    </message>
    <message>
        <source>Join request rejected</source>
        <translation>تم رفض طلب الانضمام</translation>
    </message>
</context>
<context>
    <name>tamsel::TamselChampionsCubit</name>
    <message>
        <source>Tamsel Champions</source>
        <comment>male</comment>
        <translation>أبطال تامسل</translation>
    </message>
    <message>
        <source>Tamsel Champions</source>
        <comment>female</comment>
        <translation>بطلات تامسل</translation>
    </message>
</context>
<context>
    <name>tamsel::TribeComposer</name>
    <message>
        <source>You have been muted from tribe your mute ends at</source>
        <translation>تم كتمك لانتهاكك قوانين القبائل ينتهي الكتم في</translation>
    </message>
</context>
<context>
    <name>tamsel::TribeMemberActions</name>
    <message>
        <source>Please select a report reason</source>
        <translation>يرجى تحديد سبب الابلاغ</translation>
    </message>
</context>
<context>
    <name>tamsel::TribeMessageReactionsCubit</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
</context>
<context>
    <name>tamsel::TribeVoiceComposer</name>
    <message>
        <source>No microphone is available, or access to it was refused</source>
        <translation>لا يوجد ميكروفون متاح، أو تم رفض الوصول إليه</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>تعذر بدء التسجيل</translation>
    </message>
</context>
<context>
    <name>tamsel::TribesCubit</name>
    <message>
        <source>You have been muted from tribe your mute ends at</source>
        <translation>تم كتمك لانتهاكك قوانين القبائل ينتهي الكتم في</translation>
    </message>
    <message>
        <source>Tribe is full</source>
        <translation>القبيلة ممتلئة</translation>
    </message>
    <message>
        <source>You cannot request to join this tribe</source>
        <translation>لا يمكنك طلب انضمام لهذه القبيلة</translation>
    </message>
    <message>
        <source>You cannot join this tribe, your cups are not enough</source>
        <translation>لا يمكنك طلب انضمام كؤوسك أقل من المطلوب</translation>
    </message>
</context>
<context>
    <name>tamsel::UniversalChatCubit</name>
    <message>
        <source>The universal chat is not available for your account</source>
        <translation>المحادثة العالمية غير متاحة لحسابك</translation>
    </message>
</context>
<context>
    <name>tamsel::UniversalChatPageState</name>
    <message>
        <source>You have been muted from tribe your mute ends at</source>
        <translation>تم كتمك لانتهاكك قوانين القبائل ينتهي الكتم في</translation>
    </message>
    <message>
        <source>Please select a report reason</source>
        <translation>يرجى تحديد سبب الابلاغ</translation>
    </message>
</context>
<context>
    <name>tamsel::UserAnswersView</name>
    <message>
        <source>You are not allowed to view this member&apos;s answers</source>
        <translation>لا تملك صلاحية عرض إجابات هذا العضو</translation>
    </message>
    <message>
        <source>years</source>
        <translation>سنة</translation>
    </message>
    <message>
        <source>Have you ever tried to quit? How many times?</source>
        <translation>هل حاولت التوقف من قبل؟ كم مرة؟</translation>
    </message>
    <message>
        <source>Have you had any negative past experiences?</source>
        <translation>هل عندك تجارب سابقة سيئة؟</translation>
    </message>
    <message>
        <source>Have you been diagnosed with a psychological disorder by a psychiatrist (e.g., depression, anxiety)?</source>
        <translation>هل عندك اضطراب نفسي مشخص من دكتور نفسي كالاكتئاب والقلق؟</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>البيانات الأساسية</translation>
    </message>
    <message>
        <source>About Addiction</source>
        <translation>عن الإدمان</translation>
    </message>
    <message>
        <source>Psychological and Emotional Side</source>
        <translation>الجانب النفسي والعاطفي</translation>
    </message>
</context>
<context>
    <name>tamsel::UserNameFieldState</name>
    <message>
        <source>Verifying Username...</source>
        <translation>جاري التحقق من اسم المستخدم...</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>متاح</translation>
    </message>
    <message>
        <source>Please enter the user name</source>
        <translation>يرجى إدخال اسم المستخدم</translation>
    </message>
    <message>
        <source>You can use </source>
        <translation>يمكنك استخدام </translation>
    </message>
    <message>
        <source>English letters and numbers</source>
        <translation>الحروف والأرقام الإنجليزية</translation>
    </message>
    <message>
        <source> as well as underscores. The minimum length is </source>
        <translation> وكذلك التسطيرات. الحد الأدنى للطول هو </translation>
    </message>
    <message>
        <source>5 characters</source>
        <translation>5 خانات</translation>
    </message>
    <message>
        <source>User name must be at least 5 characters long</source>
        <translation>اسم المستخدم يجب أن يكون على الأقل 5 أحرف</translation>
    </message>
</context>
<context>
    <name>tamsel::UsersQuestionsCubit</name>
    <message>
        <source>Single</source>
        <comment>male</comment>
        <translation>أعزب</translation>
    </message>
    <message>
        <source>Married</source>
        <comment>male</comment>
        <translation>متزوج</translation>
    </message>
    <message>
        <source>Divorced</source>
        <comment>male</comment>
        <translation>مطلق</translation>
    </message>
    <message>
        <source>Widowed</source>
        <comment>male</comment>
        <translation>أرمل</translation>
    </message>
    <message>
        <source>Single</source>
        <comment>female</comment>
        <translation>عزباء</translation>
    </message>
    <message>
        <source>Married</source>
        <comment>female</comment>
        <translation>متزوجة</translation>
    </message>
    <message>
        <source>Divorced</source>
        <comment>female</comment>
        <translation>مطلقة</translation>
    </message>
    <message>
        <source>Widowed</source>
        <comment>female</comment>
        <translation>ارملة</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 أعوام</translation>
    </message>
    <message>
        <source>Country is required</source>
        <translation>يرجى اختيار بلد</translation>
    </message>
    <message>
        <source>Nationality is required</source>
        <translation>يرجى اختيار جنسية</translation>
    </message>
    <message>
        <source>Pornography Only</source>
        <translation>إباحية فقط</translation>
    </message>
    <message>
        <source>Masturbation Only</source>
        <translation>استمناء فقط</translation>
    </message>
    <message>
        <source>Pornography and Masturbation</source>
        <translation>إباحية واستمناء</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>مواقع</translation>
    </message>
    <message>
        <source>Social Media</source>
        <translation>مواقع التواصل</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>أفلام</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>قصص</translation>
    </message>
    <message>
        <source>Imagination</source>
        <translation>خيال</translation>
    </message>
    <message>
        <source>Never Watch</source>
        <translation>لا أشاهد أبدًا</translation>
    </message>
    <message>
        <source>Rarely (Once or Twice a Year)</source>
        <translation>نادرًا (مرة أو مرتين في السنة)</translation>
    </message>
    <message>
        <source>Sometimes (Once or Twice a Month)</source>
        <translation>أحيانا (مرة أو مرتين في الشهر)</translation>
    </message>
    <message>
        <source>Regularly (Multiple Times a Week)</source>
        <translation>بانتظام (عدة مرات في الأسبوع)</translation>
    </message>
    <message>
        <source>Daily or More Than Once a Day</source>
        <translation>يوميًا أو أكثر من مرة يوميًا</translation>
    </message>
    <message>
        <source>Less Than a Year</source>
        <translation>أقل من سنة</translation>
    </message>
    <message>
        <source>1 to 3 Years</source>
        <translation>من 1 إلى 3 سنوات</translation>
    </message>
    <message>
        <source>4 to 6 Years</source>
        <translation>من 4 إلى 6 سنوات</translation>
    </message>
    <message>
        <source>7 to 10 Years</source>
        <translation>من 7 إلى 10 سنوات</translation>
    </message>
    <message>
        <source>More Than 10 Years</source>
        <translation>أكثر من 10 سنوات</translation>
    </message>
    <message>
        <source>Friend</source>
        <translation>صديق</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>انترنت</translation>
    </message>
    <message>
        <source>Advertisement</source>
        <translation>إعلان</translation>
    </message>
    <message>
        <source>Accidentally</source>
        <translation>بالصدفة</translation>
    </message>
    <message>
        <source>Harassment</source>
        <translation>تحرش</translation>
    </message>
    <message>
        <source>Violence</source>
        <translation>عنف</translation>
    </message>
    <message>
        <source>Neglect</source>
        <translation>إهمال</translation>
    </message>
    <message>
        <source>Rejection</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا يوجد</translation>
    </message>
    <message>
        <source>0 years</source>
        <translation>0 عام</translation>
    </message>
</context>
<context>
    <name>tamsel::UsersQuestionsPageState</name>
    <message>
        <source>Please answer all questions</source>
        <translation>يرجى الإجابة عن جميع الأسئلة</translation>
    </message>
</context>
<context>
    <name>tamsel::VoiceMessageController</name>
    <message>
        <source>The voice message could not be played</source>
        <translation>تعذر تشغيل الرسالة الصوتية</translation>
    </message>
</context>
<context>
    <name>tamsel::WidgetKit</name>
    <message>
        <source>Admin</source>
        <comment>male</comment>
        <translation>مشرف</translation>
    </message>
    <message>
        <source>Admin</source>
        <comment>female</comment>
        <translation>مشرفة</translation>
    </message>
</context>
</TS>
