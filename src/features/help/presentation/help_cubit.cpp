#include "features/help/presentation/help_cubit.h"

#include "core/logging/app_log.h"
#include "features/help/data/repo/help_repository.h"
#include "l10n/localization_helper.h"


#include <array>
#include <utility>

namespace tamsel {

using namespace help;

HelpCubit::HelpCubit(std::shared_ptr<HelpRepository> repository)
    : Cubit(std::make_shared<const HelpInitial>())
    , m_repository(std::move(repository))
{
}

HelpCubit::~HelpCubit() = default;

void HelpCubit::setSpinning(bool spinning)
{
    if (m_spinning == spinning)
        return;
    m_spinning = spinning;
    emit spinningChanged();
}

QCoro::Task<void> HelpCubit::getCard()
{
    const auto op = begin();
    const auto repository = m_repository;
    setSpinning(true);
    emitNew<GetCardLoading>();
    const auto result = co_await repository->getCard();
    if (result.isFailure()) {
        setSpinning(false);
        qCWarning(lcNet).noquote() << "Get Card Error: " << NetworkExceptions::caseName(result.error().kind());
        emitNew<GetCardError>();
        co_return;
    }
    const CardsResponse &response = result.data();
    if (!response.success || !response.data) {
        emitNew<GetCardError>();
        co_return;
    }
    m_card = *response.data;
    emitNew<GetCardSuccess>(*response.data);
}

void HelpCubit::drawCard()
{
    runDetached(getCard(), "getCard");
}

void HelpCubit::toggleBtnVisibility()
{
    m_btnVisible = !m_btnVisible;
    emit btnVisibleChanged();
    emitNew<ChangeBtnVisibility>();
}

void HelpCubit::stopRoulette()
{
    setSpinning(false);
}

QStringList HelpCubit::helpBullets()
{
    static const std::array<std::pair<QString, QString>, 4> bullets{{
        {QStringLiteral("The innate desire is not our enemy rather, it is the addictive craving that controls our decisions and dictates our behaviors that must be confronted and fought against."),
         QStringLiteral("الشهوة الفطرية ليست عدواً لنا ، إنما الرغبة الإدمانية التي تسيطر على قراراتنا وتتحكم بسلوكياتنا هي العدو الذي يجب مكافحته ومحاربته.")},
        {QStringLiteral("Compulsive urges are the intense longing to engage in addictive behaviors after a period of abstinence. They are a withdrawal symptom and a sign of recovery, often stronger for those at advanced levels of addiction."),
         QStringLiteral("الرغبة الملحة هي تلك اللهفة لممارسة السلوك الإدماني بعد الانقطاع عنه لمدة من الزمن،وهي من الأعراض الانسحابية ودلالة على التعافي وتكون أشد قوة لمن هم في مستويات عالية من الإدمان.")},
        {QStringLiteral("Understand that this is like a series of combat rounds. At first, strong urges will attack you repeatedly. However, every time you overcome them, you grow stronger and more prepared to face them in the future. This is because each victory weakens the urge and strengthens your rational mind, which is currently overpowered by the emotional brain dominating your reactions."),
         QStringLiteral("اعلم أن الأمر بمثابة جولات قتالية، ستهاجمك الرغبات القوية في البداية بشكل متكرر  وكلما انتصرت عليها بموقف، زادت قوتك لمواجهتها لاحقاً  لأنك تكون قد أضعفتها تدريجياً كونك تعزز بانتصارك من قوة دماغك الفكري الذي يعتبر مسلوب السيطرة حالياً بسبب سطوة الدماغ العاطفي على ردود أفعالك.")},
        {QStringLiteral("Beware of the devil's whispers, telling you that the urge is stronger than you, that these solutions won’t work, or that even if you succeed now, the cravings will return to defeat you because they are eternal and undefeatable. All of this is merely an attempt to discourage you, push you to relapse, and keep you defeated!"),
         QStringLiteral("واحذر وسوسة الشيطان لك بأن الرغبة أقوى منك وهذه الحلول لن تنفع معك وبأنك حتى لو انتصرت الآن فستعود لاحقا لتهاجمك وتهزمك لأنها رغبة أبدية ومستحيل هزيمتها! كل ذلك محاولة منه لإحباطك كي تعود للانتكاس وتبقى منهزماً!")},
    }};
    QStringList out;
    for (const auto &[english, arabic] : bullets)
        out << LocalizationHelper::instance()->pick(english, arabic);
    return out;
}

} // namespace tamsel
