#pragma once

#include "cardLibrary/CardEngine.h"

// Following: the suits follow one another in a fixed rotation (club after
// heart, diamond after club, spade after diamond, heart after spade); the six
// columns are built down and the foundations up from the aces, each card on a
// card of the suit it follows, and each foundation names the suit it takes next.
class FollowingController : public CardEngine
{
    Q_OBJECT

public:
    FollowingController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    QString getInfoTextForPlaceholder(Line *line, int pile) const;
    static QString getOppositeSuitFollowing(const QString &suit);
};
