<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AppDateFormatter</name>
    <message>
        <source>%1 ago</source>
        <translation>منذ %1 ساعات</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>منذ %1 دقائق</translation>
    </message>
    <message>
        <source>2 days ago</source>
        <translation>منذ 2 أيام</translation>
    </message>
    <message>
        <source>A day ago</source>
        <translation>منذ يوم</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>a minute ago</source>
        <translation>منذ دقيقة</translation>
    </message>
    <message>
        <source>now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>one hour ago</source>
        <translation>منذ ساعة</translation>
    </message>
</context>
<context>
    <name>ArabicInBothLanguages</name>
    <message>
        <source>Confirm the fingerprint</source>
        <translation>تأكيد البصمة</translation>
    </message>
    <message>
        <source>Did you complete today&apos;s challenges?</source>
        <translation>هل أنجزت تحديات اليوم؟</translation>
    </message>
    <message>
        <source>Download the Tamsel app and discover yourself anew, you are stronger without addiction!</source>
        <translation>حمّل تطبيق تامسل واكتشف نفسك من جديد، أنت أقوى بدون إدمان!</translation>
    </message>
    <message>
        <source>Downloaded successfully</source>
        <translation>تم التحميل بنجاح</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>الذهاب</translation>
    </message>
    <message>
        <source>Leader! The daily challenges await you, don&apos;t forget to record them so you don&apos;t lose your streak!</source>
        <translation>أيها الزعيم! التحديات اليومية تتنظرك، لا تنسى تسجيلها كي لا تفقد سلسلة التقدم!</translation>
    </message>
    <message>
        <source>Message of the day</source>
        <translation>رسالة اليوم</translation>
    </message>
    <message>
        <source>No hashtags</source>
        <translation>لا يوحد هاتشتاج</translation>
    </message>
    <message>
        <source>Sending posts requires an internet connection</source>
        <translation>إرسال المنشورات يتطلب وجود انترنت</translation>
    </message>
    <message>
        <source>Tamsel</source>
        <translation>تامسل</translation>
    </message>
    <message>
        <source>Tap to open the file</source>
        <translation>انقر لقتح الملف</translation>
    </message>
    <message>
        <source>The Tamsel app is very useful for recovering from any addiction: it has plans, challenges, group support and strong content. Share it with whoever needs it, it may be the reason their life changes</source>
        <translation>تطبيق تامسل مفيد جدا للتعافي من أي إدمان، فيه خطط ،تحديات، دعم جماعي ومحتوى قوي، شاركوه مع من يحتاجه، يمكن يكون سبباً  في تغيير حياته </translation>
    </message>
    <message>
        <source>The challenge was deleted</source>
        <translation>تم حذف التحدي</translation>
    </message>
    <message>
        <source>The notification will be sent daily at %1</source>
        <translation>سيتم إرسال الإشعار يومياً عند الساعة %1</translation>
    </message>
    <message>
        <source>Write the advertisement content</source>
        <translation>اكتب محتوي الاعلان</translation>
    </message>
</context>
<context>
    <name>BattleChallengeModel</name>
    <message>
        <source>After a month of commitment, you will have the ability to empower yourself with a different and more balanced lifestyle.</source>
        <translation>بعد شهر من الالتزام، ستمتلك القدرة على تمكين نفسك من أسلوب حياة مختلف وأكثر اتزاناً</translation>
    </message>
    <message>
        <source>After a week of perseverance, you will win your first real battle with yourself and come out of it stronger and more aware.</source>
        <translation>بعد أسبوع من الثبات، ستجتاز أول معركة حقيقية مع ذاتك، وتخرج منها أكثر قوة ووعياً</translation>
    </message>
    <message>
        <source>After three months of commitment, you will overcome fluctuations and reach the keys to true balance. This will not be the end, but the beginning of a new, integrated version of yourself.</source>
        <translation>بعد ثلاثة أشهر من الالتزام، ستتجاوز التقلبات وتصل إلى مفاتيح التوازن الحقيقي. لن تكون النهاية، بل بداية لنسخة متكاملة جديدة منك</translation>
    </message>
    <message>
        <source>Awakening Mind</source>
        <translation>يقظة العقل</translation>
    </message>
    <message>
        <source>By the end of two weeks, your thoughts will begin to change, and your ability to distinguish between what harms you and what benefits you will increase.</source>
        <translation>في نهاية الأسبوعين، ستبدأ أفكارك بالتغيّر، وستزداد قدرتك على التمييز بين ما يضرك وما ينفعك.</translation>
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
        <source>Empowerment Phase</source>
        <translation>مرحلة التمكين</translation>
    </message>
    <message>
        <source>First Flash</source>
        <translation>الوميض الأول</translation>
    </message>
    <message>
        <source>First Steps</source>
        <translation>الخطوات الأولى</translation>
    </message>
    <message>
        <source>Flaming Heart</source>
        <translation>قلب مشتعل</translation>
    </message>
    <message>
        <source>Inner Transformation</source>
        <translation>تحول داخلي</translation>
    </message>
    <message>
        <source>Liberated Energy</source>
        <translation>طاقة متحررة</translation>
    </message>
    <message>
        <source>Mind Master</source>
        <translation>سيد العقل</translation>
    </message>
    <message>
        <source>Permanent Victory</source>
        <translation>الانتصار الخالد</translation>
    </message>
    <message>
        <source>Remodeling</source>
        <translation>إعادة التشكيل</translation>
    </message>
    <message>
        <source>Restriction Breaker</source>
        <translation>كاسر القيود</translation>
    </message>
    <message>
        <source>Self-Engineer</source>
        <translation>مهندس الذات</translation>
    </message>
    <message>
        <source>Self-Leader</source>
        <translation>قائد النفس</translation>
    </message>
    <message>
        <source>Test of Will</source>
        <translation>اختبار الإرادة</translation>
    </message>
    <message>
        <source>The first three days will be the hardest, but they will lay the foundation.
You will begin by leaving the shadows behind and moving towards the light.</source>
        <translation>أول ثلاثة أيام ستكون الأصعب، لكنها ستمثل حجر الأساس.
ستبدأ بترك الظل خلفك وتتجه نحو النور</translation>
    </message>
    <message>
        <source>You will begin to build new habits and reshape your behavior. This will not just be patience, but a real skill in transformation.</source>
        <translation>ستبدأ في بناء عادات جديدة وإعادة تشكيل سلوكك. لن يكون ذلك مجرد صبر، بل مهارة حقيقية في التحوّل</translation>
    </message>
    <message>
        <source>You will feel your inner strength manifesting more and more. You will begin to regain your energy and free yourself from past constraints.</source>
        <translation>ستشعر بأن قوتك الداخلية تتجلى أكثر فأكثر. ستبدأ في استعادة طاقتك وتحرير نفسك من القيود السابقة</translation>
    </message>
</context>
<context>
    <name>ClipboardCopy</name>
    <message>
        <source>Link Copied</source>
        <translation>تم نسخ الرابط</translation>
    </message>
    <message>
        <source>Text Copied!</source>
        <translation>تم نسخ النص !</translation>
    </message>
</context>
<context>
    <name>CounterCatalog</name>
    <message>
        <source>90 Shape</source>
        <translation>شكل ال90</translation>
    </message>
    <message>
        <source>Battery Shape</source>
        <translation>شكل البطارية</translation>
    </message>
    <message>
        <source>Bronze Cup</source>
        <translation>كأس برونزي</translation>
    </message>
    <message>
        <source>Bulb Shape</source>
        <translation>شكل المصباح</translation>
    </message>
    <message>
        <source>Clock Shape</source>
        <translation>شكل الساعة</translation>
    </message>
    <message>
        <source>Crystal Cup</source>
        <translation>كأس كريستالي</translation>
    </message>
    <message>
        <source>Cup Shape</source>
        <translation>شكل الكأس</translation>
    </message>
    <message>
        <source>Diamond Cup</source>
        <translation>كأس ألماسي</translation>
    </message>
    <message>
        <source>Everyone bet that it was impossible, that it was an illusion, but you were sincere in your intention and took the necessary steps to reach two hundred days of steadfastness on the path to recovery! You deserve this shield.</source>
        <translation>راهن الجميع على استحالة الأمر وأنه وهم، أما أنت فقد صدقت النية وأخذت الأسباب فبلغت مئتي يوماً من الثبات على نهج التعافي! تستحق هذا الدرع</translation>
    </message>
    <message>
        <source>Fire Shape</source>
        <translation>شكل النار</translation>
    </message>
    <message>
        <source>Flame Cup</source>
        <translation>كأس ناري</translation>
    </message>
    <message>
        <source>Gift Shape</source>
        <translation>شكل الهدية</translation>
    </message>
    <message>
        <source>Gold Cup</source>
        <translation>كأس ذهبي</translation>
    </message>
    <message>
        <source>Growth Shape</source>
        <translation>شكل النمو</translation>
    </message>
    <message>
        <source>Medal of Building</source>
        <translation>وسام البناء</translation>
    </message>
    <message>
        <source>Medal of Decision</source>
        <translation>وسام القرار</translation>
    </message>
    <message>
        <source>Medal of Good News</source>
        <translation>وسام البشائر</translation>
    </message>
    <message>
        <source>Medal of Hope</source>
        <translation>وسام الأمل</translation>
    </message>
    <message>
        <source>Medal of Light</source>
        <translation>وسام النور</translation>
    </message>
    <message>
        <source>Medal of Patience</source>
        <translation>وسام الصبر</translation>
    </message>
    <message>
        <source>Medal of Progress</source>
        <translation>وسام التقدم</translation>
    </message>
    <message>
        <source>Medal of Wisdom</source>
        <translation>وسام الحكمة</translation>
    </message>
    <message>
        <source>Mind Shape</source>
        <translation>شكل الدماغ</translation>
    </message>
    <message>
        <source>Rocket Shape</source>
        <translation>شكل الصاروخ</translation>
    </message>
    <message>
        <source>Rose Shape</source>
        <translation>شكل الزهرة</translation>
    </message>
    <message>
        <source>Shield of Freedom</source>
        <translation>درع الحرية</translation>
    </message>
    <message>
        <source>Shield of Kings</source>
        <translation>درع الملوك</translation>
    </message>
    <message>
        <source>Shield of Legends</source>
        <translation>درع الأساطير</translation>
    </message>
    <message>
        <source>Shield of Steadfastness</source>
        <translation>درع الثبات</translation>
    </message>
    <message>
        <source>Silver Cup</source>
        <translation>كأس فضي</translation>
    </message>
    <message>
        <source>Six months of recovery, hard work, and fighting addiction have improved all aspects of your life. Congratulations on the crystal cup!</source>
        <translation>ستة شهور من التعافي والاجتهاد ومكافحة الإدمان مما أدى لتحسنك بكافة نواحي حياتك، هنيئاً لك الكأس الكريستالي</translation>
    </message>
    <message>
        <source>The sun of hope is shining in your life again with the first days of recovery. Stay strong and continue, better days are ahead.</source>
        <translation>إنّها شمس الأمل تشرق بحياتك من جديد مع أولى أيام التعافي، اثبت واستمر فالقادم أجمل</translation>
    </message>
    <message>
        <source>These are the first ninety days of your life, and what a wonderful ninety days they are! A great achievement after many long days of pain, patience, falling, learning, and working... Congratulations on the golden cup.</source>
        <translation>إنها التسعون الأولى بحياتك وما أجملها من تسعين! إنجاز عظيم بعد أيام طويلة من الألم،الصبر، السقوط، التعلم والعمل.. تهانينا لك على الكأس الذهبي</translation>
    </message>
    <message>
        <source>Thinker Shape</source>
        <translation>شكل المفكر</translation>
    </message>
    <message>
        <source>This is the most beautiful medal ever! The first ninety days are near, and the signs of victory are on the horizon. Light the fire of your war and continue to sweep addiction away.</source>
        <translation>إنه الوسام الأجمل على الإطلاق،ها هي التسعون الأولى اقتربت و بشائر النصر تلوح بالأفق، اشعل نيران حربك وتابع اكتساح الإدمان</translation>
    </message>
    <message>
        <source>This is your first cup in your journey. You&apos;ve earned it after completing a month of recovery. Congratulations!</source>
        <translation>إنه الكأس الأول برحلتك، استحقيته بجدارة بعد اجتيازك شهراً من رحلة التعافي،تهانينا لك!</translation>
    </message>
    <message>
        <source>Two weeks of victory and steadfastness despite the difficulty of withdrawal symptoms. Be patient and continue on your path; recovery is worth it.</source>
        <translation>أسبوعان من النصر والثبات رغم صعوبة أعراض الانسحاب، اصبر وتابع طريقك فالتعافي يستحق</translation>
    </message>
    <message>
        <source>Victory Shield</source>
        <translation>درع النصر</translation>
    </message>
    <message>
        <source>We congratulate you on earning the Flame Cup. After reaching nine months of recovery, the light in your heart has increased, and you begin to see life from a new perspective.</source>
        <translation>نهنئك بحصولك على الكأس الناري، مع وصولك تسعة شهور من التعافي زاد نور قلبك وبدأت ترى الحياة بمنظور جديد</translation>
    </message>
    <message>
        <source>We congratulate you on earning the most precious cup, the &apos;Diamond Cup&apos;, as you have reached a full year of recovery and achieved the dream. May God keep you steadfast and increase you in His bounty.</source>
        <translation>نهنئك بحصولك على الكأس الأغلى&quot;الكأس الألماسي&quot; حيث بلغت عاماً كاملاً من التعافي وتحقق الحلم،ثبتك الله وزادك من فضله</translation>
    </message>
    <message>
        <source>We congratulate you on reaching one hundred days of victories and earning your first shield, the &apos;Victory Shield&apos;.</source>
        <translation>نهنئك ببلوغك مئة يوماً من الانتصارات وحصولك على الدرع الأول لك  &quot;درع النصر&quot;</translation>
    </message>
    <message>
        <source>You are seeing the light again and seeing life in its colors after reaching fifty days. The silver cup awaits you soon, so seek help from God and don&apos;t give up!</source>
        <translation>ها أنت تبصر النور من جديد وترى الحياة بألوانها مع وصولك خمسين يوماً،الكأس الفضي ينتظرك قريباً فاستعن بالله ولا تعجز!</translation>
    </message>
    <message>
        <source>You deserve the Medal of Wisdom for what you&apos;ve learned and achieved during five months of recovery. You are one of the few wise people in this era who refused to be enslaved by desires. Keep going!</source>
        <translation>تستحق وسام الحكمة لما بلغته من علم وعمل خلال خمسة شهور من التعافي، أنت من الحكماء القلائل بهذا الزمن الذين رفضوا عبودية الشهوات، استمر!</translation>
    </message>
    <message>
        <source>You deserve the Shield of Kings for reaching four hundred days without addiction. You are now the king of your mind! Keep going.</source>
        <translation>تستحق درع الملوك لوصولك أربعمئة يوماً بدون إدمان،أنت الملك على دماغك الآن! استمر</translation>
    </message>
    <message>
        <source>You deserve the Shield of Legends because you are one of the few heroes who continued the journey and reached this point. You are a legend, congratulations!</source>
        <translation>تستحق درع الأساطير لأنك من الأبطال القلائل الذين تابعوا المسير ووصلوا إلى هنا، أنت أسطورة هنيئا لك!</translation>
    </message>
    <message>
        <source>You deserve this special medal for building new healthy habits in your life. Keep fighting, the first month is near.</source>
        <translation>تستحق هذا الوسام المميز لبناءك عادات صحية جديدة بحياتك،تابع الحرب فالشهر الأول اقترب</translation>
    </message>
    <message>
        <source>You deserve this special shield for reaching ten months without pornography. This period has given you freedom and enabled you to curb addiction! Keep progressing.</source>
        <translation>تستحق هذا الدرع المميز لبلوغك عشرة شهور بدون إباحية، هذه المدة أعطتك الحرية ومكّنتك من كبح الإدمان! تابع التقدم</translation>
    </message>
    <message>
        <source>You have acknowledged your addiction and taken the most important step in your life - the decision to recover. Congratulations!</source>
        <translation>لقد اعترفتَ بإدمانك واتّخذتَ أهمّ خطوة بحياتك -قرار التعافي- تهانينا لك!</translation>
    </message>
    <message>
        <source>You&apos;ve reached two months of recovery and deserve the silver cup. Thank God and continue the journey, and make sure your recovery is a real change and not just counting days!</source>
        <translation>لقد وصلتَ شهرين من التعافي وتستحق الكأس الفضي،اشكر الله وتابع الرحلة واحرص أن يكون تعافيك تغييراً وعملاً حقيقياً وليس عد أيام فقط!</translation>
    </message>
    <message>
        <source>You&apos;ve successfully completed the first week. Thank God and reward yourself for this great victory.</source>
        <translation>ها أنت تجتاز الأسبوع الأول بنجاح، احمد الله وكافئ نفسك على هذا النصر العظيم</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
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
        <source>Be patient! The attack of lust does not last, it will not continue for more than ten to fifteen minutes, then it will subside.</source>
        <translation>اصبر! هجوم الشهوة لا يدوم، لن يستمر أكثر من عشر إلى خمس عشرة دقيقة، ثم يهدأ.</translation>
    </message>
    <message>
        <source>Beware: Addictive desire is never satisfied. If you yield to it now, it will return stronger later.</source>
        <translation>احذر: الرغبة الإدمانية لا تشبع. إن رضخت لها الآن، ستعود أقوى لاحقًا.</translation>
    </message>
    <message>
        <source>Choose a specific color, and count 10 things you see around you in that color</source>
        <translation>اختر لونًا معيّنًا، وعدد 10 أشياء تراها حولك بهذا اللون</translation>
    </message>
    <message>
        <source>Contact your best friend, talk to them about your day</source>
        <translation>تواصل مع صديقك المفضل، تحدث معه عن يومك</translation>
    </message>
    <message>
        <source>Count down from 100 by 7 now (100, 93, 86...)</source>
        <translation>عد تنازليًا من ١٠٠ بمقدار ٧ الآن (١٠٠، ٩٣، ٨٦...)</translation>
    </message>
    <message>
        <source>Count from 1 to 30 and skip every number divisible by 3</source>
        <translation>عدّ من 1 إلى 30 وتخطَّ كل رقم يقبل القسمة على 3</translation>
    </message>
    <message>
        <source>Create a 7-word sentence, then rearrange the words in reverse order</source>
        <translation>كوِّن جملة من 7 كلمات، ثم أعد ترتيب الكلمات بالعكس</translation>
    </message>
    <message>
        <source>Describe your external appearance now as if you were describing a stranger you see for the first time</source>
        <translation>صف شكلك الخارجي الآن كما لو كنت تصف شخصًا غريبًا تراه لأول مرة</translation>
    </message>
    <message>
        <source>Do a plank exercise for 30 seconds</source>
        <translation>مارس تمرين البلانك (Plank) لمدة 30 ثانية</translation>
    </message>
    <message>
        <source>Don&apos;t delay implementation! Any good idea to resist lust, implement it immediately before it fades away.</source>
        <translation>لا تؤجل التنفيذ! أي فكرة جيدة لمقاومة الشهوة، نفّذها فورًا قبل أن تتلاشى.</translation>
    </message>
    <message>
        <source>Don&apos;t give up! A moment of weakness doesn&apos;t mean you are weak, but that you are being tested. Endure!</source>
        <translation>لا تستسلم! لحظة الضعف لا تعني أنك ضعيف، بل إنك تُختبر. اصمد!</translation>
    </message>
    <message>
        <source>Don&apos;t rush the decision! What you feel now is temporary, don&apos;t let it govern your choices.</source>
        <translation>لا تتعجل القرار! ما تشعر به الآن مؤقت، لا تجعله يحكم اختياراتك.</translation>
    </message>
    <message>
        <source>Draw a map in your mind of a place you love or know well, and imagine it in detail</source>
        <translation>ارسم في ذهنك خريطة لمكان تحبه أو تعرفه جيدًا، وتخيله بالتفصيل</translation>
    </message>
    <message>
        <source>Every moment of victory is a slap in the face of addiction. Make it a habit!</source>
        <translation>كل لحظة انتصار، هي صفعة بوجه الإدمان. اجعلها عادة!</translation>
    </message>
    <message>
        <source>Every small victory is a boost to your mind&apos;s strength against your desire. Don&apos;t underestimate it.</source>
        <translation>كل انتصار صغير، هو دفعة لقوة عقلك ضد رغبتك. لا تستهِن به.</translation>
    </message>
    <message>
        <source>Every time you are patient, you program your brain to calm down and break the connection between you and the habit.</source>
        <translation>كل مرة تصبر فيها، تبرمج دماغك على الهدوء، وتفك الارتباط بينك وبين العادة.</translation>
    </message>
    <message>
        <source>Every time you face your desire, you become more able to deter it later. Build your fortress!</source>
        <translation>كلما واجهت رغبتك، أصبحت أقدر على ردعها لاحقًا. ابنِ حصنك!</translation>
    </message>
    <message>
        <source>Get a glass of water and drink it slowly, focusing on each sip</source>
        <translation>أحضر كوبًا من الماء واشربه ببطء، مع التركيز على كل رشفة</translation>
    </message>
    <message>
        <source>Go for a 15-minute run in a nearby park</source>
        <translation>اذهب للركض لمدة 15 دقيقة في حديقة قريبة</translation>
    </message>
    <message>
        <source>Hold an ice cube in your hand until it melts (or use something cold)</source>
        <translation>أمسك مكعب ثلج في يدك حتى يذوب (أو استخدم شيئًا باردًا)</translation>
    </message>
    <message>
        <source>Imagine a perfect breakfast meal, and describe its ingredients in detail in your mind</source>
        <translation>تخيل وجبة فطور مثالية، وصف مكوناتها بالتفصيل في ذهنك</translation>
    </message>
    <message>
        <source>In a moment of weakness, don&apos;t think about comfort, think about tomorrow... about the strength you are building.</source>
        <translation>في لحظة الضعف، لا تفكر في الراحة، فكّر في الغد... في قوتك التي تبنيها.</translation>
    </message>
    <message>
        <source>Is your desire strong? Get up and wash your face, change your place, and remind yourself of your goal.</source>
        <translation>رغبتك عالية؟ قم واغسل وجهك، غيّر مكانك، وذكّر نفسك بهدفك.</translation>
    </message>
    <message>
        <source>Look out the window and focus on the natural elements you can see</source>
        <translation>انظر من النافذة وركز على العناصر الطبيعية التي يمكنك رؤيتها</translation>
    </message>
    <message>
        <source>Make a 5-word sentence where each word starts with the same letter</source>
        <translation>كوّن جملة من 5 كلمات تبدأ كل كلمة منها بنفس الحرف</translation>
    </message>
    <message>
        <source>Memorize a fake 10-digit phone number within a minute, then write it down from your memory</source>
        <translation>احفظ رقم هاتف وهمي مكوّن من 10 أرقام خلال دقيقة، ثم اكتبه من ذاكرتك</translation>
    </message>
    <message>
        <source>Mention 10 countries that start with a specific letter of your choice (e.g., the letter M)</source>
        <translation>اذكر 10 دول تبدأ بحرف معين من اختيارك (مثلاً: حرف الميم)</translation>
    </message>
    <message>
        <source>Name 5 animals that live on land, 5 in the sea, and 5 that fly in the air</source>
        <translation>سمِّ 5 حيوانات تعيش في البر، 5 في البحر، و5 تطير في الجو</translation>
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
        <source>Prepare a meal</source>
        <translation>قم بإعداد وجبة طعام</translation>
    </message>
    <message>
        <source>Remember 5 childhood friends and arrange their names alphabetically</source>
        <translation>تذكّر 5 أصدقاء من الطفولة ورتب أسماءهم ترتيبًا أبجديًا</translation>
    </message>
    <message>
        <source>Remember: Lust is not your enemy, but addiction is your real opponent. Resist!</source>
        <translation>تذكّر: الشهوة ليست عدوك، بل الإدمان هو خصمك الحقيقي. قاوم!</translation>
    </message>
    <message>
        <source>Say the alphabet backwards from (Y) to (A).</source>
        <translation>قل الحروف الأبجدية بالعكس من (ي) إلى (أ).</translation>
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
        <source>Take 10 deep breaths now: 4 seconds in, 8 seconds out</source>
        <translation>خذ ١٠ أنفاس عميقة الآن: ٤ ثوانٍ للداخل، ٨ ثوانٍ للزفير</translation>
    </message>
    <message>
        <source>The attack of lust is frequent, but you are not alone. With every time you endure, you become more immune.</source>
        <translation>هجوم الشهوة متكرر، لكنك لست وحدك. مع كل مرة تصمد، أنت تزداد مناعة.</translation>
    </message>
    <message>
        <source>The devil whispers: Your attempts will not benefit you, but the truth is that you are capable, and the proof is that you are resisting now!</source>
        <translation>الشيطان يهمس: لن تنفع محاولاتك، لكن الحقيقة أنك قادر، والدليل أنك تقاوم الآن!</translation>
    </message>
    <message>
        <source>Walk around the house or climb the stairs several times</source>
        <translation>امشِ حول المنزل أو اصعد السلالم عدة مرات,</translation>
    </message>
    <message>
        <source>Whoever resisted many times, survived with stability. Continue, for you are on the path.</source>
        <translation>من قاوم مرارًا، نجا استقرارًا. استمر، فأنت على الطريق.</translation>
    </message>
    <message>
        <source>With time, your lust will return to its natural state, and dealing with it will become much easier.</source>
        <translation>مع الوقت، ستعود شهوتك إلى طبيعتها الفطرية، ويصبح التعامل معها أسهل بكثير.</translation>
    </message>
    <message>
        <source>You will not always be tested with this intensity, but it is a stage and it will pass, so be patient with it, tranquility will be opened for you.</source>
        <translation>لن تُختبر دائمًا بهذه الحدة، لكنها مرحلة وستعبر، فاصبر لها تُفتح لك السكينة.</translation>
    </message>
    <message>
        <source>Your desire is temporary, but your decision lasts. Choose what remains, not what fades away.</source>
        <translation>رغبتك مؤقتة، لكن قرارك يدوم. اختَر ما يبقى لا ما يزول.</translation>
    </message>
    <message>
        <source>Your desire now does not represent your reality, but it is a moment of pressure that will end if you remain steadfast.</source>
        <translation>رغبتك الآن لا تمثل حقيقتك، بل هي لحظة ضغط، ستنتهي إن ثبتّ.</translation>
    </message>
    <message>
        <source>Your strength is not in the absence of lust, but in your ability to manage it wisely.</source>
        <translation>قوتك ليست في غياب الشهوة، بل في قدرتك على إدارتها بحكمة.</translation>
    </message>
</context>
<context>
    <name>ImageCropper</name>
    <message>
        <source>The picture could not be cropped</source>
        <translation>تعذّر قص الصورة</translation>
    </message>
    <message>
        <source>The picture could not be read</source>
        <translation>تعذّرت قراءة الصورة</translation>
    </message>
</context>
<context>
    <name>PasswordFormRules</name>
    <message>
        <source>Password doesn&apos;t match</source>
        <translation>كلمة المرور غير متطابقة</translation>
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
        <source>Please enter your current password</source>
        <translation>كلمة المرور الحالية مطلوبة</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>يرجى إدخال كلمة المرور</translation>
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
    <message>
        <source>%1: %2, post number %3</source>
        <translation>%1: %2، المنشور رقم %3</translation>
    </message>
</context>
<context>
    <name>PostRules</name>
    <message>
        <source>False information</source>
        <translation>معلومات زائفة</translation>
    </message>
    <message>
        <source>Impersonation</source>
        <translation>انتحال شخصية</translation>
    </message>
    <message>
        <source>Inciting arguments</source>
        <translation>إثارة جدالات</translation>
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
        <source>Verbal Abuse</source>
        <translation>الإساءة بالكلام</translation>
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
    <name>TribeMember</name>
    <message>
        <source>Khalid</source>
        <translation>خالد</translation>
    </message>
    <message>
        <source>Khalid Al-Amin</source>
        <translation>خالد الأمين</translation>
    </message>
    <message>
        <source>Yusuf</source>
        <translation>يوسف</translation>
    </message>
    <message>
        <source>Yusuf Al-Harbi</source>
        <translation>يوسف الحربي</translation>
    </message>
    <message>
        <source>Abdullah</source>
        <translation>عبدالله</translation>
    </message>
    <message>
        <source>Abdullah Al-Qahtani</source>
        <translation>عبدالله القحطاني</translation>
    </message>
    <message>
        <source>Omar</source>
        <translation>عمر</translation>
    </message>
    <message>
        <source>Omar Al-Farsi</source>
        <translation>عمر الفارسي</translation>
    </message>
    <message>
        <source>Hamza</source>
        <translation>حمزة</translation>
    </message>
    <message>
        <source>Hamza Al-Shami</source>
        <translation>حمزة الشامي</translation>
    </message>
    <message>
        <source>Bilal</source>
        <translation>بلال</translation>
    </message>
    <message>
        <source>Bilal Al-Masri</source>
        <translation>بلال المصري</translation>
    </message>
    <message>
        <source>Sami</source>
        <translation>سامي</translation>
    </message>
    <message>
        <source>Sami Al-Otaibi</source>
        <translation>سامي العتيبي</translation>
    </message>
    <message>
        <source>Tariq</source>
        <translation>طارق</translation>
    </message>
    <message>
        <source>Tariq Al-Zahrani</source>
        <translation>طارق الزهراني</translation>
    </message>
    <message>
        <source>Idris</source>
        <translation>إدريس</translation>
    </message>
    <message>
        <source>Idris Al-Maghribi</source>
        <translation>إدريس المغربي</translation>
    </message>
    <message>
        <source>Mustafa</source>
        <translation>مصطفى</translation>
    </message>
    <message>
        <source>Mustafa Al-Iraqi</source>
        <translation>مصطفى العراقي</translation>
    </message>
</context>
<context>
    <name>TribeMemberRules</name>
    <message>
        <source>False information</source>
        <translation>معلومات زائفة</translation>
    </message>
    <message>
        <source>Impersonation</source>
        <translation>انتحال شخصية</translation>
    </message>
    <message>
        <source>Inciting arguments</source>
        <translation>إثارة جدالات</translation>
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
        <source>Verbal Abuse</source>
        <translation>الإساءة بالكلام</translation>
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
    <name>accept_promise_button</name>
    <message>
        <source>Accept Promise</source>
        <translation>قبول البشرية</translation>
    </message>
</context>
<context>
    <name>add_bookmark_button</name>
    <message>
        <source>Add Bookmark</source>
        <translation>إضافة إشارة مرجعية</translation>
    </message>
</context>
<context>
    <name>add_challenge_bottom_sheet</name>
    <message>
        <source>Edit Challenge</source>
        <translation>تعديل المهمة</translation>
    </message>
    <message>
        <source>Add New Challenge</source>
        <translation>اضافة مهمة جديدة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Adding</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>add_comment_button</name>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>add_hashtag_button</name>
    <message>
        <source>Add Hashtag</source>
        <translation>أضف هاشتاج</translation>
    </message>
</context>
<context>
    <name>add_recovery_note_page</name>
    <message>
        <source>Note Title</source>
        <translation>عنوان المذكرة</translation>
    </message>
    <message>
        <source>Recovery Notes</source>
        <translation>مذكرات التعافي</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Write title here</source>
        <translation>اكتب العنوان هنا</translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to leave?</source>
        <translation>لديك تغييرات غير محفوظة. هل تريد المغادرة؟</translation>
    </message>
</context>
<context>
    <name>admin_advertisements_page</name>
    <message>
        <source>Add advertisement</source>
        <translation>إضافة إعلان</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Advertisements</source>
        <translation>الإعلانات</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>المحتوى</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>الاجراءات</translation>
    </message>
</context>
<context>
    <name>admin_approve_post_button</name>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
</context>
<context>
    <name>admin_join_tribe_button</name>
    <message>
        <source>View Tribe</source>
        <translation>عرض القبيلة</translation>
    </message>
</context>
<context>
    <name>admin_notifications_page</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>New Notifications</source>
        <translation>اشعار جديد</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>الاجراءات</translation>
    </message>
    <message>
        <source>Scheduled Notifications</source>
        <translation>الاشعارات المجدول</translation>
    </message>
    <message>
        <source>Sent Notifications</source>
        <translation>الاشعارات المرسلة</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
</context>
<context>
    <name>admin_posts_categories_dropdown</name>
    <message>
        <source>Category</source>
        <translation>القسم</translation>
    </message>
</context>
<context>
    <name>admin_posts_gender_dropdown</name>
    <message>
        <source>Gender</source>
        <translation>الجنس</translation>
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
    <name>admin_posts_page</name>
    <message>
        <source>Forum</source>
        <translation>المنتدى</translation>
    </message>
</context>
<context>
    <name>admin_promises_page</name>
    <message>
        <source>Promises</source>
        <translation>البشريات</translation>
    </message>
</context>
<context>
    <name>admin_reject_post_button</name>
    <message>
        <source>Reject</source>
        <translation>رفض</translation>
    </message>
</context>
<context>
    <name>admin_tribe_button</name>
    <message>
        <source>View my tribe</source>
        <translation>الإنتقال إلى قبيلتي</translation>
    </message>
</context>
<context>
    <name>advertisement_dialog</name>
    <message>
        <source>Advertisement</source>
        <translation>إعلان</translation>
    </message>
</context>
<context>
    <name>advertisement_row</name>
    <message>
        <source>Advertisement actions</source>
        <translation>إجراءات الإعلان</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>More: %1</source>
        <translation>المزيد: %1</translation>
    </message>
</context>
<context>
    <name>alert_dialog</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
</context>
<context>
    <name>animated_info_icon</name>
    <message>
        <source>Guides and Rules</source>
        <translation>الإرشادات والقواعد</translation>
    </message>
</context>
<context>
    <name>announcement_country_sheet</name>
    <message>
        <source>Country</source>
        <translation>بلد الإقامة</translation>
    </message>
</context>
<context>
    <name>announcement_row</name>
    <message>
        <source>Announcement actions</source>
        <translation>إجراءات الإشعار</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>More: %1</source>
        <translation>المزيد: %1</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>anonymous_post_switch</name>
    <message>
        <source>Anonymous Post</source>
        <translation>النشر كمجهول</translation>
    </message>
    <message>
        <source>Your name will appear as anonymous when posting this post</source>
        <translation>سيظهر اسمك كمجهول عند نشر هذا المنشور</translation>
    </message>
</context>
<context>
    <name>app_colors_page</name>
    <message>
        <source>Change Primary Color</source>
        <translation>تغيير اللون الأساسي</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>اللون %1</translation>
    </message>
</context>
<context>
    <name>app_instructions_page</name>
    <message>
        <source>App Manual</source>
        <translation>دليل استخدام التطبيق</translation>
    </message>
</context>
<context>
    <name>article_like_button</name>
    <message>
        <source>Like</source>
        <translation>إعجاب</translation>
    </message>
</context>
<context>
    <name>article_options_button</name>
    <message>
        <source>Add to Favorites</source>
        <translation>إضافة للمفضلة</translation>
    </message>
    <message>
        <source>Article options</source>
        <translation>خيارات المقال</translation>
    </message>
    <message>
        <source>Cancel Complete Reading</source>
        <translation>إلغاء اتمام القراءة</translation>
    </message>
    <message>
        <source>Complete Reading</source>
        <translation>اتمام القراءة</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
</context>
<context>
    <name>articles_page</name>
    <message>
        <source>Articles</source>
        <translation>مقالات</translation>
    </message>
</context>
<context>
    <name>articles_tab_bar</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>قوائم التشغيل</translation>
    </message>
</context>
<context>
    <name>assign_tribe_leader_button</name>
    <message>
        <source>Assign Leader</source>
        <translation>تعيين قائد</translation>
    </message>
</context>
<context>
    <name>attack_member_widget</name>
    <message>
        <source>Attack</source>
        <translation>هجوم</translation>
    </message>
</context>
<context>
    <name>audio_comment_widget</name>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>موضع التشغيل</translation>
    </message>
</context>
<context>
    <name>back_bar</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>badge_details_sheet</name>
    <message>
        <source>Acquired</source>
        <translation>مكتسب</translation>
    </message>
    <message>
        <source>Acquired on %1</source>
        <translation>تم اكتسابه فى %1</translation>
    </message>
    <message>
        <source>Badge Details</source>
        <translation>تفاصيل الشارة</translation>
    </message>
    <message>
        <source>Not yet acquired</source>
        <translation>لم يكتسب بعد</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
    <message>
        <source>Takes %1 days to acquire</source>
        <translation>يتطلب لاكتسابه %1 يوم</translation>
    </message>
</context>
<context>
    <name>basic_challenges_header</name>
    <message>
        <source>Basic Challenges</source>
        <translation>المهام الأساسية</translation>
    </message>
    <message>
        <source>New Challenge</source>
        <translation>مهمة جديدة</translation>
    </message>
</context>
<context>
    <name>battle_page</name>
    <message>
        <source>%1 Days</source>
        <translation>%1 يوم</translation>
    </message>
    <message>
        <source>A challenge is already underway!</source>
        <translation>يوجد تحدي جار بالفعل!</translation>
    </message>
    <message>
        <source>Badges</source>
        <translation>الشارات</translation>
    </message>
    <message>
        <source>Battle</source>
        <translation>المعركة</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>Completed Challenges</source>
        <translation>التحديات المكتملة</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>يوم %1</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>مغلق</translation>
    </message>
    <message>
        <source>Not available: one challenge at a time</source>
        <translation>غير متاح: تحدٍّ واحد في كل مرة</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>أعد المحاولة</translation>
    </message>
    <message>
        <source>Show Badge</source>
        <translation>اعرض الشارة</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Start Now: %1</source>
        <translation>ابدأ: %1</translation>
    </message>
    <message>
        <source>The Goal : %1</source>
        <translation>الهدف : %1</translation>
    </message>
    <message>
        <source>Tours</source>
        <translation>الجولات</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>جاري التحديث...</translation>
    </message>
    <message>
        <source>You can only have one active challenge at a time. Complete or fail your current challenge before starting a new one.</source>
        <translation>يمكنك أن تخوض تحديًا نشطًا واحدًا فقط بذات الوقت. أكمل أو أخفق في تحديك الحالي قبل بدء تحدٍ جديد.</translation>
    </message>
    <message>
        <source>You failed this round. You can try again.</source>
        <translation>لقد أخفقت فى هذة الجولة يمكنك إعادة المحاولة</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>End</source>
        <translation>النهاية</translation>
    </message>
</context>
<context>
    <name>book_mark_icon_button</name>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>book_options_button</name>
    <message>
        <source>Book options</source>
        <translation>خيارات الكتاب</translation>
    </message>
    <message>
        <source>Download Book</source>
        <translation>تحميل الكتاب</translation>
    </message>
    <message>
        <source>Cancel Complete Reading</source>
        <translation>إلغاء اتمام القراءة</translation>
    </message>
    <message>
        <source>Complete Reading</source>
        <translation>اتمام القراءة</translation>
    </message>
</context>
<context>
    <name>book_pages_widget</name>
    <message>
        <source>Previous page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Jump to page</source>
        <translation>الذهاب للصفحة</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>الصفحة التالية</translation>
    </message>
</context>
<context>
    <name>bookmark_subtitle</name>
    <message>
        <source>Page Number</source>
        <translation>رقم الصفحة</translation>
    </message>
</context>
<context>
    <name>bookmarks_page</name>
    <message>
        <source>Bookmarks</source>
        <translation>الإشارات المرجعية</translation>
    </message>
</context>
<context>
    <name>breathing_story_view</name>
    <message>
        <source>Take a moment to breathe, as it helps calm your mind</source>
        <translation>خذ دقيقة من وقتك للتتنفس حيث يساعدك على تهدئة عقلك</translation>
    </message>
</context>
<context>
    <name>categories_filtration_dropdown</name>
    <message>
        <source>Sort By</source>
        <translation>الترتيب حسب</translation>
    </message>
</context>
<context>
    <name>category_articles</name>
    <message>
        <source>Show less</source>
        <translation>عرض أقل</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>عرض الكل</translation>
    </message>
</context>
<context>
    <name>category_books_page</name>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
</context>
<context>
    <name>challenge_details_sheet</name>
    <message>
        <source>%1 Days</source>
        <translation>%1 يوم</translation>
    </message>
    <message>
        <source>Challenge Details</source>
        <translation>تفاصيل التحدي</translation>
    </message>
    <message>
        <source>Challenge Duration</source>
        <translation>مدة التحدي</translation>
    </message>
    <message>
        <source>Challenge Period</source>
        <translation>فترة التحدي</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>End</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>If you slip during this tour period, you will automatically lose the tour.</source>
        <translation>إذا زللت خلال فترة الجولة هذه، فستخسر الجولة تلقائيًا</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>الجائزة</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>The Badge</source>
        <translation>الشارة</translation>
    </message>
</context>
<context>
    <name>challenge_options_button</name>
    <message>
        <source>More options</source>
        <translation>خيارات أخرى</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>challenges_absence_page</name>
    <message>
        <source> %1 Cup</source>
        <translation> %1 كأس</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>التحديات</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
    <message>
        <source>has deducted</source>
        <translation>لقد تم خصم</translation>
    </message>
</context>
<context>
    <name>challenges_layout</name>
    <message>
        <source>Challenges</source>
        <translation>التحديات</translation>
    </message>
</context>
<context>
    <name>challenges_layout_tab_bar</name>
    <message>
        <source>Challenges</source>
        <translation>التحديات</translation>
    </message>
    <message>
        <source>Tribes</source>
        <translation>القبائل</translation>
    </message>
</context>
<context>
    <name>challenges_no_internet_widget</name>
    <message>
        <source>Challenges Require Internet</source>
        <translation>التحديات تحتاج توفر انترنت حتى تعمل</translation>
    </message>
</context>
<context>
    <name>challenges_page</name>
    <message>
        <source>Challenges</source>
        <translation>التحديات</translation>
    </message>
</context>
<context>
    <name>challenges_rules_screen</name>
    <message>
        <source>Challenges Rules</source>
        <translation>&apos;قوانين التحديات</translation>
    </message>
</context>
<context>
    <name>challenges_statistics_card</name>
    <message>
        <source>Champions list</source>
        <translation>لائحة الابطال</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصائيات</translation>
    </message>
    <message>
        <source>Your Cups</source>
        <translation>كؤوسك</translation>
    </message>
    <message>
        <source>Your Rank</source>
        <translation>مركزك</translation>
    </message>
</context>
<context>
    <name>challenges_timer_dialog</name>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
    <message>
        <source>Participation in challenges is temporarily suspended.</source>
        <translation>المشاركة بالتحديات متوقفة مؤقتاً </translation>
    </message>
    <message>
        <source>The current season has ended and the results are currently being sorted to distribute financial prizes to the winners.</source>
        <translation>انتهى الموسم الحالي ويتم حاليا فرز النتائج لتوزيع الجوائز المالية للمتفوقين</translation>
    </message>
    <message>
        <source>The new season will begin and the challenges will open again after</source>
        <translation>سيبدأ الموسم الجديد وتفتح التحديات مجدداً بعد</translation>
    </message>
</context>
<context>
    <name>challenges_trophy_page</name>
    <message>
        <source>Challenges</source>
        <translation>التحديات</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>You have got %1 cups</source>
        <translation>لقد حصلت على %1 كؤوس</translation>
    </message>
</context>
<context>
    <name>challenges_view</name>
    <message>
        <source>Additional Challenges</source>
        <translation>المهام الاضافية</translation>
    </message>
</context>
<context>
    <name>champions_screen</name>
    <message>
        <source>Champions list</source>
        <translation>لائحة الابطال</translation>
    </message>
</context>
<context>
    <name>champions_short_list</name>
    <message>
        <source>Show More</source>
        <translation>عرض المزيد</translation>
    </message>
</context>
<context>
    <name>change_name_dialog</name>
    <message>
        <source>Do you want to change your name?</source>
        <translation>هل تريد تغيير اسمك ؟</translation>
    </message>
    <message>
        <source>Your First Name</source>
        <translation>اسمك الأول</translation>
    </message>
</context>
<context>
    <name>change_password_page</name>
    <message>
        <source>Change Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>تأكيد كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>Confirm Password Change</source>
        <translation>تأكيد تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>كلمة المرور الحالية</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
</context>
<context>
    <name>closed_category_dialog</name>
    <message>
        <source>Posting is not allowed in this category right now, wait for it to be open soon</source>
        <translation>النشر مقفل بهذا القسم حالياً، انتظر فتحه مجدداً</translation>
    </message>
</context>
<context>
    <name>comment_anonymous_switch</name>
    <message>
        <source>Anonymous</source>
        <translation>مجهول الهوية</translation>
    </message>
</context>
<context>
    <name>comment_attachment_buttons</name>
    <message>
        <source>Attach an image</source>
        <translation>إرفاق صورة</translation>
    </message>
</context>
<context>
    <name>comment_attachment_preview_widget</name>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
</context>
<context>
    <name>comment_form_field</name>
    <message>
        <source>Add a comment</source>
        <translation>أضف تعليق</translation>
    </message>
</context>
<context>
    <name>comment_header</name>
    <message>
        <source>More: %1</source>
        <translation>المزيد: %1</translation>
    </message>
</context>
<context>
    <name>comment_like_button</name>
    <message>
        <source>Unlike</source>
        <translation>إلغاء الإعجاب</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>إعجاب</translation>
    </message>
</context>
<context>
    <name>comment_menu_sheet</name>
    <message>
        <source>Comment options</source>
        <translation>خيارات التعليق</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>إبلاغ</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>إلغاء التثبيت</translation>
    </message>
</context>
<context>
    <name>comment_record_button</name>
    <message>
        <source>Record a voice comment</source>
        <translation>تسجيل تعليق صوتي</translation>
    </message>
</context>
<context>
    <name>comment_reply_button</name>
    <message>
        <source>reply</source>
        <translation>رد</translation>
    </message>
</context>
<context>
    <name>comment_reply_to_widget</name>
    <message>
        <source>Replying to</source>
        <translation>رداً على</translation>
    </message>
    <message>
        <source>Cancel reply</source>
        <translation>إلغاء الرد</translation>
    </message>
</context>
<context>
    <name>comment_widget</name>
    <message>
        <source>View %1 replies</source>
        <translation>عرض %1 من الردود</translation>
    </message>
</context>
<context>
    <name>competing_members_card</name>
    <message>
        <source>Competing members</source>
        <translation>الأعضاء المتنافسة</translation>
    </message>
</context>
<context>
    <name>competition_tasks_screen</name>
    <message>
        <source>Required Tasks</source>
        <translation>المهام المطلوبة</translation>
    </message>
</context>
<context>
    <name>complete_badge</name>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>complete_challenge_dialog</name>
    <message>
        <source>Congratulations! You&apos;ve earned your %1 badge</source>
        <translation>تهانينا! لقد حصلت على شارة %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
    <message>
        <source>That&apos;s a great accomplishment, but your journey is not over yet! Keep pushing through the challenges and collecting more badges</source>
        <translation>هذا إنجاز رائع، لكن رحلتك لم تنتهِ بعد! استمر في تخطي التحديات، واجمع المزيد من الشارات</translation>
    </message>
    <message>
        <source>Tour completed</source>
        <translation>اكتملت الجولة</translation>
    </message>
</context>
<context>
    <name>complete_info_dialog</name>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
    <message>
        <source>You should complete your info to be able to help you perfectly</source>
        <translation>يجب استكمال بيانات التسجيل لديك لنتمكن من مساعدتك بالشكل الأمثل</translation>
    </message>
</context>
<context>
    <name>complete_profile_page</name>
    <message>
        <source>Change the profile picture</source>
        <translation>تغيير صورة الملف الشخصي</translation>
    </message>
    <message>
        <source>Complete Profile</source>
        <translation>إكمال البيانات</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الإسم</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>اسم المستخدم</translation>
    </message>
</context>
<context>
    <name>confirm_back_dialog</name>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
</context>
<context>
    <name>content_section</name>
    <message>
        <source>Articles</source>
        <translation>مقالات</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>كتب</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>المحتوى</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>الميديا</translation>
    </message>
</context>
<context>
    <name>countdown_row</name>
    <message>
        <source>Days</source>
        <translation>يوم</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>ساعة</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>دقيقة</translation>
    </message>
</context>
<context>
    <name>counter_info_page</name>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
    <message>
        <source>Play the video</source>
        <translation>تشغيل الفيديو</translation>
    </message>
    <message>
        <source>Recovery is not just about counting the days that pass, but about making real, lasting change. Don&apos;t treat the counter with perfectionism; it is a motivating tool based on your commitment to the recovery path.</source>
        <translation>التعافي ليس عد أيام تمضي ، وإنما تغيير حقيقي يسري، لا تتعامل بمثالية مع العداد فهو أداة محفزة مرتكزة على التزامك بنهج التعافي.

لا ننصحك بتصفير العداد إلا لو كان سقوطك طويلًا وعدت بشراهة للانتكاس لفترة طويلة، أما لو زللت فقط فننصحك بمتابعة العد بشكل طبيعي مع تحديد وتدوين سبب السقوط بالمذكرات ووضع حل عملي تلتزم به لتسد هذه الثغرة.

ننصحك أيضا أن تشاهد فيديو صفّر عدادك لتفهم معنى الزلة والانتكاسة، والتعامل مع عد أيام التعافي بشكل أفضل.</translation>
    </message>
    <message>
        <source>Recovery Counter</source>
        <translation>عداد التعافي</translation>
    </message>
</context>
<context>
    <name>counter_message_dialog</name>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
</context>
<context>
    <name>counter_page</name>
    <message>
        <source>About the counter</source>
        <translation>عن العداد</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>العداد</translation>
    </message>
    <message>
        <source>Counter Settings</source>
        <translation>إعدادات العداد</translation>
    </message>
    <message>
        <source>Counter settings</source>
        <translation>إعدادات العداد</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>يوم</translation>
    </message>
    <message>
        <source>Decorations</source>
        <translation>الأوسمة</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>ساعة</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>Recovery Counter</source>
        <translation>عداد التعافي</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>ثانية</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Start - %1</source>
        <translation>البداية - %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصائيات</translation>
    </message>
</context>
<context>
    <name>counter_settings_page</name>
    <message>
        <source>All current counter data will be deleted (days, slips, longest streak, badges, certificates)</source>
        <translation>سيتم حذف كافة بيانات العداد الحالية(الايام، الزلات، أطول سلسلة، الأوسمة، الشهادات)</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your data</source>
        <translation>هل أنت متأكد من إعادة تعيين البيانات من جديد؟</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Change Counter Shape</source>
        <translation>تغيير شكل العداد</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Counter Settings</source>
        <translation>إعدادات العداد</translation>
    </message>
    <message>
        <source>Data is reset successfully</source>
        <translation>تم إعادة تعيين البيانات</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
    <message>
        <source>Reset data to zero</source>
        <translation>إعادة تعيين البيانات من جديد للصفر</translation>
    </message>
    <message>
        <source>Set a different start date</source>
        <translation>تعيين تاريخ بداية مختلف</translation>
    </message>
    <message>
        <source>We recommend this action only when returning to severe addiction after leaving recovery for long periods</source>
        <translation>نوصي بهذا الإجراء فقط عند العودة للإدمان بشكل شديد عن السابق وترك التعافي لفترات طويلة</translation>
    </message>
    <message>
        <source>You can change the shape of the counter from here</source>
        <translation>يمكنك تغيير شكل العداد من هنا</translation>
    </message>
    <message>
        <source>You can pick a previous date for the counter&apos;s start from here</source>
        <translation>تستطيع اختيار تاريخ مسبق لبداية العداد من هنا</translation>
    </message>
</context>
<context>
    <name>counter_shapes_page</name>
    <message>
        <source>Change Counter Shape</source>
        <translation>تغيير شكل العداد</translation>
    </message>
    <message>
        <source>Counter Settings</source>
        <translation>إعدادات العداد</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>counter_start_view</name>
    <message>
        <source>And discover yourself without addiction</source>
        <translation>واكتشف نفسك بدون إدمان</translation>
    </message>
    <message>
        <source>It&apos;s War!</source>
        <translation>إنها الحرب!</translation>
    </message>
    <message>
        <source>Start Challenge Now</source>
        <translation>ابدأ التحدي الآن</translation>
    </message>
    <message>
        <source>Start change journey now</source>
        <translation>ابدأ رحلة التغيير الآن</translation>
    </message>
</context>
<context>
    <name>country_picker_sheet</name>
    <message>
        <source>Country</source>
        <translation>الدولة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
</context>
<context>
    <name>create_advertisement_page</name>
    <message>
        <source>Add advertisement</source>
        <translation>إضافة إعلان</translation>
    </message>
    <message>
        <source>Button text in arabic</source>
        <translation>تسمية الزر بالعربية</translation>
    </message>
    <message>
        <source>Content in arabic (HTML)</source>
        <translation>المحتوى بالعربية</translation>
    </message>
    <message>
        <source>End at</source>
        <translation>ينتهي في</translation>
    </message>
    <message>
        <source>Set the url here</source>
        <translation>ضع الرابط هنا</translation>
    </message>
    <message>
        <source>Start from</source>
        <translation>يبدأ من</translation>
    </message>
    <message>
        <source>Title in arabic</source>
        <translation>العنوان بالعربية</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>Write the title in arabic</source>
        <translation>اكتب العنوان بالعربية</translation>
    </message>
    <message>
        <source>example: join now</source>
        <translation>مثال : انضم الآن</translation>
    </message>
</context>
<context>
    <name>create_notification_page</name>
    <message>
        <source>Activated After</source>
        <translation>نشط بعد</translation>
    </message>
    <message>
        <source>Activated Before</source>
        <translation>نشط قبل</translation>
    </message>
    <message>
        <source>Add Button</source>
        <translation>إضافة زر</translation>
    </message>
    <message>
        <source>Add country</source>
        <translation>إضافة بلد</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>المحتوى</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>بلد الإقامة</translation>
    </message>
    <message>
        <source>Created After</source>
        <translation>انشء يعد</translation>
    </message>
    <message>
        <source>Created Before</source>
        <translation>انشء قبل</translation>
    </message>
    <message>
        <source>End duration</source>
        <translation>نهاية الفترة</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>New Notifications</source>
        <translation>اشعار جديد</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>الان</translation>
    </message>
    <message>
        <source>Outer Notification Buttons</source>
        <translation>أزرار الإشعارات الخارجية</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>إزالة %1</translation>
    </message>
    <message>
        <source>Remove Button</source>
        <translation>إزالة زر</translation>
    </message>
    <message>
        <source>Repeating date</source>
        <translation>تاريخ التكرار</translation>
    </message>
    <message>
        <source>Repeating day over the month</source>
        <translation>تحديد يوم التكرار خلال الشهر</translation>
    </message>
    <message>
        <source>Repeating day over the week</source>
        <translation>تحديد يوم التكرار خلال الاسبوع</translation>
    </message>
    <message>
        <source>Repeating number</source>
        <translation>عدد مرات التكرار</translation>
    </message>
    <message>
        <source>Repeating time</source>
        <translation>وقت التكرار</translation>
    </message>
    <message>
        <source>Sending time</source>
        <translation>توقيت الارسال</translation>
    </message>
    <message>
        <source>Start duration</source>
        <translation>بداية الفترة</translation>
    </message>
    <message>
        <source>Target Users Count: %1</source>
        <translation>عدد المستخدمين: %1</translation>
    </message>
    <message>
        <source>Target users</source>
        <translation>الفئة المستهدفة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>User Email</source>
        <translation>البريد الالكتروني للمستخدم</translation>
    </message>
    <message>
        <source>Users Activities Filter</source>
        <translation>أنشطة المستخدمين</translation>
    </message>
    <message>
        <source>Write notification content here</source>
        <translation>اكتب محتوى الاشعار هنا</translation>
    </message>
    <message>
        <source>Write the user email</source>
        <translation>اكتب البريد الالكتروني للمستخدم</translation>
    </message>
    <message>
        <source>Write title here</source>
        <translation>اكتب العنوان هنا</translation>
    </message>
    <message>
        <source>scheduled</source>
        <translation>مجدول</translation>
    </message>
</context>
<context>
    <name>create_post_attachment_button</name>
    <message>
        <source>Attach a picture or a video</source>
        <translation>إرفاق صورة أو فيديو</translation>
    </message>
</context>
<context>
    <name>create_post_button</name>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>create_post_page</name>
    <message>
        <source>Create Post</source>
        <translation>إضافة منشور</translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to leave?</source>
        <translation>لديك تغييرات غير محفوظة. هل تريد المغادرة؟</translation>
    </message>
</context>
<context>
    <name>create_post_video_attachment_widget</name>
    <message>
        <source>Pause video</source>
        <translation>إيقاف الفيديو مؤقتاً</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>تشغيل الفيديو</translation>
    </message>
    <message>
        <source>Video position</source>
        <translation>موضع الفيديو</translation>
    </message>
</context>
<context>
    <name>create_promise_page</name>
    <message>
        <source>Create Promise</source>
        <translation>إنشاء بشرية</translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to leave?</source>
        <translation>لديك تغييرات غير محفوظة. هل تريد المغادرة؟</translation>
    </message>
</context>
<context>
    <name>create_tribe_button</name>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
</context>
<context>
    <name>create_tribe_form_header</name>
    <message>
        <source>Create Your Own Tribe And Lead Your Members To Glory</source>
        <translation>أنشئ قبيلتك الخاصة وقد أعضاءك إلى المجد!</translation>
    </message>
</context>
<context>
    <name>create_tribe_sheet</name>
    <message>
        <source>Create Your Own Tribe</source>
        <translation>انشئ قبيلتك الخاصة</translation>
    </message>
</context>
<context>
    <name>create_tribe_sheet_handle</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Create Your Own Tribe</source>
        <translation>انشئ قبيلتك الخاصة</translation>
    </message>
</context>
<context>
    <name>custom_audio_player</name>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>موضع التشغيل</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>إلغاء الكتم</translation>
    </message>
</context>
<context>
    <name>daily_followup_dialog</name>
    <message>
        <source>A clean day and a new life without addiction! This is true happiness! Congratulations to you, keep going!</source>
        <translation>يوم نظيف وحياة جديدة دون إدمان! هذه هي السعادة الحقيقية! هنيئاً لك، استمر</translation>
    </message>
    <message>
        <source>A slip is a temporary return to the behavior of the addiction, the result of a temporary withdrawal or a slip</source>
        <translation>الزلة هي رجوع مؤقت للسلوك الإدماني نتيجة ثغرة أو خطأ وقعت به خلال التعافي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Daily Follow Up Completed</source>
        <translation>اكتمال المتابعة اليومية</translation>
    </message>
    <message>
        <source>Do you want to add a slip?</source>
        <translation>هل تريد احتساب زلة؟</translation>
    </message>
    <message>
        <source>How were you today?</source>
        <translation>كيف كان حالك اليوم؟</translation>
    </message>
    <message>
        <source>It&apos;s not the end, boss! Slip-ups are lessons we learn from! Understand the reason for the mistake and prevent it from happening again! Keep pushing forward, the battle with competitors is still raging!</source>
        <translation>إنها ليست النهاية أيها الزعيم! الزلات دروس نتعلم منها! اعلم سبب الزلة وامنع تكراره! تابع التقدم فالحرب مشتعلة مع المنافسين!</translation>
    </message>
    <message>
        <source>Slip has been added</source>
        <translation>تم احتساب الزلة</translation>
    </message>
    <message>
        <source>Slipped</source>
        <translation>تعرضت لزلة</translation>
    </message>
    <message>
        <source>Victor</source>
        <translation>انتصرت</translation>
    </message>
    <message>
        <source>Well done, boss!</source>
        <translation>أحسنت أيها الزعيم!</translation>
    </message>
    <message>
        <source>You have already tracked this day! 
You can register a new track at the beginning of the next day</source>
        <translation>لقد قمت بمتابعة هذا اليوم بالفعل! 
يمكنك تسجيل متابعة جديدة ببداية اليوم التالي</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>لقد خسرت</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>لقد ربحت</translation>
    </message>
    <message>
        <source>for today&apos;s slip up
Get back to winning quickly to compete with conscious heroes</source>
        <translation>على زلة اليوم
عد للانتصارات سريعا لتنافس أبطال تامسل</translation>
    </message>
    <message>
        <source>for today&apos;s victory
Stay tuned daily to top the list of Tamsel Heroes</source>
        <translation>على انتصار اليوم
التزم بالمتابعة يومياً لتتصدر قائمة أبطال تامسل</translation>
    </message>
</context>
<context>
    <name>day_page_slider</name>
    <message>
        <source>Page %1</source>
        <translation>الصفحة %1</translation>
    </message>
    <message>
        <source>Slide to show more</source>
        <translation>اسحب لتشاهد المزيد</translation>
    </message>
</context>
<context>
    <name>day_picker_dialog</name>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>اختر التاريخ</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنا</translation>
    </message>
</context>
<context>
    <name>default_back_button</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>delete_bookmark_button</name>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>delete_challenge_dialog</name>
    <message>
        <source>Are you sure you want to delete this challenge?</source>
        <translation>هل أنت متأكد من حذف هذه المهمة؟</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>delete_comment_dialog</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Do you want to delete this comment?</source>
        <translation> هل تريد حذف هذا التعليق ؟</translation>
    </message>
    <message>
        <source>Do you want to delete your comment?</source>
        <translation> هل تريد حذف تعليقك ؟</translation>
    </message>
</context>
<context>
    <name>delete_note_dialog</name>
    <message>
        <source>Are you sure you want to delete this note?</source>
        <translation>هل انت متاكد من حذف هذه المذكرة؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>حذف المذكرة</translation>
    </message>
</context>
<context>
    <name>delete_post_button</name>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>delete_post_dialog</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Do you want to delete this post?</source>
        <translation> هل تريد حذف هذا المنشور ؟</translation>
    </message>
    <message>
        <source>Do you want to delete your post?</source>
        <translation> هل تريد حذف منشورك ؟</translation>
    </message>
</context>
<context>
    <name>delete_record_button</name>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>demote_tribe_member_button</name>
    <message>
        <source>Downgrade</source>
        <translation>تخفيض</translation>
    </message>
</context>
<context>
    <name>difficut_challenge_indicator</name>
    <message>
        <source>difficult challenge</source>
        <translation>مهمة خارقة</translation>
    </message>
</context>
<context>
    <name>disabled_comments_text</name>
    <message>
        <source>Comments are disabled for this post</source>
        <translation>تم قفل التعليقات من الناشر، وحدهم المشرفون وهو بإمكانهم الرد</translation>
    </message>
</context>
<context>
    <name>dismiss_action</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>do_you_know_title</name>
    <message>
        <source>Did you know ?</source>
        <translation>هل تعلم ؟</translation>
    </message>
</context>
<context>
    <name>donation_page</name>
    <message>
        <source>Donate to Tamsel</source>
        <translation>تبرع لتامسل</translation>
    </message>
    <message>
        <source>Your support for Tamsel (تامسل) is extremely important because it enables us to continue our vital work of raising awareness about the dangers of pornography, constantly developing tools and applications, helping addicts recover, and spreading our message more widely across the Arab world</source>
        <translation>دعمكم لتامسل مهم جدًا لأنه يمكننا من الاستمرار في عملنا الحيوي بالتوعية بمخاطر الإباحية، تطوير الأدوات والتطبيقات باستمرار، مساعدة المدمنين على التعافي وانتشار أوسع لرسالتنا بعالمنا العربي</translation>
    </message>
</context>
<context>
    <name>done_indicator</name>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>download_picture_button</name>
    <message>
        <source>Download</source>
        <translation>تحميل</translation>
    </message>
</context>
<context>
    <name>download_progress_dialog</name>
    <message>
        <source>Downloading in progress...</source>
        <translation>جاري التحميل الآن...</translation>
    </message>
</context>
<context>
    <name>drawer_view</name>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
</context>
<context>
    <name>edit_comment_button</name>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>edit_comment_sheet</name>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
</context>
<context>
    <name>edit_post_attachment_button</name>
    <message>
        <source>Change the attachment</source>
        <translation>تغيير المرفق</translation>
    </message>
</context>
<context>
    <name>edit_profile_page</name>
    <message>
        <source>Change the profile picture</source>
        <translation>تغيير صورة الملف الشخصي</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>حذف الحساب</translation>
    </message>
    <message>
        <source>Do you really want to delete your account?</source>
        <translation>هل حقا تريد حذف الحساب ؟</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الإسم</translation>
    </message>
    <message>
        <source>Once you confirm the account deletion, the account will be permanently deleted, and the deletion process cannot be stopped once confirmed.</source>
        <translation>فور تأكيدك حذف الحساب ، سيتم حذف الحساب نهائيا  ولا يمكن إيقاف عملية الحذف بمجرد التأكيد.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>الملف الشخصي</translation>
    </message>
</context>
<context>
    <name>edit_tribe_button</name>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
</context>
<context>
    <name>emoji_picker_overlay</name>
    <message>
        <source>Reactions</source>
        <translation>التفاعلات</translation>
    </message>
</context>
<context>
    <name>expand_arrow</name>
    <message>
        <source>Show all</source>
        <translation>عرض الكل</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>عرض أقل</translation>
    </message>
</context>
<context>
    <name>expandable_text_widget</name>
    <message>
        <source>...Show Less</source>
        <translation>...عرض أقل</translation>
    </message>
    <message>
        <source>...Show More</source>
        <translation>...عرض المزيد</translation>
    </message>
</context>
<context>
    <name>favourite_heart_button</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
</context>
<context>
    <name>favourite_video_dialog</name>
    <message>
        <source>The video player cannot start on this device</source>
        <translation>لا يمكن تشغيل مشغل الفيديو على هذا الجهاز</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>The video cannot be played</source>
        <translation>لا يمكن تشغيل الفيديو</translation>
    </message>
</context>
<context>
    <name>favourites_body</name>
    <message>
        <source>Articles</source>
        <translation>مقالات</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>الفيديوهات</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>الصوتيات</translation>
    </message>
</context>
<context>
    <name>favourites_page</name>
    <message>
        <source>Favourites</source>
        <translation>المفضلة</translation>
    </message>
</context>
<context>
    <name>female_verification_screen</name>
    <message>
        <source>Accepting your account authentication allows you to take advantage of periodic support meetings with moderators with links that send notifications when meetings are available</source>
        <translation>قبول توثيق حسابك يتيح لكِ الاستفادة من اجتماعات دعم دورية مع المشرفات بروابط ترسل بالإشعارات عند توفر لقاءات</translation>
    </message>
    <message>
        <source>Adding female-specific recovery courses that will appear upon successful authentication</source>
        <translation>إضافة إلى دورات تعافي كاملة خاصة بالإناث ستظهر لكِ عند نجاح التوثيق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Verification Advantages</source>
        <translation>مزايا التوثيق</translation>
    </message>
    <message>
        <source>Your account is authenticated by sending a clear audio recording that we specify and you send to be reviewed by the moderators</source>
        <translation>يتم توثيق حسابك بإرسال تسجيل صوتي واضح نحدده وترسليه ليتم مراجعته من المشرفات</translation>
    </message>
</context>
<context>
    <name>find_vs_tribe_screen</name>
    <message>
        <source>Search for Opponent</source>
        <translation>البحث عن خصم</translation>
    </message>
</context>
<context>
    <name>follow_and_help_buttons</name>
    <message>
        <source>Follow Up</source>
        <translation>المتابعة</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>النجدة!</translation>
    </message>
</context>
<context>
    <name>follow_up_internet_dialog</name>
    <message>
        <source>Internet required for follow up</source>
        <translation>يجب توفر انترنت لتسجل المتابعة</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
</context>
<context>
    <name>follow_up_section</name>
    <message>
        <source>Battle</source>
        <translation>المعركة</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>اليوميات</translation>
    </message>
    <message>
        <source>Follow Up</source>
        <translation>المتابعة</translation>
    </message>
    <message>
        <source>Journey</source>
        <translation>الرحلة</translation>
    </message>
</context>
<context>
    <name>forget_password_page</name>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Forgot Password</source>
        <translation>نسيت كلمة المرور</translation>
    </message>
    <message>
        <source>You can restore your password via email</source>
        <translation>يمكنك استعادة كلمة المرور الآن عبر البريد</translation>
    </message>
    <message>
        <source>forgot your password ?</source>
        <translation>نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>resetPassword</source>
        <translation>إعادة تعيين كلمة المرور</translation>
    </message>
</context>
<context>
    <name>forum_admin_posts_button</name>
    <message>
        <source>Pending posts</source>
        <translation>المنشورات المعلقة</translation>
    </message>
</context>
<context>
    <name>forum_floating_action_button</name>
    <message>
        <source>Write a post</source>
        <translation>اكتب منشورا</translation>
    </message>
</context>
<context>
    <name>forum_notice_dialog</name>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
</context>
<context>
    <name>forum_page</name>
    <message>
        <source>Forum</source>
        <translation>المنتدى</translation>
    </message>
</context>
<context>
    <name>forum_rules</name>
    <message>
        <source>Forum Rules</source>
        <translation>قوانين المنتدى</translation>
    </message>
</context>
<context>
    <name>forum_rules_button</name>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
</context>
<context>
    <name>forum_rules_header</name>
    <message>
        <source>Any violation of the forum rules may lead to a ban from the whole application without further notice, and to the loss of your progress. Please keep to the rules so that the forum stays a safe place and we all recover together in a clean environment.</source>
        <translation>أي مخالفة لقوانين المنتدى قد تؤدي إلى حظرك من التطبيق بالكامل دون إشعار مسبق، وإلى فقدان تقدمك. نرجو الالتزام بالقواعد ليبقى المنتدى مكاناً آمناً ونتعافى جميعاً في بيئة نظيفة.</translation>
    </message>
</context>
<context>
    <name>forum_rules_page</name>
    <message>
        <source>Guides and Rules</source>
        <translation>الإرشادات والقواعد</translation>
    </message>
</context>
<context>
    <name>forum_user_button</name>
    <message>
        <source>My page</source>
        <translation>صفحتي</translation>
    </message>
</context>
<context>
    <name>forum_user_details_widget</name>
    <message>
        <source>Answers</source>
        <translation>الإجابات</translation>
    </message>
</context>
<context>
    <name>forum_user_page</name>
    <message>
        <source>Profile</source>
        <translation>الملف الشخصي</translation>
    </message>
</context>
<context>
    <name>forum_user_statistics_widget</name>
    <message>
        <source>User Statistics</source>
        <translation>إحصائيات المستخدم</translation>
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
        <source>Reactions</source>
        <translation>التفاعلات</translation>
    </message>
    <message>
        <source>Acquired</source>
        <translation>المكتسبة</translation>
    </message>
</context>
<context>
    <name>go_to_page_dialog</name>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Jump to page</source>
        <translation>الذهاب للصفحة</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>رقم الصفحة</translation>
    </message>
</context>
<context>
    <name>guest_faqs_screen</name>
    <message>
        <source>FAQs</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
</context>
<context>
    <name>hashtag_menu_button</name>
    <message>
        <source>%1 Story</source>
        <translation>%1 بشرية</translation>
    </message>
</context>
<context>
    <name>hashtag_posts_header</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>hashtag_promises_screen</name>
    <message>
        <source>Healing Promises</source>
        <translation>بشريات التعافي</translation>
    </message>
    <message>
        <source>%1 Story</source>
        <translation>%1 بشرية</translation>
    </message>
</context>
<context>
    <name>help_page</name>
    <message>
        <source>Card</source>
        <translation>بطاقة</translation>
    </message>
    <message>
        <source>Help! My desire is high 😩</source>
        <translation>النجدة! شهوتي مرتفعة 😩</translation>
    </message>
    <message>
        <source>Is your desire high right now?</source>
        <translation>رغبتك مرتفعة الآن؟</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
    <message>
        <source>Roll Now!</source>
        <translation>اسحب الآن</translation>
    </message>
    <message>
        <source>Swipe below and choose your luck. A list of tasks will appear, and you must complete them immediately without procrastinating or avoiding them. Be a warrior and commit to executing them right away!</source>
        <translation>قم بالسحب أدناه واختر حظك، سيظهر لك قائمة مهام ، عليك تنفيذها بالكامل مباشرة، ولا تماطل أو تتهرب، كن رجلاً محارباً والتزم بالتنفيذ فورا!</translation>
    </message>
</context>
<context>
    <name>help_task_page</name>
    <message>
        <source>Do this task now</source>
        <translation>أنجز هذه المهمة فوراً</translation>
    </message>
    <message>
        <source>I did it</source>
        <translation>لقد فعلتها</translation>
    </message>
    <message>
        <source>Open the box</source>
        <translation>افتح الصندوق</translation>
    </message>
    <message>
        <source>Open the box and do the task</source>
        <translation>افتح الصندوق وأنجز المهمة</translation>
    </message>
    <message>
        <source>Press to open the lock</source>
        <translation>اضغط لفتح القفل</translation>
    </message>
    <message>
        <source>Your Task</source>
        <translation>مهمتك</translation>
    </message>
</context>
<context>
    <name>home_app_bar</name>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>الملف الشخصي</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
</context>
<context>
    <name>home_counter_banner</name>
    <message>
        <source>Days</source>
        <translation>يوم</translation>
    </message>
    <message>
        <source>Recovery counter</source>
        <translation>عداد التعافي</translation>
    </message>
    <message>
        <source>Recovery counter: %1 / %2 days</source>
        <translation>عداد التعافي: %1 / %2 يوم</translation>
    </message>
</context>
<context>
    <name>home_counter_start_banner</name>
    <message>
        <source>And discover yourself without addiction</source>
        <translation>واكتشف نفسك بدون إدمان</translation>
    </message>
    <message>
        <source>It&apos;s War!</source>
        <translation>إنها الحرب!</translation>
    </message>
    <message>
        <source>It&apos;s War! Start change journey now</source>
        <translation>إنها الحرب! ابدأ رحلة التغيير الآن</translation>
    </message>
    <message>
        <source>Start change journey now</source>
        <translation>ابدأ رحلة التغيير الآن</translation>
    </message>
</context>
<context>
    <name>home_page</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
</context>
<context>
    <name>hour_minute_dialog</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>الدقيقة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنا</translation>
    </message>
    <message>
        <source>Select time</source>
        <translation>اختر الوقت</translation>
    </message>
</context>
<context>
    <name>image_cropper_host</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Crop the picture</source>
        <translation>قص الصورة</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Picture to crop. Arrow keys move it, plus and minus zoom.</source>
        <translation>الصورة المراد قصها. تحركها الأسهم، ويكبرها زر الزائد ويصغرها زر الناقص.</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
</context>
<context>
    <name>image_picker_host</name>
    <message>
        <source>Choose a picture</source>
        <translation>اختر صورة</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Choose a picture or a video</source>
        <translation>اختر صورة أو فيديو</translation>
    </message>
    <message>
        <source>Images and videos</source>
        <translation>الصور والفيديوهات</translation>
    </message>
</context>
<context>
    <name>invite_friends_screen</name>
    <message>
        <source>Copy Link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Invitations are disabled now</source>
        <translation>الدعوات متوقفه الآن</translation>
    </message>
    <message>
        <source>Invite Friends</source>
        <translation>دعوة الأصدقاء</translation>
    </message>
    <message>
        <source>Invited List</source>
        <translation>قائمة المدعوين</translation>
    </message>
    <message>
        <source>Send your link to your friend, who clicks on it and downloads it. After installation, they must click on your link again (it is important to click on it before creating an account on the app, otherwise you will not earn the referral). The app will then open and they can continue to create their new account, and you will be credited with the referral.</source>
        <translation>ارسل رابطك لصديقك، يضغط عليه و يحمله، وبعد التثبيت يجب أن يعيد الضغط مرة ثانية على نفس رابطك(الضغط مهم قبل إنشائه لحساب بالتطبيق وإلا لن تكسب الدعوة). عندها سيفتح التطبيق ويتابع إنشاء حسابه الجديد، وبذلك تُحسب لك الدعوة.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>You can share the link via</source>
        <translation>يمكنك مشاركة الرابط عبر</translation>
    </message>
</context>
<context>
    <name>item_options_button</name>
    <message>
        <source>Add to Favorites</source>
        <translation>إضافة للمفضلة</translation>
    </message>
    <message>
        <source>Cancel Complete Watching</source>
        <translation>إلغاء اتمام المشاهدة</translation>
    </message>
    <message>
        <source>Complete Watching</source>
        <translation>اتمام المشاهدة</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
</context>
<context>
    <name>join_tribe_actions</name>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>join_tribe_button</name>
    <message>
        <source>Closed</source>
        <translation>مغلقة</translation>
    </message>
    <message>
        <source>join</source>
        <translation>انضمام</translation>
    </message>
</context>
<context>
    <name>join_tribe_field</name>
    <message>
        <source>Message</source>
        <translation>رسالة</translation>
    </message>
</context>
<context>
    <name>join_tribe_message_actions</name>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>رفض</translation>
    </message>
</context>
<context>
    <name>join_tribe_message_widget</name>
    <message>
        <source>Do you accept join request?</source>
        <translation>هل تقبل طلب الانضمام؟</translation>
    </message>
</context>
<context>
    <name>join_tribe_remaining_time_dialog</name>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
</context>
<context>
    <name>join_tribe_remaining_time_title</name>
    <message>
        <source>You can request to join this tribe after</source>
        <translation>يمكنك طلب الإنضمام لهذه القبيلة بعد</translation>
    </message>
</context>
<context>
    <name>join_tribe_remaining_timer_timer_row</name>
    <message>
        <source>Days</source>
        <translation>يوم</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>ساعة</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>ثانية</translation>
    </message>
</context>
<context>
    <name>join_tribe_sheet</name>
    <message>
        <source>Join Request</source>
        <translation>طلب الإنضمام</translation>
    </message>
</context>
<context>
    <name>join_tribe_sheet_header</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Join Request</source>
        <translation>طلب الإنضمام</translation>
    </message>
</context>
<context>
    <name>journey_app_bar</name>
    <message>
        <source>Journey</source>
        <translation>الرحلة</translation>
    </message>
</context>
<context>
    <name>journey_day_screen</name>
    <message>
        <source>Journey, day %1</source>
        <translation>الرحلة، اليوم %1</translation>
    </message>
</context>
<context>
    <name>journey_info_dialog</name>
    <message>
        <source>Be Ready</source>
        <translation>كن مستعداً</translation>
    </message>
    <message>
        <source>New Journey Opened every day</source>
        <translation>تفتح رحلة جديدة مع كل يوم جديد</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
</context>
<context>
    <name>journey_map</name>
    <message>
        <source>, locked</source>
        <translation>، مقفل</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>اليوم %1</translation>
    </message>
</context>
<context>
    <name>journey_map_page</name>
    <message>
        <source>Journey</source>
        <translation>الرحلة</translation>
    </message>
</context>
<context>
    <name>kick_tribe_member_actions</name>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>kick_tribe_member_button</name>
    <message>
        <source>Kick</source>
        <translation>طرد</translation>
    </message>
</context>
<context>
    <name>kick_tribe_member_dialog</name>
    <message>
        <source>Confirm Kick</source>
        <translation>تأكيد الطرد</translation>
    </message>
    <message>
        <source>Are you sure you want to kick this user ?</source>
        <translation>هل أنت متأكد من طرد هذا العضو؟</translation>
    </message>
</context>
<context>
    <name>languages_page</name>
    <message>
        <source>Change Language</source>
        <translation>تغيير اللغة</translation>
    </message>
</context>
<context>
    <name>last_certificate_page</name>
    <message>
        <source>Certificate %1 Days</source>
        <translation>شهادة %1 يوم</translation>
    </message>
    <message>
        <source>Congratulations on receiving this certificate, which is the fruit of your patience, effort, and perseverance in overcoming challenges. Today, the sun of your success rises to illuminate your path.

We are proud of you and every step you’ve taken toward healing and achievement. We wish you continued health and happiness, and may God bless all your days to come!</source>
        <translation>ألف مبروك حصولك على هذه الشهادة التي هي ثمرة صبرك وجهدك وتحديك لكل صعب، اليوم تشرق شمس نجاحك لتضيء طريقك. 

فخورون بك وبكل خطوة قطعتها نحو الشفاء والنجاح. نتمنى لك دوام الصحة والفرح، وأن يبارك الله لك في كل أيامك القادمة!</translation>
    </message>
    <message>
        <source>Congratulations! You have completed the challenge</source>
        <translation>مبروك! لقد أكملت التحدي</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
    <message>
        <source>You have won a certificate</source>
        <translation>لقد حصلت على شهادة</translation>
    </message>
</context>
<context>
    <name>last_shield_page</name>
    <message>
        <source>Congratulations! You have completed the challenge</source>
        <translation>مبروك! لقد أكملت التحدي</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
    <message>
        <source>You have won a medal</source>
        <translation>لقد حصلت على وسام</translation>
    </message>
</context>
<context>
    <name>leave_tribe_actions</name>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>leave_tribe_button</name>
    <message>
        <source>Leave</source>
        <translation>مغادرة</translation>
    </message>
    <message>
        <source>Confirm Leave</source>
        <translation>تأكيد المغادرة</translation>
    </message>
    <message>
        <source>Are you sure you want to leave tribe? You cannot return to this tribe for %1 days after leaving the tribe ،You cannot join a new one for %2 days after leaving the tribe</source>
        <translation>هل أنت متأكد من مغادرة هذة القبيلة؟ لا يمكنك العودة لهذه القبيلة لمدة %1 أيام بعد مغادرة القبيلة ،كما لن تتمكن من الإنضمام إلى قبيلة جديدة لمدة %2 أيام بعد المغادرة</translation>
    </message>
</context>
<context>
    <name>library_app_bar</name>
    <message>
        <source>Bookmarks</source>
        <translation>الإشارات المرجعية</translation>
    </message>
</context>
<context>
    <name>library_category_card</name>
    <message>
        <source>%1 Books</source>
        <translation>%1 كتب</translation>
    </message>
</context>
<context>
    <name>library_category_header</name>
    <message>
        <source>View More</source>
        <translation>عرض المزيد</translation>
    </message>
</context>
<context>
    <name>library_page</name>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
</context>
<context>
    <name>library_tab_bar</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>الأقسام</translation>
    </message>
</context>
<context>
    <name>like_record_button</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>إضافة للمفضلة</translation>
    </message>
</context>
<context>
    <name>linkified_text_widget</name>
    <message>
        <source>Text Copied!</source>
        <translation>تم نسخ النص !</translation>
    </message>
</context>
<context>
    <name>loading_dialog</name>
    <message>
        <source>Loading</source>
        <translation>جار التحميل</translation>
    </message>
</context>
<context>
    <name>login_body</name>
    <message>
        <source>Don&apos;t have an account ?</source>
        <translation>ليس لديك حساب؟</translation>
    </message>
    <message>
        <source>Login to use our services</source>
        <translation>سجل دخولك لتتمكن من استخدام هذه الخدمات</translation>
    </message>
    <message>
        <source>Register new account</source>
        <translation>تسجيل حساب جديد</translation>
    </message>
    <message>
        <source>Welcome Again</source>
        <translation>مرحباً بك من جديد</translation>
    </message>
    <message>
        <source>forgot your password ?</source>
        <translation>نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>login</source>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>login_form</name>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
</context>
<context>
    <name>login_support_widget</name>
    <message>
        <source>You have a problem?</source>
        <translation>هل لديك مشكلة؟</translation>
    </message>
</context>
<context>
    <name>male_female_tab_bar</name>
    <message>
        <source>Females</source>
        <translation>إناث</translation>
    </message>
    <message>
        <source>Males</source>
        <translation>ذكور</translation>
    </message>
</context>
<context>
    <name>media_page</name>
    <message>
        <source>Media</source>
        <translation>الميديا</translation>
    </message>
</context>
<context>
    <name>media_tab_bar</name>
    <message>
        <source>Videos</source>
        <translation>الفيديوهات</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>الصوتيات</translation>
    </message>
</context>
<context>
    <name>member_long_text</name>
    <message>
        <source>...Show More</source>
        <translation>...عرض المزيد</translation>
    </message>
</context>
<context>
    <name>members_selection_grid</name>
    <message>
        <source>Tribe Members</source>
        <translation>أعضاء القبيلة</translation>
    </message>
</context>
<context>
    <name>message_leader_button</name>
    <message>
        <source>Message</source>
        <translation>رسالة</translation>
    </message>
</context>
<context>
    <name>message_options_menu</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Message options</source>
        <translation>خيارات الرسالة</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Reactions List</source>
        <translation>قائمة التفاعلات</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>إلغاء التثبيت</translation>
    </message>
</context>
<context>
    <name>message_sender_image</name>
    <message>
        <source>Messages of %1</source>
        <translation>رسائل %1</translation>
    </message>
</context>
<context>
    <name>more_features_page</name>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>الخلفيات</translation>
    </message>
</context>
<context>
    <name>more_icon_button</name>
    <message>
        <source>More options</source>
        <translation>خيارات أخرى</translation>
    </message>
</context>
<context>
    <name>my_rank_card</name>
    <message>
        <source>%1 Cup</source>
        <translation>%1 كأس</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>المركز</translation>
    </message>
</context>
<context>
    <name>my_tribe_card</name>
    <message>
        <source>Your Tribe is Ready to War</source>
        <translation>قبيلتك جاهزة</translation>
    </message>
</context>
<context>
    <name>my_tribe_details_sheet</name>
    <message>
        <source>My Tribe</source>
        <translation>قبيلتي</translation>
    </message>
</context>
<context>
    <name>my_tribe_details_tab_bar</name>
    <message>
        <source>My Tribe</source>
        <translation>قبيلتي</translation>
    </message>
    <message>
        <source>Best Tribes</source>
        <translation>أفضل القبائل</translation>
    </message>
</context>
<context>
    <name>my_tribe_location_and_cups_container</name>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Required Cups</source>
        <translation>الكؤوس المطلوبة</translation>
    </message>
</context>
<context>
    <name>my_tribe_members_list</name>
    <message>
        <source>Tribe Members</source>
        <translation>أعضاء القبيلة</translation>
    </message>
</context>
<context>
    <name>new_tribe_leader_selection_sheet</name>
    <message>
        <source>New Leader</source>
        <translation>قائد جديد</translation>
    </message>
    <message>
        <source>You have to choose a new leader before leaving</source>
        <translation>عليك اختيار قائد جديد للقبيلة قبل مغادرتك للقبيلة</translation>
    </message>
</context>
<context>
    <name>no_comments_widget</name>
    <message>
        <source>No Comments</source>
        <translation>لا يوجد تعليقات</translation>
    </message>
</context>
<context>
    <name>no_connection_body</name>
    <message>
        <source>Check your internet connection and try again</source>
        <translation>تحقق من اتصالك بالإنترنت وحاول مرة أخرى</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>لا يوجد اتصال بالإنترنت</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>no_data_animation_widget</name>
    <message>
        <source>No Data</source>
        <translation>لا يوجد بيانات</translation>
    </message>
</context>
<context>
    <name>no_data_widget</name>
    <message>
        <source>No Data</source>
        <translation>لا يوجد بيانات</translation>
    </message>
</context>
<context>
    <name>note_content_field</name>
    <message>
        <source>Note Contents</source>
        <translation>محتوى المذكرة</translation>
    </message>
    <message>
        <source>Write content here</source>
        <translation>اكتب المحتوى هنا</translation>
    </message>
</context>
<context>
    <name>notifications_page</name>
    <message>
        <source>No notifications now</source>
        <translation>لا يوجد إشعارات حاليا</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
</context>
<context>
    <name>notifications_settings_screen</name>
    <message>
        <source>Challenges</source>
        <translation>التحديات</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>جار التحميل</translation>
    </message>
    <message>
        <source>Motivational Messages</source>
        <translation>الرسائل التحفيزية</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Tribes</source>
        <translation>القبائل</translation>
    </message>
    <message>
        <source>Tribes messages notifications</source>
        <translation>إشعارات لرسائل القبيلة</translation>
    </message>
</context>
<context>
    <name>onboarding_page_view</name>
    <message>
        <source>Get Started</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
</context>
<context>
    <name>only_admins_comment_text</name>
    <message>
        <source>Only admins can reply to this post</source>
        <translation>وحدهم المشرفون والناشر بإمكانهم التعليق بهذا القسم</translation>
    </message>
</context>
<context>
    <name>otp_counter_widget</name>
    <message>
        <source>Resend OTP Code</source>
        <translation>إعادة إرسال كود التحقق</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>otp_header</name>
    <message>
        <source>Go to your email and enter the code</source>
        <translation>اذهب للايميل وأدخل الكود</translation>
    </message>
</context>
<context>
    <name>otp_page</name>
    <message>
        <source>Check Mail</source>
        <translation>تأكيد البريد</translation>
    </message>
    <message>
        <source>Verification Code</source>
        <translation>كود التحقق</translation>
    </message>
</context>
<context>
    <name>otp_tips_box</name>
    <message>
        <source>Ensure there&apos;s enough storage space on your device because the code won&apos;t arrive if storage is full</source>
        <translation>تأكد من توافر مساحة بجهازك لأن الكود لا يصل لو الذكرة ممتلئة</translation>
    </message>
    <message>
        <source>Go to your email and check your messages. The code arrives instantly - you&apos;ll need to go to it, copy it, then paste it in the app. It won&apos;t come to the app by itself</source>
        <translation>اذهب للايميل  وراجع الرسائل  وستجد الكود يصل لحظيا، أنت ستذهب له وتنسخه ثم تضعه بالتطبيق، لن يأتيك للتطبيق لوحده</translation>
    </message>
    <message>
        <source>If you didn&apos;t receive the code, check your spam (junk mail) folder in your email - you&apos;ll find the code message there</source>
        <translation>إن لم يصلك الكود، راجع البريد المهمل (الرسائل الغير مرغوب بها) ضمن ايميلك،  ستجد رسالة الكود</translation>
    </message>
    <message>
        <source>Make sure you entered the registered email correctly</source>
        <translation>تأكد من كتابة الايميل المسجل بشكل صحيح</translation>
    </message>
</context>
<context>
    <name>parent_message_widget</name>
    <message>
        <source>Voice Message</source>
        <translation>رسالة صوتية</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Go to the replied message</source>
        <translation>الانتقال إلى الرسالة المردود عليها</translation>
    </message>
</context>
<context>
    <name>password_eye</name>
    <message>
        <source>Hide password</source>
        <translation>إخفاء كلمة المرور</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
</context>
<context>
    <name>pause_record_button</name>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
</context>
<context>
    <name>pending_promises_list</name>
    <message>
        <source>No promises sent</source>
        <translation>لا توجد بشريات مرسلة الآن</translation>
    </message>
</context>
<context>
    <name>picture_card</name>
    <message>
        <source>Picture</source>
        <translation>صورة</translation>
    </message>
</context>
<context>
    <name>picture_full_screen</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>صورة</translation>
    </message>
</context>
<context>
    <name>picture_viewer</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>صورة</translation>
    </message>
</context>
<context>
    <name>pictures_screen</name>
    <message>
        <source>Pictures</source>
        <translation>الخلفيات</translation>
    </message>
</context>
<context>
    <name>pin_code_field</name>
    <message>
        <source>Verification code</source>
        <translation>رمز التحقق</translation>
    </message>
</context>
<context>
    <name>pin_tribe_message_actions</name>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>pinned_message_widget</name>
    <message>
        <source>Pinned Message</source>
        <translation>رسالة مثبتة</translation>
    </message>
    <message>
        <source>Voice Message</source>
        <translation>رسالة صوتية</translation>
    </message>
</context>
<context>
    <name>pinned_post_image</name>
    <message>
        <source>Pinned</source>
        <translation>مثبت</translation>
    </message>
</context>
<context>
    <name>play_pause_button</name>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
</context>
<context>
    <name>play_voice_message_button</name>
    <message>
        <source>Pause the voice message</source>
        <translation>إيقاف الرسالة الصوتية مؤقتاً</translation>
    </message>
    <message>
        <source>Play the voice message</source>
        <translation>تشغيل الرسالة الصوتية</translation>
    </message>
</context>
<context>
    <name>playlist_bottom_sheet</name>
    <message>
        <source>Playlist</source>
        <translation>قائمة التشغيل</translation>
    </message>
</context>
<context>
    <name>playlist_widget</name>
    <message>
        <source>Tamsel</source>
        <translation>تامسل</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>قائمة التشغيل</translation>
    </message>
</context>
<context>
    <name>playlists_filtration_dropdown</name>
    <message>
        <source>Sort By</source>
        <translation>الترتيب حسب</translation>
    </message>
    <message>
        <source>Latest adding date</source>
        <translation>تاريخ الإضافة (الأحدث)</translation>
    </message>
    <message>
        <source>Last video added</source>
        <translation>الفيديو الأخير الذى تمت إضافتة</translation>
    </message>
</context>
<context>
    <name>post_action_content</name>
    <message>
        <source>Are you sure you want to mute this user ?</source>
        <translation>هل أنت متأكد من كتم هذا المستخدم ؟</translation>
    </message>
    <message>
        <source>Are you sure you want to permanent ban this user ?</source>
        <translation>هل تريد حقاً حظر المستخدم من المنتدى نهائيا؟</translation>
    </message>
    <message>
        <source>Are you sure you want to partial ban this user ?</source>
        <translation>هل تريد حقاً حظر المستخدم من المنتدى جزئياً؟</translation>
    </message>
</context>
<context>
    <name>post_actions_button</name>
    <message>
        <source>Post options</source>
        <translation>خيارات المنشور</translation>
    </message>
</context>
<context>
    <name>post_actions_menu_sheet</name>
    <message>
        <source>Post options</source>
        <translation>خيارات المنشور</translation>
    </message>
</context>
<context>
    <name>post_comment_button</name>
    <message>
        <source>Comments %1</source>
        <translation>التعليقات %1</translation>
    </message>
</context>
<context>
    <name>post_field</name>
    <message>
        <source>Post</source>
        <translation>المنشور</translation>
    </message>
    <message>
        <source>Share your thoughts with others</source>
        <translation>شارك أرائك مع الأخرين</translation>
    </message>
</context>
<context>
    <name>post_like_button</name>
    <message>
        <source>Unlike</source>
        <translation>إلغاء الإعجاب</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>إعجاب</translation>
    </message>
</context>
<context>
    <name>post_limit_time_widget</name>
    <message>
        <source>Days</source>
        <translation>يوم</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>ساعة</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>دقيقة</translation>
    </message>
</context>
<context>
    <name>post_media</name>
    <message>
        <source>Play video</source>
        <translation>تشغيل الفيديو</translation>
    </message>
    <message>
        <source>Post picture</source>
        <translation>صورة المنشور</translation>
    </message>
    <message>
        <source>The video cannot be played</source>
        <translation>لا يمكن تشغيل الفيديو</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>إيقاف الفيديو مؤقتاً</translation>
    </message>
    <message>
        <source>Video position</source>
        <translation>موضع الفيديو</translation>
    </message>
</context>
<context>
    <name>post_reviewed_by_widget</name>
    <message>
        <source>Reviewed by : %1</source>
        <translation>تمت المراجعة بواسطة : %1</translation>
    </message>
</context>
<context>
    <name>post_send_for_review_dialog</name>
    <message>
        <source>Your post has been sent to review, wait for approval from admins if it is approved for the rules</source>
        <translation>تم إرسال منشورك للمراجعة، انتظر الموافقة عليه من المشرفين إن كان موافقاً للقواعد</translation>
    </message>
</context>
<context>
    <name>post_text_widget</name>
    <message>
        <source>Text Copied!</source>
        <translation>تم نسخ النص !</translation>
    </message>
</context>
<context>
    <name>post_user_actions</name>
    <message>
        <source>Mute</source>
        <translation>كتم</translation>
    </message>
    <message>
        <source>Ban</source>
        <translation>حظر</translation>
    </message>
</context>
<context>
    <name>post_user_actions_dialog</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>posting_closed_dialog</name>
    <message>
        <source>Be ready</source>
        <translation>كن مستعداً</translation>
    </message>
    <message>
        <source>Posting is currently closed due to high pressure from unpublished submissions! Prepare your submission and wait. Posting will reopen soon, God willing</source>
        <translation>الإرسال مغلق حالياً نظرا لوجود ضغط كبير من البشريات التي لم تنشر بعد!  جهّز بشريتك وانتظر، سيتم فتح الإرسال مجددا بوقت قريب بإذن الله</translation>
    </message>
</context>
<context>
    <name>posts_limit_dialog</name>
    <message>
        <source>You have reached the limit of posts allowed to be published in this section within a certain period. You can post here again after</source>
        <translation>لقد بلغت حد المنشورات المسموح بنشره بهذا القسم خلال مدة معينة، يمكنك النشر مجدداً هنا بعد</translation>
    </message>
</context>
<context>
    <name>profile_info_card</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
</context>
<context>
    <name>profile_page</name>
    <message>
        <source>Confirm Logout</source>
        <translation>تأكيد تسجيل الخروج</translation>
    </message>
    <message>
        <source>Do you want to logout? We are waiting for your return!</source>
        <translation>هل تريد تسجيل الخروج ! نحن بانتظار عودتك</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>الإعدادات العامة</translation>
    </message>
</context>
<context>
    <name>promise_creation_success_dialog</name>
    <message>
        <source>Promise has been sent for review, and will be accepted if it is suitable for the general rules for human publications.</source>
        <translation>تم ارسال البشرية للمراجعة ، وسيتم قبولها 
 في حالة كانت ملائمة للقواعد العامة 
 لمنشورات البشريات.</translation>
    </message>
</context>
<context>
    <name>promise_form_field</name>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Share your promises now ..</source>
        <translation>شاركنا بشرياتك الآن ..</translation>
    </message>
</context>
<context>
    <name>promise_like_button</name>
    <message>
        <source>Like</source>
        <translation>إعجاب</translation>
    </message>
</context>
<context>
    <name>promise_options_button</name>
    <message>
        <source>More options</source>
        <translation>خيارات أخرى</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>تثبيت</translation>
    </message>
</context>
<context>
    <name>promise_share_button</name>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
</context>
<context>
    <name>promise_timer_title</name>
    <message>
        <source>You can add a promise after</source>
        <translation>يمكنك إضافة بشرية جديدة بعد</translation>
    </message>
</context>
<context>
    <name>promises_floating_action_button</name>
    <message>
        <source>Create Promise</source>
        <translation>إنشاء بشرية</translation>
    </message>
</context>
<context>
    <name>promises_instructions_screen</name>
    <message>
        <source>Guides and Rules</source>
        <translation>الإرشادات والقواعد</translation>
    </message>
    <message>
        <source>The following is required to accept and publish your promises:</source>
        <translation>يشترط التالي لقبول ونشر بُشرياتك:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
</context>
<context>
    <name>promises_page</name>
    <message>
        <source>Healing Promises</source>
        <translation>بشريات التعافي</translation>
    </message>
</context>
<context>
    <name>promises_rules_button</name>
    <message>
        <source>Revise the rules well before publishing</source>
        <translation>راجع القواعد جيدا قبل النشر</translation>
    </message>
</context>
<context>
    <name>promises_tab_bar</name>
    <message>
        <source>Latest</source>
        <translation>الأحدث</translation>
    </message>
    <message>
        <source>Most Liked</source>
        <translation>الأكثر إعجابا</translation>
    </message>
    <message>
        <source>My Promises</source>
        <translation>بشرياتي</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>المحفوظات</translation>
    </message>
</context>
<context>
    <name>promises_timer_dialog</name>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
</context>
<context>
    <name>promising_card</name>
    <message>
        <source>Pinned</source>
        <translation>مثبتة</translation>
    </message>
</context>
<context>
    <name>promising_user_name</name>
    <message>
        <source>Anonymous</source>
        <translation>مجهول الهوية</translation>
    </message>
</context>
<context>
    <name>promote_tribe_member_button</name>
    <message>
        <source>Promote</source>
        <translation>ترقية</translation>
    </message>
</context>
<context>
    <name>rating_dialog</name>
    <message>
        <source>Rate App Now</source>
        <translation>قيم التطبيق الآن</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>ذكرني لاحقا</translation>
    </message>
    <message>
        <source>We hope you like our app, please rate it in the store with five stars and an encouraging comment! Your support helps us continue to develop and improve the app and provide you with more useful features.</source>
        <translation>نأمل أن يكون تطبيقنا قد نال رضاكم، يرجى تقييمه بالمتجر بخمس نجوم مع تعليق مشجع! دعمكم يُساعدنا في الاستمرار بتطوير وتحسين التطبيق وتقديم المزيد من الميزات المفيدة لكم.</translation>
    </message>
    <message>
        <source>Your support makes a difference!</source>
        <translation>دعمكم يُحدث الفرق!</translation>
    </message>
</context>
<context>
    <name>record_circular_indicator</name>
    <message>
        <source>Now playing: %1</source>
        <translation>يعمل الآن: %1</translation>
    </message>
</context>
<context>
    <name>record_linear_progress</name>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
</context>
<context>
    <name>record_options_row</name>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
</context>
<context>
    <name>record_player_app_bar</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>recording_sheet</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Record the following text clearly and adhere to the specific text so that the authentication will be accepted without any issues</source>
        <translation>سجلي النص التالي بوضوح والتزام بالنص المحدد كي يتم قبول التوثيق دون أية مشاكل </translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Voice verification</source>
        <translation>التوثيق الصوتي</translation>
    </message>
</context>
<context>
    <name>records_body</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>قوائم التشغيل</translation>
    </message>
</context>
<context>
    <name>records_player_screen</name>
    <message>
        <source>Player</source>
        <translation>المشغل</translation>
    </message>
</context>
<context>
    <name>records_playlist_button</name>
    <message>
        <source>Playlist</source>
        <translation>قائمة التشغيل</translation>
    </message>
</context>
<context>
    <name>records_playlist_card</name>
    <message>
        <source>%1 Record</source>
        <translation>%1 تسجيل صوتي</translation>
    </message>
</context>
<context>
    <name>recovery_capsules_page</name>
    <message>
        <source>Recovery capsules</source>
        <translation>كبسولات تعافي</translation>
    </message>
</context>
<context>
    <name>recovery_guide_page</name>
    <message>
        <source>Recovery Guide</source>
        <translation>دليل التعافي</translation>
    </message>
</context>
<context>
    <name>recovery_notes_floating_button</name>
    <message>
        <source>Add note</source>
        <translation>إضافة مذكرة</translation>
    </message>
</context>
<context>
    <name>recovery_notes_page</name>
    <message>
        <source>Recovery Notes</source>
        <translation>مذكرات التعافي</translation>
    </message>
</context>
<context>
    <name>recovery_video_widget</name>
    <message>
        <source>Like</source>
        <translation>إعجاب</translation>
    </message>
    <message>
        <source>Unlike</source>
        <translation>إلغاء الإعجاب</translation>
    </message>
</context>
<context>
    <name>refuse_promise_button</name>
    <message>
        <source>Reject Promise</source>
        <translation>رفض البشرية</translation>
    </message>
</context>
<context>
    <name>register_page</name>
    <message>
        <source>Already have an account ?</source>
        <translation>لديك حساب بالفعل ؟</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Choose Gender</source>
        <translation>تحديد النوع</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الإسم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <source>Register new account</source>
        <translation>تسجيل حساب جديد</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Your First Name</source>
        <translation>اسمك الأول</translation>
    </message>
    <message>
        <source>login</source>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>remove_post_attachment_button</name>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
</context>
<context>
    <name>report_card</name>
    <message>
        <source>Commenter</source>
        <translation>صاحب التعليق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم</translation>
    </message>
    <message>
        <source>Post Owner</source>
        <translation>صاحب المنشور</translation>
    </message>
    <message>
        <source>reporter</source>
        <translation>صاحب الإبلاغ</translation>
    </message>
    <message>
        <source>report reason</source>
        <translation>سبب الإبلاغ</translation>
    </message>
</context>
<context>
    <name>report_comment_button</name>
    <message>
        <source>Report</source>
        <translation>إبلاغ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>report_comment_sheet</name>
    <message>
        <source>Why are you reporting this comment?</source>
        <translation>لماذا تبلغ عن هذا التعليق؟ </translation>
    </message>
</context>
<context>
    <name>report_comment_sheet_header</name>
    <message>
        <source>Why are you reporting this comment?</source>
        <translation>لماذا تبلغ عن هذا التعليق؟ </translation>
    </message>
    <message>
        <source>Help us provide a safe environment by reporting rule violators. False or baseless reports may result in a ban!</source>
        <translation>ساهم معنا بتوفير بيئة آمنة عبر الإبلاغ عن مخالفي القواعد، قد يعرضك الإبلاغ الكاذب وبدون سبب للحظر!</translation>
    </message>
</context>
<context>
    <name>report_confirm_dialog</name>
    <message>
        <source>Are you sure you want to mute this user ?</source>
        <translation>هل أنت متأكد من كتم هذا المستخدم ؟</translation>
    </message>
    <message>
        <source>Are you sure you want to partial ban this user ?</source>
        <translation>هل تريد حقاً حظر المستخدم من المنتدى جزئياً؟</translation>
    </message>
    <message>
        <source>Are you sure you want to permanent ban this user ?</source>
        <translation>هل تريد حقاً حظر المستخدم من المنتدى نهائيا؟</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Ban</source>
        <translation>حظر</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم</translation>
    </message>
</context>
<context>
    <name>report_person</name>
    <message>
        <source>Ban</source>
        <translation>حظر</translation>
    </message>
    <message>
        <source>More: %1</source>
        <translation>المزيد: %1</translation>
    </message>
    <message>
        <source>Partial Ban</source>
        <translation>حظر جزئي</translation>
    </message>
    <message>
        <source>Permanent Ban</source>
        <translation>حظر نهائي</translation>
    </message>
</context>
<context>
    <name>report_post_button</name>
    <message>
        <source>Report</source>
        <translation>إبلاغ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>report_post_sheet</name>
    <message>
        <source>Why are you reporting this post?</source>
        <translation>لماذا تبلغ عن هذا المنشور؟ </translation>
    </message>
</context>
<context>
    <name>report_post_sheet_header</name>
    <message>
        <source>Why are you reporting this post?</source>
        <translation>لماذا تبلغ عن هذا المنشور؟ </translation>
    </message>
    <message>
        <source>Help us provide a safe environment by reporting rule violators. False or baseless reports may result in a ban!</source>
        <translation>ساهم معنا بتوفير بيئة آمنة عبر الإبلاغ عن مخالفي القواعد، قد يعرضك الإبلاغ الكاذب وبدون سبب للحظر!</translation>
    </message>
</context>
<context>
    <name>report_success_sheet</name>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
    <message>
        <source>Report submitted successfully. Moderators will review it as soon as possible, God willing.</source>
        <translation>تم إرسال الإبلاغ بنجاح، سيتابعه المشرفون بأقرب وقت بإذن الله</translation>
    </message>
    <message>
        <source>Sent Successfully</source>
        <translation>تم الإرسال بنجاح</translation>
    </message>
</context>
<context>
    <name>report_tribe_member_button</name>
    <message>
        <source>Report</source>
        <translation>إبلاغ</translation>
    </message>
</context>
<context>
    <name>report_tribe_message_actions</name>
    <message>
        <source>Report</source>
        <translation>إبلاغ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>report_tribe_message_sheet</name>
    <message>
        <source>Why are you reporting this message?</source>
        <translation>لماذا تبلغ عن هذه الرسالة؟ </translation>
    </message>
</context>
<context>
    <name>report_tribe_message_sheet_header</name>
    <message>
        <source>Why are you reporting this message?</source>
        <translation>لماذا تبلغ عن هذه الرسالة؟ </translation>
    </message>
    <message>
        <source>Help us provide a safe environment by reporting rule violators. False or baseless reports may result in a ban!</source>
        <translation>ساهم معنا بتوفير بيئة آمنة عبر الإبلاغ عن مخالفي القواعد، قد يعرضك الإبلاغ الكاذب وبدون سبب للحظر!</translation>
    </message>
</context>
<context>
    <name>reports_page</name>
    <message>
        <source>Forum</source>
        <translation>المنتدى</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>الإبلاغات</translation>
    </message>
    <message>
        <source>There is no sent reports right now</source>
        <translation>لا توجد ابلاغات مرسلة الآن</translation>
    </message>
    <message>
        <source>Tribes</source>
        <translation>القبائل</translation>
    </message>
</context>
<context>
    <name>reset_password_header</name>
    <message>
        <source>Change Current Password</source>
        <translation>تغيير كلمة المرور الحالية</translation>
    </message>
    <message>
        <source>Now you can change your current password easily</source>
        <translation>يمكنك الآن تغيير كلمة المرور الحالية بكل سهولة</translation>
    </message>
</context>
<context>
    <name>reset_password_otp_page</name>
    <message>
        <source>Check Mail</source>
        <translation>تأكيد البريد</translation>
    </message>
    <message>
        <source>Verification Code</source>
        <translation>كود التحقق</translation>
    </message>
</context>
<context>
    <name>reset_password_page</name>
    <message>
        <source>Change Current Password</source>
        <translation>تغيير كلمة المرور الحالية</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>تأكيد كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>Confirm Password Change</source>
        <translation>تأكيد تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
</context>
<context>
    <name>result_indicator_widget</name>
    <message>
        <source>Victor</source>
        <translation>انتصرت</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>هزيمة</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>تعادل</translation>
    </message>
</context>
<context>
    <name>round_timer_dialog</name>
    <message>
        <source>Results will be shown after end of current session</source>
        <translation>سيتم الكشف عن النتائج في نهاية الموسم</translation>
    </message>
</context>
<context>
    <name>route_error_page</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>This page is not available</source>
        <translation>هذه الصفحة غير متاحة</translation>
    </message>
</context>
<context>
    <name>save_and_back_buttons</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>selected_universal_chat_widget</name>
    <message>
        <source>Replying to %1</source>
        <translation>رداً على %1</translation>
    </message>
    <message>
        <source>Cancel reply</source>
        <translation>إلغاء الرد</translation>
    </message>
</context>
<context>
    <name>send_as_anonymous_switcher</name>
    <message>
        <source>Publish as anonymous</source>
        <translation>نشر كمجهول</translation>
    </message>
</context>
<context>
    <name>send_audio_comment_button</name>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>send_promise_button</name>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>send_tribe_notification_button</name>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>send_universal_chat_message_button</name>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>server_crash_screen</name>
    <message>
        <source>Thanks for your patience</source>
        <translation>شكراً لصبركم وتفهمكم</translation>
    </message>
    <message>
        <source>We are currently performing server maintenance to improve performance and security</source>
        <translation>نقوم حاليا بإجراءات صيانة للسيرفر لتحسين الأداء والأمان</translation>
    </message>
    <message>
        <source>We will be back soon</source>
        <translation>سنعود إليكم قريباً!</translation>
    </message>
</context>
<context>
    <name>share_image_dialog</name>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
</context>
<context>
    <name>shields_screen</name>
    <message>
        <source>Certificate %1 Days</source>
        <translation>شهادة %1 يوم</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>الشهادات</translation>
    </message>
    <message>
        <source>Decorations</source>
        <translation>الأوسمة</translation>
    </message>
    <message>
        <source>Download the certificate</source>
        <translation>تحميل الشهادة</translation>
    </message>
    <message>
        <source>Last medal you achieved</source>
        <translation>آخر تتويج حصلت عليه</translation>
    </message>
    <message>
        <source>Shields</source>
        <translation>الدروع</translation>
    </message>
    <message>
        <source>The Cups</source>
        <translation>الكؤوس</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>الأوسمة</translation>
    </message>
</context>
<context>
    <name>shimmer_list</name>
    <message>
        <source>Loading</source>
        <translation>جار التحميل</translation>
    </message>
</context>
<context>
    <name>shortlist_emojis</name>
    <message>
        <source>More reactions</source>
        <translation>مزيد من التفاعلات</translation>
    </message>
</context>
<context>
    <name>single_note_body</name>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
</context>
<context>
    <name>single_post_page</name>
    <message>
        <source>Comments</source>
        <translation>التعليقات</translation>
    </message>
</context>
<context>
    <name>single_recovery_note_page</name>
    <message>
        <source>View Note</source>
        <translation>عرض المذكرة</translation>
    </message>
</context>
<context>
    <name>single_tribe_event_scroll_buttons</name>
    <message>
        <source>Next mention</source>
        <translation>الإشارة التالية</translation>
    </message>
    <message>
        <source>Newest messages</source>
        <translation>أحدث الرسائل</translation>
    </message>
</context>
<context>
    <name>single_tribe_header</name>
    <message>
        <source>Universal Chat</source>
        <translation>المحادثة العالمية</translation>
    </message>
</context>
<context>
    <name>single_tribe_page</name>
    <message>
        <source>Tribe</source>
        <translation>القبيلة</translation>
    </message>
</context>
<context>
    <name>snack_bar</name>
    <message>
        <source>Notice</source>
        <translation>تنبيه</translation>
    </message>
</context>
<context>
    <name>social_login_widget</name>
    <message>
        <source>Or continue with</source>
        <translation>أو الإستمرار بإستخدام</translation>
    </message>
</context>
<context>
    <name>start_war_button</name>
    <message>
        <source>Start War</source>
        <translation>ابدأ الحرب</translation>
    </message>
</context>
<context>
    <name>static_page</name>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
</context>
<context>
    <name>story_page</name>
    <message>
        <source>Next story</source>
        <translation>القصة التالية</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>قصص</translation>
    </message>
</context>
<context>
    <name>success_page</name>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
</context>
<context>
    <name>support_page</name>
    <message>
        <source>Contact us now</source>
        <translation>تحدث معنا الآن</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم الفني</translation>
    </message>
    <message>
        <source>Talk to us</source>
        <translation>تحدث معنا</translation>
    </message>
    <message>
        <source>We hope you&apos;re as happy with our service as we are with you. You can report any issues you&apos;re experiencing with the app or suggest improvements through our customer service account on Telegram. Click below to let us know how we can serve you better.</source>
        <translation>نأمل أن تكون سعيدًا بخدمتنا كما نحن معك. يمكنك إرسال أي مشكلة تواجهك باستخدام التطبيق أو أي مقترح للتحسين والتطوير عبر حسابنا خدمة العملاء على التلجرام. اضغط أدناه لتخبرنا كيف يمكننا خدمتك بشكل أفضل. </translation>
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
    <name>tamsel::AppLayoutState</name>
    <message>
        <source>Challenges</source>
        <translation>التحديات</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>المجتمع</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>العداد</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
</context>
<context>
    <name>tamsel::ArticlesCubit</name>
    <message>
        <source>Last article added</source>
        <translation>المقال الأخير الذى تمت إضافتة</translation>
    </message>
    <message>
        <source>Latest adding date</source>
        <translation>تاريخ الإضافة (الأحدث)</translation>
    </message>
    <message>
        <source>You must open the internet once to be able to use articles offline</source>
        <translation>يجب عليك فتح الانترنت مرة واحدة لتتمكن من تصفح المقالات بدون انترنت</translation>
    </message>
</context>
<context>
    <name>tamsel::BattleCubit</name>
    <message>
        <source>Connect to internet to start challenge</source>
        <translation>قم بتشغيل الانترنت لبدء المعركة</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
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
        <source>Bookmark added successfully</source>
        <translation> تم إضافة إشارة مرجعية</translation>
    </message>
    <message>
        <source>The bookmark could not be saved</source>
        <translation>تعذر حفظ الإشارة المرجعية</translation>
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
    <name>tamsel::ChatRoomPageState</name>
    <message>
        <source>You have been kicked out of tribe</source>
        <translation>تم طردك من القبيلة</translation>
    </message>
    <message>
        <source>You have been muted from tribe your mute ends at</source>
        <translation>تم كتمك لانتهاكك قوانين القبائل ينتهي الكتم في </translation>
    </message>
    <message>
        <source>Please select a report reason</source>
        <translation>يرجى تحديد سبب الابلاغ</translation>
    </message>
</context>
<context>
    <name>tamsel::CompleteProfilePageState</name>
    <message>
        <source>Profile Completed Successfully</source>
        <translation>تم إكمال البيانات بنجاح</translation>
    </message>
</context>
<context>
    <name>tamsel::CounterCubit</name>
    <message>
        <source>Certificate %1 Days.jpg</source>
        <translation>شهادة %1 يوم.jpg</translation>
    </message>
    <message>
        <source>Certificate saved to </source>
        <translation>تم حفظ الشهادة في </translation>
    </message>
    <message>
        <source>Invalid date and time please select valid date and time</source>
        <translation>برجاء ادخال تاريخ ووقت صالحين</translation>
    </message>
</context>
<context>
    <name>tamsel::CreateNotificationCubit</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>يوميا</translation>
    </message>
    <message>
        <source>Females</source>
        <translation>إناث</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>داخلي</translation>
    </message>
    <message>
        <source>Inner and outer</source>
        <translation>داخلي و خارجي</translation>
    </message>
    <message>
        <source>Males</source>
        <translation>ذكور</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>شهريا</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>مرة واحدة</translation>
    </message>
    <message>
        <source>One user</source>
        <translation>مستخدم واحد</translation>
    </message>
    <message>
        <source>Outer</source>
        <translation>خارجي</translation>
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
        <source>Thursday</source>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>Verified Females</source>
        <translation>الإناث المتحقق منهن</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>الاربعاء</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>اسبوعيا</translation>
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
        <source>Advertisements</source>
        <translation>الإعلانات</translation>
    </message>
    <message>
        <source>App Manual</source>
        <translation>دليل استخدام التطبيق</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>تغيير اللغة</translation>
    </message>
    <message>
        <source>Donate to Tamsel</source>
        <translation>تبرع لتامسل</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>المنتدى</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Rate App</source>
        <translation>تقييم التطبيق</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>الإبلاغات</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Share App</source>
        <translation>مشاركة التطبيق</translation>
    </message>
    <message>
        <source>Verification Requests</source>
        <translation>طلبات التوثيق</translation>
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
        <source>Enter a valid url</source>
        <translation>أدخل رابطًا صالحًا</translation>
    </message>
    <message>
        <source>field required</source>
        <translation>الحقل مطلوب</translation>
    </message>
</context>
<context>
    <name>tamsel::ForumCubit</name>
    <message>
        <source>Add To Favourites</source>
        <translation>إضافة للمفضلة</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Disable Comments</source>
        <translation>تعطيل التعليقات</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Enable Comments</source>
        <translation>تشغيل التعليقات</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم</translation>
    </message>
    <message>
        <source>Partial Ban</source>
        <translation>حظر جزئي</translation>
    </message>
    <message>
        <source>Permanent Ban</source>
        <translation>حظر نهائي</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Please select a report reason</source>
        <translation>يرجى تحديد سبب الابلاغ</translation>
    </message>
    <message>
        <source>Remove From Favourites</source>
        <translation>حذف من المفضلة</translation>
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
        <source>Unpin</source>
        <translation>إلغاء التثبيت</translation>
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
        <source>Admin</source>
        <comment>female</comment>
        <translation>مشرفة</translation>
    </message>
    <message>
        <source>Admin</source>
        <comment>male</comment>
        <translation>مشرف</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>مجهول الهوية</translation>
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
        <source>Latest Posts</source>
        <translation>أحدث المنشورات</translation>
    </message>
    <message>
        <source>Member</source>
        <comment>female</comment>
        <translation>عضوة</translation>
    </message>
    <message>
        <source>Member</source>
        <comment>male</comment>
        <translation>عضو</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>المنشورات</translation>
    </message>
    <message>
        <source>since</source>
        <translation>منذ</translation>
    </message>
</context>
<context>
    <name>tamsel::HelpCubit</name>
    <message>
        <source>Beware of the devil&apos;s whispers, telling you that the urge is stronger than you, that these solutions won’t work, or that even if you succeed now, the cravings will return to defeat you because they are eternal and undefeatable. All of this is merely an attempt to discourage you, push you to relapse, and keep you defeated!</source>
        <translation>واحذر وسوسة الشيطان لك بأن الرغبة أقوى منك وهذه الحلول لن تنفع معك وبأنك حتى لو انتصرت الآن فستعود لاحقا لتهاجمك وتهزمك لأنها رغبة أبدية ومستحيل هزيمتها! كل ذلك محاولة منه لإحباطك كي تعود للانتكاس وتبقى منهزماً!</translation>
    </message>
    <message>
        <source>Compulsive urges are the intense longing to engage in addictive behaviors after a period of abstinence. They are a withdrawal symptom and a sign of recovery, often stronger for those at advanced levels of addiction.</source>
        <translation>الرغبة الملحة هي تلك اللهفة لممارسة السلوك الإدماني بعد الانقطاع عنه لمدة من الزمن،وهي من الأعراض الانسحابية ودلالة على التعافي وتكون أشد قوة لمن هم في مستويات عالية من الإدمان.</translation>
    </message>
    <message>
        <source>The innate desire is not our enemy rather, it is the addictive craving that controls our decisions and dictates our behaviors that must be confronted and fought against.</source>
        <translation>الشهوة الفطرية ليست عدواً لنا ، إنما الرغبة الإدمانية التي تسيطر على قراراتنا وتتحكم بسلوكياتنا هي العدو الذي يجب مكافحته ومحاربته.</translation>
    </message>
    <message>
        <source>Understand that this is like a series of combat rounds. At first, strong urges will attack you repeatedly. However, every time you overcome them, you grow stronger and more prepared to face them in the future. This is because each victory weakens the urge and strengthens your rational mind, which is currently overpowered by the emotional brain dominating your reactions.</source>
        <translation>اعلم أن الأمر بمثابة جولات قتالية، ستهاجمك الرغبات القوية في البداية بشكل متكرر  وكلما انتصرت عليها بموقف، زادت قوتك لمواجهتها لاحقاً  لأنك تكون قد أضعفتها تدريجياً كونك تعزز بانتصارك من قوة دماغك الفكري الذي يعتبر مسلوب السيطرة حالياً بسبب سطوة الدماغ العاطفي على ردود أفعالك.</translation>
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
        <source>Day %1</source>
        <translation>يوم %1</translation>
    </message>
    <message>
        <source>Recovery under scrutiny</source>
        <translation>التعافي تحت المجهر</translation>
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
        <source>spoils of war</source>
        <translation>غنائم الحرب</translation>
    </message>
    <message>
        <source>today advice</source>
        <translation>نصيحة اليوم</translation>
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
    <name>tamsel::PlaybackFailure</name>
    <message>
        <source>This device has no sound output</source>
        <translation>لا يوجد مخرج صوت على هذا الجهاز</translation>
    </message>
</context>
<context>
    <name>tamsel::ProfileFormPageState</name>
    <message>
        <source>Female</source>
        <translation>أنثي</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>Please enter your name</source>
        <translation>يرجى إدخال الإسم</translation>
    </message>
</context>
<context>
    <name>tamsel::ProfilePageState</name>
    <message>
        <source>App Theme</source>
        <translation>سمة التطبيق</translation>
    </message>
    <message>
        <source>Check your internet connection</source>
        <translation>تحقق من اتصالك بالإنترنت</translation>
    </message>
    <message>
        <source>Counter Settings</source>
        <translation>إعدادات العداد</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>الوضع الليلي</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>حسابي</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Request under review</source>
        <translation>الطلب قيد المراجعة</translation>
    </message>
    <message>
        <source>Set biometric</source>
        <translation>تعيين بصمة للتطبيق</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>بيانات الإستخدام</translation>
    </message>
    <message>
        <source>The account is not authenticated, trust to benefit more</source>
        <translation>الحساب غير موثق، وثقى لتستفيدى أكثر</translation>
    </message>
    <message>
        <source>Your account is verified now</source>
        <translation>حسابك موثق الآن</translation>
    </message>
</context>
<context>
    <name>tamsel::PromisesPageState</name>
    <message>
        <source>Text Copied!</source>
        <translation>تم نسخ النص !</translation>
    </message>
</context>
<context>
    <name>tamsel::RegisterCubit</name>
    <message>
        <source>Available</source>
        <translation>متاح</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>أنثي</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>Password doesn&apos;t match</source>
        <translation>كلمة المرور غير متطابقة</translation>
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
        <source>Please enter a valid email</source>
        <translation>البريد الإليكتروني غير صحيح</translation>
    </message>
    <message>
        <source>Please enter the user name</source>
        <translation>يرجى إدخال اسم المستخدم</translation>
    </message>
    <message>
        <source>Please enter your name</source>
        <translation>يرجى إدخال الإسم</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>يرجى إدخال كلمة المرور</translation>
    </message>
    <message>
        <source>Registration Successful</source>
        <translation>تم التسجيل بنجاح</translation>
    </message>
    <message>
        <source>User name must be at least 5 characters long</source>
        <translation>اسم المستخدم يجب أن يكون على الأقل 5 أحرف</translation>
    </message>
    <message>
        <source>Verifying Username...</source>
        <translation>جاري التحقق من اسم المستخدم...</translation>
    </message>
    <message>
        <source>You have successfully completed the registration.</source>
        <translation>قد اتممت عملية التسجيل بنجاح أحسنت</translation>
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
    <name>tamsel::SingleBookCubit</name>
    <message>
        <source>Invalid page number</source>
        <translation>رقم صفحة غير صحيح</translation>
    </message>
    <message>
        <source>Open the book once with an internet connection to be able to open it later without an internet connection</source>
        <translation>قم بتشغيل الكتاب مرة واحدة بانترنت لتتمكن من فتحه لاحقاً بدون انترنت</translation>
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
        <source>Please select a report reason</source>
        <translation>يرجى تحديد سبب الابلاغ</translation>
    </message>
</context>
<context>
    <name>tamsel::SingleRecoveryNotePageState</name>
    <message>
        <source>You must be online to delete note</source>
        <translation>يجب أن تكون متصلاً بالإنترنت لتتمكن من حذف المذكرة</translation>
    </message>
    <message>
        <source>You must be online to edit note</source>
        <translation>يجب أن تكون متصلاً بالإنترنت لتتمكن من تعديل المذكرة</translation>
    </message>
</context>
<context>
    <name>tamsel::TamselChampionsCubit</name>
    <message>
        <source>Tamsel Champions</source>
        <comment>female</comment>
        <translation>بطلات تامسل</translation>
    </message>
    <message>
        <source>Tamsel Champions</source>
        <comment>male</comment>
        <translation>أبطال تامسل</translation>
    </message>
</context>
<context>
    <name>tamsel::TribeComposer</name>
    <message>
        <source>You have been muted from tribe your mute ends at</source>
        <translation>تم كتمك لانتهاكك قوانين القبائل ينتهي الكتم في </translation>
    </message>
</context>
<context>
    <name>tamsel::TribeMemberActions</name>
    <message>
        <source>Please select a report reason</source>
        <translation>يرجى تحديد سبب الابلاغ</translation>
    </message>
    <message>
        <source>Are you sure you want to promote</source>
        <translation>هل أنت متأكد من ترقية</translation>
    </message>
    <message>
        <source>Are you sure you want to demote</source>
        <translation>هل أنت متأكد من تخفيض</translation>
    </message>
    <message>
        <source>from</source>
        <translation>من</translation>
    </message>
    <message>
        <source>to</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>?</source>
        <translation>؟</translation>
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
    <name>tamsel::TribesCubit</name>
    <message>
        <source>Tribe is full</source>
        <translation>القبيلة ممتلئة</translation>
    </message>
    <message>
        <source>You cannot join this tribe, your cups are not enough</source>
        <translation>لا يمكنك طلب انضمام كؤوسك أقل من المطلوب</translation>
    </message>
    <message>
        <source>You cannot request tojoin this tribe</source>
        <translation>لا يمكنك طلب انضمام لهذه القبيلة</translation>
    </message>
    <message>
        <source>You have been muted from tribe your mute ends at</source>
        <translation>تم كتمك لانتهاكك قوانين القبائل ينتهي الكتم في </translation>
    </message>
</context>
<context>
    <name>tamsel::TribesPageState</name>
    <message>
        <source>Error fetching tribes</source>
        <translation>خطأ في جلب بيانات القبائل</translation>
    </message>
</context>
<context>
    <name>tamsel::UserAnswersView</name>
    <message>
        <source>About Addiction</source>
        <translation>عن الإدمان</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>البيانات الأساسية</translation>
    </message>
    <message>
        <source>Have you been diagnosed with a psychological disorder by a psychiatrist (e.g., depression, anxiety)?</source>
        <translation>هل عندك اضطراب نفسي مشخص من دكتور نفسي كالاكتئاب والقلق؟</translation>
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
        <source>Psychological and Emotional Side</source>
        <translation>الجانب النفسي والعاطفي</translation>
    </message>
    <message>
        <source>years</source>
        <translation>سنة</translation>
    </message>
</context>
<context>
    <name>tamsel::UserNameFieldState</name>
    <message>
        <source> as well as underscores. The minimum length is </source>
        <translation> وكذلك التسطيرات. الحد الأدنى للطول هو </translation>
    </message>
    <message>
        <source>5 characters</source>
        <translation>5 خانات</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>متاح</translation>
    </message>
    <message>
        <source>English letters and numbers</source>
        <translation>الحروف والأرقام الإنجليزية</translation>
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
        <source>Verifying Username...</source>
        <translation>جاري التحقق من اسم المستخدم...</translation>
    </message>
    <message>
        <source>You can use </source>
        <translation>يمكنك استخدام </translation>
    </message>
</context>
<context>
    <name>tamsel::UsersQuestionsCubit</name>
    <message>
        <source>%1 years</source>
        <translation>%1 أعوام</translation>
    </message>
    <message>
        <source>0 years</source>
        <translation>0 عام</translation>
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
        <source>Accidentally</source>
        <translation>بالصدفة</translation>
    </message>
    <message>
        <source>Advertisement</source>
        <translation>إعلان</translation>
    </message>
    <message>
        <source>Country is required</source>
        <translation>يرجى اختيار بلد</translation>
    </message>
    <message>
        <source>Daily or More Than Once a Day</source>
        <translation>يوميًا أو أكثر من مرة يوميًا</translation>
    </message>
    <message>
        <source>Divorced</source>
        <comment>female</comment>
        <translation>مطلقة</translation>
    </message>
    <message>
        <source>Divorced</source>
        <comment>male</comment>
        <translation>مطلق</translation>
    </message>
    <message>
        <source>Friend</source>
        <translation>صديق</translation>
    </message>
    <message>
        <source>Harassment</source>
        <translation>تحرش</translation>
    </message>
    <message>
        <source>Imagination</source>
        <translation>خيال</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>انترنت</translation>
    </message>
    <message>
        <source>Less Than a Year</source>
        <translation>أقل من سنة</translation>
    </message>
    <message>
        <source>Married</source>
        <comment>female</comment>
        <translation>متزوجة</translation>
    </message>
    <message>
        <source>Married</source>
        <comment>male</comment>
        <translation>متزوج</translation>
    </message>
    <message>
        <source>Masturbation Only</source>
        <translation>استمناء فقط</translation>
    </message>
    <message>
        <source>More Than 10 Years</source>
        <translation>أكثر من 10 سنوات</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>أفلام</translation>
    </message>
    <message>
        <source>Nationality is required</source>
        <translation>يرجى اختيار جنسية</translation>
    </message>
    <message>
        <source>Neglect</source>
        <translation>إهمال</translation>
    </message>
    <message>
        <source>Never Watch</source>
        <translation>لا أشاهد أبدًا</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا يوجد</translation>
    </message>
    <message>
        <source>Pornography Only</source>
        <translation>إباحية فقط</translation>
    </message>
    <message>
        <source>Pornography and Masturbation</source>
        <translation>إباحية واستمناء</translation>
    </message>
    <message>
        <source>Rarely (Once or Twice a Year)</source>
        <translation>نادرًا (مرة أو مرتين في السنة)</translation>
    </message>
    <message>
        <source>Regularly (Multiple Times a Week)</source>
        <translation>بانتظام (عدة مرات في الأسبوع)</translation>
    </message>
    <message>
        <source>Rejection</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>Single</source>
        <comment>female</comment>
        <translation>عزباء</translation>
    </message>
    <message>
        <source>Single</source>
        <comment>male</comment>
        <translation>أعزب</translation>
    </message>
    <message>
        <source>Social Media</source>
        <translation>مواقع التواصل</translation>
    </message>
    <message>
        <source>Sometimes (Once or Twice a Month)</source>
        <translation>أحيانا (مرة أو مرتين في الشهر)</translation>
    </message>
    <message>
        <source>Stories</source>
        <translation>قصص</translation>
    </message>
    <message>
        <source>Violence</source>
        <translation>عنف</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>مواقع</translation>
    </message>
    <message>
        <source>Widowed</source>
        <comment>female</comment>
        <translation>ارملة</translation>
    </message>
    <message>
        <source>Widowed</source>
        <comment>male</comment>
        <translation>أرمل</translation>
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
    <name>tamsel::VoiceMessagePlayback</name>
    <message>
        <source>The voice message could not be played</source>
        <translation>تعذر تشغيل الرسالة الصوتية</translation>
    </message>
</context>
<context>
    <name>tamsel::WidgetKit</name>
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
    <name>tamsel_champions_screen</name>
    <message>
        <source>Rank</source>
        <translation>المركز</translation>
    </message>
</context>
<context>
    <name>terms_and_policy_screen</name>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>بيانات الإستخدام</translation>
    </message>
</context>
<context>
    <name>titles_list</name>
    <message>
        <source>Promise is published successively within the application and priority is published for distinguished promise beings that meet the conditions exclusively and contain details and useful experiences in recovery.</source>
        <translation>يتم نشر البشريات تباعاً ضمن التطبيق والأولوية بالنشر للبشريات المتميزة التي تحقق الشروط حصراً وتحتوي تفاصيل وتجارب مفيدة بالتعافي.</translation>
    </message>
    <message>
        <source>A delay in accepting your promise for more than 48 hours means that it has been rejected for violating the terms.</source>
        <translation>تأخر قبول بشريتك لأكثر من 48 ساعة يعني أنه تم رفضها لمخالفتها الشروط.</translation>
    </message>
    <message>
        <source>The very special promises beings are published in the various team accounts</source>
        <translation>يتم نشر البشريات المميزة جداً بحسابات الفريق المتنوعة</translation>
    </message>
</context>
<context>
    <name>top_flush_bar</name>
    <message>
        <source>Notice</source>
        <translation>تنبيه</translation>
    </message>
</context>
<context>
    <name>tribe_badge_selector</name>
    <message>
        <source>Badge</source>
        <translation>الشارة</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>تصفح</translation>
    </message>
</context>
<context>
    <name>tribe_country_sheet</name>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
</context>
<context>
    <name>tribe_description_field</name>
    <message>
        <source>description</source>
        <translation>الوصف</translation>
    </message>
</context>
<context>
    <name>tribe_details_sheet</name>
    <message>
        <source>I&apos;d love to join your tribe</source>
        <translation>أود الإنضمام إلى قبيلتك</translation>
    </message>
    <message>
        <source>Tribe details</source>
        <translation>تفاصيل القبيلة</translation>
    </message>
</context>
<context>
    <name>tribe_icon_handle</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Pick Icon</source>
        <translation>اختر الشارة</translation>
    </message>
</context>
<context>
    <name>tribe_icon_widget</name>
    <message>
        <source>Badge %1</source>
        <translation>الشارة %1</translation>
    </message>
</context>
<context>
    <name>tribe_icons_sheet</name>
    <message>
        <source>Pick Icon</source>
        <translation>اختر الشارة</translation>
    </message>
</context>
<context>
    <name>tribe_identifier_widget</name>
    <message>
        <source>Tribe Id: %1</source>
        <translation> معرف القبيلة: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
</context>
<context>
    <name>tribe_invitation_type_selector</name>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>مغلقة</translation>
    </message>
    <message>
        <source>Invitation Only</source>
        <translation>بدعوة فقط</translation>
    </message>
</context>
<context>
    <name>tribe_location_and_cups_container</name>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Required Cups</source>
        <translation>الكؤوس المطلوبة</translation>
    </message>
</context>
<context>
    <name>tribe_location_field</name>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
</context>
<context>
    <name>tribe_member_actions_sheet</name>
    <message>
        <source>Member</source>
        <translation>العضو</translation>
    </message>
</context>
<context>
    <name>tribe_member_widget</name>
    <message>
        <source>Picture of %1</source>
        <translation>صورة %1</translation>
    </message>
</context>
<context>
    <name>tribe_members_list</name>
    <message>
        <source>Tribe Members</source>
        <translation>أعضاء القبيلة</translation>
    </message>
</context>
<context>
    <name>tribe_message_image</name>
    <message>
        <source>Open the picture</source>
        <translation>فتح الصورة</translation>
    </message>
</context>
<context>
    <name>tribe_message_pin_types_dropdown</name>
    <message>
        <source>Pinned Message Type</source>
        <translation>نوع الرسالة المثبتة</translation>
    </message>
</context>
<context>
    <name>tribe_message_reactions_sheet</name>
    <message>
        <source>Reactions List</source>
        <translation>قائمة التفاعلات</translation>
    </message>
</context>
<context>
    <name>tribe_name_and_online_count</name>
    <message>
        <source>Members online: %1</source>
        <translation>الأعضاء المتصلون: %1</translation>
    </message>
</context>
<context>
    <name>tribe_name_field</name>
    <message>
        <source>Tribe Name</source>
        <translation>اسم القبيلة</translation>
    </message>
</context>
<context>
    <name>tribe_notification_message_field</name>
    <message>
        <source>Message</source>
        <translation>رسالة</translation>
    </message>
</context>
<context>
    <name>tribe_notification_sheet</name>
    <message>
        <source>Tribe Chief Message</source>
        <translation>رسالة قائد القبيلة</translation>
    </message>
</context>
<context>
    <name>tribe_pin_message_dialog_title</name>
    <message>
        <source>Edit Pinned Message</source>
        <translation>تعديل الرسالة المثبتة</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>تثبيت</translation>
    </message>
</context>
<context>
    <name>tribe_pinned_message_field</name>
    <message>
        <source>Message</source>
        <translation>رسالة</translation>
    </message>
</context>
<context>
    <name>tribe_pinned_messages</name>
    <message>
        <source>Pinned Messages</source>
        <translation>الرسائل مثبتة</translation>
    </message>
</context>
<context>
    <name>tribe_pinned_messages_body</name>
    <message>
        <source>No Pinned Messages In This Section</source>
        <translation>لا يوجد رسائل مثبتة ف هذا القسم</translation>
    </message>
</context>
<context>
    <name>tribe_required_cups_selector</name>
    <message>
        <source>Required Cups</source>
        <translation>الكؤوس المطلوبة</translation>
    </message>
</context>
<context>
    <name>tribe_searching_card</name>
    <message>
        <source>Searching for an Opponent</source>
        <translation>جاري البحث عن خصم منافس</translation>
    </message>
</context>
<context>
    <name>tribe_send_bar</name>
    <message>
        <source>Cancel reply</source>
        <translation>إلغاء الرد</translation>
    </message>
    <message>
        <source>Delete the recording</source>
        <translation>حذف التسجيل</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>رسالة</translation>
    </message>
    <message>
        <source>Record a voice message</source>
        <translation>تسجيل رسالة صوتية</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>إزالة الصورة</translation>
    </message>
    <message>
        <source>Replying to %1</source>
        <translation>رداً على %1</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Send a picture</source>
        <translation>إرسال صورة</translation>
    </message>
    <message>
        <source>Send the voice message</source>
        <translation>إرسال الرسالة الصوتية</translation>
    </message>
    <message>
        <source>Voice Message</source>
        <translation>رسالة صوتية</translation>
    </message>
</context>
<context>
    <name>tribe_settings_button</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>tribe_stepper_box</name>
    <message>
        <source>Increase</source>
        <translation>زيادة</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>إنقاص</translation>
    </message>
</context>
<context>
    <name>tribes_bottom_bar</name>
    <message>
        <source>Create a Tribe</source>
        <translation>إنشاء قبيلة</translation>
    </message>
</context>
<context>
    <name>tribes_page</name>
    <message>
        <source>Tribes</source>
        <translation>القبائل</translation>
    </message>
</context>
<context>
    <name>tribes_search_button</name>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
</context>
<context>
    <name>tribes_search_field</name>
    <message>
        <source>Tribe name, Tribe tag...</source>
        <translation>اسم، معرف القبيلة ...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Universal Chat</source>
        <translation>المحادثة العالمية</translation>
    </message>
</context>
<context>
    <name>universal_chat_message_actions_anchor</name>
    <message>
        <source>Message options</source>
        <translation>خيارات الرسالة</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>إبلاغ</translation>
    </message>
</context>
<context>
    <name>universal_chat_message_field</name>
    <message>
        <source>Message</source>
        <translation>رسالة</translation>
    </message>
</context>
<context>
    <name>universal_chat_page</name>
    <message>
        <source>Universal Chat</source>
        <translation>المحادثة العالمية</translation>
    </message>
</context>
<context>
    <name>universal_chat_parent_message_widget</name>
    <message>
        <source>Go to the replied message</source>
        <translation>الانتقال إلى الرسالة المردود عليها</translation>
    </message>
    <message>
        <source>Voice Message</source>
        <translation>رسالة صوتية</translation>
    </message>
</context>
<context>
    <name>update_tribe_member_title_dialog</name>
    <message>
        <source>Confirm Promote</source>
        <translation>تأكيد الترقية</translation>
    </message>
    <message>
        <source>Confirm Demote</source>
        <translation>تأكيد التخفيض</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>upgrade_dialog</name>
    <message>
        <source>Good news! A new version of the app is available</source>
        <translation>أخبار جيدة! يتوفر اصدار جديد من التطبيق</translation>
    </message>
    <message>
        <source>New Update Available!</source>
        <translation>تحديث جديد متاح!</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>user_answers_page</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>حسنا</translation>
    </message>
    <message>
        <source>User Info</source>
        <translation>بيانات المستخدم</translation>
    </message>
    <message>
        <source>User has not answered his questions yet</source>
        <translation>لم يقم المستخدم بالإجابة عن الأسئلة حتى الآن</translation>
    </message>
</context>
<context>
    <name>user_comment_actions_widget</name>
    <message>
        <source>View Post</source>
        <translation>عرض المنشور</translation>
    </message>
</context>
<context>
    <name>user_name_card</name>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>اسم المستخدم</translation>
    </message>
</context>
<context>
    <name>users_questions_page</name>
    <message>
        <source>%1 Out Of 3</source>
        <translation>%1 من 3</translation>
    </message>
    <message>
        <source>About Addiction</source>
        <translation>عن الإدمان</translation>
    </message>
    <message>
        <source>Addiction Duration</source>
        <translation>مدة الإدمان</translation>
    </message>
    <message>
        <source>Addiction Tool Used</source>
        <translation>وسيلة الإدمان المستخدمة</translation>
    </message>
    <message>
        <source>Addiction Type</source>
        <translation>نوع الإدمان</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>العمر</translation>
    </message>
    <message>
        <source>Age of First Exposure</source>
        <translation>سن التعرض الأول</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>البيانات الأساسية</translation>
    </message>
    <message>
        <source>Complete Info</source>
        <translation>استكمال البيانات</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>بلد الإقامة</translation>
    </message>
    <message>
        <source>First Exposure Method</source>
        <translation>الوسيلة الأولى للتعرض</translation>
    </message>
    <message>
        <source>Have you been diagnosed with a psychological disorder by a psychiatrist (e.g., depression, anxiety)?</source>
        <translation>هل عندك اضطراب نفسي مشخص من دكتور نفسي كالاكتئاب والقلق؟</translation>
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
        <source>Marital State</source>
        <translation>الحالة الاجتماعية</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>الجنسية</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Pick Country</source>
        <translation>اختر بلدا</translation>
    </message>
    <message>
        <source>Pick Nationality</source>
        <translation>اختر الجنسية</translation>
    </message>
    <message>
        <source>Psychological and Emotional Side</source>
        <translation>الجانب النفسي والعاطفي</translation>
    </message>
    <message>
        <source>Select Age</source>
        <translation>اختر سن</translation>
    </message>
    <message>
        <source>Viewing Frequency</source>
        <translation>معدل مرات المشاهدة</translation>
    </message>
    <message>
        <source>Write a note if not specified but you suspect its presence</source>
        <translation>اكتب ملاحظة ان لم يكن مشخصاً لكن تشك بوجوده</translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to leave?</source>
        <translation>لديك تغييرات غير محفوظة. هل تريد المغادرة؟</translation>
    </message>
    <message>
        <source>You should complete your info to be able to help you perfectly</source>
        <translation>يجب استكمال بيانات التسجيل لديك لنتمكن من مساعدتك بالشكل الأمثل</translation>
    </message>
</context>
<context>
    <name>verification_request_card</name>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Pend</source>
        <translation>تعليق</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>رفض</translation>
    </message>
</context>
<context>
    <name>verification_requests_page</name>
    <message>
        <source>No Requests Sent</source>
        <translation>لا توجد طلبات مرسله</translation>
    </message>
    <message>
        <source>Pending Voices</source>
        <translation>الصوتيات المعلقة</translation>
    </message>
    <message>
        <source>Verification Requests</source>
        <translation>طلبات التوثيق</translation>
    </message>
</context>
<context>
    <name>videos_body</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>قوائم التشغيل</translation>
    </message>
</context>
<context>
    <name>voice_message_rate_button</name>
    <message>
        <source>Playback speed %1</source>
        <translation>سرعة التشغيل %1</translation>
    </message>
</context>
<context>
    <name>war_announcement_dialog</name>
    <message>
        <source>War Announcement</source>
        <translation>اعلان الحرب</translation>
    </message>
    <message>
        <source>War Announced With %1</source>
        <translation>تم إعلان الحرب مع قبيلة %1</translation>
    </message>
</context>
<context>
    <name>war_competition_screen</name>
    <message>
        <source>Confrontation List</source>
        <translation>قائمة المواجهة</translation>
    </message>
</context>
<context>
    <name>war_events_page</name>
    <message>
        <source>%1 Days</source>
        <translation>%1 يوم</translation>
    </message>
    <message>
        <source>Day : %1</source>
        <translation>اليوم : %1</translation>
    </message>
    <message>
        <source>War Events</source>
        <translation>أحداث الحرب</translation>
    </message>
</context>
<context>
    <name>war_members_screen</name>
    <message>
        <source>Preparing War</source>
        <translation>إعداد الحرب - التحدي</translation>
    </message>
</context>
<context>
    <name>war_result_screen</name>
    <message>
        <source>War Result</source>
        <translation>نتيجة الحرب</translation>
    </message>
</context>
<context>
    <name>war_sample</name>
    <message>
        <source>Call a friend</source>
        <translation>اتصل بصديق</translation>
    </message>
    <message>
        <source>Drink eight glasses of water</source>
        <translation>اشرب ثمانية أكواب ماء</translation>
    </message>
    <message>
        <source>Help at home</source>
        <translation>ساعد في البيت</translation>
    </message>
    <message>
        <source>Morning Knights</source>
        <translation>فرسان الصباح</translation>
    </message>
    <message>
        <source>No screens after 10 pm</source>
        <translation>لا شاشات بعد العاشرة</translation>
    </message>
    <message>
        <source>Phone stays outside the bedroom</source>
        <translation>الهاتف خارج غرفة النوم</translation>
    </message>
    <message>
        <source>Pray on time today</source>
        <translation>صلِّ في الوقت اليوم</translation>
    </message>
    <message>
        <source>Read ten pages</source>
        <translation>اقرأ عشر صفحات</translation>
    </message>
    <message>
        <source>Sleep before midnight</source>
        <translation>نم قبل منتصف الليل</translation>
    </message>
    <message>
        <source>Walk for 20 minutes</source>
        <translation>امشِ عشرين دقيقة</translation>
    </message>
    <message>
        <source>Write in your diary</source>
        <translation>اكتب في مذكراتك</translation>
    </message>
</context>
<context>
    <name>war_statistics_screen</name>
    <message>
        <source>Longest Continuous Clean Days</source>
        <translation>أطول مدة دون زلات</translation>
    </message>
    <message>
        <source>Number of Slips</source>
        <translation>عدد الزلات</translation>
    </message>
    <message>
        <source>Recovery Clean Days</source>
        <translation>أيام التعافي النظيفة</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصائيات</translation>
    </message>
</context>
<context>
    <name>watched_text</name>
    <message>
        <source>Watched</source>
        <translation>تمت مشاهدته</translation>
    </message>
</context>
<context>
    <name>winner_tribe_dialog</name>
    <message>
        <source>War Result</source>
        <translation>نتيجة الحرب</translation>
    </message>
</context>
<context>
    <name>yellow_back_arrow</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>you_tube_player_page</name>
    <message>
        <source>Video player</source>
        <translation>مشغل الفيديو</translation>
    </message>
</context>
</TS>
