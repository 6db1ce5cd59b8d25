#include "support/CardLibraryFixture.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/ResourceImporter.h"
#include "cardLibrary/UndoArray.h"
#include "library/display/AdvancedClip.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/TimerService.h"
#include "support/CardNotation.h"

void CardLibraryFixture::SetUp()
{
    ResourceImporter importer;
    owner = FakeCardOwner();
    undo = std::make_unique<UndoArray>();
    table = new AdvancedClip;
    SoundPlayer::instance().clearPlayed();
}

void CardLibraryFixture::TearDown()
{
    delete table;
    table = nullptr;
    EXPECT_EQ(Card::NUMBER_OF_CARDS_MOVING(), 0) << "every rise of the moving count has its fall";
    EXPECT_FALSE(TimerService::instance().hasPendingTimers()) << "a timer was left to fire into the next test";
}

Card *CardLibraryFixture::card(const QString &text)
{
    const CardNotation::Written written = CardNotation::parse(text);
    auto *made = new Card(written.number, written.suit, written.colour, &owner, table);
    if (!written.faceDown) {
        const bool animate = std::exchange(owner.showAnimations, false); // a dealt card, not a flip to watch
        made->turnover();
        owner.showAnimations = animate;
    }
    return made;
}

LineOfCardPlaceholders *CardLibraryFixture::line(const std::function<void(LineOfCardPlaceholders &)> &configure,
                                                 qreal x, qreal y)
{
    auto *made = new LineOfCardPlaceholders(table);
    made->numberOfPlaceholders = 1;
    made->stackDirection = LineOfCardPlaceholders::DOWN;
    made->undoArray = undo.get();
    configure(*made);
    made->setPos(x, y);
    made->setup();
    return made;
}

void CardLibraryFixture::deal(LineOfCardPlaceholders *target, int pileIndex, const QString &cards)
{
    for (const QString &text : cards.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        Card *made = card(text);
        made->setPos(target->pileOrigin(pileIndex));
        target->addCard(made, pileIndex, false, -1, true, false);
    }
    // Cards made where they land are not laid out by the add itself.
    target->truncatePlaceholder(pileIndex);
    target->makeCardsInvisible(pileIndex);
}

QString CardLibraryFixture::pile(LineOfCardPlaceholders *target, int pileIndex) const
{
    return CardNotation::pile(target, pileIndex);
}

ListHead<Card *> CardLibraryFixture::run(LineOfCardPlaceholders *target, int pileIndex, int fromIndex) const
{
    const auto &cards = target->getPlaceholder(pileIndex);
    return cards.getElementsAfterPosition(cards.getItemAt(fromIndex));
}
