/*
 * Fills the shared asset register with factories keyed by name, so a clip is built when its
 * factory runs and not here. Faces and suit slots come from one loop over suits and ranks, the
 * backs and the other slots from small lambdas after it.
 */
#include "cardLibrary/ResourceImporter.h"

#include "cardLibrary/CardFaceDisplay.h"
#include "cardLibrary/PlaceholderDisplay.h"
#include "library/display/AssetRegister.h"

#include <QStringList>

ResourceImporter::ResourceImporter()
{
    AssetRegister &assets = AssetRegister::instance();
    // This one name stands for the whole set, so it must stay a name the loop below adds: rank 1
    // with "Heart" gives it.
    if (assets.has(QStringLiteral("Card1HeartsDisplay")))
        return;

    static const QStringList suits{QStringLiteral("Heart"), QStringLiteral("Diamond"), QStringLiteral("Club"),
                                   QStringLiteral("Spade")};
    for (const QString &suit : suits) {
        for (int rank = 1; rank <= 13; ++rank) {
            assets.add(QStringLiteral("Card%1%2sDisplay").arg(rank).arg(suit),
                       [rank, suit] { return AdvancedClip::create<CardFaceDisplay>(rank, suit); });
        }
        assets.add(QStringLiteral("CardPlaceholder%1Display").arg(suit), [suit] {
            return AdvancedClip::create<PlaceholderDisplay>(PlaceholderDisplay::Kind::Suit, suit);
        });
    }
    auto back = [] { return AdvancedClip::create<CardFaceDisplay>(0, QString()); };
    assets.add(QStringLiteral("CardBackDisplay"), back);
    assets.add(QStringLiteral("CardBackground"), back);

    // The register is captured by reference because this helper runs only inside the constructor;
    // the stored factory copies the kind, since it outlives the call.
    auto slot = [&assets](const QString &name, PlaceholderDisplay::Kind kind) {
        assets.add(name, [kind] { return AdvancedClip::create<PlaceholderDisplay>(kind); });
    };
    slot(QStringLiteral("CardPlaceholderDisplay"), PlaceholderDisplay::Kind::Plain);
    slot(QStringLiteral("CardPlaceholderTurnoverPileDisplay"), PlaceholderDisplay::Kind::TurnoverPile);
    slot(QStringLiteral("CardPlaceholderDiscardPileDisplay"), PlaceholderDisplay::Kind::DiscardPile);
    slot(QStringLiteral("CardPlaceholderAnyCardDisplay"), PlaceholderDisplay::Kind::AnyCard);
}
