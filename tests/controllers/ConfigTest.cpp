/*
 * Holds the game catalogue to its expected contents, and the Config lookups to their behaviour.
 * Most tests walk every entry through allGames, or tally one child's text with countBy, and
 * compare the result with fixed totals, so a change to the catalogue has to be matched by the
 * numbers here. Two tests read the XML resource directly, since they look at raw tokens such as
 * comments and attributes. The controls texts depend on the global GlobalVars::VERSION, which the
 * tests switch only through EditionGuard.
 */
#include "controllers/Config.h"

#include "library/core/GlobalVars.h"

#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Counts = QMap<QString, int>;

// Goes through the index lookup, so the list has the order and the length that Config reports. The
// elements are handles onto the shared document, not copies of it.
QList<QDomElement> allGames()
{
    QList<QDomElement> games;
    for (int index = 0; index < Config::numberOfGames(); ++index)
        games.append(Config::gameAt(index));
    return games;
}

// How many entries carry each text of a child; entries without the child are left out.
Counts countBy(const std::function<QString(const QDomElement &)> &value)
{
    Counts counts;
    for (const QDomElement &game : allGames()) {
        const QString text = value(game);
        // An empty text is not tallied, so a total can fall short of the number of games. A caller
        // can also return an empty string to leave an entry out, as the test of the four kinds of
        // controls does.
        if (!text.isEmpty())
            ++counts[text];
    }
    return counts;
}

// The same tally for a direct child of the game entry. An entry without the child yields an empty
// string, which the other overload drops.
Counts countBy(const QString &child)
{
    return countBy([&child](const QDomElement &game) {
        return Config::hasChild(game, child) ? Config::text(game, child) : QString();
    });
}

// The code identifies an entry in failure messages, since several entries may share a name.
QString codeOf(const QDomElement &game)
{
    return Config::text(game, Config::NAME_CODE);
}

// Bounds for one help text, both ends included. Setting a minimum equal to its maximum pins the
// exact value, as is done for the default controls.
struct TextForm
{
    int minSentences;
    int maxSentences;
    int minLength;
    int maxLength;
};

// A help text is one line of plain sentences, each ending with a full stop and
// joined by ". ", so that the help page can cut it into bullets at every ". ".
void expectForm(const QString &text, const TextForm &form, const std::string &where)
{
    SCOPED_TRACE(where + ": " + text.toStdString());
    EXPECT_GE(text.size(), form.minLength);
    EXPECT_LE(text.size(), form.maxLength);
    // This has to be an ASSERT, because the split below cuts off the last character on the
    // assumption that it is the full stop. It leaves only this helper, so the caller goes on to
    // its next text.
    ASSERT_TRUE(text.endsWith(u'.'));
    EXPECT_EQ(text, text.trimmed());
    // Refuses line breaks, tabs, double spaces, doubled full stops and a space in front of
    // punctuation.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[\\n\\t]|  |\\.\\.|\\s[.,;:]"))));
    // "Deal four. Turn one." loses its last full stop and splits into "Deal four" and "Turn one",
    // which counts as two sentences.
    const QStringList sentences = text.chopped(1).split(QStringLiteral(". "));
    EXPECT_GE(sentences.size(), form.minSentences);
    EXPECT_LE(sentences.size(), form.maxSentences);
    for (const QString &sentence : sentences) {
        // A sentence that starts in lower case was cut by a ". " inside it.
        EXPECT_TRUE(!sentence.isEmpty() && (sentence.front().isUpper() || sentence.front().isDigit()))
            << sentence.toStdString();
        EXPECT_FALSE(sentence.endsWith(u'.')) << sentence.toStdString();
    }
}

// The values are the fewest and most sentences, then the shortest and longest length: one sentence
// of 22 to 49 characters.
const TextForm CONTROLS_FORM{1, 1, 22, 49};
// Keyed by the child of the help element. A new text outside these ranges fails, even when it is
// well formed, until the range is widened.
const QMap<QString, TextForm> HELP_FORMS = {{Config::LAYOUT, {1, 4, 45, 306}},
                                            {Config::GOAL, {1, 3, 36, 224}},
                                            {Config::DESCRIPTION, {2, 8, 98, 647}}};

// Restores the edition that a test switches.
class EditionGuard
{
public:
    // The old edition is saved in the initialiser, before the body overwrites the global.
    explicit EditionGuard(const QString &edition) : saved(GlobalVars::VERSION) { GlobalVars::VERSION = edition; }
    // Runs on early exits as well, so a failed ASSERT cannot leak the switched edition into later
    // tests.
    ~EditionGuard() { GlobalVars::VERSION = saved; }

private:
    QString saved;
};

} // namespace

TEST(ConfigTest, DocumentHasEveryEntryWithItsChildrenInOrder)
{
    // The game count is asserted first, since the rest of this test goes through the entries one
    // by one.
    ASSERT_EQ(Config::numberOfGames(), 158);
    EXPECT_EQ(Config::games().tagName(), QStringLiteral("games"));

    const QStringList order = {Config::NAME, Config::NAME_INFO, Config::NAME_CODE, Config::ODDS,
                               Config::HELP, Config::AUTO_COMPLETE_ENABLED, Config::NUMBER_OF_PACKS,
                               Config::TYPE, Config::SERIES, Config::TIME, Config::DIFFICULTY,
                               Config::SKILL, Config::UNIQUE};
    // These three may be absent; every other name in the order is required.
    const QSet<QString> optional = {Config::NAME_INFO, Config::SERIES, Config::UNIQUE};
    for (const QDomElement &game : allGames()) {
        QStringList children;
        for (QDomElement child = game.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            children.append(child.tagName());
        // The expected list is the fixed order without the optional names this entry lacks.
        // Comparing whole lists catches a missing required child, an unknown one, a repeated one
        // and a wrong order alike.
        QStringList expected;
        for (const QString &name : order)
            if (!optional.contains(name) || children.contains(name))
                expected.append(name);
        EXPECT_EQ(children, expected) << codeOf(game).toStdString();
        EXPECT_TRUE(game.attributes().isEmpty());
    }

    // defaultControls closes the document, after the last game.
    const QDomElement last = Config::games().lastChildElement();
    EXPECT_EQ(last.tagName(), QStringLiteral("defaultControls"));
    EXPECT_EQ(last.previousSiblingElement().tagName(), QStringLiteral("game"));
    QStringList editions;
    for (QDomElement child = last.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        editions.append(child.tagName());
    // The extra parentheses are needed because the preprocessor would take the commas inside the
    // braces as separators between macro arguments.
    EXPECT_EQ(editions, (QStringList{"web", "desktop", "mobile"}));
}

TEST(ConfigTest, DocumentIsPlainAsciiWithoutAttributes)
{
    QFile file(QStringLiteral(":/assets/games.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    // The loop also ends when the reader meets malformed XML, so only the hasError check at the
    // end tells a full read from an aborted one.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            EXPECT_TRUE(reader.attributes().isEmpty()) << reader.name().toString().toStdString();
        }
        // Covers text between tags, layout whitespace included. Comments are a token kind of their
        // own and are not checked for ASCII.
        if (reader.isCharacters()) {
            for (const QChar character : reader.text())
                EXPECT_LT(character.unicode(), 128) << reader.text().toString().toStdString();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
}

TEST(ConfigTest, NamesAndVariantsAreAsCounted)
{
    const Counts names = countBy(Config::NAME);
    EXPECT_EQ(names.size(), 135);
    int sharedNames = 0;
    for (auto entry = names.cbegin(); entry != names.cend(); ++entry) {
        EXPECT_LE(entry.key().size(), 21);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z][A-Za-z' ]*$")).match(entry.key()).hasMatch())
            << entry.key().toStdString();
        if (entry.value() > 1) {
            ++sharedNames;
            EXPECT_LE(entry.value(), 5) << entry.key().toStdString();
        }
    }
    // The totals fit together: 135 names less 17 shared ones leaves 118 used once, and 158 - 118 =
    // 40 entries share a name, the number of variants expected below.
    EXPECT_EQ(sharedNames, 17);

    // nameInfo stands exactly where another entry shares the name.
    const Counts variants = countBy(Config::NAME_INFO);
    int withVariant = 0;
    QSet<QString> titles;
    for (const QDomElement &game : allGames()) {
        const bool shared = names.value(Config::text(game, Config::NAME)) > 1;
        EXPECT_EQ(Config::hasChild(game, Config::NAME_INFO), shared) << codeOf(game).toStdString();
        withVariant += Config::hasChild(game, Config::NAME_INFO);
        EXPECT_LE(Config::text(game, Config::NAME_INFO).size(), 22);
        // The bar cannot occur in a name, as the pattern above allows only letters, apostrophes
        // and spaces, so two different pairs cannot join into the same title.
        titles.insert(Config::text(game, Config::NAME) + u'|' + Config::text(game, Config::NAME_INFO));
    }
    EXPECT_EQ(withVariant, 40);
    // 40 entries carry 32 different texts, so the variant text alone does not identify a game;
    // only together with the name is it unique.
    EXPECT_EQ(variants.size(), 32);
    EXPECT_EQ(titles.size(), 158);
}

TEST(ConfigTest, EntriesStandInCatalogueOrderUnderUniqueCodes)
{
    const QRegularExpression codeForm(QStringLiteral("^[a-z][A-Za-z0-9]*$"));
    QSet<QString> codes;
    QString previous;
    for (const QDomElement &game : allGames()) {
        // Equal neighbours are allowed because variants share a name. The first comparison is
        // against a null string, which sorts before any name.
        const QString name = Config::text(game, Config::NAME);
        // Both orderings hold, so every reader may sort either way and keep the catalogue order.
        EXPECT_LE(previous, name);
        EXPECT_LE(previous.compare(name, Qt::CaseInsensitive), 0);
        previous = name;
        EXPECT_TRUE(codeForm.match(codeOf(game)).hasMatch()) << codeOf(game).toStdString();
        codes.insert(codeOf(game));
        // Compares nodes, not texts: the lookup must lead back to this very entry. With a repeated
        // code, at least one of the two entries would fail here.
        EXPECT_EQ(Config::gameByCode(codeOf(game)), game);
    }
    EXPECT_EQ(codes.size(), 158);
}

TEST(ConfigTest, AttributesAreAsCounted)
{
    const Counts odds = countBy(Config::ODDS);
    EXPECT_EQ(odds.size(), 25);
    for (const QDomElement &game : allGames()) {
        EXPECT_GE(Config::odds(game), 1);
        EXPECT_LE(Config::odds(game), 90);
        // Turning the number back into text exposes an entry whose text is not the plain number,
        // such as one with a leading zero.
        EXPECT_EQ(QString::number(Config::odds(game)), Config::text(game, Config::ODDS));
    }

    // Each of these tallies has to add up to 158 when the child is required: here 87 + 71. A game
    // added to the catalogue therefore changes a number in every one of them.
    EXPECT_EQ(countBy(Config::AUTO_COMPLETE_ENABLED), (Counts{{"true", 87}, {"false", 71}}));
    EXPECT_EQ(countBy(Config::NUMBER_OF_PACKS), (Counts{{"0.5", 2}, {"1", 103}, {"2", 51}, {"3", 1}, {"4", 1}}));
    EXPECT_EQ(countBy(Config::TYPE),
              (Counts{{"Baker's Dozen", 5}, {"Builder", 59}, {"Canfield", 7}, {"Castle", 5}, {"Eliminator", 14},
                      {"Faerie Queen", 5}, {"Fan", 7}, {"Forty Thieves", 14}, {"Freecell", 6}, {"Klondike", 9},
                      {"Planner", 8}, {"Scorer", 4}, {"Spider", 11}, {"Weaver", 4}}));
    EXPECT_EQ(countBy(Config::TIME), (Counts{{"Quick", 21}, {"Medium", 103}, {"Long", 34}}));
    EXPECT_EQ(countBy(Config::DIFFICULTY), (Counts{{"Easy", 82}, {"Medium", 69}, {"Hard", 7}}));
    EXPECT_EQ(countBy(Config::SKILL), (Counts{{"Chance only", 6}, {"Mostly chance", 65}, {"Moderate", 40},
                                              {"Mostly skill", 43}, {"Difficult", 4}}));
    // This adds up to 156 only, because two entries have no such child; the next test names them.
    EXPECT_EQ(countBy(Config::UNIQUE), (Counts{{"true", 70}, {"false", 86}}));

    const Counts series = countBy(Config::SERIES);
    EXPECT_EQ(series.size(), 40);
    int inSeries = 0;
    for (const int members : series) {
        // A series with a single member would be no series, so a mistyped series name shows up
        // here as a group of one.
        EXPECT_GE(members, 2);
        inSeries += members;
    }
    // The other 52 games belong to no series.
    EXPECT_EQ(inSeries, 106);
}

TEST(ConfigTest, ValuesReadAsMoreThanText)
{
    QStringList notUnique;
    QStringList stripped;
    for (const QDomElement &game : allGames()) {
        // Collects the entries that read as false because the child is absent, as opposed to those
        // that say false.
        if (!Config::isTrue(game, Config::UNIQUE) && !Config::hasChild(game, Config::UNIQUE))
            notUnique.append(codeOf(game));
        if (Config::isStrippedPack(game))
            stripped.append(codeOf(game));
    }
    EXPECT_EQ(notUnique, (QStringList{"blindPatience", "blondesAndBrunettes"}));
    EXPECT_EQ(stripped, (QStringList{"amazons", "bowling"}));

    const QDomElement freecell = Config::gameByCode(QStringLiteral("freecell"));
    EXPECT_TRUE(Config::isTrue(freecell, Config::AUTO_COMPLETE_ENABLED));
    EXPECT_TRUE(Config::isTrue(freecell, Config::UNIQUE));
    EXPECT_EQ(Config::odds(freecell), 50);
    EXPECT_FALSE(Config::isTrue(Config::gameByCode(QStringLiteral("spider1Suit")), Config::AUTO_COMPLETE_ENABLED));
    // Blind Patience has no such child at all, so this checks that a missing flag reads as false.
    EXPECT_FALSE(Config::isTrue(Config::gameByCode(QStringLiteral("blindPatience")), Config::UNIQUE));
}

TEST(ConfigTest, LookupMatchesWholeCodesExactly)
{
    EXPECT_EQ(Config::text(Config::gameByCode(QStringLiteral("klondikeDeal3")), Config::NAME_INFO),
              QStringLiteral("1 Deck, Deal 3"));
    // These differ from a real code by case or by a trailing space, or are empty. The last two
    // occur in the XML only inside comments, which the lookup must not see.
    for (const QString &other : {QStringLiteral("Freecell"), QStringLiteral("freecell "), QString(),
                                 QStringLiteral("yukon2Decks10Columns"), QStringLiteral("bisley13Columns")})
        EXPECT_TRUE(Config::gameByCode(other).isNull()) << other.toStdString();
    // The indices just outside 0 to 157 give a null element, not a neighbouring game.
    EXPECT_TRUE(Config::gameAt(-1).isNull());
    EXPECT_TRUE(Config::gameAt(158).isNull());
    EXPECT_EQ(codeOf(Config::gameAt(0)), QStringLiteral("accordionDealAll"));
    EXPECT_EQ(codeOf(Config::gameAt(157)), QStringLiteral("yukon2Decks9Columns"));

    // Absent children read as empty, never as the layout whitespace.
    const QDomElement aliBaba = Config::gameByCode(QStringLiteral("aliBaba"));
    EXPECT_FALSE(Config::hasChild(aliBaba, Config::NAME_INFO));
    // Null and empty strings compare equal in Qt, so this does not tell the two apart.
    EXPECT_EQ(Config::text(aliBaba, Config::NAME_INFO), QString());
    EXPECT_EQ(Config::text(aliBaba, Config::NAME), QStringLiteral("Ali Baba"));
    EXPECT_EQ(Config::text(aliBaba, Config::SERIES), QStringLiteral("Forty Thieves"));
    EXPECT_FALSE(Config::hasChild(Config::gameByCode(QStringLiteral("alhambra")), Config::SERIES));
}

TEST(ConfigTest, ControlsFollowTheRunningEdition)
{
    const QDomElement maze = Config::gameByCode(QStringLiteral("maze"));
    const QDomElement klondike = Config::gameByCode(QStringLiteral("klondikeDeal1"));
    // Maze has controls of its own and Klondike does not, which is the difference the loop below
    // depends on.
    ASSERT_TRUE(Config::hasControls(maze));
    ASSERT_FALSE(Config::hasControls(klondike));

    QMap<QString, QString> mazeByEdition;
    QMap<QString, QString> defaultByEdition;
    for (const QString &edition : {GlobalVars::WEB_VERSION, GlobalVars::DESKTOP_VERSION, GlobalVars::MOBILE_VERSION}) {
        // Lives for one pass of the loop, so the edition is restored before the next one is set.
        // Both texts must be read while it is in force.
        EditionGuard guard(edition);
        mazeByEdition[edition] = Config::controlsText(maze);
        defaultByEdition[edition] = Config::defaultControlsText();
        // Without controls of its own, a game falls back to the default text of the running
        // edition.
        EXPECT_EQ(Config::controlsText(klondike), Config::defaultControlsText());
        EXPECT_NE(Config::controlsText(maze), Config::defaultControlsText());
    }
    // The mouse editions share one wording; touch has its own.
    EXPECT_EQ(mazeByEdition[GlobalVars::WEB_VERSION], mazeByEdition[GlobalVars::DESKTOP_VERSION]);
    EXPECT_NE(mazeByEdition[GlobalVars::WEB_VERSION], mazeByEdition[GlobalVars::MOBILE_VERSION]);
    // Unlike Maze's own text, the default wording does differ between web and desktop.
    EXPECT_NE(defaultByEdition[GlobalVars::WEB_VERSION], defaultByEdition[GlobalVars::DESKTOP_VERSION]);
    EXPECT_NE(defaultByEdition[GlobalVars::WEB_VERSION], defaultByEdition[GlobalVars::MOBILE_VERSION]);
}

TEST(ConfigTest, OwnControlsComeInFourKinds)
{
    // Groups games by the wording of their controls. Those that use the default return an empty
    // string and so drop out of the tally.
    const Counts kinds = countBy([](const QDomElement &game) {
        if (!Config::hasControls(game))
            return QString();
        // The edition is fixed for each reading, so that all texts compared come from the same
        // edition.
        EditionGuard guard(GlobalVars::MOBILE_VERSION);
        return Config::controlsText(game);
    });
    int withControls = 0;
    for (const int entries : kinds)
        withControls += entries;
    EXPECT_EQ(withControls, 29);
    EXPECT_EQ(kinds.size(), 4);

    // The texts are the keys of the tally and were read in the mobile edition, so the lookups
    // below need that edition too. This guard stays until the test ends.
    EditionGuard guard(GlobalVars::MOBILE_VERSION);
    const QStringList pairing = {"accordionDealAll", "accordionDealDuringGame", "fourteenOut", "monteCarlo",
                                 "nestor", "pyramid", "thirteens", "vertical"};
    // The four kinds have 8, 19, 1 and 1 members, 29 in all. Only one kind has 8, so finding 8 for
    // each of these eight codes shows that they are exactly its members.
    for (const QString &code : pairing)
        EXPECT_EQ(kinds.value(Config::controlsText(Config::gameByCode(code))), 8) << code.toStdString();
    EXPECT_EQ(kinds.value(Config::controlsText(Config::gameByCode(QStringLiteral("golfAceKingWrap")))), 19);
    EXPECT_EQ(kinds.value(Config::controlsText(Config::gameByCode(QStringLiteral("bowling")))), 1);
    EXPECT_EQ(kinds.value(Config::controlsText(Config::gameByCode(QStringLiteral("maze")))), 1);
}

TEST(ConfigTest, HelpTextsKeepTheirForm)
{
    for (const QDomElement &game : allGames()) {
        for (auto form = HELP_FORMS.cbegin(); form != HELP_FORMS.cend(); ++form) {
            const std::string where = (codeOf(game) + u'.' + form.key()).toStdString();
            // Checked ahead of reading, so that a missing text is reported as missing and not as
            // one of the wrong length. The ASSERT stands in the test body and ends the whole test.
            ASSERT_TRUE(Config::hasChild(game.firstChildElement(Config::HELP), form.key())) << where;
            expectForm(Config::helpText(game, form.key()), form.value(), where);
        }
    }
}

TEST(ConfigTest, ControlsTextsKeepTheirForm)
{
    for (const QDomElement &game : allGames()) {
        // For a game without controls this is a null element: the loop below makes no pass, and
        // the comparison after it sets two empty strings against each other.
        const QDomElement controls = game.firstChildElement(Config::HELP).firstChildElement(Config::CONTROLS);
        for (QDomElement edition = controls.firstChildElement(); !edition.isNull();
             edition = edition.nextSiblingElement())
            expectForm(edition.text(), CONTROLS_FORM, codeOf(game).toStdString());
        EXPECT_EQ(controls.firstChildElement(QStringLiteral("web")).text(),
                  controls.firstChildElement(QStringLiteral("desktop")).text());
    }
    const QDomElement defaults = Config::games().firstChildElement(QStringLiteral("defaultControls"));
    // Exact lengths, passed as both minimum and maximum, so any edit that changes the length of a
    // default text must be followed here.
    const QMap<QString, int> lengths = {{"web", 191}, {"desktop", 218}, {"mobile", 157}};
    for (auto edition = lengths.cbegin(); edition != lengths.cend(); ++edition) {
        const QString text = defaults.firstChildElement(edition.key()).text();
        expectForm(text, {1, 1, edition.value(), edition.value()}, edition.key().toStdString());
    }
}

TEST(ConfigTest, VariantsOutsideTheCatalogueStandInCommentsOnly)
{
    QFile file(QStringLiteral(":/assets/games.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    QStringList commented;
    while (!reader.atEnd()) {
        // Only comments matter here. They are read from the raw stream, as the lookups work on
        // elements and do not show them.
        if (reader.readNext() != QXmlStreamReader::Comment)
            continue;
        QDomDocument entry;
        // Each comment has to hold a complete game element that parses as a document of its own; a
        // note in plain words would fail here.
        ASSERT_TRUE(entry.setContent(reader.text().toString())) << reader.text().toString().toStdString();
        EXPECT_EQ(entry.documentElement().tagName(), QStringLiteral("game"));
        commented.append(entry.documentElement().firstChildElement(Config::NAME_CODE).text().trimmed());
    }
    // The list is compared in file order, so moving a commented entry past another one fails as
    // well.
    EXPECT_EQ(commented, (QStringList{"bisley13Columns", "carpetAcesFoundations", "whiteheadDeal3",
                                      "yukon2Decks10Columns"}));
    for (const QString &code : commented)
        EXPECT_TRUE(Config::gameByCode(code).isNull());
}
