// The HTTP client: challenge parsing, Digest computation, the authorization
// cache and the requests against the loopback camera.

#include "OnvifCameraServer.h"
#include "OnvifClient.h"
#include "OnvifMessage.h"

#include <QRegularExpression>
#include <QtTest>

using namespace ONVIF;
using OnvifCam::CameraServer;

namespace {

const QString kInfoReply = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\">"
    "<s:Body><tds:GetDeviceInformationResponse xmlns:tds=\"http://www.onvif.org/ver10/device/wsdl\">"
    "<tds:Model>M</tds:Model></tds:GetDeviceInformationResponse></s:Body></s:Envelope>");

QString infoRequest(const QString &user, const QString &password)
{
    std::unique_ptr<Message> m(Message::getMessageWithUserInfo({}, user, password));
    QDomElement request = Message::newElement(QStringLiteral("GetDeviceInformation"));
    request.setAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.onvif.org/ver10/device/wsdl"));
    m->appendToBody(request);
    return m->toXmlStr();
}

} // namespace

class TestOnvifClient : public QObject
{
    Q_OBJECT

    std::unique_ptr<CameraServer> server;

    QStringList params(const QString &user, const QString &password, int mode) const
    {
        return {server->address().toString(), user, password, QString::number(mode)};
    }

private slots:
    void init()
    {
        server.reset(new CameraServer);
        QVERIFY(server->listen());
        server->setCredentials(QStringLiteral("admin"), QStringLiteral("s3cret"));
        server->setReply(OnvifCam::GetDeviceInformation, kInfoReply.toUtf8());
    }

    void cleanup() { server.reset(); }

    void parseChallenge_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("realm");
        QTest::addColumn<QString>("nonce");
        QTest::addColumn<QString>("qop");
        QTest::addColumn<QString>("chosenQop");
        QTest::newRow("base64 nonce, qop list")
            << "Digest realm=\"cam\", qop=\"auth,auth-int\", nonce=\"dGVzdA==\", algorithm=MD5"
            << "cam"
            << "dGVzdA=="
            << "auth,auth-int"
            << "auth";
        QTest::newRow("unquoted base64 nonce") << "Digest realm=cam,nonce=YWJjZA==,qop=auth"
                                               << "cam"
                                               << "YWJjZA=="
                                               << "auth"
                                               << "auth";
        QTest::newRow("comma and quote in realm") << "Digest realm=\"a, \\\"b\\\" c\", nonce=\"n\""
                                                  << "a, \"b\" c"
                                                  << "n"
                                                  << ""
                                                  << "";
        QTest::newRow("basic before digest")
            << "Basic realm=\"basic\", Digest realm=\"dig\", nonce=\"n2\", qop=\"auth-int\""
            << "dig"
            << "n2"
            << "auth-int"
            << "auth-int";
        QTest::newRow("scheme in other case, odd spacing")
            << "  digest   REALM = \"r\" ,NONCE=\"x=y=\"  ,  QOP=\"auth\""
            << "r"
            << "x=y="
            << "auth"
            << "auth";
        QTest::newRow("sha-256 offered before md5")
            << "Digest realm=\"r\", qop=\"auth\", algorithm=SHA-256, nonce=\"s256\", "
               "Digest realm=\"r\", qop=\"auth\", algorithm=MD5, nonce=\"bTU=\""
            << "r"
            << "bTU="
            << "auth"
            << "auth";
        QTest::newRow("md5 without algorithm after sha-256")
            << "Digest realm=\"r\", nonce=\"s256\", algorithm=\"SHA-256\", qop=\"auth\", Digest realm=\"r\", nonce=\"plain\", qop=\"auth-int\""
            << "r"
            << "plain"
            << "auth-int"
            << "auth-int";
    }

    void parseChallenge()
    {
        QFETCH(QString, header);
        const auto table = parseAuthHeader(header);
        QTEST(table.value("realm"), "realm");
        QTEST(table.value("nonce"), "nonce");
        QTEST(table.value("qop"), "qop");
        QTEST(Client::chooseQop(table.value("qop")), "chosenQop");
    }

    void unusableChallenges_data()
    {
        QTest::addColumn<QString>("header");
        QTest::newRow("empty") << QString();
        QTest::newRow("basic only") << QStringLiteral("Basic realm=\"x\"");
        QTest::newRow("junk") << QStringLiteral(",,,===\"\"\"");
    }

    void unusableChallenges()
    {
        QFETCH(QString, header);
        QVERIFY(parseAuthHeader(header).isEmpty());
    }

    void digestRfcExample()
    {
        // RFC 2617, section 3.5 (a GET).
        QCOMPARE(Client::digestResponse("GET", "/dir/index.html", "Mufasa", "testrealm@host.com", "Circle Of Life",
                                        "dcd98b7102dd2f0e8b11d0f600bfb0c093", "00000001", "0a4f113b", "auth"),
                 QStringLiteral("6629fae49393a05397450978507c4ef1"));
    }

    void digestPostByHand()
    {
        QCOMPARE(Client::digestResponse("POST", "/onvif/device_service", "admin", "Loopback Camera", "s3cret",
                                        "dGVzdCBub25jZSB3aXRoIHBhZA==", "00000001", "0a4f113b", "auth"),
                 QStringLiteral("ad244d42765256d70a71bb91105153c8"));
    }

    void digestUri_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("uri");
        QTest::newRow("port") << "http://192.168.1.10:8080/onvif/device_service"
                              << "/onvif/device_service";
        QTest::newRow("no port") << "http://192.168.1.10/onvif/Media"
                                 << "/onvif/Media";
        QTest::newRow("query") << "http://10.0.0.1:80/onvif/media?x=1&y=2"
                               << "/onvif/media?x=1&y=2";
        QTest::newRow("no path") << "http://10.0.0.1:80"
                                 << "/";
    }

    void digestUri()
    {
        QFETCH(QString, url);
        QTEST(Client::digestUri(url), "uri");
    }

    void authorizationForm()
    {
        const auto challenge = parseAuthHeader(
            "Digest realm=\"Loopback Camera\", qop=\"auth,auth-int\", nonce=\"dGVzdCBub25jZSB3aXRoIHBhZA==\", opaque=\"op\"");
        const QString value = Client::makeDigestAuthorization(
            challenge, "POST", "http://127.0.0.1:8000/onvif/device_service", "admin", "s3cret", "body", "0a4f113b");
        QVERIFY(value.startsWith("Digest "));
        for (const QString &part :
             {QStringLiteral("username=\"admin\""), QStringLiteral("realm=\"Loopback Camera\""),
              QStringLiteral("nonce=\"dGVzdCBub25jZSB3aXRoIHBhZA==\""), QStringLiteral("uri=\"/onvif/device_service\""),
              QStringLiteral("cnonce=\"0a4f113b\""), QStringLiteral("response=\"ad244d42765256d70a71bb91105153c8\""),
              QStringLiteral("qop=auth,"), QStringLiteral("nc=00000001"), QStringLiteral("opaque=\"op\"")})
            QVERIFY2(value.contains(part), qPrintable(part + " in " + value));
    }

    void stripHeader_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("with content") << "<s:Envelope><s:Header><a>x</a></s:Header><s:Body/></s:Envelope>"
                                      << "<s:Envelope><s:Body/></s:Envelope>";
        QTest::newRow("self-closing") << "<s:Envelope><s:Header/><s:Body/></s:Envelope>"
                                      << "<s:Envelope><s:Header/><s:Body/></s:Envelope>";
        QTest::newRow("absent") << "<s:Envelope><s:Body/></s:Envelope>"
                                << "<s:Envelope><s:Body/></s:Envelope>";
        QTest::newRow("too early") << "<s:Header></s:Header>"
                                   << "<s:Header></s:Header>";
    }

    void stripHeader()
    {
        QFETCH(QString, text);
        QTEST(stripSoapHeader(text, "s:Header"), "result");
    }

    void cnonce()
    {
        const QString a = makeCnonce();
        QCOMPARE(a.size(), 32);
        QVERIFY(QRegularExpression("^[0-9a-zA-Z]{32}$").match(a).hasMatch());
        QVERIFY(makeCnonce() != a);
    }

    void masking()
    {
        QVERIFY(!Client::maskUrl("rtsp://admin:s3cret@10.0.0.1/live").contains("s3cret"));
        QCOMPARE(Client::maskUrl("http://10.0.0.1/onvif"), QStringLiteral("http://10.0.0.1/onvif"));
        const QString soap = infoRequest("admin", "s3cret");
        const QString masked = Client::maskSoap(soap);
        QVERIFY(masked.contains("********</Password>"));
        QVERIFY(!masked.contains(QRegularExpression("<Password[^>]*>[A-Za-z0-9+/=]{28}<")));
    }

    void wrongParameterCount()
    {
        Client client;
        QCOMPARE(client.sendData(server->deviceServiceUrl(), infoRequest("admin", "s3cret"),
                                 {"127.0.0.1", "admin", "s3cret"}),
                 QString());
        QCOMPARE(server->requestCount(), 0);
    }

    void digestRetryAndCache()
    {
        server->setAuth(CameraServer::Auth::Digest);
        Client client;
        const QString url = server->deviceServiceUrl();
        Client::clearAuthCache(server->address().toString());
        QCOMPARE(client.sendData(url, infoRequest("admin", "s3cret"), params("admin", "s3cret", 2)), kInfoReply);
        auto requests = server->requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).status, 401);
        QVERIFY(requests.at(0).authorization.isEmpty());
        QCOMPARE(requests.at(1).status, 200);
        // Mode 2 sends no WS-Security header.
        QVERIFY(!requests.at(0).body.contains("s:Header"));
        QVERIFY(!requests.at(1).body.contains("UsernameToken"));
        QVERIFY(!Client::cachedAuthorization(url).isEmpty());

        // The accepted header goes out at once with the next request.
        server->clearRequests();
        QCOMPARE(client.sendData(url, infoRequest("admin", "s3cret"), params("admin", "s3cret", 2)), kInfoReply);
        requests = server->requests();
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests.at(0).authorization.startsWith("Digest "));

        // Mode 1 never sends it.
        server->clearRequests();
        server->setAuth(CameraServer::Auth::UsernameToken);
        QCOMPARE(client.sendData(url, infoRequest("admin", "s3cret"), params("admin", "s3cret", 1)), kInfoReply);
        QVERIFY(server->requests().at(0).authorization.isEmpty());

        Client::clearAuthCache(server->address().toString());
        QVERIFY(Client::cachedAuthorization(url).isEmpty());
    }

    void unsetModeBehavesAsDigest()
    {
        server->setAuth(CameraServer::Auth::Digest);
        Client client;
        Client::clearAuthCache(server->address().toString());
        QCOMPARE(
            client.sendData(server->deviceServiceUrl(), infoRequest("admin", "s3cret"), params("admin", "s3cret", -1)),
            kInfoReply);
    }

    void digestWrongPassword()
    {
        server->setAuth(CameraServer::Auth::Digest);
        Client client;
        const QString url = server->deviceServiceUrl();
        Client::clearAuthCache(server->address().toString());
        QCOMPARE(client.sendData(url, infoRequest("admin", "nope"), params("admin", "nope", 2)), QString());
        QCOMPARE(server->requestCount(), 2);
        QVERIFY(Client::cachedAuthorization(url).isEmpty());
    }

    void unauthorizedWithoutRetry()
    {
        server->setAlwaysUnauthorized(true);
        Client client;
        QCOMPARE(
            client.sendData(server->deviceServiceUrl(), infoRequest("admin", "s3cret"), params("admin", "s3cret", 0)),
            QString());
        QCOMPARE(server->requestCount(), 1);
    }

    void usernameToken()
    {
        server->setAuth(CameraServer::Auth::UsernameToken);
        Client client;
        QCOMPARE(
            client.sendData(server->deviceServiceUrl(), infoRequest("admin", "s3cret"), params("admin", "s3cret", 1)),
            kInfoReply);
        QCOMPARE(
            client.sendData(server->deviceServiceUrl(), infoRequest("admin", "wrong"), params("admin", "wrong", 1)),
            QString());
    }

    void faultIsNoReply()
    {
        Client client;
        QCOMPARE(client.sendData(server->mediaServiceUrl(),
                                 infoRequest("a", "b").replace("GetDeviceInformation", "GetProfiles"),
                                 params("a", "b", 0)),
                 QString());
    }

    // A camera that reads the request and never answers it is given up at
    // the client's timeout. The client waits in this thread's event loop, and
    // the timers of one thread fire in the order of their deadlines however
    // late the thread runs: one set to half the timeout before the request
    // goes out fires while the client still waits.
    void hangingServerCostsTheTimeout()
    {
        server->setHangOperations({"*"});
        Client client;
        bool returned = false;
        bool waitingAtHalf = false;
        QTimer half;
        half.setSingleShot(true);
        half.setTimerType(Qt::PreciseTimer);
        connect(&half, &QTimer::timeout, this, [&] { waitingAtHalf = !returned; });
        // Given up for the timeout, not for another fault.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("httpcode:\\s+0\\s+; error:\\s+\"timeout\""));
        half.start(Client::TimeoutMs / 2);
        QCOMPARE(
            client.sendData(server->deviceServiceUrl(), infoRequest("admin", "s3cret"), params("admin", "s3cret", 2)),
            QString());
        returned = true;
        half.stop();
        QVERIFY(waitingAtHalf);
        QCOMPARE(Client::lastHttpCode(), 0);
        // The camera had the whole request and never answered it; nothing else was sent.
        QCOMPARE(server->requestCount(), 1);
        QCOMPARE(server->requests().first().operation, OnvifCam::GetDeviceInformation);
        QCOMPARE(server->requests().first().status, 0);
    }

    void oversizedReplyRefused()
    {
        QByteArray big = kInfoReply.toUtf8();
        big.insert(big.indexOf("</s:Body>"), QByteArray(MaxReplyBytes, ' '));
        server->setReply(OnvifCam::GetDeviceInformation, big);
        Client client;
        QCOMPARE(client.sendData(server->deviceServiceUrl(), infoRequest("a", "b"), params("a", "b", 0)), QString());
    }

    void invalidUrl()
    {
        Client client;
        QCOMPARE(client.sendData(QString(), infoRequest("a", "b"), {"", "a", "b", "0"}), QString());
        QCOMPARE(client.sendData("not a url", infoRequest("a", "b"), {"", "a", "b", "0"}), QString());
    }

    void clearCacheBySubstring()
    {
        server->setAuth(CameraServer::Auth::Digest);
        Client client;
        QVERIFY(
            !client.sendData(server->deviceServiceUrl(), infoRequest("admin", "s3cret"), params("admin", "s3cret", 2))
                 .isEmpty());
        QVERIFY(!Client::cachedAuthorization(server->deviceServiceUrl()).isEmpty());
        Client::clearAuthCache("192.0.2.1");
        QVERIFY(!Client::cachedAuthorization(server->deviceServiceUrl()).isEmpty());
        Client::clearAuthCache(server->address().toString());
        QVERIFY(Client::cachedAuthorization(server->deviceServiceUrl()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestOnvifClient)
#include "tst_onvifclient.moc"
