#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"
#include "controllers/ControllerFactory.h"

#include <QSet>
#include <QSignalSpy>

#include <algorithm>
#include <map>

namespace {

struct DealtTable
{
    const char *code;
    // Per line, each pile as cards/face-up cards; the foundations as cards per foundation.
    const char *shape;
};

// Dealt from the fixture's unshuffled deck, so the king of spades comes first
// and the ace of hearts last.
const std::vector<DealtTable> DEALT_TABLES = {
    {"klondikeDeal1", "stock 24/0 | waste 0/0 | columns 1/1 2/1 3/1 4/1 5/1 6/1 7/1 | foundations 0 0 0 0"},
    {"klondikeDeal3", "stock 24/0 | waste 0/0 | columns 1/1 2/1 3/1 4/1 5/1 6/1 7/1 | foundations 0 0 0 0"},
    {"klondikeTwoDecks",
     "stock 59/0 | waste 0/0 | columns 1/1 2/1 3/1 4/1 5/1 6/1 7/1 8/1 9/1 | foundations 0 0 0 0 0 0 0 0"},
    {"klondikeThreeDecks", "stock 90/0 | waste 0/0 | columns 1/1 2/1 3/1 4/1 5/1 6/1 7/1 8/1 9/1 10/1 11/1"
                           " | foundations 0 0 0 0 0 0 0 0 0 0 0 0"},
    {"klondikeFourDecks", "stock 117/0 | waste 0/0 | columns 1/1 2/1 3/1 4/1 5/1 6/1 7/1 8/1 9/1 10/1 11/1 12/1 13/1"
                          " | foundations 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
    {"batsford", "stock 59/0 | waste 0/0 | columns 1/1 2/1 3/1 4/1 5/1 6/1 7/1 8/1 9/1 | slots0 0/0 0/0 0/0"
                 " | foundations 0 0 0 0 0 0 0 0"},
    {"gargantua", "stock 59/0 | waste 0/0 | columns 1/1 2/1 3/1 4/1 5/1 6/1 7/1 8/1 9/1 | foundations 0 0 0 0 0 0 0 0"},
    {"thumbAndPouch", "stock 24/0 | waste 0/0 | columns 1/1 2/1 3/1 4/1 5/1 6/1 7/1 | foundations 0 0 0 0"},
    {"whiteheadDeal1", "stock 24/0 | waste 0/0 | columns 1/1 2/2 3/3 4/4 5/5 6/6 7/7 | foundations 0 0 0 0"},
    {"whiteheadDeal3", "stock 24/0 | waste 0/0 | columns 1/1 2/2 3/3 4/4 5/5 6/6 7/7 | foundations 0 0 0 0"},
    {"freecell", "stock 0/0 | columns 7/7 7/7 7/7 7/7 6/6 6/6 6/6 6/6 | slots0 0/0 0/0 0/0 0/0 | foundations 0 0 0 0"},
    {"bakersGame", "stock 0/0 | columns 7/7 7/7 7/7 7/7 6/6 6/6 6/6 6/6 | slots0 0/0 0/0 0/0 0/0 | foundations 0 0 0 0"},
    {"eightOffAnyCardInSpace", "stock 0/0 | columns 6/6 6/6 6/6 6/6 6/6 6/6 6/6 6/6"
                               " | slots0 1/1 1/1 1/1 1/1 0/0 0/0 0/0 0/0 | foundations 0 0 0 0"},
    {"eightOffOnlyKingInSpace", "stock 0/0 | columns 6/6 6/6 6/6 6/6 6/6 6/6 6/6 6/6"
                                " | slots0 1/1 1/1 1/1 1/1 0/0 0/0 0/0 0/0 | foundations 0 0 0 0"},
    {"seahavenTowers", "stock 0/0 | columns 5/5 5/5 5/5 5/5 5/5 5/5 5/5 5/5 5/5 5/5"
                       " | slots0 1/1 1/1 0/0 0/0 0/0 0/0 0/0 0/0 | foundations 0 0 0 0"},
    // The king of spades sets the base rank; the other kings go up as they come.
    {"penguin", "stock 0/0 | columns 7/7 7/7 7/7 7/7 7/7 7/7 7/7 | slots0 0/0 0/0 0/0 0/0 0/0 0/0 0/0"
                " | foundations 1 1 1 0"},
    {"beleagueredCastle", "stock 0/0 | slots0 7/7 7/7 6/6 6/6 | slots1 7/7 7/7 6/6 6/6 | foundations 0 0 0 0"},
    {"streetsAndAlleys", "stock 0/0 | slots0 6/6 6/6 6/6 6/6 | slots1 6/6 6/6 6/6 6/6 | foundations 1 1 1 1"},
    // Each ace comes after the rest of its suit: it alone goes up, and the
    // rows whose turn it was (left 2, right 0, left 3, right 1) go without.
    {"citadel", "stock 0/0 | slots0 7/7 7/7 5/5 5/5 | slots1 6/6 6/6 6/6 6/6 | foundations 1 1 1 1"},
    {"fortress", "stock 0/0 | columns 6/6 5/5 5/5 5/5 5/5 5/5 5/5 5/5 5/5 6/6 | foundations 0 0 0 0"},
    {"chessboard", "stock 0/0 | columns 6/6 5/5 5/5 5/5 5/5 5/5 5/5 5/5 5/5 6/6 | foundations 0 0 0 0"},
    // The king of spades, dealt first, is the base card.
    {"simplicity", "stock 39/0 | waste 0/0 | slots0 1/1 1/1 1/1 1/1 1/1 1/1 | slots1 1/1 1/1 1/1 1/1 1/1 1/1"
                   " | foundations 0 0 0 1"},
    {"duchess", "stock 36/0 | waste 0/0 | columns 1/1 1/1 1/1 1/1 | slots0 3/3 3/3 | slots1 3/3 3/3"
                " | foundations 0 0 0 0"},
    // Thirteen spades make the trunk; the king of clubs is the base card.
    {"eagleWing", "stock 30/0 | waste 0/0 | columns 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 | slots0 13/0"
                  " | foundations 0 0 1 0"},
    // The planner games: one card on the waste, the rest of the deck on the stock.
    {"sirTommy", "stock 51/0 | waste 1/1 | columns 0/0 0/0 0/0 0/0 | foundations 0 0 0 0"},
    {"ladyBetty", "stock 51/0 | waste 1/1 | columns 0/0 0/0 0/0 0/0 0/0 0/0 | foundations 0 0 0 0"},
    {"shifting", "stock 51/0 | waste 1/1 | columns 0/0 0/0 0/0 0/0 | foundations 0 0 0 0"},
    {"strategy", "stock 51/0 | waste 1/1 | columns 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 | foundations 0 0 0 0"},
    {"colours", "stock 51/0 | waste 1/1 | columns 0/0 0/0 0/0 0/0 0/0 0/0 | foundations 0 0 0 0"},
    // The eight kings start the foundations.
    {"jubilee", "stock 95/0 | waste 1/1 | columns 0/0 0/0 0/0 0/0 | foundations 1 1 1 1 1 1 1 1"},
    // The 7 of clubs, dealt after the reserve and the columns, is the base card.
    {"blondesAndBrunettes", "stock 84/0 | waste 0/0 | columns 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 | slots0 10/10"
                            " | foundations 0 0 1 0 0 0 0 0"},
    {"fallingStar", "stock 84/0 | waste 0/0 | columns 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 | slots0 11/11"
                    " | foundations 0 0 1 0 0 0 0 0"},
    {"generalsPatience", "stock 87/0 | waste 0/0 | columns 1/1 1/1 1/1 1/1 0/0 0/0 0/0 0/0 0/0 | slots0 13/13"
                         " | foundations 0 0 0 0 0 0 0 0"},
    {"queenOfItaly", "stock 89/0 | waste 0/0 | columns 1/1 1/1 1/1 1/1 0/0 0/0 0/0 0/0 0/0 | slots0 11/11"
                     " | foundations 0 0 0 0 0 0 0 0"},
    {"littleSpider", "stock 44/0 | slots0 1/1 1/1 1/1 1/1 | slots1 1/1 1/1 1/1 1/1 | foundations 0 0 0 0"},
    {"osmosisDeal1", "stock 35/0 | waste 0/0 | slots0 4/1 4/1 4/1 4/1 | foundations 1 0 0 0"},
    {"osmosisDeal3", "stock 35/0 | waste 0/0 | slots0 4/1 4/1 4/1 4/1 | foundations 1 0 0 0"},
    {"peekDeal1", "stock 35/0 | waste 0/0 | slots0 4/4 4/4 4/4 4/4 | foundations 1 0 0 0"},
    {"peekDeal3", "stock 35/0 | waste 0/0 | slots0 4/4 4/4 4/4 4/4 | foundations 1 0 0 0"},
    {"grandfathersClock", "stock 0/0 | slots0 5/5 5/5 5/5 5/5 | slots1 5/5 5/5 5/5 5/5"
                          " | foundations 1 1 1 1 1 1 1 1 1 1 1 1"},
    {"bisley12Columns", "stock 0/0 | slots0 4/4 4/4 4/4 4/4 4/4 4/4 | slots1 4/4 4/4 4/4 4/4 4/4 4/4"
                        " | foundations 1 1 1 1 0 0 0 0"},
    {"moojub", "stock 48/0 | columns 1/1 1/1 1/1 1/1 | slots0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0"
               " | slots1 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0"
               " | slots2 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0"
               " | slots3 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0"},
    {"windmill", "stock 95/0 | waste 0/0 | slots0 1/1 1/1 | slots1 1/1 1/1 | slots2 1/1 1/1 | slots3 1/1 1/1"
                 " | foundations 1 0 0 0 0"},
    {"sultan", "stock 87/0 | waste 0/0 | columns 1/1 | slots0 1/1 1/1 1/1 1/1 | slots1 1/1 1/1 1/1 1/1"
               " | foundations 1 1 1 1 1 1 1 1"},
    {"bisley13Columns", "stock 0/0 | slots0 4/4 4/4 4/4 4/4 4/4 4/4 4/4 | slots1 4/4 4/4 3/3 3/3 3/3 3/3"
                        " | foundations 1 1 1 1 0 0 0 0"},
    // The king of clubs, dealt after the reserve's 13 spades, is the base card.
    {"canfield", "stock 34/0 | waste 0/0 | columns 1/1 1/1 1/1 1/1 | slots0 13/1 | foundations 0 0 1 0"},
    {"rainbow", "stock 34/0 | waste 0/0 | columns 1/1 1/1 1/1 1/1 | slots0 13/1 | foundations 0 0 1 0"},
    {"storehouse", "stock 31/0 | waste 0/0 | columns 1/1 1/1 1/1 1/1 | slots0 13/1 | foundations 1 1 1 1"},
    {"chameleon", "stock 36/0 | waste 0/0 | columns 1/1 1/1 1/1 | slots0 12/1 | foundations 0 0 0 1"},
    {"americanToad",
     "stock 75/0 | waste 0/0 | columns 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 | slots0 20/1"
     " | foundations 0 0 1 0 0 0 0 0"},
    {"variegatedCanfield",
     "stock 78/0 | waste 0/0 | columns 1/1 1/1 1/1 1/1 1/1 | slots0 13/1"
     " | foundations 1 1 1 1 1 1 1 1"},
    {"canfield2Decks",
     "stock 85/0 | waste 0/0 | columns 1/1 1/1 1/1 1/1 1/1 | slots0 13/1"
     " | foundations 0 0 1 0 0 0 0 0"},
    {"aliBaba",
     "stock 64/0 | waste 0/0 | columns 4/4 4/4 4/4 4/4 4/4 4/4 4/4 4/4 4/4 4/4"
     " | foundations 0 0 0 0 0 0 0 0"},
    {"fortyAndEight", "stock 64/0 | waste 0/0 | columns 5/5 5/5 5/5 5/5 5/5 5/5 5/5 5/5 | foundations 0 0 0 0 0 0 0 0"},
    {"fortyThieves",
     "stock 64/0 | waste 0/0 | columns 4/4 4/4 4/4 4/4 4/4 4/4 4/4 4/4 4/4 4/4"
     " | foundations 0 0 0 0 0 0 0 0"},
    {"streets",
     "stock 64/0 | waste 0/0 | columns 4/4 4/4 4/4 4/4 4/4 4/4 4/4 4/4 4/4 4/4"
     " | foundations 0 0 0 0 0 0 0 0"},
    {"indian",
     "stock 74/0 | waste 0/0 | columns 3/2 3/2 3/2 3/2 3/2 3/2 3/2 3/2 3/2 3/2"
     " | foundations 0 0 0 0 0 0 0 0"},
    {"blindPatience",
     "stock 64/0 | waste 0/0 | columns 4/0 4/0 4/0 4/0 4/0 4/0 4/0 4/0 4/0 4/0"
     " | foundations 0 0 0 0 0 0 0 0"},
    {"maria", "stock 68/0 | waste 0/0 | columns 4/4 4/4 4/4 4/4 4/4 4/4 4/4 4/4 4/4 | foundations 0 0 0 0 0 0 0 0"},
    {"midshipman",
     "stock 68/0 | waste 0/0 | columns 4/2 4/2 4/2 4/2 4/2 4/2 4/2 4/2 4/2"
     " | foundations 0 0 0 0 0 0 0 0"},
    {"lucas",
     "stock 57/0 | waste 0/0 | columns 3/3 3/3 3/3 3/3 3/3 3/3 3/3 3/3 3/3 3/3 3/3 3/3 3/3"
     " | foundations 1 1 1 1 1 1 1 1"},
    {"limited",
     "stock 68/0 | waste 0/0 | columns 3/3 3/3 3/3 3/3 3/3 3/3 3/3 3/3 3/3 3/3 3/3 3/3"
     " | foundations 0 0 0 0 0 0 0 0"},
    {"rankAndFile",
     "stock 64/0 | waste 0/0 | columns 4/1 4/1 4/1 4/1 4/1 4/1 4/1 4/1 4/1 4/1"
     " | foundations 0 0 0 0 0 0 0 0"},
    {"numberTen",
     "stock 64/0 | waste 0/0 | columns 4/2 4/2 4/2 4/2 4/2 4/2 4/2 4/2 4/2 4/2"
     " | foundations 0 0 0 0 0 0 0 0"},
    {"deuces",
     "stock 86/0 | waste 0/0 | columns 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1"
     " | foundations 1 1 1 1 1 1 1 1"},
    {"square",
     "stock 92/0 | waste 0/0 | columns 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1"
     " | foundations 0 0 0 0 0 0 0 0"},
    {"bakersDozen",
     "stock 0/0 | slots0 4/4 4/4 4/4 4/4 4/4 4/4 4/4 | slots1 4/4 4/4 4/4 4/4 4/4 4/4"
     " | foundations 0 0 0 0"},
    {"castlesInSpain",
     "stock 0/0 | slots0 4/4 4/4 4/4 4/4 4/4 4/4 4/4 | slots1 4/4 4/4 4/4 4/4 4/4 4/4"
     " | foundations 0 0 0 0"},
    {"spanishPatience",
     "stock 0/0 | slots0 4/4 4/4 4/4 4/4 4/4 4/4 4/4 | slots1 4/4 4/4 4/4 4/4 4/4 4/4"
     " | foundations 0 0 0 0"},
    // The ace of spades and the ace of clubs come first and go up; the other aces are dealt to the piles.
    {"goodMeasure", "stock 0/0 | slots0 5/5 5/5 5/5 5/5 5/5 | slots1 5/5 5/5 5/5 5/5 5/5 | foundations 0 0 1 1"},
    {"martha", "stock 0/0 | slots0 4/2 4/2 4/2 4/2 4/2 4/2 | slots1 4/2 4/2 4/2 4/2 4/2 4/2 | foundations 1 1 1 1"},
    // The first king or queen of the stock opens column 0; the rest waits on the stock.
    {"faerieQueen", "stock 103/0 | columns 1/1 0/0 0/0 0/0 0/0 0/0 0/0 0/0 | foundations 0 0 0 0 0 0 0 0"},
    {"salicLaw", "stock 103/0 | columns 1/1 0/0 0/0 0/0 0/0 0/0 0/0 0/0"
                 " | foundations 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
    {"intrigue", "stock 103/0 | columns 1/1 0/0 0/0 0/0 0/0 0/0 0/0 0/0"
                 " | foundations 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
    {"laggardLady", "stock 103/0 | columns 1/1 0/0 0/0 0/0 0/0 0/0 0/0 0/0"
                    " | foundations 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
    {"glencoe", "stock 103/0 | columns 1/1 0/0 0/0 0/0 0/0 0/0 0/0 0/0"
                " | foundations 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
    {"yukon", "stock 0/0 | columns 1/1 6/5 7/5 8/5 9/5 10/5 11/5 | foundations 0 0 0 0"},
    {"russianRozavaruz", "stock 0/0 | columns 1/1 6/5 7/5 8/5 9/5 10/5 11/5 | foundations 0 0 0 0"},
    {"yukon2Decks9Columns",
     "stock 0/0 | columns 4/3 9/7 10/7 11/7 12/7 13/7 14/7 15/7 16/7 | foundations 0 0 0 0 0 0 0 0"},
    // Six rows of the triangle, three cards on column 0, then passes over columns 1 to 9.
    {"yukon2Decks10Columns",
     "stock 0/0 | columns 4/3 9/7 10/7 10/6 11/6 12/6 12/6 12/6 12/6 12/6 | foundations 0 0 0 0 0 0 0 0"},
    // The king of spades starts its foundation and sets the base rank.
    {"agnesSorel", "stock 23/0 | columns 1/1 2/1 3/1 4/1 5/1 6/1 7/1 | foundations 0 0 0 1"},
    {"agnesBernauer",
     "stock 16/0 | columns 1/1 2/1 3/1 4/1 5/1 6/1 7/1 | slots0 1/1 1/1 1/1 1/1 1/1 1/1 1/1 | foundations 0 0 0 1"},
    {"sevenDevils",
     "stock 69/0 | waste 0/0 | columns 1/1 2/1 3/1 4/1 5/1 6/1 7/1 | slots0 7/1 | foundations 0 0 0 0 0 0 0 0"},
    {"pyramid", "stock 23/0 | waste 0/0 | columns 1/1 0/0 | slots0 1/1 | slots1 1/1 1/1 | slots2 1/1 1/1 1/1"
                " | slots3 1/1 1/1 1/1 1/1 | slots4 1/1 1/1 1/1 1/1 1/1 | slots5 1/1 1/1 1/1 1/1 1/1 1/1"
                " | slots6 1/1 1/1 1/1 1/1 1/1 1/1 1/1"},
    {"thirteens", "stock 42/0 | waste 0/0 | slots0 1/1 1/1 1/1 1/1 1/1 | slots1 1/1 1/1 1/1 1/1 1/1"},
    {"triPeaksAllCardsFaceUp", "stock 23/0 | waste 1/1 | slots0 1/1 0/0 0/0 1/1 0/0 0/0 1/1"
                               " | slots1 1/1 1/1 0/0 1/1 1/1 0/0 1/1 1/1 | slots2 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1"
                               " | slots3 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1"},
    {"triPeaksOnlyFirstRowFaceUp", "stock 23/0 | waste 1/1 | slots0 1/0 0/0 0/0 1/0 0/0 0/0 1/0"
                                   " | slots1 1/0 1/0 0/0 1/0 1/0 0/0 1/0 1/0 | slots2 1/0 1/0 1/0 1/0 1/0 1/0 1/0 1/0 1/0"
                                   " | slots3 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1"},
    {"golfAceKingWrap", "stock 16/0 | waste 1/1 | columns 5/5 5/5 5/5 5/5 5/5 5/5 5/5"},
    {"golfKingEndsSequence", "stock 16/0 | waste 1/1 | columns 5/5 5/5 5/5 5/5 5/5 5/5 5/5"},
    {"golfNoAceKingWrap", "stock 16/0 | waste 1/1 | columns 5/5 5/5 5/5 5/5 5/5 5/5 5/5"},
    {"blackHole", "stock 0/0 | waste 1/1 | slots0 3/3 3/3 3/3 | slots1 3/3 3/3 | slots2 3/3 3/3 | slots3 3/3 3/3"
                  " | slots4 3/3 3/3 | slots5 3/3 3/3 | slots6 3/3 3/3 | slots7 3/3 3/3"},
    {"monteCarlo", "stock 27/0 | waste 0/0 | slots0 1/1 1/1 1/1 1/1 1/1 | slots1 1/1 1/1 1/1 1/1 1/1"
                   " | slots2 1/1 1/1 1/1 1/1 1/1 | slots3 1/1 1/1 1/1 1/1 1/1 | slots4 1/1 1/1 1/1 1/1 1/1"},
    {"nestor", "stock 0/0 | waste 0/0 | columns 6/6 6/6 6/6 6/6 6/6 6/6 6/6 6/6 | slots0 1/1 1/1 1/1 1/1"},
    {"vertical", "stock 0/0 | waste 0/0 | columns 6/6 6/6 6/6 7/7 6/6 6/6 6/6"
                 " | slots0 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1"},
    {"perpetualMotion", "stock 48/0 | waste 0/0 | columns 1/1 1/1 1/1 1/1"},
    {"acesUp", "stock 48/0 | waste 0/0 | columns 1/1 1/1 1/1 1/1"},
    {"accordionDealAll", "stock 0/0 | slots0 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 | slots1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1"
                         " | slots2 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 | slots3 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1"},
    {"accordionDealDuringGame", "stock 50/0 | slots0 1/1 1/1 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 | slots1 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0"
                                " | slots2 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 | slots3 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0"},
    {"fourteenOut", "stock 0/0 | waste 0/0 | slots0 5/5 5/5 5/5 5/5 4/4 4/4 | slots1 4/4 4/4 4/4 4/4 4/4 4/4"},
    // Ten pins in four rows; ball piles of five, three and two with their top cards up.
    {"bowling", "stock 0/0 | waste 0/0 | columns 5/1 3/1 2/1 | slots0 1/1 1/1 1/1 1/1 | slots1 1/1 1/1 1/1"
                " | slots2 1/1 1/1 | slots3 1/1"},
    // Of 25 cards, or 17, one on the waste and the rest on the stock, the square empty.
    {"pokerSquareEnglish", "stock 24/0 | waste 1/1 | slots0 0/0 0/0 0/0 0/0 0/0 | slots1 0/0 0/0 0/0 0/0 0/0"
                           " | slots2 0/0 0/0 0/0 0/0 0/0 | slots3 0/0 0/0 0/0 0/0 0/0 | slots4 0/0 0/0 0/0 0/0 0/0"},
    {"pokerSquareAmerican", "stock 24/0 | waste 1/1 | slots0 0/0 0/0 0/0 0/0 0/0 | slots1 0/0 0/0 0/0 0/0 0/0"
                            " | slots2 0/0 0/0 0/0 0/0 0/0 | slots3 0/0 0/0 0/0 0/0 0/0 | slots4 0/0 0/0 0/0 0/0 0/0"},
    {"cribbageSquare", "stock 16/0 | waste 1/1 | slots0 0/0 0/0 0/0 0/0 | slots1 0/0 0/0 0/0 0/0"
                       " | slots2 0/0 0/0 0/0 0/0 | slots3 0/0 0/0 0/0 0/0"},
    {"spider1Suit", "stock 50/0 | columns 6/1 6/1 6/1 6/1 5/1 5/1 5/1 5/1 5/1 5/1 | foundations 0 0 0 0 0 0 0 0"},
    {"spider2Suits", "stock 50/0 | columns 6/1 6/1 6/1 6/1 5/1 5/1 5/1 5/1 5/1 5/1 | foundations 0 0 0 0 0 0 0 0"},
    {"spider4Suits", "stock 50/0 | columns 6/1 6/1 6/1 6/1 5/1 5/1 5/1 5/1 5/1 5/1 | foundations 0 0 0 0 0 0 0 0"},
    {"simpleSimonKeepsSetsOnTableau", "stock 0/0 | columns 8/8 8/8 8/8 7/7 6/6 5/5 4/4 3/3 2/2 1/1"},
    {"simpleSimonMoveSetsToFoundations",
     "stock 0/0 | columns 8/8 8/8 8/8 7/7 6/6 5/5 4/4 3/3 2/2 1/1 | foundations 0 0 0 0"},
    {"mrsMop", "stock 0/0 | columns 8/8 8/8 8/8 8/8 8/8 8/8 8/8 8/8 8/8 8/8 8/8 8/8 8/8 | foundations 0 0 0 0 0 0 0 0"},
    {"spiderette", "stock 24/0 | columns 1/1 2/1 3/1 4/1 5/1 6/1 7/1 | foundations 0 0 0 0"},
    {"willOTheWisp", "stock 31/0 | columns 3/1 3/1 3/1 3/1 3/1 3/1 3/1 | foundations 0 0 0 0"},
    {"scorpionKeepsSetsOnTableau", "stock 3/0 | columns 7/4 7/4 7/4 7/4 7/7 7/7 7/7"},
    {"scorpionMoveSetsToFoundations", "stock 3/0 | columns 7/4 7/4 7/4 7/4 7/7 7/7 7/7 | foundations 0 0 0 0"},
    {"scorpion2Decks", "stock 0/0 | columns 11/7 11/7 11/7 11/7 10/6 10/10 10/10 10/10 10/10 10/10"},
    {"laBelleLucieStandard", "stock 0/0 | slots0 3/3 3/3 3/3 3/3 3/3 3/3 | slots1 3/3 3/3 3/3 3/3 3/3 3/3"
                             " | slots2 3/3 3/3 3/3 3/3 3/3 1/1 | foundations 0 0 0 0"},
    {"laBelleLucieWithADraw", "stock 0/0 | slots0 3/3 3/3 3/3 3/3 3/3 3/3 | slots1 3/3 3/3 3/3 3/3 3/3 3/3"
                              " | slots2 3/3 3/3 3/3 3/3 3/3 1/1 | foundations 0 0 0 0"},
    {"superFlowerGarden", "stock 0/0 | slots0 3/3 3/3 3/3 3/3 3/3 3/3 | slots1 3/3 3/3 3/3 3/3 3/3 3/3"
                          " | slots2 3/3 3/3 3/3 3/3 3/3 1/1 | foundations 0 0 0 0"},
    // The aces go up as they come; the other 48 cards make sixteen fans.
    {"trefoil", "stock 0/0 | slots0 3/3 3/3 3/3 3/3 3/3 3/3 | slots1 3/3 3/3 3/3 3/3 3/3 3/3"
                " | slots2 3/3 3/3 3/3 3/3 | foundations 1 1 1 1"},
    {"scotchPatience", "stock 0/0 | slots0 3/3 3/3 3/3 3/3 3/3 3/3 | slots1 3/3 3/3 3/3 3/3 3/3 3/3"
                       " | slots2 3/3 3/3 3/3 3/3 3/3 1/1 | foundations 0 0 0 0"},
    {"shamrocks", "stock 0/0 | slots0 3/3 3/3 3/3 3/3 3/3 3/3 | slots1 3/3 3/3 3/3 3/3 3/3 3/3"
                  " | slots2 3/3 3/3 3/3 3/3 3/3 1/1 | foundations 0 0 0 0"},
    {"fan", "stock 0/0 | slots0 3/3 3/3 3/3 3/3 3/3 3/3 | slots1 3/3 3/3 3/3 3/3 3/3 3/3"
            " | slots2 3/3 3/3 3/3 3/3 3/3 1/1 | foundations 0 0 0 0"},
    {"stalactites", "stock 0/0 | columns 6/6 6/6 6/6 6/6 6/6 6/6 6/6 6/6 | slots0 0/0 0/0 | foundations 1 1 1 1"},
    {"bristolFoundationsNotSuit", "stock 25/0 | columns 1/1 1/1 1/1 | slots0 3/3 3/3 3/3 3/3 | slots1 3/3 3/3 3/3 3/3"
                                  " | foundations 0 0 0 0"},
    {"bristolFoundationsSuit", "stock 25/0 | columns 1/1 1/1 1/1 | slots0 3/3 3/3 3/3 3/3 | slots1 3/3 3/3 3/3 3/3"
                               " | foundations 0 0 0 0"},
    {"calculation", "stock 47/0 | waste 1/1 | columns 0/0 0/0 0/0 0/0 | foundations 1 1 1 1"},
    {"auldLangSyne", "stock 44/0 | columns 1/1 1/1 1/1 1/1 | foundations 1 1 1 1"},
    {"tamOShanter", "stock 48/0 | columns 1/1 1/1 1/1 1/1 | foundations 0 0 0 0"},
    {"amazons", "stock 24/0 | columns 1/1 1/1 1/1 1/1 | foundations 0 0 0 0"},
    {"cruel", "stock 0/0 | slots0 4/4 4/4 4/4 4/4 4/4 4/4 | slots1 4/4 4/4 4/4 4/4 4/4 4/4 | foundations 1 1 1 1"},
    {"betsyRoss", "stock 43/0 | waste 1/1 | slots0 1/1 1/1 1/1 1/1 | foundations 1 1 1 1"},
    {"following", "stock 46/0 | waste 0/0 | columns 1/1 1/1 1/1 1/1 1/1 1/1 | foundations 0 0 0 0"},
    // The Spark's second waste pile is its one-pile columns line.
    {"theSpark", "stock 86/0 | waste 3/3 | columns 3/3 | slots0 1/1 1/1 1/1 1/1 1/1 1/1 | slots1 1/1 1/1 1/1 1/1 1/1 1/1"
                 " | foundations 0 0 0 0 0 0 0 0"},
    {"mountOlympus", "stock 79/0 | columns 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1"
                     " | foundations 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"},
    {"contradance", "stock 88/0 | waste 0/0 | foundations 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"},
    // The king of spades goes up first and sets the base rank.
    {"fourSeasons", "stock 46/0 | waste 0/0 | slots0 1/1 | slots1 1/1 | slots2 1/1 | slots3 1/1 | slots4 1/1"
                    " | foundations 0 0 0 1"},
    {"czarina", "stock 46/0 | waste 0/0 | slots0 1/1 | slots1 1/1 | slots2 1/1 | slots3 1/1 | slots4 1/1"
                " | foundations 0 0 0 1"},
    {"corners", "stock 43/0 | waste 0/0 | slots0 1/1 | slots1 1/1 | slots2 1/1 | slots3 1/1 | slots4 1/1"
                " | foundations 1 1 1 1"},
    {"germanPatienceNoRedeal", "stock 96/0 | waste 0/0 | columns 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1"},
    {"germanPatienceOneRedeal", "stock 96/0 | waste 0/0 | columns 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1"},
    {"flowerGarden", "stock 0/0 | columns 6/6 6/6 6/6 6/6 6/6 6/6"
                     " | slots0 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 | foundations 0 0 0 0"},
    {"brigade", "stock 0/0 | columns 5/5 5/5 5/5 5/5 5/5 5/5 5/5"
                " | slots0 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 | foundations 1 1 1 1"},
    {"stonewall", "stock 0/0 | columns 6/3 6/3 6/3 6/3 6/3 6/3"
                  " | slots0 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 | foundations 0 0 0 0"},
    {"kingAlbert", "stock 0/0 | columns 9/9 8/8 7/7 6/6 5/5 4/4 3/3 2/2 1/1 | slots0 1/1 1/1 1/1 1/1 1/1 1/1 1/1"
                   " | foundations 0 0 0 0"},
    {"raglan", "stock 0/0 | columns 7/7 7/7 7/7 6/6 5/5 4/4 3/3 2/2 1/1 | slots0 1/1 1/1 1/1 1/1 1/1 1/1"
               " | foundations 1 1 1 1"},
    {"somerset", "stock 0/0 | columns 8/8 8/8 8/8 7/7 6/6 5/5 4/4 3/3 2/2 1/1 | foundations 0 0 0 0"},
    {"missMilligan", "stock 96/0 | columns 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 | slots0 0/0"
                     " | foundations 0 0 0 0 0 0 0 0"},
    {"giant", "stock 96/0 | columns 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 | foundations 0 0 0 0 0 0 0 0"},
    // The aces of spades, clubs and diamonds come before the 37th other card and go up.
    {"sixBySix", "stock 13/0 | columns 6/6 6/6 6/6 6/6 6/6 6/6 | foundations 0 1 1 1"},
    {"thirtySix", "stock 13/0 | waste 0/0 | columns 6/6 6/6 6/6 6/6 6/6 6/6 | foundations 0 1 1 1"},
    {"pasSeul", "stock 46/0 | waste 0/0 | columns 1/1 1/1 1/1 1/1 1/1 1/1 | foundations 0 0 0 0"},
    {"westcliff", "stock 22/0 | waste 0/0 | columns 3/1 3/1 3/1 3/1 3/1 3/1 3/1 3/1 3/1 3/1 | foundations 0 0 0 0"},
    {"easthaven", "stock 31/0 | columns 3/1 3/1 3/1 3/1 3/1 3/1 3/1 | foundations 0 0 0 0"},
    {"easthaven2Decks", "stock 80/0 | columns 3/1 3/1 3/1 3/1 3/1 3/1 3/1 3/1 | foundations 0 0 0 0 0 0 0 0"},
    {"busyAces", "stock 92/0 | waste 0/0 | slots0 1/1 1/1 1/1 1/1 1/1 1/1 | slots1 1/1 1/1 1/1 1/1 1/1 1/1"
                 " | foundations 0 0 0 0 0 0 0 0"},
    {"fortunesFavor", "stock 36/0 | waste 0/0 | slots0 1/1 1/1 1/1 1/1 1/1 1/1 | slots1 1/1 1/1 1/1 1/1 1/1 1/1"
                      " | foundations 1 1 1 1"},
    {"carpetAcesNotFoundations", "stock 32/0 | waste 0/0 | slots0 1/1 1/1 1/1 1/1 1/1 | slots1 1/1 1/1 1/1 1/1 1/1"
                                 " | slots2 1/1 1/1 1/1 1/1 1/1 | slots3 1/1 1/1 1/1 1/1 1/1 | foundations 0 0 0 0"},
    {"carpetAcesFoundations", "stock 28/0 | waste 0/0 | slots0 1/1 1/1 1/1 1/1 1/1 | slots1 1/1 1/1 1/1 1/1 1/1"
                              " | slots2 1/1 1/1 1/1 1/1 1/1 | slots3 1/1 1/1 1/1 1/1 1/1 | foundations 1 1 1 1"},
    {"alhambra", "stock 64/0 | waste 0/0 | columns 4/4 4/4 4/4 4/4 4/4 4/4 4/4 4/4 | foundations 1 1 1 1 1 1 1 1"},
    // The aces of the unshuffled deck leave gaps in rows 1, 3, 4 and 5; rows 0 and 1 are dealt eight cards.
    {"maze", "stock 0/0 | waste 4/4 | slots0 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 0/0"
             " | slots1 1/1 1/1 1/1 1/1 0/0 1/1 1/1 1/1 0/0 | slots2 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1"
             " | slots3 0/0 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 | slots4 1/1 1/1 1/1 1/1 0/0 1/1 1/1 1/1 1/1"
             " | slots5 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 0/0"},
    // Each row of the unshuffled deck ends with its suit's ace, which leaves.
    {"gaps", "stock 0/0 | waste 4/4 | slots0 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 0/0"
             " | slots1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 0/0"
             " | slots2 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 0/0"
             " | slots3 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 0/0"},
    // Frog: the twelve spades above the first ace fill the reserve, the ace goes up, the king of clubs ends the reserve.
    {"frog", "stock 89/0 | waste 1/1 | columns 0/0 0/0 0/0 0/0 0/0 | slots0 13/1 | foundations 1 0 0 0 0 0 0 0"},
    {"fly", "stock 82/0 | waste 1/1 | columns 0/0 0/0 0/0 0/0 0/0 | slots0 13/1 | foundations 1 1 1 1 1 1 1 1"},
};

class DealtTablesTest : public RulesFixture
{
protected:
    static QString piles(const Line *line)
    {
        QStringList piles;
        for (int pile = 0; pile < line->numberOfPlaceholders; ++pile) {
            int faceUp = 0;
            for (auto node = line->getPlaceholder(pile).head(); node; node = node->next())
                faceUp += node->item->showingBack() ? 0 : 1;
            piles << QStringLiteral("%1/%2").arg(line->getPlaceholder(pile).length()).arg(faceUp);
        }
        return piles.join(QLatin1Char(' '));
    }

    QString shape() const
    {
        const TableDriver &d = *driver;
        QStringList parts{QStringLiteral("stock ") + piles(d.stock())};
        if (d.waste())
            parts << QStringLiteral("waste ") + piles(d.waste());
        if (d.columns())
            parts << QStringLiteral("columns ") + piles(d.columns());
        QStringList foundations;
        for (Line *line : d.lines()) {
            if (line->currentGroupPlaceholderNumber < 0)
                continue;
            if (line == d.foundation(line->currentGroupPlaceholderNumber))
                foundations << QString::number(line->getPlaceholder(0).length());
            else
                parts << QStringLiteral("slots%1 ").arg(line->currentGroupPlaceholderNumber) + piles(line);
        }
        if (!foundations.isEmpty())
            parts << QStringLiteral("foundations ") + foundations.join(QLatin1Char(' '));
        return parts.join(QStringLiteral(" | "));
    }
};

TEST_F(DealtTablesTest, EveryGameIsDealtAsItsRulesSay)
{
    for (const DealtTable &row : DEALT_TABLES) {
        SCOPED_TRACE(row.code);
        CardEngine *table = deal(QString::fromLatin1(row.code));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(shape(), QString::fromLatin1(row.shape));
        EXPECT_EQ(table->moves, 0);
        EXPECT_EQ(table->undoNumber, -1);
        EXPECT_TRUE(table->undoArray.isEmpty()) << "the deal cannot be undone";
        EXPECT_TRUE(table->allowInteraction());
        EXPECT_FALSE(table->won());
        EXPECT_EQ(driver->invariantViolations(), QString());
    }
}

// The games whose stock slot, once empty, deals the cards again: by turning
// the waste back, or by gathering the table.
const QSet<QString> CAN_REDEAL = {
    "alhambra", "americanToad", "amazons", "betsyRoss", "canfield", "canfield2Decks", "contradance", "corners",
    "cruel", "duchess", "eagleWing", "following", "gaps", "gargantua", "germanPatienceOneRedeal", "jubilee",
    "klondikeDeal1", "klondikeDeal3", "klondikeTwoDecks", "klondikeThreeDecks", "klondikeFourDecks",
    "laBelleLucieStandard", "laBelleLucieWithADraw", "osmosisDeal1", "osmosisDeal3", "peekDeal1", "peekDeal3",
    "perpetualMotion", "pyramid", "rainbow", "storehouse", "sultan", "superFlowerGarden", "trefoil",
    "variegatedCanfield"};

// The redeal arrow tells a player where a press deals again: never in a game without a redeal.
TEST_F(DealtTablesTest, AStockSlotShowsTheRedealArrowOnlyInAGameThatCanRedeal)
{
    int stockSlots = 0;
    for (const QString &code : ControllerFactory::registeredCodes()) {
        SCOPED_TRACE(code.toStdString());
        deal(code);
        if (!driver->stock()->showPlaceholders) {
            EXPECT_FALSE(CAN_REDEAL.contains(code)) << "a redeal needs a stock to press";
            continue;
        }
        ++stockSlots;
        EXPECT_EQ(stockShowsRedealArrow(), CAN_REDEAL.contains(code));
    }
    EXPECT_GT(stockSlots, CAN_REDEAL.size()) << "games without a redeal have stock slots too, such as golf";
}

// Games whose foundations fill by their own rules (a chosen or dealt base card
// with colours alternating, piles built down from the king, a grid, a clock):
// their own tests play them to the win.
const QSet<QString> WON_IN_THEIR_OWN_TESTS = {"blondesAndBrunettes", "fallingStar", "generalsPatience", "queenOfItaly",
                                              "littleSpider", "osmosisDeal1", "osmosisDeal3", "peekDeal1", "peekDeal3",
                                              "grandfathersClock", "bisley12Columns", "bisley13Columns", "moojub",
                                              "windmill", "sultan"};

// The line whose first pile's top card a click makes the foundations' base
// card, in the games where the player chooses it before anything else.
const std::map<QString, int> CHOSEN_BASE_CARD_IN_TEMPORARY_LINE = {{"chessboard", -1}, {"duchess", 0}};

// The rank a foundation takes after `rank`: its step up or down, or from the
// ace to the 7 in the stripped pack; outside 1 to 13 where the step runs past
// the king or the ace, for the caller to wrap or stop.
int nextRank(const LineOfCardPlaceholders *foundation, int rank)
{
    using Line = LineOfCardPlaceholders;
    if (foundation->buildMoveStackNumbersOption == Line::ACE_SEVEN_INCREASING_NUMBERS && rank == 1)
        return 7;
    const bool down = foundation->buildMoveStackNumbersOption == Line::DECREASING_NUMBERS;
    return rank + (down ? -1 : 1) * foundation->stackDifferenceNumber;
}

// The suit that follows in a foundation built in the rotation of suits.
QString followingSuit(const QString &suit)
{
    using Line = LineOfCardPlaceholders;
    static const QStringList ROTATION{Line::HEART, Line::CLUB, Line::DIAMOND, Line::SPADE};
    return ROTATION.value((ROTATION.indexOf(suit) + 1) % ROTATION.size());
}

// The games whose deal rigs chosen cards onto the foundations first: each
// foundation holds the card of its own suit, two foundations a suit with two packs.
TEST_F(DealtTablesTest, RiggedCardsStartTheFoundationsOfTheirSuits)
{
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"storehouse", "2"}, {"variegatedCanfield", "A"}, {"lucas", "A"}, {"deuces", "2"}};
    const QString suits = QStringLiteral("HDCS");
    for (const auto &[code, rank] : cases) {
        SCOPED_TRACE(code);
        CardEngine *table = deal(QString::fromLatin1(code));
        for (int index = 0; index < table->allCardsRandom->size() / 13; ++index)
            EXPECT_EQ(pileText(QStringLiteral("foundation%1").arg(index)), QString::fromLatin1(rank) + suits.at(index % 4));
        EXPECT_EQ(table->moves, 0);
    }
}

// A restart hands the new table the deck order of the one before: every game,
// the rigged deals included, deals the same cards to the same places again.
TEST_F(DealtTablesTest, ARestartDealsTheSameTableAgain)
{
    for (const QString &code : ControllerFactory::registeredCodes()) {
        SCOPED_TRACE(code.toStdString());
        random.reset(); // the old source, going, would put the platform's back
        random = std::make_unique<ScriptedRandom>(std::vector<double>{0.37, 0.81, 0.12, 0.64, 0.5});
        deal(code);
        const QString first = driver->piles();
        const std::optional<QList<CardRecord>> order = engine->allCardsRandom;
        deal(code, order);
        EXPECT_EQ(driver->piles(), first);
        EXPECT_EQ(engine->allCardsRandom, order) << "the order is left as it was";
    }
}

// Foundations that build in an order of their own, bottom card first.
const std::map<QString, std::vector<int>> FOUNDATION_ORDERS = {
    {QStringLiteral("jubilee"), {13, 1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6, 12}},
};
// Columns that take nothing up before the after-move check has seen the stock
// and the waste spent, and tables whose other piles give no card: the last card
// lies on the waste.
const QSet<QString> LAST_CARD_ON_THE_WASTE = {QStringLiteral("strategy"), QStringLiteral("betsyRoss"),
                                              QStringLiteral("contradance")};

// Every card goes onto the foundations as they stand after the deal (a base
// card the player chooses chosen first), each from its dealt base card or the
// rank its empty slot takes, by its step and in its direction up to its size,
// or in its own order, in its suit where it has one or where it builds in one
// suit, one colour or the rotation of suits, but the last, which lies on the
// tableau with the cards no foundation takes: playing it, by a drag or a click
// where the tableau only takes clicks, wins the game. The games without
// foundations are won in their own tests.
TEST_F(DealtTablesTest, EveryGameIsWonWhenItsLastCardGoesHome)
{
    for (const QString &code : ControllerFactory::registeredCodes()) {
        if (WON_IN_THEIR_OWN_TESTS.contains(code))
            continue;
        SCOPED_TRACE(code.toStdString());
        CardEngine *table = deal(code);
        TableDriver &d = *driver;
        if (const Line *first = d.foundation(0); !first || first->cardInSpace() == Line::ALLOW_NO_CARDS_AT_POSITION)
            continue;
        if (const auto chosen = CHOSEN_BASE_CARD_IN_TEMPORARY_LINE.find(code);
            chosen != CHOSEN_BASE_CARD_IN_TEMPORARY_LINE.end())
            d.click(d.card(chosen->second < 0 ? d.columns() : d.temporaryLine(chosen->second), 0));
        std::vector<Line *> foundations;
        std::map<Line *, int> starts;
        for (Line *line : d.lines()) {
            if (!line->groupOfPlaceholders || line != d.foundation(line->currentGroupPlaceholderNumber))
                continue;
            foundations.push_back(line);
            const Card *base = line->getPlaceholder(0).headItem();
            starts[line] = base ? base->number : line->cardInSpace();
        }
        if (foundations.empty())
            continue;
        QSignalSpy won(table, &CardEngine::gameWon);
        std::vector<Card *> cards = d.allCards();
        for (Card *card : cards) {
            card->placeholders->removeCards({card});
            if (card->showingBack())
                card->turnover();
        }
        const int perFoundation = static_cast<int>(cards.size() / foundations.size());
        const auto order = FOUNDATION_ORDERS.find(code);
        // The foundations' cards in order, each with its foundation.
        std::vector<std::pair<Card *, Line *>> homes;
        for (Line *line : foundations) {
            QString suit = line->restrictedSuits.size() == 1 ? line->restrictedSuits.first() : QString();
            // The stripped pack's suits (ace, 7 to queen) fill their foundations before the card limit.
            const bool stripped = line->buildMoveStackNumbersOption == Line::ACE_SEVEN_INCREASING_NUMBERS;
            const int size = stripped ? perFoundation : line->maxNumberOfCards == -1 ? 13 : line->maxNumberOfCards;
            // From the ace of its suit up in alternating colours, where it is not built in one suit.
            const bool alternating = line->buildStackOption == Line::ALTERNATING_COLOURS;
            int rank = starts[line];
            for (int placed = 0; placed < size; ++placed, rank = nextRank(line, rank)) {
                if (order != FOUNDATION_ORDERS.end())
                    rank = order->second.at(static_cast<size_t>(placed));
                if (rank < 1 || rank > 13) {
                    if (!line->allowKingAceWrap)
                        break;
                    rank = (rank + 12) % 13 + 1;
                }
                const bool ownColour = placed % 2 == 0;
                auto found = std::find_if(cards.begin(), cards.end(), [&](Card *card) {
                    if (!card || card->number != rank)
                        return false;
                    if (alternating && placed > 0)
                        return (card->colour == line->restrictColour) == ownColour;
                    return suit.isEmpty() || card->suit == suit;
                });
                ASSERT_NE(found, cards.end()) << "no " << rank << " of " << suit.toStdString() << " left";
                if (line->buildStackOption == Line::SAME_SUIT || line->buildStackOption == Line::SAME_COLOUR)
                    suit = (*found)->suit;
                else if (line->buildStackOption == Line::SUIT_ROTATION)
                    suit = followingSuit((*found)->suit);
                homes.emplace_back(*found, line);
                *found = nullptr;
            }
        }
        const int homed = static_cast<int>(homes.size());
        const auto [last, home] = homes.back();
        homes.pop_back();
        for (const auto &[card, line] : homes)
            line->addCard(card, 0, false, -1, true, false);
        // One card a pile for the cards no foundation takes.
        Line *piles = d.columns() ? d.columns() : d.temporaryLine(0);
        int pile = 0;
        for (Card *card : cards) {
            if (!card)
                continue;
            ASSERT_TRUE(piles && pile < piles->numberOfPlaceholders) << "no pile left for a card no foundation takes";
            piles->addCard(card, pile++, false, -1, true, false);
        }
        Line *tableau = LAST_CARD_ON_THE_WASTE.contains(code) ? d.waste() : piles;
        tableau->addCard(last, 0, false, -1, true, false);
        if (tableau->moveStackOption == Line::CANNOT_MOVE_CARDS)
            d.click(last);
        else
            ASSERT_TRUE(d.drag(last, home, 0)) << d.dump().toStdString();
        // A click sends the card to the first foundation that takes it, which may be another than its own.
        EXPECT_EQ(last->lineOfPlaceholders, home->groupOfPlaceholders);
        EXPECT_TRUE(table->won());
        EXPECT_EQ(won.count(), 1);
        EXPECT_EQ(table->score, homed);
        EXPECT_FALSE(table->allowInteraction());
    }
}

} // namespace
