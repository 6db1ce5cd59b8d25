/*
 * Holds the state of one card table and ties its helpers together: most entry points settle what
 * is still moving and then hand over to the helper for dealing, the player's moves, foundation
 * moves, undo or landings. setup builds the piles and the deck, the deal opens the table to the
 * player, and each card's finishedMoving comes back here through the landing order. Requests for a
 * win or loss test are gathered while an ActionScope is open or landings are being handled, so
 * that a whole action is judged once, on the table it leaves behind.
 */
#include "cardLibrary/CardEngine.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/CardDealer.h"
#include "cardLibrary/FoundationMoves.h"
#include "cardLibrary/LandingOrder.h"
#include "cardLibrary/LossSearch.h"
#include "cardLibrary/Placeholder.h"
#include "cardLibrary/PlayerMoves.h"
#include "cardLibrary/TableSettler.h"
#include "cardLibrary/UndoReplay.h"
#include "library/core/GlobalVars.h"
#include "library/display/ButtonClip.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/Timer.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QScopedValueRollback>

#include <cmath>

namespace {
// The table's size when it is on no stage (tests, benchmarks).
constexpr qreal DEFAULT_STAGE_WIDTH = 970;
constexpr qreal DEFAULT_STAGE_HEIGHT = 680;

bool isMobile()
{
    return GlobalVars::VERSION == GlobalVars::MOBILE_VERSION;
}
} // namespace

// The helpers receive the table before the body below has run, so their constructors may keep the
// reference but must not use the timers, layers or slot groups yet.
CardEngine::CardEngine(QGraphicsItem *parent)
    : AdvancedClip(parent), m_dealer(std::make_unique<CardDealer>(*this)),
      m_player(std::make_unique<PlayerMoves>(*this)), m_foundationMoves(std::make_unique<FoundationMoves>(*this)),
      m_undo(std::make_unique<UndoReplay>(*this)), m_settler(std::make_unique<TableSettler>(*this)),
      m_landings(std::make_unique<LandingOrder>(*this))
{
    setFlag(QGraphicsItem::ItemHasNoContents);
    moveTimer = new Timer(MOVE_TIMER_DELAY, 0, this);
    connect(moveTimer, &Timer::timer, this, [this] { m_player->onMoveTimer(); });
    addTimer = new Timer(ADD_TIMER_DELAY, 0, this);
    connect(addTimer, &Timer::timer, this, [this] { onAddTimer(); });
    m_clockTimer = new Timer(CLOCK_DELAY, 0, this);
    connect(m_clockTimer, &Timer::timer, this, &CardEngine::onClockTimer);
    // The background layer is created before the card layer. Siblings with equal z are drawn in
    // order of insertion, so the cards lie above the slots.
    backgroundStage = new AdvancedClip(this);
    backgroundStage->setFlag(QGraphicsItem::ItemHasNoContents);
    cardStage = new AdvancedClip(this);
    cardStage->setFlag(QGraphicsItem::ItemHasNoContents);
    temporarySlots = new PlaceholdersArray(this);
    finalSlots = new PlaceholdersArray(this);
}

CardEngine::~CardEngine()
{
    // Cards and lines go while the table is whole; they send nothing on the way.
    clearStage();
}

// --- what the game screen uses ----------------------------------------------

void CardEngine::setup(bool withDeck)
{
    // The first four suits are copied before the loop appends to the list, so two packs give 8
    // entries and three give 12. setupSubclass comes later and already sees the full list, which
    // addFinalSlots walks to make one foundation per entry.
    const auto firstFour = suits.mid(0, 4);
    for (int pack = 1; pack < numberOfPacks; ++pack)
        suits.append(firstFour);
    temporarySlots->array.clear();
    finalSlots->array.clear();
    setupSubclass();

    // The table's rule is taken from the columns and then, if the first temporary line builds
    // cards at all, from that line instead. With neither, it stays at CANNOT_BUILD_CARDS.
    buildCardsOption = Line::CANNOT_BUILD_CARDS;
    if (columns && columns->buildStackOption != Line::CANNOT_BUILD_CARDS)
        buildCardsOption = columns->buildStackOption;
    // A pile that takes cards only into its space builds nothing: the columns' rule stands.
    if (Line *first = temporarySlots->getLine(0); first && first->buildStackOption != Line::CANNOT_BUILD_CARDS
                                                  && first->buildStackOption != Line::CANNOT_BUILD_CARDS_UNLESS_SPACE)
        buildCardsOption = first->buildStackOption;

    // The deck comes after the piles because buildDeck lays the new cards on the stock, and makes
    // none when there is no stock.
    if (withDeck)
        randomizeCardOrder();
    setSize(STAGE_WIDTH(), STAGE_HEIGHT());
}

void CardEngine::dealCards()
{
    m_dealer->startDeal();
}

// Everything that points at cards or lines is emptied before the items themselves are deleted:
// timers first, then the player's state, the run list, the slot groups and the pile pointers.
// Deleting first would leave these pointers dangling while the destructors run.
void CardEngine::clearStage()
{
    stopEverything();
    m_player->forget();
    addRemoveList.removeAll();
    temporarySlots->array.clear();
    finalSlots->array.clear();
    turnoverPile = discardPile = columns = nullptr;
    m_stockTwin = nullptr;
    qDeleteAll(backgroundStage->childItems());
    qDeleteAll(cardStage->childItems());
}

void CardEngine::stopEverything()
{
    // From here on checkIfWonAndStop returns at once, so a late landing cannot announce a result
    // for a table that is being taken down.
    m_dropped = true;
    moveTimer->stop();
    addTimer->stop();
    m_clockTimer->stop();
}

// Cards in flight are not stopped. If they land during the pause, testOutcome finds interaction
// closed and notes the missed test, which unpause makes up for.
void CardEngine::pause()
{
    m_player->abandonDrag();
    m_clockTimer->stop();
    m_allowInteraction = false;
}

// A won table stays closed: its play record is final, so nothing may move it again.
// A move whose cards landed while paused is tested now, as its landing would have.
void CardEngine::unpause()
{
    // The clock waits for the first move, so resuming a table on which nothing has been played
    // leaves it stopped.
    if (moves > 0 && !m_won)
        m_clockTimer->start();
    m_allowInteraction = !m_won;
    if (std::exchange(m_outcomeTestMissed, false) && Card::NUMBER_OF_CARDS_MOVING() == 0)
        checkIfWonAndStop();
}

// Brings the table to rest before an action reads it. Presses and releases pass false, since a
// drag in progress is what a release has to finish; buttons and commands pass true and give the
// drag up.
void CardEngine::settleBeforeAction(bool endsDrag)
{
    if (endsDrag)
        m_player->abandonDrag();
    m_settler->settle();
}

void CardEngine::settleBeforeCommand()
{
    settleBeforeAction(true);
    dropPendingChoice();
}

void CardEngine::dropPendingChoice()
{
    if (!previouslySelectedCards)
        return;
    // The glow has to be taken off while the selection still exists; after the reset nothing would
    // tell which cards carry it.
    removeHighlightFromPreviouslySelectedCards();
    previouslySelectedCards.reset();
}

void CardEngine::undo(bool countMove)
{
    settleBeforeCommand();
    undoStep(countMove);
}

void CardEngine::redo(bool countMove)
{
    settleBeforeCommand();
    redoStep(countMove);
}

// The same undo without settling or dropping the selection, for a caller that has already brought
// the table to rest.
void CardEngine::undoStep(bool countMove)
{
    m_undo->undo(countMove);
}

void CardEngine::redoStep(bool countMove)
{
    m_undo->redo(countMove);
}

// In spite of its name this opens a new undo step; records added afterwards belong to that step.
// Call it before the first card of an action leaves its pile.
void CardEngine::clearUndoArray(bool countMove)
{
    m_undo->openStep(countMove);
}

void CardEngine::addAnyCardsPossibleToFinalSlots(bool newStep)
{
    settleBeforeCommand();
    m_foundationMoves->pass(newStep);
}

void CardEngine::onCardMouseUp(const PointerEvent &event)
{
    settleBeforeAction(false);
    cardReleased(event);
}

// Passes the release on without settling first, unlike onCardMouseUp.
void CardEngine::cardReleased(const PointerEvent &event)
{
    m_player->release(event);
}

void CardEngine::toggleTruncation()
{
    temporarySlots->toggleTruncation();
    if (columns)
        columns->toggleTruncation();
}

void CardEngine::setShowPlaceholderNumbers(bool show)
{
    if (show == m_showPlaceholderNumbers)
        return;
    m_showPlaceholderNumbers = show;
    for (Line *line : {turnoverPile, discardPile, columns}) {
        if (line)
            line->showHidePlaceholderNumbers(show);
    }
    temporarySlots->showHidePlaceholderNumbers(show);
    finalSlots->showHidePlaceholderNumbers(show);
}

bool CardEngine::playMoveToFinalSlotsSound(const Card *card) const
{
    if (!card)
        return false;
    // The foundation sound also belongs to the discard pile when the game is won by filling that
    // pile. The test looks at where the card lies now, so it must be asked after the card has
    // joined its new pile.
    return card->lineOfPlaceholders == finalSlots
           || (howToCheckIfWon == CHECK_DISCARD_PILE && discardPile && card->placeholders == discardPile);
}

qreal CardEngine::STAGE_WIDTH() const
{
    // A scene whose rectangle is still empty counts as no stage, which keeps the layout from being
    // computed for a width of 0.
    return scene() && scene()->sceneRect().width() > 1 ? scene()->sceneRect().width() : DEFAULT_STAGE_WIDTH;
}

qreal CardEngine::STAGE_HEIGHT() const
{
    return scene() && scene()->sceneRect().height() > 1 ? scene()->sceneRect().height() : DEFAULT_STAGE_HEIGHT;
}

// --- sounds, depth and records ----------------------------------------------

void CardEngine::playMoveSound(const Card *card) const
{
    if (!playSounds)
        return;
    SoundPlayer::instance().play(card && playMoveToFinalSlotsSound(card) ? QStringLiteral("CardMoveToFinalSlotsSound")
                                                                         : QStringLiteral("CardMoveSound"));
}

void CardEngine::moveCardToFrontOfView(Card *card)
{
    // The card layer orders its children by z, then by insertion; a rising z puts a card on top.
    card->setZValue(++m_topDepth);
}

void CardEngine::moveCardsToFrontOfView(const Cards &cards, bool fromTail)
{
    std::vector<Card *> list = cards.toVector();
    // The card raised last ends on top. In normal order that is the tail of the list; reversed, it
    // is the head.
    if (fromTail)
        std::reverse(list.begin(), list.end());
    for (Card *card : list)
        moveCardToFrontOfView(card);
}

void CardEngine::addSpecialUndoCard()
{
    undoArray.add(UndoCard::SPECIAL);
}

void CardEngine::addUndoCardTurnoverPile()
{
    undoArray.add(UndoCard::REDUCE_NUMBER_OF_REDEALS);
}

// --- pile builders ------------------------------------------------------------

std::vector<CardEngine::Line *> CardEngine::allLines() const
{
    std::vector<Line *> lines;
    for (Line *line : {turnoverPile, discardPile, columns}) {
        if (line)
            lines.push_back(line);
    }
    lines.insert(lines.end(), temporarySlots->array.begin(), temporarySlots->array.end());
    lines.insert(lines.end(), finalSlots->array.begin(), finalSlots->array.end());
    return lines;
}

// Holds back the layout of the given lines for as long as the object lives, so adding many cards
// costs one layout per line instead of one per card. The lines must outlive the batch, because its
// destructor calls each of them again.
CardEngine::LayoutBatch::LayoutBatch(std::vector<Line *> lines) : m_lines(std::move(lines))
{
    for (Line *line : m_lines)
        line->pauseLayout();
}

CardEngine::LayoutBatch::~LayoutBatch()
{
    for (Line *line : m_lines)
        line->resumeLayout();
}

CardEngine::Line *CardEngine::makeLine(qreal x, qreal y)
{
    auto *line = new Line(backgroundStage);
    line->setPos(x, y);
    // The lines share the table's single undo list, so moves between different piles end up in one
    // sequence of records.
    line->undoArray = &undoArray;
    return line;
}

void CardEngine::takeLine(Line *line, bool movesLeftEdge)
{
    // Keeps the x of the leftmost line, which setSize subtracts to centre the table. Temporary
    // lines with hidden slots pass false and so do not shift the centring.
    if (movesLeftEdge)
        backgroundStageOffset = std::min(backgroundStageOffset, line->x());
}

void CardEngine::wireSlots(Line *line)
{
    if (!isMobile()) {
        line->slotMouseOverFunction = [this](const PointerEvent &event) { onAnyPlaceholderMouseOver(event); };
        line->slotMouseOutFunction = [this](const PointerEvent &event) { onAnyPlaceholderMouseOut(event); };
    }
    line->slotPressedFunction = [this](const PointerEvent &event) { onAnyPlaceholderPressed(event); };
}

QString CardEngine::turnoverPileInfo(Line *, int) const
{
    // With maxRedeals 3 and one redeal used the text is "Redeals: 2". Limits of 0 and -1 give no
    // text, and neither does a limit that is used up.
    const int left = maxRedeals - numberOfRedeals;
    if (maxRedeals != 0 && maxRedeals != -1 && left > 0)
        return QStringLiteral("Redeals: ") + QString::number(left);
    return QString();
}

bool CardEngine::canRedeal() const
{
    return discardPile && redealsLeft();
}

void CardEngine::addTurnoverPile(qreal x, qreal y, bool showPlaceholder, bool showNumberOfCards,
                                 const QString &moveStackOption)
{
    if (showNumberOfCards) {
        // A transparent twin mirrors the stock about the layout's middle, so centring stays balanced.
        auto *twin = new QGraphicsRectItem(0, 0, CARD_WIDTH, CARD_HEIGHT, backgroundStage);
        // Without a pen the item's bounds are exactly one card; an outline would widen them and
        // shift the centring that tableExtent feeds.
        twin->setPen(Qt::NoPen);
        twin->setBrush(Qt::NoBrush);
        twin->setAcceptedMouseButtons(Qt::NoButton);
        twin->setPos(LAYOUT_WIDTH - x - CARD_WIDTH, y);
        m_stockTwin = twin;
    }
    Line *line = makeLine(x, y);
    line->stackDirection = Line::STACK;
    line->setCardInSpace(Line::ALLOW_NO_CARDS_AT_POSITION);
    line->buildStackOption = Line::CANNOT_BUILD_CARDS;
    line->moveStackOption = moveStackOption.isEmpty() ? Line::CANNOT_MOVE_CARDS : moveStackOption;
    line->numberOfPlaceholders = 1;
    line->showPlaceholders = showPlaceholder;
    line->showInfo = showPlaceholder;
    line->showNumberOfCardsAtPosition = showNumberOfCards;
    line->backgroundDisplayClass = QStringLiteral("CardPlaceholderTurnoverPileDisplay");
    line->infoTextFunction = [this](Line *owner, int pile) { return turnoverPileInfo(owner, pile); };
    line->redealMarkFunction = [this] { return canRedeal(); };
    // Hover goes to the stock's own handler instead of the one wireSlots sets, because an empty
    // stock slot glows for a redeal and not as a target for cards.
    if (!isMobile()) {
        line->slotMouseOverFunction = [this](const PointerEvent &event) { onTurnoverPileMouseOver(event); };
        line->slotMouseOutFunction = [this](const PointerEvent &event) { onAnyPlaceholderMouseOut(event); };
    }
    line->slotPressedFunction = [this](const PointerEvent &event) { onTurnoverPilePressed(event); };
    line->setup(-1, -1, CARD_WIDTH, CARD_HEIGHT);
    line->updateInfo(0);
    turnoverPile = line;
    takeLine(line);
}

void CardEngine::addDiscardPile(qreal x, qreal y, const QString &moveStackOption, bool showNumberOfCards,
                                const QString &stackDirection, const QString &buildStackOption)
{
    Line *line = makeLine(x, y);
    line->moveStackOption = moveStackOption.isEmpty() ? Line::CANNOT_MOVE_MORE_THAN_ONE_CARD : moveStackOption;
    line->showNumberOfCardsAtPosition = showNumberOfCards;
    // An empty stackDirection means a plain stack one card wide. Any other value spreads the cards
    // in that direction, and setup is then given an area 580 wide.
    line->stackDirection = stackDirection.isEmpty() ? Line::STACK : stackDirection;
    if (!stackDirection.isEmpty())
        line->direction = QString();
    line->buildStackOption = buildStackOption.isEmpty() ? Line::CANNOT_BUILD_CARDS : buildStackOption;
    line->setCardInSpace(Line::ALLOW_NO_CARDS_AT_POSITION);
    line->buildMoveStackNumbersOption = Line::INCREASING_AND_DECREASING_NUMBERS;
    line->allowKingAceWrap = true;
    line->numberOfPlaceholders = 1;
    line->cardOverlapAmount = CARD_OVERLAP_HORIZONTAL;
    line->flipOverCards = Line::FLIP_OVER_ALL_CARDS;
    line->backgroundDisplayClass = QStringLiteral("CardPlaceholderDiscardPileDisplay");
    line->setup(-1, -1, stackDirection.isEmpty() ? CARD_WIDTH : 580, CARD_HEIGHT);
    discardPile = line;
    takeLine(line);
}

void CardEngine::addColumns(int cardInSpace, const QString &buildStackOption, const QString &moveStackOption,
                            qreal gap, int numberOfColumns, const QString &flipOverCards, qreal x, qreal y,
                            bool allowKingAceWrap, const QString &stackDirection,
                            const QString &buildMoveStackNumbersOption, bool canMoveCardsBetweenPlaceholders,
                            Line *relatedPlaceholders, bool needSpaceToMoveCards,
                            const QString &backgroundDisplayClass, Line *canInSpaceMustComeFromPlaceholders,
                            bool turnCardsOverUnderneath, const QString &direction, int stackDifferenceNumber,
                            int maxNumberOfCards, qreal cardOverlapAmount)
{
    Line *line = makeLine(x, y);
    line->setCardInSpace(cardInSpace);
    line->buildStackOption = buildStackOption;
    line->moveStackOption = moveStackOption;
    line->gapBetweenPlaceholders = gap;
    line->numberOfPlaceholders = numberOfColumns;
    line->flipOverCards = flipOverCards;
    line->allowKingAceWrap = allowKingAceWrap;
    // Empty strings and -1 in the arguments ask for the usual choice: stacks that run down,
    // falling numbers, piles side by side and the vertical card overlap. A caller has to pass a
    // value only where its game differs.
    line->stackDirection = stackDirection.isEmpty() ? Line::DOWN : stackDirection;
    line->buildMoveStackNumbersOption =
        buildMoveStackNumbersOption.isEmpty() ? Line::DECREASING_NUMBERS : buildMoveStackNumbersOption;
    line->canMoveCardsBetweenPlaceholders = canMoveCardsBetweenPlaceholders;
    line->relatedPlaceholders = relatedPlaceholders;
    line->needSpaceToMoveCards = needSpaceToMoveCards;
    if (!backgroundDisplayClass.isEmpty())
        line->backgroundDisplayClass = backgroundDisplayClass;
    line->canInSpaceMustComeFromPlaceholders = canInSpaceMustComeFromPlaceholders;
    line->turnCardsOverUnderneath = turnCardsOverUnderneath;
    line->direction = direction.isEmpty() ? Line::HORIZONTAL : direction;
    line->stackDifferenceNumber = stackDifferenceNumber;
    line->maxNumberOfCards = maxNumberOfCards;
    line->cardOverlapAmount = cardOverlapAmount == -1 ? CARD_OVERLAP_VERTICAL : cardOverlapAmount;
    line->allowBuildingOnTurnedOverCards = true;
    wireSlots(line);
    // The piles may reach to 10 units above the lower edge: with a stage height of 680 and y at
    // 150 that leaves 520. Where setSize does not resize the temporary slots it sets the height
    // again, less the bottom bar.
    line->setup(-1, -1, -1, STAGE_HEIGHT() - y - 10);
    columns = line;
    takeLine(line);
}

void CardEngine::addTemporarySlots(const QString &stackDirection, const QString &direction, int cardInSpace,
                                   const QString &buildStackOption, const QString &moveStackOption, qreal gap,
                                   int numberOfPlaceholders, const QString &flipOverCards, qreal x, qreal y,
                                   qreal areaWidth, qreal areaHeight, qreal areaX, qreal areaY, bool showPlaceholders,
                                   bool allowKingAceWrap, bool needSpaceToMoveCards, qreal cardOverlapAmount,
                                   bool showNumberOfCardsAtPosition, bool showFakeStack,
                                   const QString &buildMoveStackNumbersOption, int maxNumberOfCards,
                                   bool turnCardsOverUnderneath)
{
    Line *line = makeLine(x, y);
    line->stackDirection = stackDirection;
    line->direction = direction;
    line->setCardInSpace(cardInSpace);
    line->buildStackOption = buildStackOption;
    line->moveStackOption = moveStackOption;
    line->gapBetweenPlaceholders = gap;
    line->numberOfPlaceholders = numberOfPlaceholders;
    line->flipOverCards = flipOverCards;
    line->showPlaceholders = showPlaceholders;
    line->allowKingAceWrap = allowKingAceWrap;
    line->needSpaceToMoveCards = needSpaceToMoveCards;
    line->cardOverlapAmount = cardOverlapAmount;
    line->showNumberOfCardsAtPosition = showNumberOfCardsAtPosition;
    line->showFakeStack = showFakeStack;
    line->buildMoveStackNumbersOption =
        buildMoveStackNumbersOption.isEmpty() ? Line::DECREASING_NUMBERS : buildMoveStackNumbersOption;
    line->maxNumberOfCards = maxNumberOfCards;
    line->turnCardsOverUnderneath = turnCardsOverUnderneath;
    line->groupOfPlaceholders = temporarySlots;
    // Taken before the push, so the number equals the line's index in the group: the first line
    // gets 0, the second 1. Pushing first would make it one too high.
    line->currentGroupPlaceholderNumber = temporarySlots->numberOfLines();
    wireSlots(line);
    line->setup(areaX, areaY, areaWidth, areaHeight);
    temporarySlots->push(line);
    takeLine(line, showPlaceholders);
}

void CardEngine::addFinalSlot(qreal x, qreal y, const QStringList &restrictedSuits, const QString &moveStackOption,
                              const QString &buildStackOption, int cardInSpace,
                              const QString &buildMoveStackNumbersOption, bool allowKingAceWrap, int maxNumberOfCards,
                              int stackDifferenceNumber, bool showInfo, const QString &stackDirection, qreal areaWidth,
                              qreal areaHeight, bool showRankMark, Line::InfoTextFunction infoTextFunction,
                              bool showNumberOfCardsAtPosition)
{
    Line *line = makeLine(x, y);
    line->restrictedSuits = restrictedSuits;
    // An empty list yields an empty string here, which leaves the colour unrestricted. With
    // several suits the first one alone decides the colour and the background.
    const QString first = restrictedSuits.value(0);
    if (first == Line::HEART || first == Line::DIAMOND)
        line->restrictColour = Line::RED;
    else if (first == Line::CLUB || first == Line::SPADE)
        line->restrictColour = Line::BLACK;
    // The shared any-suit list itself, not an equal list, marks the any-card slot.
    line->backgroundDisplayClass = &restrictedSuits == &Line::ANY_SUIT
                                       ? QStringLiteral("CardPlaceholderAnyCardDisplay")
                                       : QStringLiteral("CardPlaceholder%1Display").arg(first);
    line->moveStackOption = moveStackOption.isEmpty() ? Line::CANNOT_MOVE_MORE_THAN_ONE_CARD : moveStackOption;
    line->buildStackOption = buildStackOption.isEmpty() ? Line::SAME_SUIT : buildStackOption;
    line->setCardInSpace(cardInSpace);
    line->buildMoveStackNumbersOption =
        buildMoveStackNumbersOption.isEmpty() ? Line::INCREASING_NUMBERS : buildMoveStackNumbersOption;
    line->allowKingAceWrap = allowKingAceWrap;
    line->maxNumberOfCards = maxNumberOfCards;
    line->stackDifferenceNumber = stackDifferenceNumber;
    line->showInfo = showInfo;
    line->stackDirection = stackDirection.isEmpty() ? Line::STACK : stackDirection;
    line->infoTextFunction = std::move(infoTextFunction);
    line->showNumberOfCardsAtPosition = showNumberOfCardsAtPosition;
    line->direction = Line::VERTICAL;
    line->cardOverlapAmount = CARD_OVERLAP_HORIZONTAL;
    line->numberOfPlaceholders = 1;
    line->flipOverCards = Line::FLIP_OVER_ALL_CARDS;
    line->gapBetweenPlaceholders = 0;
    line->groupOfPlaceholders = finalSlots;
    line->currentGroupPlaceholderNumber = finalSlots->numberOfLines();
    wireSlots(line);
    // A width or height of -1 stands for the size of one card, which suits a stack; a spread
    // foundation has to be given its area.
    line->setup(-1, -1, areaWidth == -1 ? CARD_WIDTH : areaWidth, areaHeight == -1 ? CARD_HEIGHT : areaHeight);
    if (!showRankMark)
        line->updatePlaceholderCardNumbers(0, true);
    finalSlots->push(line);
    takeLine(line);
}

void CardEngine::addFinalSlots(qreal x, qreal y, qreal gap, const QString &direction, const QString &moveStackOption,
                               const QString &buildStackOption, int cardInSpace, bool anySuit,
                               const QString &stackDirection, qreal areaWidth, qreal areaHeight, bool allowKingAceWrap,
                               bool showRankMark, const QString &buildMoveStackNumbersOption, bool showInfo,
                               Line::InfoTextFunction infoTextFunction, int stackDifferenceNumber,
                               int maxNumberOfCards, bool showNumberOfCardsAtPosition)
{
    for (const auto &entry : suits) {
        // A named list lets the conditional below hand Line::ANY_SUIT on by reference. With a
        // temporary in its place the result would be a copy, and addFinalSlot, which compares
        // addresses, would no longer recognise the any-suit list.
        const QStringList ownSuit{entry.first};
        addFinalSlot(x, y, anySuit ? Line::ANY_SUIT : ownSuit, moveStackOption, buildStackOption, cardInSpace,
                     buildMoveStackNumbersOption, allowKingAceWrap, maxNumberOfCards, stackDifferenceNumber, showInfo,
                     stackDirection, areaWidth, areaHeight, showRankMark, infoTextFunction,
                     showNumberOfCardsAtPosition);
        if (direction == Line::HORIZONTAL)
            x += CARD_WIDTH + gap;
        else
            y += CARD_HEIGHT + gap;
    }
    // When foundations start at a rank other than the ace, the list of ranks is rotated to begin
    // there: cardInSpace 5 gives 5 to 13 and then 1 to 4. It still holds 13 ranks, and checkIfWon
    // compares the foundations with that count.
    if (cardInSpace > 1) {
        numbersArray.clear();
        for (int i = 0; i < 13; ++i)
            numbersArray.append((cardInSpace - 1 + i) % 13 + 1);
    }
}

// --- making and placing cards -------------------------------------------------

Card *CardEngine::createCard(int number, const QString &suit, const QString &colour)
{
    auto *card = new Card(number, suit, colour, this, cardStage);
    connect(card, &Card::pressed, this, &CardEngine::onCardMouseDown);
    connect(card, &Card::released, this, [this](const PointerEvent &event) { onCardMouseUp(event); });
    connect(card, &Card::doubleClicked, this, &CardEngine::onCardDoubleClick);
    connect(card, &Card::pointerMoved, this, &CardEngine::onPointerMove);
    if (!isMobile()) {
        connect(card, &Card::pointerOver, this, &CardEngine::onCardMouseOver);
        connect(card, &Card::pointerOut, this, &CardEngine::onCardMouseOut);
    }
    // The landing order is told before and after the table handles a stop. Between the two calls
    // landingInTurn can hold back an outcome test, so the moves that this landing sets off are not
    // judged halfway.
    connect(card, &Card::finishedMoving, this, [this](Card *moved) {
        m_landings->stopBegins(moved);
        onCardStoppedMoving(moved);
        m_landings->stopHandled(moved);
    });
    // Each new card is raised above those made before it, so the order of creation is also the
    // first drawing order.
    moveCardToFrontOfView(card);
    return card;
}

void CardEngine::addCardToColumn(Card *card, int column)
{
    columns->addCards(Cards(card), column, false, -1, false, showAnimations);
}

void CardEngine::addCardToTurnoverPile(Card *card)
{
    turnoverPile->addCards(Cards(card), 0, false, -1, false, showAnimations);
}

void CardEngine::addCardToTemporarySlot(Card *card, int line, int pile)
{
    temporarySlots->addCards(Cards(card), line, pile, false, showAnimations);
}

void CardEngine::addCardToFinalSlot(Card *card, int line)
{
    // With -1 the card looks for an empty foundation that takes its suit. If foundations 0 and 4
    // both take hearts, the first heart goes to 0 and the next to 4; a third finds none empty and
    // falls back to 0.
    if (line == -1) {
        for (int i = 0; i < finalSlots->numberOfLines(); ++i) {
            Line *foundation = finalSlots->getLine(i);
            if (foundation->checkIfSuitIsAllowed(card->suit) && foundation->getPlaceholder(0).isEmpty()) {
                line = i;
                break;
            }
        }
        // No empty foundation of the suit: the first of the suit, else the first, keeps the card on a pile.
        for (int i = 0; line == -1 && i < finalSlots->numberOfLines(); ++i) {
            if (finalSlots->getLine(i)->checkIfSuitIsAllowed(card->suit))
                line = i;
        }
        // If no foundation takes the suit, line is still -1 here and becomes 0.
        line = std::max(line, 0);
    }
    finalSlots->addCards(Cards(card), line, 0, false, showAnimations);
}

void CardEngine::addCardToDiscardPile(Card *card)
{
    discardPile->addCards(Cards(card), 0, false, -1, false, showAnimations);
}

Card *CardEngine::takeTopCardOffStock()
{
    Card *card = turnoverPile ? turnoverPile->getPlaceholder(0).tailItem() : nullptr;
    if (!card)
        return nullptr;
    // The undo step is opened only once there is a card to take, so an empty stock leaves no empty
    // step; the removal is then recorded in it.
    clearUndoArray();
    m_dealer->takeOffStock(card, true);
    return card;
}

void CardEngine::firstAnimationCompleteSetupCards()
{
    anythingElseAfterCardsDealt();
    checkScore();
    emit cardsDealt();
    // Interaction has to be open before the test below, since testOutcome judges nothing on a
    // closed table and would only note the test as missed. If cards still fly, their last landing
    // runs the test instead.
    m_allowInteraction = true;
    // The deal is one whole action: its table is tested once, as every landing would test it.
    if (Card::NUMBER_OF_CARDS_MOVING() == 0)
        checkIfWonAndStop();
}

void CardEngine::randomizeCardOrder()
{
    m_dealer->buildDeck();
}

void CardEngine::addCardStart(int index, Card *card)
{
    // Cards go round the columns in turn: with 7 columns card 0 goes to column 0, card 6 to column
    // 6, and card 9 to column 2.
    addCardToColumn(card, index % columns->numberOfPlaceholders);
}

void CardEngine::onAddTimer()
{
    m_dealer->step();
}

void CardEngine::onAddTimerRemove()
{
    m_dealer->removeStep();
}

void CardEngine::onAddTimerReadd()
{
    m_dealer->readdStep();
}

void CardEngine::addCardsFromTurnoverPileToEachColumn(bool newStep)
{
    m_dealer->startReadd(newStep);
}

void CardEngine::runAddSteps(const QString &mode)
{
    // Cards picked for a two-click move may be about to leave their pile, so the choice is dropped
    // before the run starts.
    dropPendingChoice();
    addMode = mode;
    if (showAnimations) {
        addTimer->start();
        return;
    }
    // The steps call each other from the first onAddTimer, so this scope spans the whole run and
    // its end lands the cards together.
    ActionScope steps(*this);
    onAddTimer();
}

void CardEngine::cardsOnTurnoverPileMouseUp()
{
    m_dealer->dealFromStock();
}

void CardEngine::tryToSelectPlaceholderTurnoverPile(Placeholder *slot)
{
    m_dealer->glowStockSlot(slot);
}

void CardEngine::updateTurnoverPile(const PointerEvent &event)
{
    turnBackOntoStock(event, discardPile, 0);
}

void CardEngine::turnBackOntoStock(const PointerEvent &event, Line *source, int pile)
{
    m_dealer->redeal(event, source, pile);
}

void CardEngine::gatherIntoStock(const PointerEvent &event, const Cards &cards)
{
    m_dealer->gather(event, cards);
}

void CardEngine::continueOrEndAddRun(bool over)
{
    m_dealer->continueOrEnd(over);
}

bool CardEngine::addRunInProgress() const
{
    return m_dealer->runInProgress();
}

// --- the player's moves ---------------------------------------------------------

void CardEngine::onCardMouseOver(const PointerEvent &event)
{
    m_player->pointerOver(event);
}

void CardEngine::onCardMouseOut(const PointerEvent &event)
{
    m_player->pointerOut(event);
}

void CardEngine::onCardMouseDown(const PointerEvent &event)
{
    m_player->press(settledPress(event));
}

void CardEngine::onCardDoubleClick(const PointerEvent &event)
{
    m_player->doubleClick(settledPress(event));
}

// Settling can move the pressed card, so the press is rewritten to fit the table as it is
// afterwards. The position is read before settling because the distance covered cannot be
// recovered later.
PointerEvent CardEngine::settledPress(const PointerEvent &event)
{
    auto *card = qobject_cast<Card *>(event.target);
    const QPointF before = card ? card->scenePos() : QPointF();
    settleBeforeAction(false);
    PointerEvent press = event;
    if (!card)
        return press;
    // A press on a card of the stock is a tap on the stock: on the card the
    // landings have left on top of it.
    if (turnoverPile && card->placeholders == turnoverPile) {
        press.target = turnoverPile->getPlaceholder(0).tailItem();
        return press;
    }
    // A card pressed in flight is held at the point where it was pressed, wherever it landed.
    press.scenePos += card->scenePos() - before;
    return press;
}

void CardEngine::onPointerMove(const PointerEvent &event)
{
    // Kept in the card layer's coordinates, which setSize shifts sideways against the scene; scene
    // coordinates would be off by that shift when compared with card positions.
    m_pointer = cardStage->mapFromScene(event.scenePos);
}

void CardEngine::tryToMouseOut(const PointerEvent &event)
{
    if (isMobile())
        m_player->pointerOut(event);
}

void CardEngine::onAnyPlaceholderPressed(const PointerEvent &event)
{
    settleBeforeAction(false);
    m_player->slotPressed(event);
}

void CardEngine::onAnyPlaceholderMouseOver(const PointerEvent &event)
{
    m_player->slotPointerOver(event);
}

void CardEngine::onAnyPlaceholderMouseOut(const PointerEvent &event)
{
    m_player->slotPointerOut(event);
}

void CardEngine::onTurnoverPileMouseOver(const PointerEvent &event)
{
    m_player->stockSlotPointerOver(event);
}

void CardEngine::onTurnoverPilePressed(const PointerEvent &event)
{
    settleBeforeAction(false);
    // Looked up after settling, as a landing may just have put a card on an empty stock. Only a
    // stock that is still empty goes on to the redeal.
    if (Card *top = turnoverPile ? turnoverPile->getPlaceholder(0).tailItem() : nullptr) {
        // The slot lies under the stock's cards (its edge shows past them, or the
        // landings have just filled it): a press on it is a tap on the top card.
        const PointerEvent tap{top, event.scenePos, event.shiftKey};
        // A tap is a press followed by a release at the same point, sent through the same two
        // handlers that a click on the card itself uses.
        onCardMouseDown(tap);
        onCardMouseUp(tap);
        return;
    }
    if (isMobile())
        onTurnoverPileMouseOver(event); // a tap does what hovering does elsewhere
    updateTurnoverPile(event);
    if (isMobile())
        onAnyPlaceholderMouseOut(event);
}

void CardEngine::tryToSelectCard(Card *card)
{
    m_player->highlightIfMovable(card);
}

void CardEngine::tryToSelectPlaceholder(Placeholder *slot)
{
    m_player->highlightSlotIfTarget(slot);
}

bool CardEngine::doAnythingWithCardBeforeRemove(Card *, const Cards &, Line *, int)
{
    return true;
}

void CardEngine::tryToMovePreviouslySelectedCards()
{
    m_player->moveSelectionOntoPressedCard();
}

void CardEngine::removeHighlightFromPreviouslySelectedCards()
{
    m_player->endSelectionGlow();
}

// Wraps the action so that it finds the table at rest with no drag under way. The callable is kept
// in the connection, so whatever it captures must live as long as the button and the table do.
void CardEngine::connectAction(ButtonClip *button, std::function<void()> action)
{
    connect(button, &ButtonClip::clicked, this, [this, action = std::move(action)] {
        settleBeforeAction(true);
        action();
    });
}

void CardEngine::connectAction(Placeholder *slot, std::function<void(const PointerEvent &)> action)
{
    // Unlike the button version this leaves a drag alone, as the other slot presses do.
    connect(slot, &Placeholder::clicked, this, [this, action = std::move(action)](const PointerEvent &event) {
        settleBeforeAction(false);
        action(event);
    });
}

// --- automatic moves -----------------------------------------------------------

void CardEngine::cardSetsOff(Card *card)
{
    m_landings->setsOff(card);
}

void CardEngine::cardStopsShort(Card *card)
{
    m_landings->stopsShort(card);
}

void CardEngine::onCardStoppedMoving(Card *card)
{
    m_foundationMoves->cardStoppedMoving(card);
}

bool CardEngine::checkIfOtherFinalSlotsContainEnoughCards(Card *card)
{
    return m_foundationMoves->safeToSend(card);
}

bool CardEngine::checkIfMutlipleCardsCanMoveToTheSameSlot(Card *card)
{
    return m_foundationMoves->competitorsOutnumberFoundations(card);
}

void CardEngine::checkIfKingToAceSetOfCardsBeMovedToFinalSlots()
{
    m_foundationMoves->moveFinishedSuitHome();
}

void CardEngine::moveKingsToBottomOfTemporarySlots()
{
    m_foundationMoves->sinkKings();
}

// Opposite here means the other suit of the same colour: hearts pair with diamonds, clubs with
// spades. An unknown suit gives an empty string.
QString CardEngine::getOppositeSuit(const QString &suit)
{
    if (suit == Line::HEART)
        return Line::DIAMOND;
    if (suit == Line::DIAMOND)
        return Line::HEART;
    if (suit == Line::CLUB)
        return Line::SPADE;
    if (suit == Line::SPADE)
        return Line::CLUB;
    return QString();
}

// --- win, loss, score, clock and size ----------------------------------------------

void CardEngine::requestOutcomeTest()
{
    if (m_actionDepth > 0 || m_landings->landingInTurn())
        m_outcomeTestWanted = true; // the action runs the test once when it is whole
    else
        checkIfWonAndStop();
}

void CardEngine::runOutcomeTestNow()
{
    // Any request still waiting is withdrawn, because this call answers it; otherwise the end of
    // the enclosing scope would test the same table again.
    m_outcomeTestWanted = false;
    // While the move's cards fly, the last landing tests the table: after the
    // automatic moves the landings set off, with animations or without.
    if (!m_landings->cardsStillToLand())
        checkIfWonAndStop();
}

CardEngine::ActionScope::ActionScope(CardEngine &engine) : m_engine(engine)
{
    // Scopes may nest, as when a deal started inside another action opens its own. They only count
    // depth, and the one that brings it back to 0 does the closing work.
    ++m_engine.m_actionDepth;
}

CardEngine::ActionScope::~ActionScope()
{
    if (--m_engine.m_actionDepth > 0)
        return;
    // Without animations the action's cards land now, in the order they were placed.
    LandingOrder &landings = *m_engine.m_landings;
    // The cards must land before the test, since a landing can start further automatic moves that
    // change the result.
    landings.landInTurn();
    if (landings.landingInTurn())
        return; // the landings in turn are still being handled: the outermost tests
    // The request is cleared before the test runs, so a new one made during the test is not wiped
    // out afterwards.
    if (std::exchange(m_engine.m_outcomeTestWanted, false))
        m_engine.checkIfWonAndStop();
}

void CardEngine::checkIfWonAndStop()
{
    if (m_dropped)
        return;
    if (m_testing) {
        // A landing of the rules' fills, without animations: the table is tested
        // again once this test is over, as the fill's landing would test it later.
        m_testAgain = true;
        return;
    }
    // Restores the flag on leaving the function by whatever path, so a test cannot stay marked as
    // running.
    QScopedValueRollback<bool> testing(m_testing, true);
    // A fill can complete a pile that allows another fill, so the test repeats until a pass moves
    // nothing more. A win or a dropped table ends the loop early.
    do {
        m_testAgain = false;
        testOutcome();
    } while (m_testAgain && !m_won && !m_dropped);
}

void CardEngine::testOutcome()
{
    // The score is counted before the test for a closed table, so it stays right even for cards
    // that land during a pause.
    checkScore();
    if (!m_allowInteraction || m_won) {
        // A won table has nothing left to judge, so only a paused or not yet opened one is marked
        // for a later test.
        m_outcomeTestMissed = !m_won;
        return;
    }
    m_outcomeTestMissed = false;
    bool won = false;
    {
        // The cards a fill lays go up once the whole fill lies, as when they land later.
        LandingOrder::Hold fill(*m_landings);
        won = checkIfWon();
    }
    if (m_testAgain)
        checkScore(); // the rules' fill has moved cards since the count

    if (won) {
        if (m_won)
            return; // a landing inside checkIfWon already announced it
        // The flag is set before the cleaning up and the signal, so that anything they trigger
        // already finds the game won. Undo is emptied as well, which keeps a finished game from
        // being taken back.
        m_won = true;
        m_clockTimer->stop();
        m_allowInteraction = false;
        m_player->abandonDrag();
        dropPendingChoice(); // it would move cards off a finished table
        undoArray.clear();
        undoNumber = -1;
        if (playSounds)
            SoundPlayer::instance().play(QStringLiteral("WonGameSound"));
        emit gameWon();
        return;
    }
    // m_lost is read again after checkIfLost in case the loss was recorded while that call ran;
    // this keeps the record and the signal to one each.
    if (!m_lost && !m_won && checkIfLost() && !m_lost) {
        m_lost = true;
        // The loss is stored as an undo record, so it has a place in the sequence of moves and can
        // be stepped over like them.
        undoArray.add(UndoCard::LOST);
        emit gameLost();
    }
}

// Sets the state and tells the listeners, but adds no undo record; testOutcome does that when it
// finds a loss itself.
void CardEngine::setLost(bool lost)
{
    m_lost = lost;
    if (lost)
        emit gameLost();
    else
        emit undoGameLost();
}

bool CardEngine::checkIfWon()
{
    if (howToCheckIfWon == CHECK_FINAL_SLOTS) {
        for (Line *foundation : finalSlots->array) {
            for (int pile = 0; pile < foundation->numberOfPlaceholders; ++pile) {
                // Each pile has to hold as many cards as there are ranks, normally 13. Only the
                // number is compared, as the building rules have already decided what may lie
                // there.
                if (foundation->getPlaceholder(pile).length() != numbersArray.size())
                    return false;
            }
        }
        return true;
    }
    if (howToCheckIfWon == CHECK_DISCARD_PILE)
        return discardPile && discardPile->getPlaceholder(0).length() == 52;
    return false;
}

bool CardEngine::checkIfLost()
{
    return LossSearch(*this).noMoveLeft();
}

bool CardEngine::checkIfCardsCanBeAddedToAnyPlaceholder(const Cards &cards)
{
    return LossSearch(*this).usefulMoveExists(cards);
}

void CardEngine::checkScore()
{
    // Only the first pile of each foundation is counted. A table without foundations is scored by
    // its discard pile, and one with neither scores 0.
    int counted = 0;
    if (finalSlots->numberOfLines() > 0) {
        for (Line *foundation : finalSlots->array)
            counted += foundation->getPlaceholder(0).length();
    } else if (discardPile) {
        counted = discardPile->getPlaceholder(0).length();
    }
    score = counted;
    emit scoreChanged();
}

void CardEngine::increaseMoves()
{
    ++moves;
    // The first move starts the clock. A move counted after the win raises the number but does not
    // set the clock going again.
    if (!m_clockTimer->running() && !m_won)
        m_clockTimer->start();
    emit movesChanged();
}

void CardEngine::onClockTimer()
{
    ++time;
    emit timeChanged();
}

// Joins the areas of all background items in that layer's coordinates, to be used for centring.
// Lines answer in those coordinates themselves, while other items are mapped to them together with
// their children.
QRectF CardEngine::tableExtent() const
{
    QRectF extent;
    for (QGraphicsItem *item : backgroundStage->childItems()) {
        if (auto *line = dynamic_cast<Line *>(item)) {
            extent |= line->slotsExtent();
            // A stack keeps its place with its slot hidden, as the hidden stock does, which its twin balances.
            if (line->stackDirection == Line::STACK) {
                for (int pile = 0; pile < line->numberOfPlaceholders; ++pile)
                    extent |= QRectF(line->pileOrigin(pile), QSizeF(CARD_WIDTH, CARD_HEIGHT));
            }
        } else if (item->isVisibleTo(backgroundStage) || item == m_stockTwin)
            extent |= item->mapRectToParent(item->boundingRect() | item->childrenBoundingRect());
    }
    return extent;
}

void CardEngine::setSize(qreal width, qreal height)
{
    const qreal layerWidth = tableExtent().width();
    qreal x;
    if (resizeTemporarySlots) {
        const Line *first = temporarySlots->getLine(0);
        const qreal gap = first ? first->gapBetweenPlaceholders : 0;
        // Centres the table and takes off the left edge of its leftmost line. With a width of 970,
        // a table 800 wide and an offset of 12 the layer goes to 73, so that line starts at 85.
        // Here half a gap is also taken off on the left.
        x = std::floor(width / 2 - (layerWidth + gap) / 2) - backgroundStageOffset;
    } else {
        x = std::floor(width / 2 - layerWidth / 2) - backgroundStageOffset;
        if (columns)
            columns->updateHeight(STAGE_HEIGHT() - columns->y() - 10 - BOTTOM_BAR_HEIGHT);
    }
    // Both layers get the same shift, so a pile and the cards on it share one set of coordinates.
    backgroundStage->setX(x);
    cardStage->setX(x);
    // A stock with a hidden slot at x 12 is kept at the bottom of the table and follows the
    // height. Its area is moved along with it, and only then are the cards laid out again, since
    // they would otherwise go to the old place.
    if (turnoverPile && !turnoverPile->showPlaceholders && turnoverPile->x() == 12) {
        turnoverPile->setY(height - 10 - BOTTOM_BAR_HEIGHT - CARD_HEIGHT);
        turnoverPile->placeholdersArea.moveTop(turnoverPile->y());
        turnoverPile->truncatePlaceholder(0);
    }
}
