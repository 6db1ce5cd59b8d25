/*
 * Lets tests lay out and read a table by pile names and card notation. Each method resolves its
 * name through pileNamed, which gives the line and sets the pile's index. Placing moves cards that
 * are already in the game, while the other methods only read; for an unknown name they return a
 * marker text or false, where placing fails the test.
 */
#include "support/BuilderRulesFixture.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/Placeholder.h"
#include "library/display/TextField.h"
#include "support/CardNotation.h"

// A failed assertion leaves only this method: cards already placed stay, the rest are skipped and
// settle() is not reached.
void BuilderRulesFixture::place(const QString &cards, const QString &pileName)
{
    int pile = 0;
    Line *target = pileNamed(pileName, &pile);
    ASSERT_NE(target, nullptr) << "no pile " << pileName.toStdString();
    for (const QString &notation : cards.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString wanted = notation.toUpper();
        // With two packs the stock's copy first, then one off the foundations, so a placed card stays.
        Card *found = nullptr;
        int best = 0;
        for (Card *card : driver->allCards()) {
            const bool onTarget = card->placeholders == target && card->currentPlaceholderNumber == pile;
            // Skipping cards already on the target lets "7H 7H" take two copies instead of moving
            // the first one twice.
            if (!card->placeholders || onTarget || CardNotation::write(card).remove(QLatin1Char('#')) != wanted)
                continue;
            // Any match beats the starting 0, and among equal ranks the first found stays.
            const int rank = card->placeholders == driver->stock() ? 3 : card->lineOfPlaceholders == nullptr ? 2 : 1;
            if (rank > best) {
                found = card;
                best = rank;
            }
        }
        ASSERT_NE(found, nullptr) << "no " << notation.toStdString() << " left to place";
        // Taken out of its old pile first, then turned face up if needed, as a stock card may be.
        found->placeholders->removeCards({found});
        if (found->showingBack())
            found->turnover();
        target->addCard(found, pile, false, -1, true, false);
    }
    driver->settle();
}

QString BuilderRulesFixture::infoText(const QString &pileName) const
{
    int pile = 0;
    const Line *line = pileNamed(pileName, &pile);
    // The checks run in this order so that neither a missing line nor an empty display is indexed.
    if (!line || line->placeholdersDisplay.empty() || !line->placeholdersDisplay.at(size_t(pile))->infoText())
        return QStringLiteral("(no info on %1)").arg(pileName);
    return line->placeholdersDisplay.at(size_t(pile))->infoText()->text();
}

// False covers an unknown pile, a pile without a text field and a hidden field alike.
bool BuilderRulesFixture::infoShown(const QString &pileName) const
{
    int pile = 0;
    const Line *line = pileNamed(pileName, &pile);
    const TextField *info =
        line && !line->placeholdersDisplay.empty() ? line->placeholdersDisplay.at(size_t(pile))->infoText() : nullptr;
    return info && info->isVisible();
}

// One number per pile in order, so three piles of 3, 0 and 5 cards give "3 0 5".
QString BuilderRulesFixture::counts(const QString &lineName) const
{
    int ignored = 0;
    const Line *line = pileNamed(lineName, &ignored);
    if (!line)
        return QStringLiteral("(no line %1)").arg(lineName);
    QStringList counts;
    for (int pile = 0; pile < line->numberOfPlaceholders; ++pile)
        counts << QString::number(line->getPlaceholder(pile).length());
    return counts.join(QLatin1Char(' '));
}
