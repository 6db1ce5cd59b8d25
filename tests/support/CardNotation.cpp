#include "support/CardNotation.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/LineOfCardPlaceholders.h"

namespace CardNotation {
namespace {
const QString RANKS = QStringLiteral("A23456789TJQK");
} // namespace

Spec parse(const QString &text)
{
    Spec spec;
    QString rest = text.trimmed();
    if (rest.startsWith(QLatin1Char('#'))) {
        spec.faceDown = true;
        rest.remove(0, 1);
    }
    spec.number = static_cast<int>(RANKS.indexOf(rest.at(0).toUpper())) + 1;
    switch (rest.at(1).toUpper().toLatin1()) {
    case 'H': spec.suit = QStringLiteral("Heart"); break;
    case 'D': spec.suit = QStringLiteral("Diamond"); break;
    case 'C': spec.suit = QStringLiteral("Club"); break;
    default: spec.suit = QStringLiteral("Spade"); break;
    }
    spec.colour = (spec.suit == QLatin1String("Heart") || spec.suit == QLatin1String("Diamond")) ? QStringLiteral("r")
                                                                                                 : QStringLiteral("b");
    return spec;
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
