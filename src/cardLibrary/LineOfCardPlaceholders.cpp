/*
 * Keeps a row or column of card piles: it stores the cards, lays them out, judges which may be
 * picked up or placed, and removes them. setup must run first, since it creates the piles that the
 * other methods index. A move can pass through canCardBeMoved and selectCards for the run,
 * canCardsBeAdded or canCardBeAddedToAnyPlaceholder for the target, then
 * removeCardFromCurrentPosition and addCards. Removing and placing both finish with layout, then
 * visibility, which compares the new positions, then the pile's texts. An open undo step gathers
 * the record of both sides.
 */
#include "cardLibrary/LineOfCardPlaceholders.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/Placeholder.h"
#include "cardLibrary/UndoArray.h"
#include "library/display/AssetRegister.h"
#include "library/display/TextField.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal WIDTH = Card::WIDTH;
constexpr qreal HEIGHT = Card::HEIGHT;
constexpr int MAX_BACKING_LAYERS = 6;
const QString BACKING_ASSET = QStringLiteral("CardBackground");

// The rank a mark shows: ace-high games call the ace 14.
int rankFrame(int rank)
{
    return rank == 14 ? 1 : rank;
}
} // namespace

LineOfCardPlaceholders::LineOfCardPlaceholders(QGraphicsItem *parent) : AdvancedClip(parent)
{
    setFlag(QGraphicsItem::ItemHasNoContents);
}

LineOfCardPlaceholders::~LineOfCardPlaceholders() = default;

void LineOfCardPlaceholders::setup(qreal areaX, qreal areaY, qreal areaWidth, qreal areaHeight)
{
    m_piles.clear();
    placeholdersDisplay.clear();
    m_backings.clear();
    QPointF offset(0, 0);
    for (int i = 0; i < numberOfPlaceholders; ++i) {
        m_piles.push_back(std::make_unique<Pile>());
        if (showPlaceholders) {
            auto *slot = AdvancedClip::create<Placeholder>(backgroundDisplayClass);
            slot->setParentItem(this);
            if (AdvancedClip *numbers = slot->numbers()) {
                const bool marked = m_cardInSpace != ALLOW_NO_CARDS_AT_POSITION
                                    && m_cardInSpace != ALLOW_ALL_CARDS_AT_POSITION;
                numbers->setVisible(marked && m_cardInSpace > 0);
                if (marked && m_cardInSpace > 0)
                    numbers->gotoAndStop(rankFrame(m_cardInSpace));
            }
            if (TextField *count = slot->numberText())
                count->setText(QString());
            connect(slot, &Placeholder::pointerOver, this, [this](const PointerEvent &e) { slotMouseOverFunction(e); });
            connect(slot, &Placeholder::pointerOut, this, [this](const PointerEvent &e) { slotMouseOutFunction(e); });
            connect(slot, &Placeholder::clicked, this, [this](const PointerEvent &e) { slotPressedFunction(e); });
            slot->placeholders = this;
            slot->currentPlaceholderNumber = i;
            slot->setPos(offset);
            if (stackDirection != STACK || !showNumberOfCardsAtPosition) {
                slot->hideNumberText();
            } else {
                m_piles.back()->addListener([this, i](const ListChangedEvent &) {
                    updateCountText(i);
                    emit listChanged();
                });
            }
            placeholdersDisplay.push_back(slot);
        }
        if (stackDirection == STACK) {
            auto *backing = new AdvancedClip(this);
            backing->setFlag(QGraphicsItem::ItemHasNoContents);
            backing->setAcceptedMouseButtons(Qt::NoButton);
            backing->setPos(offset);
            backing->setVisible(false);
            // One layer is made at once though the pile is empty: the resting point in layOutStack
            // is worked out from the number of layers, and a single one gives an offset of (1, 1).
            if (AdvancedClip *layer = AssetRegister::instance().create(BACKING_ASSET)) {
                layer->setParentItem(backing);
                layer->setAcceptedMouseButtons(Qt::NoButton);
            }
            m_backings.push_back(backing);
        }
        if (direction == HORIZONTAL)
            offset.rx() += WIDTH + gapBetweenPlaceholders;
        else
            offset.ry() += HEIGHT + gapBetweenPlaceholders;
    }
    const QRectF own = slotsExtent();
    placeholdersArea = QRectF(areaX == -1 ? x() : areaX, areaY == -1 ? y() : areaY,
                              areaWidth == -1 ? own.width() : areaWidth, areaHeight == -1 ? own.height() : areaHeight);
    m_setUp = true;
}

QRectF LineOfCardPlaceholders::slotsExtent() const
{
    QRectF extent;
    for (const Placeholder *slot : placeholdersDisplay) {
        // The slot's own flag: a table set up on a layer not yet shown still measures its slots.
        if (slot->isVisibleTo(this))
            extent |= QRectF(pos() + slot->pos(), QSizeF(WIDTH, HEIGHT));
    }
    return extent;
}

LineOfCardPlaceholders::Pile &LineOfCardPlaceholders::getPlaceholder(int pile)
{
    return *m_piles.at(static_cast<size_t>(pile));
}

const LineOfCardPlaceholders::Pile &LineOfCardPlaceholders::getPlaceholder(int pile) const
{
    return *m_piles.at(static_cast<size_t>(pile));
}

QPointF LineOfCardPlaceholders::pileOrigin(int pile) const
{
    if (direction == HORIZONTAL)
        return pos() + QPointF(pile * (WIDTH + gapBetweenPlaceholders), 0);
    return pos() + QPointF(0, pile * (HEIGHT + gapBetweenPlaceholders));
}

// --- adding cards ---------------------------------------------------------

void LineOfCardPlaceholders::addCard(Card *card, int pile, bool turnOver, int positionInList, bool fromUndo,
                                     bool playSound)
{
    addCards(Pile(card), pile, turnOver, positionInList, fromUndo, playSound);
}

void LineOfCardPlaceholders::addCards(const Pile &cards, int pile, bool turnOver, int positionInList, bool fromUndo,
                                      bool playSound)
{
    if (cards.isEmpty())
        return;
    if (!fromUndo)
        fillRedoSide(cards.headItem(), pile, positionInList);

    Pile &target = getPlaceholder(pile);
    QPointF point = pileOrigin(pile);
    // The index the first card takes; -1 appends. On a fan holding 3 cards with an overlap of 20
    // the aim is 3 * 20 = 60 along from the pile's origin.
    const int k = positionInList == -1 ? target.length() : positionInList;
    if (isFanDirection()) {
        point += fanStep(k * cardOverlapAmount);
    } else {
        // A resting top card already stands on the backing layers, so its position is a better aim
        // than the bare origin. A top card in motion gives only a point on its way and is not
        // used.
        Card *top = target.tailItem();
        if (top && !top->moving())
            point = top->pos();
        point.rx() += numberOfCardsToOverlapOnStack * cardOverlapAmount;
    }

    std::vector<Card *> arrived;
    for (Card *card : cards.toVector()) {
        target.addAtPosition(card, positionInList);
        card->placeholders = this;
        card->currentPlaceholderNumber = pile;
        card->lineOfPlaceholders = groupOfPlaceholders;
        card->currentGroupPlaceholderNumber = currentGroupPlaceholderNumber;
        // A true result marks a card whose finish is reported here. The reports wait until the
        // loop ends, so a handler finds the whole group linked into its pile and not half of it.
        if (card->moveCardToPosition(point.x(), point.y(), true, fromUndo, false, playSound))
            arrived.push_back(card);
        if (turnOver)
            turnoverCard(card);
        point += fanStep(cardOverlapAmount);
    }
    if (!arrived.empty()) {
        for (Card *card : arrived)
            card->dispatchFinishedMoving();
        truncatePlaceholder(pile);
    }
    makeCardsInvisible(pile);
    updateInfo(pile);
}

// Completes the undo record with the place the cards arrive at, for redo. The MOVE record made by
// the removal is looked for at the end of the step; a flip of the card uncovered by that removal
// may follow it, so one TURNOVER at the end is stepped over. With no open step, an empty one or a
// lone flip nothing is written.
void LineOfCardPlaceholders::fillRedoSide(Card *head, int pile, int positionInList)
{
    UndoStep *step = undoArray ? undoArray->openedStep() : nullptr;
    if (!step || step->empty())
        return;
    auto record = step->end() - 1;
    if ((*record)->action == UndoCard::TURNOVER) {
        if (record == step->begin())
            return;
        --record;
    }
    // Only the record of the card being placed takes this place as its redo side.
    if ((*record)->action != UndoCard::MOVE || (*record)->card != head)
        return;
    (*record)->redoPlaceholders = this;
    (*record)->redoPlaceholderNumber = pile;
    (*record)->redoNumberOfCardsOverlappingOnStack = numberOfCardsToOverlapOnStack;
    (*record)->redoPositionInList = positionInList;
}

// --- layout ---------------------------------------------------------------

bool LineOfCardPlaceholders::isFanDirection() const
{
    return stackDirection == RIGHT || stackDirection == LEFT || stackDirection == DOWN || stackDirection == UP;
}

QPointF LineOfCardPlaceholders::fanStep(qreal amount) const
{
    if (stackDirection == RIGHT)
        return {amount, 0};
    if (stackDirection == LEFT)
        return {-amount, 0};
    if (stackDirection == DOWN)
        return {0, amount};
    if (stackDirection == UP)
        return {0, -amount};
    return {0, 0};
}

void LineOfCardPlaceholders::placeOrAim(Card *card, const QPointF &point) const
{
    // A card in motion must not be set down at once, so its target is changed and its present
    // position left alone.
    if (card->moving()) {
        card->finalX = point.x();
        card->finalY = point.y();
    } else {
        card->setPos(point);
    }
}

// Pauses nest by count. The outermost one sizes fresh lists of the piles that are due; inner ones
// keep what has been noted so far, and the work is done in resumeLayout when the count is back at
// 0. The number of piles must not change in between.
void LineOfCardPlaceholders::pauseLayout()
{
    if (m_layoutPaused++ == 0) {
        m_layoutDue.assign(m_piles.size(), false);
        m_countDue.assign(m_piles.size(), false);
    }
}

void LineOfCardPlaceholders::resumeLayout()
{
    if (m_layoutPaused == 0 || --m_layoutPaused > 0)
        return;
    for (size_t pile = 0; pile < m_layoutDue.size(); ++pile) {
        if (!m_layoutDue[pile])
            continue;
        // Cards taken one at a time leave a pile of one with a single backing layer.
        if (stackDirection == STACK && getPlaceholder(static_cast<int>(pile)).length() <= 1) {
            // layOutStack leaves the layers alone once at most one card rests, so the surplus is
            // cut here. A pile going from 20 cards to 1 during a pause would otherwise keep 1 + 25
            // / 10 = 3 layers and put its last card at an offset of (3, 3).
            QList<QGraphicsItem *> layers = m_backings[pile]->childItems();
            while (layers.size() > 1)
                delete layers.takeLast();
        }
        truncatePlaceholder(static_cast<int>(pile));
        makeCardsInvisible(static_cast<int>(pile));
    }
    for (size_t pile = 0; pile < m_countDue.size(); ++pile) {
        if (m_countDue[pile])
            updateCountText(static_cast<int>(pile));
    }
}

void LineOfCardPlaceholders::truncatePlaceholder(int pile, bool withoutTop)
{
    if (pile < 0 || pile >= static_cast<int>(m_piles.size()))
        return;
    if (m_layoutPaused > 0) {
        m_layoutDue[static_cast<size_t>(pile)] = true;
        return;
    }
    if (stackDirection == STACK)
        layOutStack(pile, withoutTop);
    else
        layOutFan(pile);
}

void LineOfCardPlaceholders::truncateAll()
{
    for (int i = 0; i < static_cast<int>(m_piles.size()); ++i)
        truncatePlaceholder(i);
}

// Distance between neighbouring cards of a fan. With squeezing on, q is the gap left when the
// cards lie side by side in the available length; a negative q means they must overlap. With
// length 500 and 9 cards of 100, q is (500 - 900) / 8 = -50 and the step 100 - 50 = 50, so the fan
// ends at 8 * 50 + 100 = 500. The step never exceeds cardOverlapAmount.
qreal LineOfCardPlaceholders::squeezedStep(int count) const
{
    if (!m_squeezing || count < 2)
        return cardOverlapAmount;
    const bool sideways = stackDirection == RIGHT || stackDirection == LEFT;
    qreal length;
    // When the fan runs along the line, the next pile starts one pitch away, so the pile has just
    // its own share, less 10 units, to spread in; otherwise the whole area is available.
    if (direction == HORIZONTAL && sideways)
        length = WIDTH + gapBetweenPlaceholders - 10;
    else if (direction == VERTICAL && (stackDirection == DOWN || stackDirection == UP))
        length = HEIGHT + gapBetweenPlaceholders - 10;
    else
        length = sideways ? placeholdersArea.width() : placeholdersArea.height();
    const qreal cardLength = sideways ? WIDTH : HEIGHT;
    const qreal q = std::floor((length - count * cardLength) / (count - 1));
    return q < 0 ? std::min(cardLength + q, cardOverlapAmount) : cardOverlapAmount;
}

void LineOfCardPlaceholders::layOutFan(int pile)
{
    const Pile &cards = getPlaceholder(pile);
    const QPointF step = fanStep(squeezedStep(cards.length()));
    QPointF point = pileOrigin(pile);
    for (const auto *node = cards.head().get(); node; node = node->next().get()) {
        placeOrAim(node->item, point);
        point += step;
    }
}

// Builds the pile's visible thickness from backing layers, then sets the cards from the top down.
// With withoutTop the top card is left out of the count and stays where it is.
void LineOfCardPlaceholders::layOutStack(int pile, bool withoutTop)
{
    if (!showFakeStack)
        return;
    const Pile &cards = getPlaceholder(pile);
    Card *top = cards.tailItem();
    // Counted only as far as it matters: a pile has every backing layer well before this many cards rest.
    constexpr int SATURATED_RESTING = 10 * MAX_BACKING_LAYERS;
    int resting = 0;
    for (const auto *node = cards.head().get(); node && resting <= SATURATED_RESTING; node = node->next().get())
        resting += node->item->moving() ? 0 : 1;
    if (withoutTop && top && !top->moving())
        --resting;

    QGraphicsObject *backing = m_backings.at(static_cast<size_t>(pile));
    QList<QGraphicsItem *> layers = backing->childItems();
    if (resting <= 1) {
        backing->setVisible(false); // the layers stay, and with them the resting point
    } else {
        backing->setVisible(true);
        // Thickness grows by a layer every ten cards: 2 to 4 resting cards give 1 layer, 5 to 14
        // give 2, 15 to 24 give 3, and from 45 on it stays at 6.
        const int wanted = std::min(MAX_BACKING_LAYERS, 1 + (resting + 5) / 10);
        while (layers.size() > wanted) {
            delete layers.takeLast();
        }
        while (layers.size() < wanted) {
            AdvancedClip *layer = AssetRegister::instance().create(BACKING_ASSET);
            if (!layer)
                break;
            layer->setParentItem(backing);
            layer->setAcceptedMouseButtons(Qt::NoButton);
            layer->setPos(layers.isEmpty() ? QPointF(0, 0) : layers.last()->pos() + QPointF(1, 1));
            layers.append(layer);
        }
    }
    // Each layer is shifted by (1, 1) from the one below, so the cards rest one step past the
    // last: 3 layers give an offset of (3, 3). This is also why hidden layers are kept, as the
    // point would jump without them.
    const qreal extra = layers.isEmpty() ? 0 : layers.size() - 1;
    const QPointF restingPoint = pos() + backing->pos() + QPointF(extra + 1, extra + 1);

    // The topmost cards of the stack are spread sideways, the top one furthest. With 3 fanned and
    // an overlap of 20 they stand at 60, 40 and 20 from the resting point, and the cards below
    // stay on it.
    int fanned = numberOfCardsToOverlapOnStack;
    if (withoutTop && fanned > 0)
        --fanned;
    const auto *node = cards.tail().get();
    if (withoutTop && node)
        node = node->previousInList();
    for (; node; node = node->previousInList()) {
        QPointF point = restingPoint;
        if (fanned > 0) {
            point.rx() += fanned * cardOverlapAmount;
            --fanned;
        }
        placeOrAim(node->item, point);
    }
}

int LineOfCardPlaceholders::numberOfBackingLayers(int pile) const
{
    if (pile < 0 || pile >= static_cast<int>(m_backings.size()))
        return 0;
    QGraphicsObject *backing = m_backings.at(static_cast<size_t>(pile));
    return backing->isVisibleTo(this) ? static_cast<int>(backing->childItems().size()) : 0;
}

void LineOfCardPlaceholders::toggleTruncation()
{
    m_squeezing = !m_squeezing;
    truncateAll();
}

void LineOfCardPlaceholders::updateHeight(qreal height)
{
    placeholdersArea.setHeight(height);
    truncateAll();
}

void LineOfCardPlaceholders::updateWidth(qreal width)
{
    placeholdersArea.setWidth(width);
    // The slots share the width evenly, with at least 1 in the divisor so that an empty line does
    // not divide by zero. For 7 cards 100 wide in 788 units the gap is (788 - 700 + 10) / 7 = 14;
    // a width too small gives a negative gap and overlapping slots.
    const int n = std::max(1, numberOfPlaceholders);
    gapBetweenPlaceholders = std::min<qreal>((width - WIDTH * n + 10) / n, 190);
    for (size_t i = 0; i < placeholdersDisplay.size(); ++i)
        placeholdersDisplay[i]->setPos(i * (WIDTH + gapBetweenPlaceholders), 0);
    truncateAll();
}

void LineOfCardPlaceholders::realignAllCardsOnStack()
{
    if (numberOfCardsToOverlapOnStack <= 0)
        return;
    // The record stores the current number of fanned cards, so it must be made before the number
    // is set to 0.
    for (const auto &pile : m_piles) {
        if (Card *top = pile->tailItem())
            addCardToUndoArray(top, UndoCard::REALIGN_CARDS_ON_STACK);
    }
    numberOfCardsToOverlapOnStack = 0;
    truncateAll();
}

// Hides the cards of a stack that others cover, walking down from the top. A card is shown when
// the one above moves or lies elsewhere, and one further card below it is shown as well. With the
// top card moving and three at rest on one point below it, the first has a reason, the second is
// the extra one and the third is hidden.
void LineOfCardPlaceholders::makeCardsInvisible(int pile)
{
    if (stackDirection != STACK || pile < 0 || pile >= static_cast<int>(m_piles.size()))
        return;
    if (m_layoutPaused > 0) {
        m_layoutDue[static_cast<size_t>(pile)] = true;
        return;
    }
    const auto *node = getPlaceholder(pile).tail().get();
    if (!node)
        return;
    node->item->setVisible(true);
    bool aboveShownForReason = true; // the top card counts as shown for a reason
    bool aboveMoving = node->item->moving();
    QPointF abovePosition = node->item->pos();
    for (node = node->previousInList(); node; node = node->previousInList()) {
        Card *card = node->item;
        const QPointF position = card->pos();
        const bool reason = aboveMoving || abovePosition != position;
        const bool shown = reason || aboveShownForReason;
        if (card->isVisibleTo(card->parentItem()) != shown)
            card->setVisible(shown);
        // The reason is passed down, not the shown state; otherwise each shown card would keep the
        // next one shown and nothing would be hidden.
        aboveShownForReason = reason;
        aboveMoving = card->moving();
        abovePosition = position;
    }
}

// Opens a squeezed fan just above the given card so that its face can be read. The next card moves
// a full cardOverlapAmount away and the rest follow at the present spacing: with cards at 0, 10,
// 20, 30 and 40, an overlap of 30 and the card at 10, the later ones go to 40, 50 and 60. The
// shift lasts until the next layout of the pile, which starts again from the origin.
void LineOfCardPlaceholders::showCardInTruncatedPlaceholder(Card *card)
{
    if (stackDirection == STACK || !card->placeholders)
        return;
    const Pile &cards = getPlaceholder(card->currentPlaceholderNumber);
    if (cards.length() < 2 || cards.tailItem() == card)
        return;
    const bool sideways = stackDirection == RIGHT || stackDirection == LEFT;
    const QPointF first = cards.head()->item->pos();
    const QPointF second = cards.head()->next()->item->pos();
    const qreal spread = std::abs(sideways ? second.x() - first.x() : second.y() - first.y());
    auto node = cards.head();
    while (node && node->item != card)
        node = node->next();
    if (!node)
        return;
    QPointF point = card->pos() + fanStep(cardOverlapAmount);
    for (node = node->next(); node; node = node->next()) {
        node->item->setPos(point);
        point += fanStep(spread);
    }
}

// --- slot marks and texts -------------------------------------------------

void LineOfCardPlaceholders::updateCountText(int pile)
{
    if (pile >= static_cast<int>(placeholdersDisplay.size()))
        return;
    if (m_layoutPaused > 0) {
        m_countDue[static_cast<size_t>(pile)] = true; // a deck built card by card shows its count once
        return;
    }
    if (TextField *count = placeholdersDisplay[static_cast<size_t>(pile)]->numberText()) {
        const int length = getPlaceholder(pile).length();
        count->setText(length == 0 ? QString() : QString::number(length));
    }
}

void LineOfCardPlaceholders::updatePlaceholderCardNumbers(int rank, bool displayOnly)
{
    if (!displayOnly)
        m_cardInSpace = rank;
    if (!m_setUp)
        return;
    for (Placeholder *slot : placeholdersDisplay) {
        if (AdvancedClip *numbers = slot->numbers()) {
            numbers->setVisible(rank >= 1);
            if (rank >= 1)
                numbers->gotoAndStop(rankFrame(rank));
        }
    }
}

void LineOfCardPlaceholders::updatePlaceholderSuits(const QStringList &suits)
{
    if (!m_setUp)
        return;
    restrictedSuits = suits;
    const bool bothRed = suits.contains(HEART) && suits.contains(DIAMOND);
    const bool bothBlack = suits.contains(CLUB) && suits.contains(SPADE);
    for (Placeholder *slot : placeholdersDisplay) {
        for (const QString &suit : ANY_SUIT) {
            QGraphicsObject *mark = slot->suitMark(suit);
            if (!mark)
                continue;
            mark->setVisible(suits.contains(suit));
            // A mark shown without its partner of the same colour sits in the middle at 28; a full
            // pair stands side by side, heart or club on the left at 17.8 and diamond or spade at
            // 38.25.
            const bool pair = (suit == HEART || suit == DIAMOND) ? bothRed : bothBlack;
            const bool first = suit == HEART || suit == CLUB;
            mark->setX(!pair ? 28 : first ? 17.8 : 38.25);
        }
    }
}

void LineOfCardPlaceholders::updateInfo(int pile)
{
    if (pile < 0 || pile >= static_cast<int>(placeholdersDisplay.size()))
        return;
    Placeholder *slot = placeholdersDisplay[static_cast<size_t>(pile)];
    if (QGraphicsObject *mark = slot->redealMark())
        mark->setVisible(redealMarkFunction && redealMarkFunction());
    TextField *info = slot->infoText();
    if (!info)
        return;
    if (showInfo && infoTextFunction && getPlaceholder(pile).length() != maxNumberOfCards)
        info->setText(infoTextFunction(this, pile));
    else
        info->setText(QString());
}

void LineOfCardPlaceholders::showHidePlaceholderNumbers(bool show)
{
    const bool visible = show && stackDirection == STACK && showNumberOfCardsAtPosition;
    for (Placeholder *slot : placeholdersDisplay) {
        if (TextField *count = slot->numberText())
            count->setVisible(visible);
        if (TextField *info = slot->infoText())
            info->setVisible(visible);
    }
}

// --- records ----------------------------------------------------------------

void LineOfCardPlaceholders::turnoverCard(Card *card, bool record)
{
    card->turnover();
    if (!record)
        return;
    // A recorded flip is the player's action, not an undo's: its end may send the card home.
    card->movedWithUndo = false;
    addCardToUndoArray(card, UndoCard::TURNOVER);
}

// Notes where the card is now, so it must be called before the card is given a new place. Without
// an open step nothing is recorded and the result is null, which callers must test before using
// it. The record is handed to undoArray; the returned pointer is for filling in further fields.
UndoCard *LineOfCardPlaceholders::addCardToUndoArray(Card *card, const QString &action, int positionInList)
{
    if (!undoArray || !undoArray->hasOpenStep())
        return nullptr;
    auto record = std::make_shared<UndoCard>();
    record->action = action;
    record->card = card;
    record->undoPlaceholders = card->placeholders;
    record->undoPlaceholderNumber = card->currentPlaceholderNumber;
    record->undoNumberOfCardsOverlappingOnStack = numberOfCardsToOverlapOnStack;
    record->undoPositionInList = positionInList;
    return undoArray->add(std::move(record));
}

// --- picking up and building ----------------------------------------------

int LineOfCardPlaceholders::pileLengthOf(const Card *card) const
{
    const int pile = card->currentPlaceholderNumber;
    if (pile < 0 || pile >= static_cast<int>(m_piles.size()))
        return 0;
    return getPlaceholder(pile).length();
}

// Whether the run from this card to the top of its pile may be picked up. The order of the tests
// matters: the options that forbid or limit selecting come first, then a pile's base card, then
// face-down cards, and what is left is judged pair by pair.
bool LineOfCardPlaceholders::canCardBeMoved(Card *card, bool anotherSelected) const
{
    const std::vector<Card *> run = getPlaceholder(card->currentPlaceholderNumber).getElementsAfterPosition(card).toVector();
    const int count = static_cast<int>(run.size());
    if (moveStackOption == CANNOT_SELECT_CARDS)
        return false;
    if (moveStackOption == CANNOT_SELECT_CARDS_UNLESS_ANOTHER_CARD_SELECTED)
        return anotherSelected;
    if (moveStackOption == CANNOT_MOVE_CARDS)
        return count == 1;
    if (m_cardInSpace == ALLOW_ANY_CARD_ON_FIRST_CARD && pileLengthOf(card) == 1)
        return anotherSelected;
    if (card->showingBack())
        return count == 1;
    if (moveStackOption == CARD_ORDER_DOES_NOT_MATTER || moveStackOption == CAN_MOVE_ONE_CARD_ANYWHERE_IN_LIST)
        return true;
    if (count > 1) {
        if (moveStackOption == CANNOT_MOVE_MORE_THAN_ONE_CARD)
            return false;
        // Each neighbouring pair must fit by the moving rule, so a run of 4 is tested as 3 pairs.
        // The full count is passed along, so the test for free spaces judges the whole run and not
        // one pair.
        for (int i = 0; i + 1 < count; ++i) {
            if (!canSetOfCardsCanBeMovedOrBuiltOn(run[static_cast<size_t>(i)], run[static_cast<size_t>(i + 1)],
                                                  moveStackOption, count))
                return false;
        }
    }
    return true;
}

LineOfCardPlaceholders::Pile LineOfCardPlaceholders::selectCards(Card *card) const
{
    if (moveStackOption == CAN_MOVE_ONE_CARD_ANYWHERE_IN_LIST)
        return Pile(card);
    return getPlaceholder(card->currentPlaceholderNumber).getElementsAfterPosition(card);
}

// A space is a pile that can hold one card in passing: an empty or face-down one where any card
// may start a pile, or a pile of just its base card in the other mode. Lines with a different rule
// have none.
int LineOfCardPlaceholders::countSpaces(const LineOfCardPlaceholders &line) const
{
    int spaces = 0;
    for (const auto &pile : line.m_piles) {
        if (line.m_cardInSpace == ALLOW_ALL_CARDS_AT_POSITION) {
            Card *top = pile->tailItem();
            spaces += (!top || top->showingBack()) ? 1 : 0;
        } else if (line.m_cardInSpace == ALLOW_ANY_CARD_ON_FIRST_CARD) {
            spaces += pile->length() == 1 ? 1 : 0;
        }
    }
    return spaces;
}

// Whether the pile under `lower` is one of the spaces this line counted: only
// then does moving into it leave one space fewer for the run's cards.
bool LineOfCardPlaceholders::targetIsCountedSpace(Card *lower) const
{
    if (m_cardInSpace == ALLOW_ALL_CARDS_AT_POSITION)
        return !lower || lower->showingBack();
    if (m_cardInSpace == ALLOW_ANY_CARD_ON_FIRST_CARD)
        return lower && pileLengthOf(lower) == 1;
    return false;
}

// The common test behind picking up, dropping and searching. lower is the card that would lie
// beneath, null for an empty pile; placed is the card to lie on it, and count the length of the
// run. Limits on length, spaces and source come first, then the rules of an empty pile, and last
// those of colour and rank.
bool LineOfCardPlaceholders::canSetOfCardsCanBeMovedOrBuiltOn(Card *lower, Card *placed, const QString &option,
                                                              int count) const
{
    if (maxNumberOfCards != -1 && lower && pileLengthOf(lower) >= maxNumberOfCards)
        return false;

    // All but one card of a run need a space for the time of the move. Take a run of 3 lying on
    // other cards, which needs 2: with one free slot in relatedPlaceholders and one empty pile
    // here it can go onto another card, but going into that empty pile leaves 1 space and is
    // refused.
    if (needSpaceToMoveCards && count > 1) {
        int spaces = 0;
        if (relatedPlaceholders && relatedPlaceholders->m_cardInSpace == ALLOW_ALL_CARDS_AT_POSITION)
            spaces += countSpaces(*relatedPlaceholders);
        spaces += countSpaces(*this);
        const bool placedIsBottom =
            placed->placeholders && placed->placeholders->getPlaceholder(placed->currentPlaceholderNumber).headItem() == placed;
        // The target stops being a space once the run goes there, unless the run leaves its own
        // pile empty, which makes up for it.
        if (targetIsCountedSpace(lower) && !placedIsBottom)
            --spaces;
        if (count - 1 > spaces)
            return false;
    }

    if (!lower && count > 1 && buildStackOption == CANNOT_BUILD_CARDS)
        return false;
    if (placed->placeholders == this && !canMoveCardsBetweenPlaceholders)
        return false;

    if (!lower) {
        if (!checkIfSuitIsAllowed(placed->suit))
            return false;
        if (m_cardInSpace == ALLOW_ALL_CARDS_AT_POSITION)
            return !canInSpaceMustComeFromPlaceholders || placed->placeholders == canInSpaceMustComeFromPlaceholders;
        if (m_cardInSpace == ALLOW_NO_CARDS_AT_POSITION)
            return false;
        return m_cardInSpace == placed->number;
    }
    if (lower->showingBack())
        return allowBuildingOnTurnedOverCards;
    if (m_cardInSpace == ALLOW_ANY_CARD_ON_FIRST_CARD && pileLengthOf(lower) == 1)
        return true;
    return coloursAllow(lower, placed, option) && ranksAllow(lower, placed);
}

bool LineOfCardPlaceholders::coloursAllow(const Card *lower, const Card *placed, const QString &option) const
{
    if (option == ALTERNATING_COLOURS)
        return lower->colour != placed->colour;
    if (option == SAME_COLOUR)
        return lower->colour == placed->colour;
    if (option == SAME_SUIT)
        return lower->suit == placed->suit;
    if (option == ANY_COLOUR)
        return true;
    if (option == ANY_SUIT_EXCEPT_SAME)
        return lower->suit != placed->suit;
    // The order from the bottom up is heart, club, diamond, spade, then heart again.
    if (option == SUIT_ROTATION) {
        return (placed->suit == CLUB && lower->suit == HEART) || (placed->suit == DIAMOND && lower->suit == CLUB)
               || (placed->suit == SPADE && lower->suit == DIAMOND) || (placed->suit == HEART && lower->suit == SPADE);
    }
    return false;
}

// The difference is counted from the placed card to the one below. With stackDifferenceNumber 1,
// decreasing puts a queen, 12, on 12 + 1 = 13; a king gives 14, which fits only with
// allowKingAceWrap, as 14 - 13 = 1, an ace. Increasing looks for 1 - 1 = 0 under an ace, which
// wraps to 13, a king.
bool LineOfCardPlaceholders::ranksAllow(const Card *lower, const Card *placed) const
{
    const QString &rule = buildMoveStackNumbersOption;
    if (rule == IGNORE_NUMBERS)
        return true;
    if (rule == ACE_SEVEN_INCREASING_NUMBERS && lower->number == 1 && placed->number == 7)
        return true;
    if (rule == DECREASING_NUMBERS || rule == INCREASING_AND_DECREASING_NUMBERS) {
        int target = placed->number + stackDifferenceNumber;
        const bool fits = target <= 13 || allowKingAceWrap;
        if (target > 13 && allowKingAceWrap)
            target -= 13;
        if (fits && lower->number == target)
            return true;
    }
    if (rule == INCREASING_NUMBERS || rule == INCREASING_AND_DECREASING_NUMBERS || rule == ACE_SEVEN_INCREASING_NUMBERS) {
        int target = placed->number - stackDifferenceNumber;
        const bool fits = target >= 1 || allowKingAceWrap;
        if (target < 1 && allowKingAceWrap)
            target += 13;
        if (fits && lower->number == target)
            return true;
    }
    return false;
}

bool LineOfCardPlaceholders::checkIfSuitIsAllowed(const QString &suit) const
{
    return restrictedSuits.contains(suit);
}

// --- drop searches ----------------------------------------------------------

bool LineOfCardPlaceholders::isCardInPlaceholderArea(const Card *card) const
{
    const QPointF centre = card->pos() + QPointF(WIDTH / 2, HEIGHT / 2);
    return centre.x() >= placeholdersArea.left() && centre.x() <= placeholdersArea.right()
           && centre.y() >= placeholdersArea.top() && centre.y() <= placeholdersArea.bottom();
}

int LineOfCardPlaceholders::getPlaceholderNumber(const Card *card) const
{
    const bool horizontal = direction == HORIZONTAL;
    const qreal pitch = (horizontal ? WIDTH : HEIGHT) + gapBetweenPlaceholders;
    const qreal delta = horizontal ? card->x() - placeholdersArea.x() : card->y() - placeholdersArea.y();
    const bool fannedAlong = horizontal ? (stackDirection == RIGHT || stackDirection == LEFT)
                                        : (stackDirection == UP || stackDirection == DOWN);
    const int last = std::max(0, numberOfPlaceholders - 1);
    // Rounds to the nearest pile: with a pitch of 100, 160 leaves 60, more than half, and goes up
    // to 2, while 140 goes down to 1. Points beyond either end are clamped to the first or last
    // pile.
    const int nearest = static_cast<int>(std::abs(std::fmod(delta, pitch)) > pitch / 2 ? std::ceil(delta / pitch)
                                                                                      : std::floor(delta / pitch));
    if (!fannedAlong)
        return std::clamp(nearest, 0, last);
    // A fan along the line can reach over its neighbours' origins, so the overlap with the cards
    // decides, and the nearest origin is used when nothing overlaps.
    const int most = pileOverlappedMost(card);
    return most >= 0 ? most : std::clamp(nearest, 0, last);
}

int LineOfCardPlaceholders::pileOverlappedMost(const Card *card) const
{
    // Along the line each pile reaches from its origin over its fanned cards;
    // the card's own pile counts only the cards below it.
    const bool horizontal = direction == HORIZONTAL;
    const qreal size = horizontal ? WIDTH : HEIGHT;
    auto along = [horizontal](const QPointF &point) { return horizontal ? point.x() : point.y(); };
    const qreal start = along(card->pos());
    int best = -1;
    qreal bestOverlap = 0;
    for (int pile = 0; pile < numberOfPlaceholders; ++pile) {
        qreal low = along(pileOrigin(pile));
        qreal high = low + size;
        for (auto node = getPlaceholder(pile).head(); node && node->item != card; node = node->next()) {
            low = std::min(low, along(node->item->pos()));
            high = std::max(high, along(node->item->pos()) + size);
        }
        // A negative value means the two do not touch. A pile from 100 to 250 and a card from 220
        // to 300 share 250 - 220 = 30. On a tie the earlier pile stays chosen.
        const qreal overlap = std::min(high, start + size) - std::max(low, start);
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = pile;
        }
    }
    return best;
}

LineOfCardPlaceholders *LineOfCardPlaceholders::canCardsBeAdded(const Pile &cards)
{
    Card *head = cards.headItem();
    if (!head)
        return nullptr;
    Card *lower = getPlaceholder(getPlaceholderNumber(head)).tailItem();
    if (lower && lower == cards.tailItem())
        return nullptr; // dropped back on the pile it came from
    return canSetOfCardsCanBeMovedOrBuiltOn(lower, head, buildStackOption, cards.length()) ? this : nullptr;
}

LineOfCardPlaceholders *LineOfCardPlaceholders::canCardBeAddedToAnyPlaceholder(const Pile &cards, bool noWrap, int start)
{
    Card *head = cards.headItem();
    const int n = static_cast<int>(m_piles.size());
    if (!head || n == 0)
        return nullptr;
    if (cards.length() > 1 && head->lineOfPlaceholders != groupOfPlaceholders)
        return nullptr;
    const bool inThisLine = head->placeholders == this;
    if (start == -1) {
        // The search starts behind the card's own pile, so asking again after a move goes on to
        // the next fitting pile rather than back to the first.
        start = inThisLine ? head->currentPlaceholderNumber + 1 : 0;
        if (start > n - 1) {
            if (noWrap)
                return nullptr;
            start = 0;
        }
    }
    int pile = std::clamp(start, 0, n - 1);
    do {
        Card *lower = getPlaceholder(pile).tailItem();
        const bool ownPile = inThisLine && pile == head->currentPlaceholderNumber;
        if (lower != head && !ownPile
            && canSetOfCardsCanBeMovedOrBuiltOn(lower, head, buildStackOption, cards.length()))
            return this;
        if (++pile == n) {
            if (noWrap)
                return nullptr;
            pile = 0;
        }
    } while (pile != start);
    return nullptr;
}

// Gives the pile's index where canCardBeAddedToAnyPlaceholder gives just the line, or -1 if none
// fits. It too begins behind the card's own pile and wraps: from the last of 7, (6 + 1) % 7 = 0.
int LineOfCardPlaceholders::getPlaceholderNumberFindNumber(const Pile &cards) const
{
    Card *head = cards.headItem();
    const int n = static_cast<int>(m_piles.size());
    if (!head || n == 0)
        return -1;
    const int start = head->placeholders == this ? (head->currentPlaceholderNumber + 1) % n : 0;
    for (int i = 0; i < n; ++i) {
        const int pile = (start + i) % n;
        Card *lower = getPlaceholder(pile).tailItem();
        if (lower == head)
            continue;
        if (canSetOfCardsCanBeMovedOrBuiltOn(lower, head, buildStackOption, cards.length()))
            return pile;
    }
    return -1;
}

// --- removal ----------------------------------------------------------------

void LineOfCardPlaceholders::removeCardFromCurrentPosition(Card *card, bool split, bool record, bool noAutoFlip)
{
    const int pileIndex = card->currentPlaceholderNumber;
    Pile &pile = getPlaceholder(pileIndex);
    const bool anywhere = moveStackOption == CAN_MOVE_ONE_CARD_ANYWHERE_IN_LIST;
    // The record needs the card's index and the cards lying on it, so it must be made before the
    // pile is cut.
    if (record) {
        if (UndoCard *move = addCardToUndoArray(card, UndoCard::MOVE, anywhere ? pile.getPosition(card) : -1))
            move->movedCards = (split && !anywhere) ? pile.getElementsAfterPosition(card).toVector()
                                                    : std::vector<Card *>{card};
    }
    if (split && !anywhere)
        pile.splitList(card);
    else
        pile.removeItem(card);

    // The flip is recorded after the move, the order fillRedoSide relies on.
    Card *exposed = pile.tailItem();
    if (turnCardsOverUnderneath && exposed && exposed->showingBack() && !noAutoFlip)
        turnoverCard(exposed, record);
    // A covered card of a stack may have been hidden by makeCardsInvisible and must be seen once
    // it leaves.
    card->setVisible(true);
    afterRemoval({pileIndex});
}

// Takes the cards out without an undo record and without flipping what they uncover. Cards in
// other lines are handed to those lines one at a time. Each touched pile is noted once, so it is
// laid out once however many cards leave it.
void LineOfCardPlaceholders::removeCards(const std::vector<Card *> &cards)
{
    std::vector<int> touched;
    for (Card *card : cards) {
        if (card->placeholders != this) {
            if (card->placeholders)
                card->placeholders->removeCards({card});
            continue;
        }
        getPlaceholder(card->currentPlaceholderNumber).removeItem(card);
        card->setVisible(true);
        if (std::find(touched.begin(), touched.end(), card->currentPlaceholderNumber) == touched.end())
            touched.push_back(card->currentPlaceholderNumber);
    }
    if (!touched.empty())
        afterRemoval(touched);
}

// One removal: the fanned top shrinks by one and the piles are laid out again.
void LineOfCardPlaceholders::afterRemoval(const std::vector<int> &piles)
{
    if (numberOfCardsToOverlapOnStack > 0)
        --numberOfCardsToOverlapOnStack;
    for (int pile : piles) {
        truncatePlaceholder(pile);
        makeCardsInvisible(pile);
        updateInfo(pile);
    }
}
