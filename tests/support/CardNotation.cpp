#include "support/CardNotation.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"

namespace CardNotation {
namespace {
const QString RANKS = QStringLiteral("A23456789TJQK");
} // namespace

Written parse(const QString &text)
{
    Written written;
    QString rest = text.trimmed();
    if (rest.startsWith(QLatin1Char('#'))) {
        written.faceDown = true;
        rest.remove(0, 1);
    }
    written.number = static_cast<int>(RANKS.indexOf(rest.at(0).toUpper())) + 1;
    switch (rest.at(1).toUpper().toLatin1()) {
    case 'H': written.suit = QStringLiteral("Heart"); break;
    case 'D': written.suit = QStringLiteral("Diamond"); break;
    case 'C': written.suit = QStringLiteral("Club"); break;
    default: written.suit = QStringLiteral("Spade"); break;
    }
    written.colour = (written.suit == QLatin1String("Heart") || written.suit == QLatin1String("Diamond")) ? QStringLiteral("r")
                                                                                                 : QStringLiteral("b");
    return written;
}

QString write(const Card *card)
{
    const int rank = card->number == 14 ? 1 : card->number;
    return (card->showingBack() ? QStringLiteral("#") : QString()) + RANKS.at(rank - 1) + card->suit.at(0);
}

QString pile(const LineOfCardPlaceholders *line, int pile)
{
    QStringList cards;
    for (auto node = line->getPlaceholder(pile).head(); node; node = node->next())
        cards << write(node->item);
    return cards.join(QLatin1Char(' '));
}
} // namespace CardNotation
