#include "accounts/ServiceSettings.h"
#include "accounts/WebService.h"
#include "library/utils/TimerService.h"
#include "support/FakeWebService.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int ANSWER_TIMEOUT = 5000;

TEST(WebServiceAddressTest, EveryValueIsPercentEncodedByteForByte)
{
    const struct
    {
        QString value;
        QByteArray encoded;
    } cases[] = {
        {QStringLiteral("Ann_99"), "Ann_99"},
        {QStringLiteral("a-b.c_d~e"), "a-b.c_d~e"},
        {QStringLiteral("a+b"), "a%2Bb"},
        {QStringLiteral("a&b=c"), "a%26b%3Dc"},
        {QStringLiteral("100%"), "100%25"},
        {QStringLiteral("Ann Lee"), "Ann%20Lee"},
        {QStringLiteral("Zoë"), "Zo%C3%AB"},
        {QStringLiteral("a/b?c#d"), "a%2Fb%3Fc%23d"},
        {QString(), ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(WebService::encodeQuery({{QStringLiteral("username"), c.value}}), "username=" + c.encoded)
            << c.value.toStdString();
    }
    EXPECT_EQ(WebService::encodeQuery({{QStringLiteral("username"), QStringLiteral("a")},
                                       {QStringLiteral("games"), QString()}}),
              "username=a&games=")
        << "an empty value still sends its name";
}

TEST(WebServiceAddressTest, TheAddressIsBaseFolderScriptAndQuery)
{
    ServiceSettings::setBaseAddress(QStringLiteral("https://service.example.com/api/"));
    EXPECT_EQ(WebService::address(QStringLiteral("login.php"), {{QStringLiteral("username"), QStringLiteral("a b")},
                                                               {QStringLiteral("password"), QStringLiteral("x")}}),
              "https://service.example.com/api/QuorbelRozavaruz/login.php?username=a%20b&password=x");
    ServiceSettings::restoreDefaults();
    EXPECT_TRUE(WebService::address(QStringLiteral("login.php"), {}).isEmpty());
}

TEST(WebServiceAddressTest, SettingsComeFromTheConfigurationWithTheirDefaults)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("velmora.conf"));
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(ServiceSettings::BASE_ADDRESS_KEY, QStringLiteral("http://accounts.example.com"));
    }
    ServiceSettings::load(QSettings(path, QSettings::IniFormat));
    EXPECT_EQ(ServiceSettings::baseAddress(), QStringLiteral("http://accounts.example.com"));
    EXPECT_EQ(ServiceSettings::resetStatePassword(), QStringLiteral("tulipmoz")) << "not configured: the default";
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(ServiceSettings::RESET_STATE_PASSWORD_KEY, QStringLiteral("abcdefgh"));
    }
    ServiceSettings::load(QSettings(path, QSettings::IniFormat));
    EXPECT_EQ(ServiceSettings::resetStatePassword(), QStringLiteral("abcdefgh"));
    EXPECT_EQ(ServiceSettings::requestTimeLimitMs(), 30000) << "not configured: the default";
    for (const auto &[value, limit] : {std::pair("12", 12000), std::pair("0", 12000), std::pair("-5", 12000),
                                       std::pair("ten", 12000), std::pair("3601", 12000), std::pair("3600", 3600000)}) {
        {
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue(ServiceSettings::REQUEST_TIME_LIMIT_KEY, QString::fromLatin1(value));
        }
        ServiceSettings::load(QSettings(path, QSettings::IniFormat));
        EXPECT_EQ(ServiceSettings::requestTimeLimitMs(), limit) << value << ": a limit that is no whole, positive "
                                                                            "number of seconds keeps the one before";
    }
    ServiceSettings::restoreDefaults();
    EXPECT_TRUE(ServiceSettings::baseAddress().isEmpty());
    EXPECT_EQ(ServiceSettings::requestTimeLimitMs(), 30000);
}

// The warnings said while it lives.
class SaidWarnings
{
public:
    SaidWarnings() : m_previous(qInstallMessageHandler(&SaidWarnings::keep)) { said().clear(); }
    ~SaidWarnings() { qInstallMessageHandler(m_previous); }
    static QStringList &said()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg)
            said() << message;
    }
    QtMessageHandler m_previous;
};

TEST(WebServiceSettingsTest, PasswordsGoOnlyToAnHttpsServiceOrToThisDevice)
{
    const struct
    {
        const char *address;
        bool usable;
    } cases[] = {
        {"https://accounts.example.com/api", true},
        {"HTTPS://accounts.example.com", true},
        {"http://127.0.0.1:8080/accounts", true},
        {"http://localhost/accounts", true},
        {"http://[::1]:8080", true},
        {"http://accounts.example.com/api", false},
        {"http://127.0.0.1.example.com", false},
        {"http://user:secret@accounts.example.com", false},
        {"file:///srv/accounts", false},
        {"ftp://accounts.example.com", false},
        {"accounts.example.com", false},
        {"https://", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address);
        SaidWarnings warnings;
        ServiceSettings::setBaseAddress(QLatin1String(c.address));
        EXPECT_EQ(ServiceSettings::baseAddressProblem().isEmpty(), c.usable);
        if (c.usable) {
            EXPECT_TRUE(SaidWarnings::said().isEmpty());
        } else {
            ASSERT_EQ(SaidWarnings::said().size(), 1) << "said when it is set";
            EXPECT_TRUE(SaidWarnings::said()[0].contains(ServiceSettings::BASE_ADDRESS_KEY));
            EXPECT_FALSE(SaidWarnings::said()[0].contains(QLatin1String("secret"))) << "no credentials repeated";
            WebService client;
            QSignalSpy failed(&client, &WebService::failed);
            client.send(QStringLiteral("login.php"), {{QStringLiteral("password"), QStringLiteral("pw")}});
            client.send(QStringLiteral("login.php"), {{QStringLiteral("password"), QStringLiteral("pw")}});
            EXPECT_EQ(failed.size(), 2) << "each request fails at once, unsent";
            EXPECT_FALSE(client.isRunning());
            EXPECT_EQ(SaidWarnings::said().size(), 1) << "said once, not at every request";
        }
        ServiceSettings::restoreDefaults();
    }
    SaidWarnings warnings;
    ServiceSettings::setBaseAddress(QString());
    EXPECT_FALSE(ServiceSettings::baseAddressProblem().isEmpty());
    EXPECT_TRUE(SaidWarnings::said().isEmpty()) << "playing offline is nothing to warn of";
}

class WebServiceTest : public ::testing::Test
{
protected:
    FakeWebService service;
    WebService client;
    QSignalSpy answered{&client, &WebService::answered};
    QSignalSpy failed{&client, &WebService::failed};

    bool waitForEnd() const
    {
        return QTest::qWaitFor([this] { return answered.size() + failed.size() > 0; }, ANSWER_TIMEOUT);
    }
};

TEST_F(WebServiceTest, TheServiceReceivesTheTextsUnchangedAndTheBodyComesBackWhole)
{
    const QString name = QStringLiteral("a+b&c=d%e f Zoë");
    service.answer(QStringLiteral("login.php"), " login\n");
    client.send(QStringLiteral("login.php"), {{QStringLiteral("username"), name},
                                             {QStringLiteral("password"), QStringLiteral("pw")}});
    EXPECT_TRUE(client.isRunning());
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(answered.size(), 1);
    EXPECT_EQ(answered[0][0].toByteArray(), " login\n") << "nothing trimmed";
    EXPECT_FALSE(client.isRunning());

    ASSERT_EQ(service.requests.size(), 1);
    const FakeWebService::Request &request = service.requests[0];
    EXPECT_EQ(request.script, QStringLiteral("login.php"));
    EXPECT_EQ(request.rawQuery, "username=a%2Bb%26c%3Dd%25e%20f%20Zo%C3%AB&password=pw");
    EXPECT_EQ(request.value(QStringLiteral("username")), name);
}

TEST_F(WebServiceTest, WithoutABaseAddressTheRequestFailsAtOnce)
{
    ServiceSettings::restoreDefaults();
    client.send(QStringLiteral("login.php"), {{QStringLiteral("username"), QStringLiteral("a")}});
    EXPECT_EQ(failed.size(), 1) << "before send returned";
    EXPECT_FALSE(client.isRunning());
    QTest::qWait(50);
    EXPECT_TRUE(service.requests.isEmpty());
    EXPECT_TRUE(answered.isEmpty());
}

TEST_F(WebServiceTest, AClosedConnectionIsAFailure)
{
    service.fail(QStringLiteral("forgotPassword.php"));
    client.send(QStringLiteral("forgotPassword.php"), {{QStringLiteral("username"), QStringLiteral("a")}});
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(failed.size(), 1);
    EXPECT_TRUE(answered.isEmpty());
    EXPECT_FALSE(service.requests.isEmpty());
}

TEST_F(WebServiceTest, ARequestSentAgainDropsTheOneStillRunning)
{
    service.hold(QStringLiteral("login.php"));
    service.answer(QStringLiteral("login.php"), "incorrect");
    client.send(QStringLiteral("login.php"), {{QStringLiteral("username"), QStringLiteral("first")}});
    ASSERT_TRUE(service.waitForRequests(1));
    client.send(QStringLiteral("login.php"), {{QStringLiteral("username"), QStringLiteral("second")}});
    ASSERT_TRUE(service.waitForRequests(2));
    service.release(QStringLiteral("login.php"));
    ASSERT_TRUE(waitForEnd());
    QTest::qWait(50);
    EXPECT_EQ(answered.size(), 1) << "only the second request is answered";
    EXPECT_TRUE(failed.isEmpty()) << "the dropped one is not a failure";
}

TEST_F(WebServiceTest, OnlyATwoHundredOfTheServiceItselfIsAnAnswer)
{
    const struct
    {
        int status;
        bool answer;
    } cases[] = {{200, true}, {201, true}, {204, true}, {301, false}, {302, false}, {303, false},
                 {307, false}, {308, false}, {400, false}, {404, false}, {500, false}, {503, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status);
        service.reset();
        answered.clear();
        failed.clear();
        QList<std::pair<QByteArray, QByteArray>> headers;
        if (c.status >= 300 && c.status < 400)
            headers << std::pair(QByteArray("Location"), service.baseAddress().toUtf8() + "/portal");
        service.reply(QStringLiteral("login.php"), {c.status, c.status == 204 ? QByteArray() : "login", headers});
        service.answer(QStringLiteral("portal"), "login");
        client.send(QStringLiteral("login.php"), {{QStringLiteral("username"), QStringLiteral("a")}});
        ASSERT_TRUE(waitForEnd());
        QTest::qWait(50);
        EXPECT_EQ(answered.size(), c.answer ? 1 : 0);
        EXPECT_EQ(failed.size(), c.answer ? 0 : 1);
        EXPECT_EQ(service.scripts(), QStringList{QStringLiteral("login.php")}) << "no redirect followed";
    }
}

TEST_F(WebServiceTest, ARequestWithoutAnAnswerWithinTheTimeLimitFailsAndTheClientGoesOn)
{
    ServiceSettings::setRequestTimeLimitSeconds(5);
    service.hold(QStringLiteral("login.php"));
    client.send(QStringLiteral("login.php"), {{QStringLiteral("username"), QStringLiteral("a")}});
    ASSERT_TRUE(service.waitForRequests(1));
    TimerService::instance().advance(4999);
    EXPECT_TRUE(client.isRunning());
    EXPECT_TRUE(failed.isEmpty());
    TimerService::instance().advance(1);
    EXPECT_EQ(failed.size(), 1) << "abandoned at the limit";
    EXPECT_FALSE(client.isRunning());

    service.release(QStringLiteral("login.php"));
    service.answer(QStringLiteral("login.php"), "login");
    QTest::qWait(50);
    EXPECT_TRUE(answered.isEmpty()) << "an answer after the limit is not heard";
    client.send(QStringLiteral("login.php"), {{QStringLiteral("username"), QStringLiteral("b")}});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !client.isRunning(); }, ANSWER_TIMEOUT));
    ASSERT_EQ(answered.size(), 1) << "the next request goes as usual";
    EXPECT_EQ(answered[0][0].toByteArray(), "login");
    TimerService::instance().advance(10000);
    EXPECT_EQ(failed.size(), 1) << "no time limit left running after an answer";
    ServiceSettings::restoreDefaults();
}

TEST_F(WebServiceTest, ABodyLongerThanTheCapIsAFailure)
{
    const QByteArray atTheCap(WebService::MAX_BODY_BYTES, 'x');
    service.answer(QStringLiteral("getStatsAndFavourites.php"), atTheCap);
    client.send(QStringLiteral("getStatsAndFavourites.php"), {});
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(answered.size(), 1);
    EXPECT_EQ(answered[0][0].toByteArray().size(), WebService::MAX_BODY_BYTES) << "read whole";

    answered.clear();
    service.answer(QStringLiteral("getStatsAndFavourites.php"), atTheCap + 'x');
    client.send(QStringLiteral("getStatsAndFavourites.php"), {});
    ASSERT_TRUE(waitForEnd());
    EXPECT_TRUE(answered.isEmpty());
    EXPECT_EQ(failed.size(), 1);
}

TEST_F(WebServiceTest, ARequestReachesTheServiceOnceOnAConnectionOfItsOwn)
{
    // A server that keeps its connections open after answering, as most do.
    service.keepConnectionsOpen();
    service.answer(QStringLiteral("login.php"), "login");
    client.send(QStringLiteral("login.php"), {{QStringLiteral("username"), QStringLiteral("a")}});
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(answered.size(), 1);

    // The next request: the server closes its connection without answering.
    service.fail(QStringLiteral("changePassword.php"));
    client.send(QStringLiteral("changePassword.php"), {{QStringLiteral("newPassword"), QStringLiteral("n")}});
    ASSERT_TRUE(waitForEnd());
    QTest::qWait(200);
    EXPECT_EQ(failed.size(), 1);
    ASSERT_EQ(service.requestsTo(QStringLiteral("changePassword.php")).size(), 1) << "never sent again";
    EXPECT_NE(service.requests[1].connection, service.requests[0].connection) << "no connection is reused";
    EXPECT_EQ(service.requests[0].method, "GET");
    EXPECT_EQ(service.requests[0].headers.value("connection").toLower(), "close");
}

} // namespace
