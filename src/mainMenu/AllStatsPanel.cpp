/*
 * Turns the current player's play totals into the texts and bar widths of the all-games statistics
 * box. The constructor builds the box and wires its close button; setup() then finds each field by
 * name and overwrites it, so it has to run again before newer figures show. The names must match
 * those AllStatsPanelDisplay gives its children.
 */
#include "mainMenu/AllStatsPanel.h"

#include "controllers/Config.h"
#include "library/display/ButtonClip.h"
#include "library/display/TextField.h"
#include "mainMenu/AllStatsPanelDisplay.h"
#include "mainMenu/PlayTotals.h"

AllStatsPanel::AllStatsPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : Panel(std::move(sharedObject), false, parent)
{
    setPanel(AdvancedClip::create<AllStatsPanelDisplay>());
    // The dot leads from the box into its bottom bar, where the button lies.
    wireCloseButton(panelMiddle()->childAs<ButtonClip>(QStringLiteral("bottomBar.closeButton")));
}

void AllStatsPanel::setup()
{
    const PlayTotals totals = PlayTotals::of(currentPlayer().get());
    const int games = Config::numberOfGames();
    // Without plays the share is 0 and nothing is divided; 1 win in 8 plays gives 12.5, used both
    // as text and as bar width.
    const double won = totals.plays > 0 ? getNumberToTwoDecimalPlaces(100.0 * totals.wins / totals.plays) : 0;

    AdvancedClip *box = panelMiddle();
    auto text = [box](const QString &name, const QString &value) {
        auto *field = box->childAs<TextField>(name);
        field->setText(value);
        return field;
    };
    auto bar = [box](const QString &name, double width) {
        auto *clip = box->childAs<AdvancedClip>(name);
        clip->setWidth(width);
        return clip;
    };
    // 0 % is shown as nothing at all, whether nothing was played or nothing won.
    TextField *wonText = text(QStringLiteral("wonPercentageText"),
                              won > 0 ? QString::number(won) + QLatin1Char('%') : QStringLiteral("-"));
    wonText->setVisible(won > 0);
    // The new text and the new bar width are both in place before the two are positioned together.
    placePercentageText(bar(QStringLiteral("wonPercentageBar"), won), wonText);
    bar(QStringLiteral("winsLossesBar"), won);

    text(QStringLiteral("playsText"), QString::number(totals.plays));
    text(QStringLiteral("winsText"), QString::number(totals.wins));
    text(QStringLiteral("lossesText"), QString::number(totals.losses()));
    text(QStringLiteral("allWonValueText"), QString::number(totals.gamesWon));
    text(QStringLiteral("allWonTotalText"), QString::number(games));
    text(QStringLiteral("allPlaysValueText"), QString::number(totals.gamesPlayed));
    text(QStringLiteral("allPlaysTotalText"), QString::number(games));
    // 150 games won out of 600 fill a quarter of the track.
    bar(QStringLiteral("allWonBar"), FULL_BAR * totals.gamesWon / games);
    bar(QStringLiteral("allPlaysBar"), FULL_BAR * totals.gamesPlayed / games);
}
