/*
 * Checks how a request becomes an address and how one client behaves from sending to its end. The
 * address tests compare exact bytes; the others run a client against a fake service, let the event
 * loop turn and count two signals, one for an answer and one for a failure. The base address is
 * shared by the whole process, so the address tests that set it put the defaults back.
 */
#include "ServiceSettings.h"
#include "WebService.h"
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
    // Letters, digits and - . _ ~ stay as they are; the other characters here become a percent
    // sign and two hex digits per UTF-8 byte. ë is the bytes C3 AB, so Zoë gives Zo%C3%AB. A plus
    // must become %2B, since form decoding reads a bare + as a space.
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
    // With the defaults back there is no base address, and the result is empty rather than a
    // relative address.
    ServiceSettings::restoreDefaults();
    EXPECT_TRUE(WebService::address(QStringLiteral("login.php"), {}).isEmpty());
}

TEST(WebServiceAddressTest, SettingsComeFromTheConfigurationWithTheirDefaults)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("velmora.conf"));
    {
        // The inner scope matters: QSettings writes its values out at the latest when it is
        // destroyed, so the file is complete before it is loaded.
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
    ServiceSettings::restoreDefaults();
    EXPECT_TRUE(ServiceSettings::baseAddress().isEmpty());
}

class WebServiceTest : public ::testing::Test
{
protected:
    // Members are built in this order and destroyed in reverse: the spies need a living client to
    // connect to, and the client goes before the service it talks to.
    FakeWebService service;
    WebService client;
    QSignalSpy answered{&client, &WebService::answered};
    QSignalSpy failed{&client, &WebService::failed};

    // Ends on the first signal of either kind, so a failure does not sit out the five seconds;
    // false means neither came. The spies are not cleared, so a second call would return at once.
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
    // No event loop has run since send, so the signal must have been emitted inside the call.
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
    // The first request must have reached the service before the second is sent; otherwise nothing
    // would be running to drop.
    ASSERT_TRUE(service.waitForRequests(1));
    client.send(QStringLiteral("login.php"), {{QStringLiteral("username"), QStringLiteral("second")}});
    ASSERT_TRUE(service.waitForRequests(2));
    service.release(QStringLiteral("login.php"));
    ASSERT_TRUE(waitForEnd());
    // waitForEnd returns at the first signal, so this pause leaves room for a late second one to
    // be counted.
    QTest::qWait(50);
    EXPECT_EQ(answered.size(), 1) << "only the second request is answered";
    EXPECT_TRUE(failed.isEmpty()) << "the dropped one is not a failure";
}

} // namespace
