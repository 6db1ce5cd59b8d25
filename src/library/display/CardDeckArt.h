#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

#include <memory>

class QSvgRenderer;

// Card faces and the back from the system's SVG card decks
// (/usr/share/carddecks/<deck>/*.svgz), drawn at CARD_WIDTH by CARD_HEIGHT.
// The deck is parsed when a card is first drawn, not before.
class CardDeckArt
{
public:
    static constexpr int CARD_WIDTH = 71;
    static constexpr int CARD_HEIGHT = 97;
    static inline const QString DEFAULT_DECK = QStringLiteral("svg-standard");

    static CardDeckArt &instance();

    // Number 1 to 13, or 14 for the ace of ace-high games; suit "Heart", "Diamond", "Club", "Spade".
    static QString faceElementId(int number, const QString &suit);
    static QString backElementId() { return QStringLiteral("back"); }

    // The element drawn at the card's size for the device pixel ratio; a null
    // pixmap when no deck could be read (the card then draws a plain face).
    QPixmap pixmap(const QString &elementId, qreal devicePixelRatio = 1);

    bool isAvailable();
    QString deckFile() const { return m_deckFile; }

    // Picks another deck directory under the system's decks; the cache is dropped.
    void setDeck(const QString &deckName);

    static QString decksDirectory();

private:
    CardDeckArt();
    ~CardDeckArt();
    void load();

    QString m_deckName = DEFAULT_DECK;
    QString m_deckFile;
    bool m_loaded = false;
    std::unique_ptr<QSvgRenderer> m_renderer;
    QHash<QString, QPixmap> m_cache;
};
