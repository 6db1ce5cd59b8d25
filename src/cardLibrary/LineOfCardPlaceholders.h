#pragma once

#include "cardLibrary/PointerEvent.h"
#include "library/collections/ListHead.h"
#include "library/display/AdvancedClip.h"

#include <QRectF>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class Card;
class Placeholder;
class PlaceholdersArray;
class UndoArray;
class UndoCard;

// One row or column of card piles sharing one set of rules: the stock, the
// waste, the tableau, a row of reserves or cells, a foundation. Its constants
// are the rule vocabulary that rules classes pass to the pile builders, and
// its public fields hold the line's rules; they are read at every test, so a
// rules class may change them during play.
//
// Each pile is a ListHead of cards (head = bottom card, tail = top card) over
// one slot clip. Cards are not children of the line: they lie on the table's
// card layer, which shares the line's coordinates, and the line places them.
class LineOfCardPlaceholders : public AdvancedClip
{
    Q_OBJECT

public:
    using Pile = ListHead<Card *>;
    using SlotHandler = std::function<void(const PointerEvent &)>;
    using InfoTextFunction = std::function<QString(LineOfCardPlaceholders *line, int pile)>;

    // stackDirection
    static inline const QString LEFT = QStringLiteral("left");
    static inline const QString RIGHT = QStringLiteral("right");
    static inline const QString UP = QStringLiteral("up");
    static inline const QString DOWN = QStringLiteral("down");
    static inline const QString STACK = QStringLiteral("stack");
    // direction
    static inline const QString HORIZONTAL = QStringLiteral("horizontal");
    static inline const QString VERTICAL = QStringLiteral("vertical");
    // cardInSpace; any rank 1 to 13 accepts exactly that rank
    static constexpr int ALLOW_ALL_CARDS_AT_POSITION = 0;
    static constexpr int ALLOW_NO_CARDS_AT_POSITION = -1;
    static constexpr int ALLOW_ONLY_KING_AT_POSITION = 13;
    static constexpr int ALLOW_ANY_CARD_ON_FIRST_CARD = -2;
    // suits and colours
    static inline const QString HEART = QStringLiteral("Heart");
    static inline const QString DIAMOND = QStringLiteral("Diamond");
    static inline const QString SPADE = QStringLiteral("Spade");
    static inline const QString CLUB = QStringLiteral("Club");
    static inline const QStringList ANY_SUIT{HEART, DIAMOND, SPADE, CLUB};
    static inline const QString RED = QStringLiteral("r");
    static inline const QString BLACK = QStringLiteral("b");
    // buildStackOption
    static inline const QString CANNOT_BUILD_CARDS = QStringLiteral("cannotBuildCards");
    static inline const QString CANNOT_BUILD_CARDS_UNLESS_SPACE = QStringLiteral("cannotBuildCardsUnlessSpace");
    // moveStackOption
    static inline const QString CANNOT_SELECT_CARDS = QStringLiteral("cannotSelectCards");
    static inline const QString CANNOT_SELECT_CARDS_UNLESS_ANOTHER_CARD_SELECTED =
        QStringLiteral("cannotSelectCardsUnlessAnotherCardSelected");
    static inline const QString CANNOT_MOVE_CARDS = QStringLiteral("cannotMoveCards");
    static inline const QString CANNOT_MOVE_MORE_THAN_ONE_CARD = QStringLiteral("cannotMoveMoreThanOneCard");
    static inline const QString CAN_MOVE_ONE_CARD_ANYWHERE_IN_LIST = QStringLiteral("canMoveOneCardAnywhereInList");
    static inline const QString CARD_ORDER_DOES_NOT_MATTER = QStringLiteral("cardOrderDoesNotMatter");
    // colour and suit words, for building and for runs
    static inline const QString ANY_COLOUR = QStringLiteral("anyColour");
    static inline const QString ALTERNATING_COLOURS = QStringLiteral("alternatingColours");
    static inline const QString SAME_COLOUR = QStringLiteral("sameColour");
    static inline const QString SAME_SUIT = QStringLiteral("sameSuit");
    static inline const QString ANY_SUIT_EXCEPT_SAME = QStringLiteral("anySuitExceptSame");
    static inline const QString SUIT_ROTATION = QStringLiteral("suitRotation");
    // buildMoveStackNumbersOption
    static inline const QString DECREASING_NUMBERS = QStringLiteral("decreasingNumbers");
    static inline const QString INCREASING_NUMBERS = QStringLiteral("increasingNumbers");
    static inline const QString INCREASING_AND_DECREASING_NUMBERS = QStringLiteral("increasingAndDecreasingNumbers");
    static inline const QString IGNORE_NUMBERS = QStringLiteral("ignoreNumbers");
    static inline const QString ACE_SEVEN_INCREASING_NUMBERS = QStringLiteral("aceSevenIncreasingNumbers");
    // flipOverCards
    static inline const QString FLIP_OVER_NO_CARDS = QStringLiteral("flipOverNoCards");
    static inline const QString FLIP_OVER_ALL_CARDS = QStringLiteral("flipOverAllCards");

    static inline const QString DEFAULT_SLOT_DISPLAY = QStringLiteral("CardPlaceholderDisplay");

    explicit LineOfCardPlaceholders(QGraphicsItem *parent = nullptr);
    ~LineOfCardPlaceholders() override;

    // The rules of the line.
    QString stackDirection;
    int numberOfCardsToOverlapOnStack = 0;
    QString direction = HORIZONTAL;
    // What an empty pile accepts; setting it also sets the slots' rank marks.
    int cardInSpace() const { return m_cardInSpace; }
    void setCardInSpace(int rank) { updatePlaceholderCardNumbers(rank); }
    QString restrictColour;
    LineOfCardPlaceholders *canInSpaceMustComeFromPlaceholders = nullptr;
    QString buildStackOption;
    QString moveStackOption;
    bool canMoveCardsBetweenPlaceholders = true;
    QString buildMoveStackNumbersOption = DECREASING_NUMBERS;
    int stackDifferenceNumber = 1;
    QString flipOverCards = FLIP_OVER_NO_CARDS;
    qreal gapBetweenPlaceholders = 0;
    int numberOfPlaceholders = 0;
    qreal cardOverlapAmount = 0;
    bool allowKingAceWrap = false;
    bool turnCardsOverUnderneath = false;
    bool allowBuildingOnTurnedOverCards = false;
    int maxNumberOfCards = -1;
    std::vector<Placeholder *> placeholdersDisplay;
    QRectF placeholdersArea;
    UndoArray *undoArray = nullptr;
    bool showPlaceholders = true;
    bool needSpaceToMoveCards = false;
    LineOfCardPlaceholders *relatedPlaceholders = nullptr;
    bool showInfo = false;
    bool showNumberOfCardsAtPosition = true;
    PlaceholdersArray *groupOfPlaceholders = nullptr;
    int currentGroupPlaceholderNumber = -1;
    InfoTextFunction infoTextFunction;
    // Whether the slots' redeal arrow shows; none for a line whose slots have no arrow.
    std::function<bool()> redealMarkFunction;
    bool showFakeStack = true;
    QStringList restrictedSuits = ANY_SUIT;
    SlotHandler slotMouseOverFunction = [](const PointerEvent &) {};
    SlotHandler slotMouseOutFunction = [](const PointerEvent &) {};
    SlotHandler slotPressedFunction = [](const PointerEvent &) {};
    QString backgroundDisplayClass = DEFAULT_SLOT_DISPLAY;

    // Builds the piles, slots and drop area once the fields are set; -1 takes
    // the line's own x, y, width or height.
    void setup(qreal areaX = -1, qreal areaY = -1, qreal areaWidth = -1, qreal areaHeight = -1);
    bool isSetUp() const { return m_setUp; }

    Pile &getPlaceholder(int pile);
    const Pile &getPlaceholder(int pile) const;
    // Where pile i starts, in table coordinates.
    QPointF pileOrigin(int pile) const;
    // The rectangle the slot clips cover, in table coordinates; empty without slots.
    QRectF slotsExtent() const;

    void addCard(Card *card, int pile = 0, bool turnOver = false, int positionInList = -1, bool fromUndo = false,
                 bool playSound = true);
    void addCards(const Pile &cards, int pile = 0, bool turnOver = false, int positionInList = -1,
                  bool fromUndo = false, bool playSound = true);

    // Layout of piles.
    void truncatePlaceholder(int pile, bool withoutTop = false);
    void truncateAll();
    void toggleTruncation();
    bool squeezing() const { return m_squeezing; }
    void updateHeight(qreal height);
    void updateWidth(qreal width);
    void realignAllCardsOnStack();
    void makeCardsInvisible(int pile);
    void showCardInTruncatedPlaceholder(Card *card);
    // Backing layers shown under a stacked pile (0 when hidden).
    int numberOfBackingLayers(int pile) const;
    // While paused the line lays out no pile; resuming lays out those that changed,
    // as the same changes one at a time would have left them.
    void pauseLayout();
    void resumeLayout();

    // Slot marks and texts.
    void updatePlaceholderCardNumbers(int rank, bool displayOnly = false);
    void updatePlaceholderSuits(const QStringList &suits);
    void updateInfo(int pile);
    void showHidePlaceholderNumbers(bool show);

    void turnoverCard(Card *card, bool record = true);
    UndoCard *addCardToUndoArray(Card *card, const QString &action, int positionInList = -1);

    // Picking up, building, drop searches and removal.
    bool canCardBeMoved(Card *card, bool anotherSelected) const;
    Pile selectCards(Card *card) const;
    bool canSetOfCardsCanBeMovedOrBuiltOn(Card *lower, Card *placed, const QString &option, int count) const;
    bool checkIfSuitIsAllowed(const QString &suit) const;
    bool isCardInPlaceholderArea(const Card *card) const;
    int getPlaceholderNumber(const Card *card) const;
    LineOfCardPlaceholders *canCardsBeAdded(const Pile &cards);
    LineOfCardPlaceholders *canCardBeAddedToAnyPlaceholder(const Pile &cards, bool noWrap = false, int start = -1);
    int getPlaceholderNumberFindNumber(const Pile &cards) const;
    void removeCardFromCurrentPosition(Card *card, bool split = true, bool record = true, bool noAutoFlip = false);
    // Takes exactly these cards out of their piles of this line, without a
    // record and without turning up what they uncover (undo and redo).
    void removeCards(const std::vector<Card *> &cards);

signals:
    void listChanged();

private:
    bool isFanDirection() const;
    QPointF fanStep(qreal amount) const;
    qreal squeezedStep(int count) const;
    void layOutFan(int pile);
    void layOutStack(int pile, bool withoutTop);
    void placeOrAim(Card *card, const QPointF &point) const;
    void updateCountText(int pile);
    void fillRedoSide(Card *head, int pile, int positionInList);
    int countSpaces(const LineOfCardPlaceholders &line) const;
    bool targetIsCountedSpace(Card *lower) const;
    bool coloursAllow(const Card *lower, const Card *placed, const QString &option) const;
    bool ranksAllow(const Card *lower, const Card *placed) const;
    void afterRemoval(const std::vector<int> &piles);
    int pileLengthOf(const Card *card) const;
    // On a line fanned along its own direction: the pile the card overlaps most, -1 for none.
    int pileOverlappedMost(const Card *card) const;

    int m_cardInSpace = ALLOW_NO_CARDS_AT_POSITION;
    bool m_setUp = false;
    bool m_squeezing = true;
    std::vector<std::unique_ptr<Pile>> m_piles;
    std::vector<QGraphicsObject *> m_backings;
    int m_layoutPaused = 0;
    std::vector<bool> m_layoutDue;
    std::vector<bool> m_countDue;
};
