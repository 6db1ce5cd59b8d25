#pragma once

#include "library/display/ScrollBarDisplay.h"
#include "library/panels/ScrollablePanel.h"

#include <QDomElement>
#include <QList>
#include <QSizeF>

class CribbageSquareHelpPanel;
class CustomBasicButton;
class CustomButton;
class DecksDisplay;
class GameRecord;
class IconButton;
class PokerSquareHelpPanel;
class TextField;

// The information and help page of one game: packs, type, time and skill,
// the layout and the rules as bullets, the goal, the odds and the player's
// own record, the scoring table of the games that have one, the controls of
// this edition and the other games of the same series. The main menu opens
// it with a start button and with the pack, type, time and skill buttons as
// shortcuts to the game list's filters; the game screen opens it as its help,
// without either. It lays itself out when it is filled, shown or the stage
// is resized, always for the stage's own size while it shows.
class StartGamePanel : public ScrollablePanel
{
    Q_OBJECT

public:
    // How far the rows of similar-games buttons run.
    static constexpr qreal FLOW_WIDTH = 565;
    static constexpr qreal TABLE_X = 4;
    // The content's scroll bar stands 4 units inside the view's right edge;
    // the scoring tables end 4 units short of it.
    static constexpr qreal SCORING_TABLE_WIDTH = VIEW_WIDTH - 4 - ScrollBarDisplay::WIDTH - 4 - TABLE_X;
    static constexpr qreal TEXT_WIDTH = 549;
    static inline const QString HELP_TITLE = QStringLiteral("HELP");

    struct SimilarGame
    {
        QString nameCode;
        QString label; // the name and the variant in brackets, as the catalogue writes them
    };

    explicit StartGamePanel(std::shared_ptr<SharedObject> sharedObject = {}, QGraphicsItem *parent = nullptr);

    // Fills the page for the current player, scrolled to the top. Before the
    // page is first on the stage it only remembers the game, and shows it then.
    void displayGame(const QString &nameCode, bool showStartButton);
    QString currentGameName() const { return m_currentGameName; }

    void setSize(qreal width, qreal height) override;
    void setShown(bool shown) override;

    // The other games of a series, in catalogue order.
    static QList<SimilarGame> getSimilarGames(const QString &nameCode, const QString &series);
    // A help text cut into sentences at every ". ", each ending with a full stop.
    static QStringList bulletTexts(const QString &text);
    // The rules as bullets, the last saying whether automatic completion is supported.
    static QStringList rulesBullets(const QDomElement &game);
    static QString title(const QDomElement &game, bool showStartButton);

signals:
    void startGame();
    void showTerminologyPanel();
    void showHotkeysPanel();
    void updateFavourites();
    // The filter shortcuts, each sent after the page closed itself.
    void onDecksClick();
    void onTypeClick();
    void onTimeClick();
    void onSkillClick();

protected:
    AdvancedClip *createPanel() override;
    AdvancedClip *createScrollerContent() override;
    void onAddedToStage() override;

private:
    template<typename T>
    T *content(const QString &name) const;
    std::shared_ptr<GameRecord> gameRecord(const QString &nameCode) const;
    bool isFavourite(const QString &nameCode) const;

    void fill(const QDomElement &game, bool showStartButton);
    void fillButtons(const QDomElement &game, bool showStartButton);
    void fillStats(const QDomElement &game);
    qreal fillBullets(AdvancedClip *stage, const QStringList &texts);
    AdvancedClip *fillScoringTable(const QDomElement &game);
    // Whether the game has a series, and so the similar-games caption shows.
    bool fillSimilarGames(const QDomElement &game, bool showStartButton);

    void wireShortcut(ButtonClip *button, void (StartGamePanel::*event)());
    void onFavouriteStarPressed();
    // To the nearest whole number, halves up, as every place on the page is.
    static qreal rounded(qreal value) { return getNumberToTwoDecimalPlaces(value); }
    QSizeF stageSize() const;
    void layOutForStage();
    void layOut(QSizeF size);

    QString m_currentGameName;
    bool m_showStartButton = true;
    QSizeF m_givenSize{600, 400};

    IconButton *m_favouriteStar = nullptr;
    DecksDisplay *m_decks = nullptr;
    CustomButton *m_typeButton = nullptr;
    CustomButton *m_timeButton = nullptr;
    CustomButton *m_skillButton = nullptr;
    AdvancedClip *m_layoutTextStage = nullptr;
    AdvancedClip *m_rulesTextStage = nullptr;
    AdvancedClip *m_seriesGamesStage = nullptr;
    // Made once and reused, so that a button never goes while its own click runs.
    QList<CustomBasicButton *> m_seriesGameButtons;
    PokerSquareHelpPanel *m_pokerSquareEnglishHelpPanel = nullptr;
    PokerSquareHelpPanel *m_pokerSquareAmericanHelpPanel = nullptr;
    CribbageSquareHelpPanel *m_cribbageHelpPanel = nullptr;
    // The Poker Square table showing in the content, if any.
    PokerSquareHelpPanel *m_pokerSquareHelpPanel = nullptr;
};
