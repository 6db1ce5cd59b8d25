/*
 * Feeds the cribbage hands and column headings into the table of PokerSquareHelpPanel. The setup()
 * override replaces both and then hands over to the base class.
 */
#include "mainMenu/CribbageSquareHelpPanel.h"

// Built on the first call and shared from then on, so the returned reference stays valid. An entry
// gives name, description, example and score in the order of the headings; the score is text
// because it can read "1 per card". In the example for Fifteen, 3, 7 and 5 make the 15.
const QList<PokerSquareHelpPanel::Hand> &CribbageSquareHelpPanel::dataCribbage()
{
    static const QList<Hand> hands{
        {QStringLiteral("Fifteen"), QStringLiteral("2 or more cards that total 15"), QStringLiteral("3,7,5,9,9"),
         QStringLiteral("2")},
        {QStringLiteral("Pair"), QStringLiteral("2 cards of the same rank"), QStringLiteral("4,4,6,7,9"),
         QStringLiteral("2")},
        {QStringLiteral("Run"), QStringLiteral("3 or more cards in sequence"), QStringLiteral("4,5,6,7,9"),
         QStringLiteral("1 per card")},
        {QStringLiteral("Flush"), QStringLiteral("4 or more cards of the same suit"),
         QStringLiteral("A,3,4,5,8 of hearts"), QStringLiteral("1 per card")},
        {QStringLiteral("His Nobs"), QStringLiteral("Jack of the same suit as the starter"),
         // Two blanks before "of hearts", as the table has always shown it.
         QStringLiteral("6,7,8,9,J of hearts (the starter is the 5  of hearts)"), QStringLiteral("1")},
    };
    return hands;
}

CribbageSquareHelpPanel::CribbageSquareHelpPanel(std::shared_ptr<SharedObject> sharedObject, qreal width,
                                                 QGraphicsItem *parent)
    : PokerSquareHelpPanel(std::move(sharedObject), width, true, parent)
{
}

void CribbageSquareHelpPanel::setup(qreal width, const QList<Hand> &)
{
    // The headings are replaced before the base setup() runs, so that it finds the cribbage
    // columns in place.
    headings = {{QStringLiteral("Hand"), 65},
                {QStringLiteral("Description"), 0},
                {QStringLiteral("Example"), 150},
                {QStringLiteral("Score"), 80}};
    PokerSquareHelpPanel::setup(width, dataCribbage());
}
