#pragma once

#include "library/panels/SimplePanel.h"

class Timer;

// The base of every dialog: it holds the dialog's editor clip (`panel`, with
// the window-wide `background` and the inner box `panel`), fades in and out
// on 10 ms steps, centres the box on the backdrop and takes the theme.
class Panel : public SimplePanel
{
    Q_OBJECT

public:
    static inline const QString FADE_TIMER_COMPLETE = QStringLiteral("fadeTimerComplete");
    static constexpr int FADE_INTERVAL = 10;
    static constexpr int FADE_STEPS = 5; // of 0.2 alpha each

    explicit Panel(std::shared_ptr<SharedObject> sharedObject = {}, bool shown = false,
                   QGraphicsItem *parent = nullptr);
    ~Panel() override;

    // With animations on, a change fades (the panel reads as visible until the
    // fade-out ends); with them off it takes effect at once at alpha 1. While
    // up, a dialog holds the keyboard focus (DialogFocus); it gives it back as
    // it starts to go. Dialogs that react to being shown or hidden override it
    // and call it first.
    void setShown(bool shown) override;
    bool isShowing() const override { return m_showing; }

    virtual void setSize(qreal width, qreal height);
    void setBackground(const QString &frameLabel);

signals:
    void fadeTimerComplete();

protected:
    AdvancedClip *panel() const { return m_panel; }
    // Adds the editor clip as the child `panel`.
    void setPanel(AdvancedClip *clip);
    // The window-wide backdrop, panel.background.
    AdvancedClip *backdrop() const;
    // The inner box, panel.panel.
    AdvancedClip *panelMiddle() const;
    // The box's size: its `background`'s, which is the box everyone sees.
    static QSizeF boxSize(const AdvancedClip *box);
    // Centres the box vertically on the backdrop, keeping its x.
    void centreBoxVertically();
    // For a screen made as a dialog, the ground under other dialogs rather
    // than one over a screen: it leaves the focus to what shows over it.
    void setHoldsFocus(bool holds) { m_holdsFocus = holds; }

private:
    // Every button as with no pointer over it: a dialog opens without the
    // hover of the press that closed it or sent a layer over it last time.
    void showButtonsAtRest();
    void onFadeTick();
    void setFading(bool fading);
    void setAlphaSteps(int steps);

    bool m_showing;
    bool m_holdsFocus = true;
    int m_alphaSteps;
    Timer *m_timer;
    AdvancedClip *m_panel = nullptr;
};
