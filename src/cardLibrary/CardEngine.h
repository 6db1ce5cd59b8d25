#pragma once

#include "cardLibrary/CardOwner.h"
#include "cardLibrary/CardRecord.h"
#include "cardLibrary/CardTableSteps.h"
#include "cardLibrary/LineOfCardPlaceholders.h"
#include "cardLibrary/PlaceholdersArray.h"
#include "cardLibrary/PointerEvent.h"
#include "cardLibrary/ResourceImporter.h"
#include "cardLibrary/UndoArray.h"
#include "library/collections/ListHead.h"
#include "library/display/AdvancedClip.h"

#include <QList>
#include <QPair>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

class ButtonClip;
class Card;
class CardDealer;
class FoundationMoves;
class LandingOrder;
class LossSearch;
class Placeholder;
class PlayerMoves;
class TableSettler;
class Timer;
class UndoReplay;

// The card table: the piles of one deal, the cards, the deck order, the
// player's table settings, moves, time and score, the undo steps, and the
// events through which the game screen follows the game. Every rules class
// is a subclass: it sets fields in its constructor, lays out its piles in
// setupSubclass with the pile builders, places each dealt card in
// addCardStart and overrides the few hooks where its game differs.
//
// The table's own work is here; the deal, the player's moves, the automatic
// moves to the foundations, undo and redo, and the loss search live in the
// helper classes it owns, each named after what it does.
class CardEngine : public AdvancedClip, public CardOwner, protected CardTableSteps
{
    Q_OBJECT

public:
    static constexpr int CARD_WIDTH = 71;
    static constexpr int CARD_HEIGHT = 97;
    // The width every table layout is drawn for.
    static constexpr qreal LAYOUT_WIDTH = 970;
    static constexpr int MOVE_TIMER_DELAY = 10;
    static constexpr int ADD_TIMER_DELAY = 10;
    static constexpr int CLOCK_DELAY = 1000;
    // The game screen's bottom bar, which the columns and a hidden stock keep clear of.
    static constexpr qreal BOTTOM_BAR_HEIGHT = 33;

    static inline const QString MOVES_CHANGED = QStringLiteral("movesChanged");
    static inline const QString TIME_CHANGED = QStringLiteral("timeChanged");
    static inline const QString SCORE_CHANGED = QStringLiteral("scoreChanged");
    static inline const QString GAME_WON = QStringLiteral("gameWon");
    static inline const QString GAME_LOST = QStringLiteral("gameLost");
    static inline const QString UNDO_GAME_LOST = QStringLiteral("undoGameLost");
    static inline const QString CARDS_DEALT = QStringLiteral("cardsDealt");

    explicit CardEngine(QGraphicsItem *parent = nullptr);
    ~CardEngine() override;

    // What the game screen uses. Undo, redo, the finish command and the pointer
    // handlers below are the player's actions: each first brings the table to
    // rest (TableSettler), so that however fast the player is, the action meets
    // the table it would meet had every card landed, then acts through the hooks.
    void setup(bool withDeck = true);
    void dealCards();
    void clearStage();
    void pause();
    void unpause();
    void undo(bool countMove = true);
    void redo(bool countMove = true);
    void addAnyCardsPossibleToFinalSlots(bool newStep = false);
    void onCardMouseUp(const PointerEvent &event);
    virtual void setSize(qreal width, qreal height);
    void toggleTruncation();

    int moves = 0;
    int time = 0;
    int score = 0;
    UndoArray undoArray;
    int undoNumber = -1;
    std::optional<QList<CardRecord>> allCardsRandom;
    bool moveCardsToFinalSlotsAutomatically = false;
    int maxRedeals = -1;

    bool allowInteraction() const { return m_allowInteraction; }
    bool showPlaceholderNumbers() const { return m_showPlaceholderNumbers; }
    virtual void setShowPlaceholderNumbers(bool show);
    bool won() const { return m_won; }

    bool playMoveToFinalSlotsSound(const Card *card) const override;
    void cardSetsOff(Card *card) override;
    void cardStopsShort(Card *card) override;

    // Pointer handlers: Qt's events reach them through the cards and slots,
    // and the tests' table driver calls them the same way.
    void onCardMouseOver(const PointerEvent &event);
    void onCardMouseOut(const PointerEvent &event);
    void onCardMouseDown(const PointerEvent &event);
    void onCardDoubleClick(const PointerEvent &event);
    void onPointerMove(const PointerEvent &event);
    void tryToMouseOut(const PointerEvent &event);
    void onAnyPlaceholderPressed(const PointerEvent &event);
    void onAnyPlaceholderMouseOver(const PointerEvent &event);
    void onTurnoverPileMouseOver(const PointerEvent &event);
    void onTurnoverPilePressed(const PointerEvent &event);

    // The pointer in table coordinates, as last reported.
    QPointF pointerPosition() const { return m_pointer; }

signals:
    void movesChanged();
    void timeChanged();
    void scoreChanged();
    void gameWon();
    void gameLost();
    void undoGameLost();
    void cardsDealt();

protected:
    static constexpr int CARD_OVERLAP_HORIZONTAL = 15;
    static constexpr int CARD_OVERLAP_VERTICAL = 20;
    static inline const QString DISCARD_PILE = QStringLiteral("discardPile");
    static inline const QString COLUMNS = QStringLiteral("columns");
    static inline const QString TEMPORARY_SLOTS = QStringLiteral("temporarySlots");
    static inline const QString FIRST_COLUMN = QStringLiteral("firstColumn");
    static inline const QString ADD = QStringLiteral("add");
    static inline const QString REMOVE = QStringLiteral("remove");
    static inline const QString READD = QStringLiteral("readd");
    static inline const QString CHECK_FINAL_SLOTS = QStringLiteral("checkFinalSlots");
    static inline const QString CHECK_DISCARD_PILE = QStringLiteral("checkDiscardPile");

    using Line = LineOfCardPlaceholders;
    using Cards = ListHead<Card *>;

    int numberOfPacks = 1;
    AdvancedClip *cardStage = nullptr;
    AdvancedClip *backgroundStage = nullptr;
    qreal backgroundStageOffset = std::numeric_limits<qreal>::max();
    bool resizeTemporarySlots = false;
    std::optional<Cards> selectedCards;
    std::optional<Cards> previouslySelectedCards;
    bool canSelectMultipleCards = false;
    Timer *moveTimer = nullptr;
    qreal xOffset = 0;
    qreal yOffset = 0;
    QString whereToAddCardsFromTurnoverPile = DISCARD_PILE;
    bool cannotDealCardsIfDiscardPileIsNotClear = false;
    int numberOfRedeals = 0;
    int numberOfCardsToDeal = 1;
    Line *turnoverPile = nullptr;
    Line *discardPile = nullptr;
    Line *columns = nullptr;
    PlaceholdersArray *temporarySlots = nullptr;
    PlaceholdersArray *finalSlots = nullptr;
    QString buildCardsOption;
    QString addMode = ADD;
    Cards addRemoveList;
    Timer *addTimer = nullptr;
    bool turnoverCardsWhenRemoving = false;
    int currentColumnNumber = 0;
    int currentRowNumber = 0;
    bool shiftKeyEnabled = true;
    QString howToCheckIfWon = CHECK_FINAL_SLOTS;
    QList<QPair<QString, QString>> suits{{QStringLiteral("Heart"), QStringLiteral("r")},
                                         {QStringLiteral("Diamond"), QStringLiteral("r")},
                                         {QStringLiteral("Club"), QStringLiteral("b")},
                                         {QStringLiteral("Spade"), QStringLiteral("b")}};
    QList<int> numbersArray{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

    qreal STAGE_WIDTH() const;
    qreal STAGE_HEIGHT() const;

    // Sounds and depth.
    void playMoveSound(const Card *card = nullptr) const;
    void moveCardToFrontOfView(Card *card);
    void moveCardsToFrontOfView(const Cards &cards, bool fromTail = false);

    // The steps lent to rules helpers.
    void openStep() override { clearUndoArray(); }
    void bringToFront(Card *card) override { moveCardToFrontOfView(card); }
    void cardPlaced(Card *card) override { doAnythingWithCardAfterAdd(card); }

    // Records.
    void addSpecialUndoCard();
    void addUndoCardTurnoverPile();

    // Pile builders (called from setupSubclass; every rules class passes these positions).
    void addTurnoverPile(qreal x, qreal y, bool showPlaceholder = true, bool showNumberOfCards = true,
                         const QString &moveStackOption = QString());
    void addDiscardPile(qreal x, qreal y, const QString &moveStackOption = QString(), bool showNumberOfCards = true,
                        const QString &stackDirection = QString(), const QString &buildStackOption = QString());
    void addColumns(int cardInSpace, const QString &buildStackOption, const QString &moveStackOption, qreal gap,
                    int numberOfColumns, const QString &flipOverCards, qreal x, qreal y, bool allowKingAceWrap = false,
                    const QString &stackDirection = QString(), const QString &buildMoveStackNumbersOption = QString(),
                    bool canMoveCardsBetweenPlaceholders = true, Line *relatedPlaceholders = nullptr,
                    bool needSpaceToMoveCards = false, const QString &backgroundDisplayClass = QString(),
                    Line *canInSpaceMustComeFromPlaceholders = nullptr, bool turnCardsOverUnderneath = true,
                    const QString &direction = QString(), int stackDifferenceNumber = 1, int maxNumberOfCards = -1,
                    qreal cardOverlapAmount = -1);
    void addTemporarySlots(const QString &stackDirection, const QString &direction, int cardInSpace,
                           const QString &buildStackOption, const QString &moveStackOption, qreal gap,
                           int numberOfPlaceholders, const QString &flipOverCards, qreal x, qreal y,
                           qreal areaWidth = -1, qreal areaHeight = -1, qreal areaX = -1, qreal areaY = -1,
                           bool showPlaceholders = true, bool allowKingAceWrap = false,
                           bool needSpaceToMoveCards = false, qreal cardOverlapAmount = 15,
                           bool showNumberOfCardsAtPosition = true, bool showFakeStack = true,
                           const QString &buildMoveStackNumbersOption = QString(), int maxNumberOfCards = -1,
                           bool turnCardsOverUnderneath = true);
    void addFinalSlot(qreal x, qreal y, const QStringList &restrictedSuits, const QString &moveStackOption = QString(),
                      const QString &buildStackOption = QString(), int cardInSpace = 1,
                      const QString &buildMoveStackNumbersOption = QString(), bool allowKingAceWrap = false,
                      int maxNumberOfCards = 13, int stackDifferenceNumber = 1, bool showInfo = false,
                      const QString &stackDirection = QString(), qreal areaWidth = -1, qreal areaHeight = -1,
                      bool showRankMark = true, Line::InfoTextFunction infoTextFunction = {},
                      bool showNumberOfCardsAtPosition = true);
    virtual void addFinalSlots(qreal x, qreal y, qreal gap, const QString &direction,
                               const QString &moveStackOption = QString(), const QString &buildStackOption = QString(),
                               int cardInSpace = 1, bool anySuit = false, const QString &stackDirection = QString(),
                               qreal areaWidth = -1, qreal areaHeight = -1, bool allowKingAceWrap = false,
                               bool showRankMark = true, const QString &buildMoveStackNumbersOption = QString(),
                               bool showInfo = false, Line::InfoTextFunction infoTextFunction = {},
                               int stackDifferenceNumber = 1, int maxNumberOfCards = 13,
                               bool showNumberOfCardsAtPosition = true);

    // Making and placing cards, the end of the deal.
    Card *createCard(int number, const QString &suit, const QString &colour);
    void addCardToColumn(Card *card, int column);
    void addCardToTurnoverPile(Card *card);
    void addCardToTemporarySlot(Card *card, int line, int pile);
    void addCardToFinalSlot(Card *card, int line = -1);
    void addCardToDiscardPile(Card *card);
    // A stock click of a rules class's own: opens a new undo step (one move) and
    // takes the stock's top card off, recorded, on top of the card layer, for the
    // class to place; none when the stock is empty.
    Card *takeTopCardOffStock();
    void firstAnimationCompleteSetupCards();

    // The redeal of a game that gathers its cards back onto the stock: clicked on
    // the glowing stock slot, one new undo step with the redeal's record, the redeal
    // counted, and "remove" steps taking the cards (each pile's from the top down)
    // onto the stock. The rules class deals them out again when they are all there.
    void gatherIntoStock(const PointerEvent &event, const Cards &cards);
    // Ends a rules class's own timed run ("remove", "readd" or its own steps) when it
    // is over, with the outcome test once no card moves; else, without animations,
    // takes the next step at once.
    void continueOrEndAddRun(bool over);
    // Whether a gathering or a dealing-out to every pile is under way, with or without animations.
    bool addRunInProgress() const;

    // Input helpers the rules classes use.
    void removeHighlightFromPreviouslySelectedCards();
    // A control of the rules class's own (a button, a slot of no line) is an
    // action of the player like any other: the table comes to rest before it acts.
    void connectAction(ButtonClip *button, std::function<void()> action);
    void connectAction(Placeholder *slot, std::function<void(const PointerEvent &)> action);
    // The redeal of a press on the stock's slot (updateTurnoverPile), turning back
    // the given pile, top card first, instead of the waste.
    void turnBackOntoStock(const PointerEvent &event, Line *source, int pile);

    // Win, loss and the safety test's parts.
    void checkIfWonAndStop();
    bool checkIfMutlipleCardsCanMoveToTheSameSlot(Card *card);
    void checkIfKingToAceSetOfCardsBeMovedToFinalSlots();
    void moveKingsToBottomOfTemporarySlots();
    static QString getOppositeSuit(const QString &suit);
    void increaseMoves();
    // The win and loss test after a move, run at once, or once at the end of
    // the action in progress so that it never sees a half-done action.
    void requestOutcomeTest();
    // A whole move stands (a drop): test now, or at the last landing while its
    // cards fly, and drop any test its landings asked for.
    void runOutcomeTestNow();

    // Marks one whole action (a drop, a stock deal, a gather, a chain of
    // automatic moves): landings inside it ask for the outcome test, which
    // runs once when the outermost scope closes.
    // Lays the table's piles out once at its end instead of after every card.
    class LayoutBatch
    {
    public:
        explicit LayoutBatch(std::vector<Line *> lines);
        ~LayoutBatch();
        LayoutBatch(const LayoutBatch &) = delete;
        LayoutBatch &operator=(const LayoutBatch &) = delete;

    private:
        std::vector<Line *> m_lines;
    };

    class ActionScope
    {
    public:
        explicit ActionScope(CardEngine &engine);
        ~ActionScope();
        ActionScope(const ActionScope &) = delete;
        ActionScope &operator=(const ActionScope &) = delete;

    private:
        CardEngine &m_engine;
    };

    // Hooks, with the table's own behaviour.
    virtual void setupSubclass() {}
    virtual void anythingElseAfterCardsDealt() {}
    virtual void tryToSelectPlaceholder(Placeholder *slot);
    virtual void onAnyPlaceholderMouseOut(const PointerEvent &event);
    virtual void tryToSelectPlaceholderTurnoverPile(Placeholder *slot);
    virtual void updateTurnoverPile(const PointerEvent &event);
    // Whether a press on the empty stock can still deal the cards again; the
    // stock's slot shows its redeal arrow exactly then. The table's own redeal
    // turns the waste back, so a table without a waste has none; rules whose
    // redeal gathers other piles say so.
    virtual bool canRedeal() const;
    // No limit to the redeals, or fewer used than allowed.
    bool redealsLeft() const { return maxRedeals == -1 || numberOfRedeals < maxRedeals; }
    virtual void randomizeCardOrder();
    virtual void doAnythingBeforeCreatingCards(bool orderMadeNow) { Q_UNUSED(orderMadeNow) }
    virtual void addCardStart(int index, Card *card);
    virtual void onAddTimer();
    virtual void onAddTimerRemove();
    virtual void onAddTimerReadd();
    virtual void checkIfAnyMoreCardsNeedMoving() {}
    virtual void tryToSelectCard(Card *card);
    virtual bool doAnythingWithCardBeforeRemove(Card *card, const Cards &cards, Line *line, int pile);
    virtual void doAnythingWithCardAfterAdd(Card *card) { Q_UNUSED(card) }
    virtual void clearUndoArray(bool countMove = true);
    virtual void doAnythingWithPreviouslySelectedCards() {}
    virtual void tryToMovePreviouslySelectedCards();
    virtual void cardsOnTurnoverPileMouseUp();
    virtual bool cardOnDiscardPileMouseUp() { return true; }
    virtual bool cardInColumnMouseUp() { return true; }
    virtual bool cardInTemporarySlotMouseUp() { return true; }
    virtual void addCardsFromTurnoverPileToEachColumn(bool newStep = true);
    // Undo and redo of one step, and the release of a press, once the table is at rest.
    virtual void undoStep(bool countMove);
    virtual void redoStep(bool countMove);
    virtual void cardReleased(const PointerEvent &event);
    // Sets addMode and runs its steps: on the deal timer when animating, else
    // every step at once as one action.
    void runAddSteps(const QString &mode);
    virtual void onCardStoppedMoving(Card *card);
    virtual bool checkIfOtherFinalSlotsContainEnoughCards(Card *card);
    virtual void applySpecialUndo(UndoCard *record, bool isUndo) { Q_UNUSED(record) Q_UNUSED(isUndo) }
    virtual void doAnythingBeforeUndoApplied(UndoCard *record, bool isUndo) { Q_UNUSED(record) Q_UNUSED(isUndo) }
    virtual void doAnythingAfterUndoApplied(UndoCard *record, bool isUndo) { Q_UNUSED(record) Q_UNUSED(isUndo) }
    virtual bool checkIfWon();
    virtual bool checkIfLost();
    virtual bool checkIfCardsCanBeAddedToAnyPlaceholder(const Cards &cards);
    virtual void checkScore();

private:
    friend class CardDealer;
    friend class FoundationMoves;
    friend class LandingOrder;
    friend class LossSearch;
    friend class PlayerMoves;
    friend class TableSettler;
    friend class UndoReplay;
    friend class TableDriver;

    Line *makeLine(qreal x, qreal y);
    // The stock, the waste, the columns, the temporary slots and the foundations that exist.
    std::vector<Line *> allLines() const;
    void takeLine(Line *line, bool movesLeftEdge = true);
    void wireSlots(Line *line);
    void onClockTimer();
    QRectF tableExtent() const;
    QString turnoverPileInfo(Line *line, int pile) const;
    void stopEverything();
    void setLost(bool lost);
    // One round of checkIfWonAndStop: the score, then the win or the loss.
    void testOutcome();
    // The start of every action of the player: a drag in hand ends first unless
    // the action is the pointer's own, then the table comes to rest.
    void settleBeforeAction(bool endsDrag);
    // Undo, redo and the finish command: the table at rest and no choice pending.
    void settleBeforeCommand();
    // Undo, redo, the finish command, a timed run and a win end a two-click choice.
    void dropPendingChoice();
    // A card's press once the table is at rest, at the same point of the card.
    PointerEvent settledPress(const PointerEvent &event);

    ResourceImporter m_resources;
    std::unique_ptr<CardDealer> m_dealer;
    std::unique_ptr<PlayerMoves> m_player;
    std::unique_ptr<FoundationMoves> m_foundationMoves;
    std::unique_ptr<UndoReplay> m_undo;
    std::unique_ptr<TableSettler> m_settler;
    std::unique_ptr<LandingOrder> m_landings;
    Timer *m_clockTimer = nullptr;
    bool m_allowInteraction = false;
    bool m_showPlaceholderNumbers = true;
    bool m_lost = false;
    bool m_won = false;
    bool m_dropped = false;
    QPointF m_pointer;
    QGraphicsItem *m_stockTwin = nullptr;
    qreal m_topDepth = 0;
    int m_actionDepth = 0;
    bool m_outcomeTestWanted = false;
    bool m_testing = false;
    bool m_testAgain = false;
    // A test came while the table took no input (paused); unpause runs it.
    bool m_outcomeTestMissed = false;
};
