#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class QSvgRenderer;

// Card faces and the back from the system's SVG card decks
// (/usr/share/carddecks/<deck>/*.svgz), drawn at CARD_WIDTH by CARD_HEIGHT.
// The deck is parsed when a card is first drawn, not before. Each element is
// drawn up once into its own place of one strip per device pixel ratio, a
// single block of memory set aside for the whole deck: what the deck's art
// holds does not grow scattered among each game's cards, and only the places
// drawn so far take memory.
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

    // The element at the card's size for the device pixel ratio: an image over
    // its place in the strip, drawn there at its first showing, and valid until
    // the deck changes; a null image when no deck could be read or it has no
    // such element (the card then draws a plain face).
    QImage image(const QString &elementId, qreal devicePixelRatio = 1);

    bool isAvailable();
    QString deckFile() const { return m_deckFile; }

    // Picks another deck directory under the system's decks; what was drawn is dropped.
    void setDeck(const QString &deckName);

    static QString decksDirectory();

private:
    struct Strip
    {
        QImage image;
        std::vector<bool> drawn;
    };

    CardDeckArt();
    ~CardDeckArt();
    void load();
    // The element's place in the strips, or -1.
    int placeOf(const QString &elementId) const;
    Strip &stripFor(qreal devicePixelRatio);

    QString m_deckName = DEFAULT_DECK;
    QString m_deckFile;
    bool m_loaded = false;
    std::unique_ptr<QSvgRenderer> m_renderer;
    QHash<QString, int> m_places;
    QHash<qreal, Strip> m_strips;
};
