#include "support/EngineFixture.h"

#include "cardLibrary/Card.h"
#include "library/core/GlobalVars.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/TimerService.h"

void EngineFixture::SetUp()
{
    m_edition = GlobalVars::VERSION;
    GlobalVars::VERSION = GlobalVars::MOBILE_VERSION;
    random = std::make_unique<ScriptedRandom>(std::vector<double>{0});
    SoundPlayer::instance().clearPlayed();
}

void EngineFixture::TearDown()
{
    driver.reset();
    engine.reset();
    random.reset();
    GlobalVars::VERSION = m_edition;
    EXPECT_EQ(Card::NUMBER_OF_CARDS_MOVING(), 0) << "every rise of the moving count has its fall";
    EXPECT_FALSE(TimerService::instance().hasPendingTimers()) << "a timer was left to fire into the next test";
}

void EngineFixture::adopt(CardEngine *made, bool deal)
{
    driver.reset();
    engine.reset(made);
    driver = std::make_unique<TableDriver>(*engine);
    engine->setup();
    if (deal)
        engine->dealCards();
}
