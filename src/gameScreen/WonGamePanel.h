#pragma once

#include "library/panels/Panel.h"

class Fireworks;
class PlayRecord;
class Timer;

// The window of a won deal: the moves, time and score of this win, the
// player's statistics of the game, a new deal or the main menu, and, with
// animations on, fireworks over the screen: a burst at once, then one after
// each random pause for five seconds, each burst's sparks living five more.
class WonGamePanel : public Panel
{
    Q_OBJECT

public:
    static inline const QString START_NEW_GAME = QStringLiteral("startNewGame");
    static inline const QString QUIT_TO_MAIN_MENU = QStringLiteral("quitToMainMenu");
    static inline const QString FIREWORK_SOUND = QStringLiteral("FireworkSound");
    static constexpr int FIRST_BURST_DELAY = 1000;
    static constexpr int BURSTS_END_AFTER = 5000;

    explicit WonGamePanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent = nullptr);

    // Fills the window for the game just won, whose win is the last of the
    // player's winsData, and starts the fireworks when asked.
    void displayStats(const QString &gameName, bool startAnimating);

    // Hiding at once (animations off) ends the fireworks at once; a fade-out ends them when it is over.
    void setShown(bool shown) override;

    const Fireworks *fireworks() const { return m_fireworks; }
    bool burstsRunning() const;

signals:
    void startNewGame();
    void quitToMainMenu();

private:
    void updateAlignOfMovesTimeScore(const PlayRecord &win);
    void startAnimation();
    void addEmitter();
    void stopAnimation();

    AdvancedClip *m_fireworksStage;
    Fireworks *m_fireworks;
    Timer *m_timer;
    Timer *m_endTimer;
};
