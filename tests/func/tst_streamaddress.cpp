// Stream addresses of every kind of record, and the ONVIF write-back against a
// loopback camera that answers with the replies recorded from a real camera
// (IPG-8150PSS, from github.com/faithoflifedev/easy_onvif_workspace, MIT; the
// copy and its LICENSE are under tests/onvif/fixtures).

#include "CommonHelperStream.h"
#include "DeviceController.h"
#include "DeviceInfoManager.h"
#include "OnvifCameraServer.h"
#include "OnvifService.h"
#include "OrmHelper.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

QString cameraDir()
{
    return QStringLiteral(KELVO_TEST_SOURCE_DIR
                          "/tests/onvif/fixtures/easy_onvif_workspace/packages/easy_onvif/test/xml/IPG-8150PSS");
}

// Roads run off the test's thread: a test waits for the one it started, so
// none is left to finish inside the next test.
void saveAndWait(FUN_DEV_INFO *dev)
{
    QSignalSpy done(ONVIF::Service::instance(), &ONVIF::Service::roadFinished);
    CommonHelper::saveDevInfo(dev);
    QVERIFY(done.wait(30000));
}

QByteArray streamUriReply(const QString &uri)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\" "
                          "xmlns:tt=\"http://www.onvif.org/ver10/schema\" "
                          "xmlns:trt=\"http://www.onvif.org/ver10/media/wsdl\"><s:Body>"
                          "<trt:GetStreamUriResponse><trt:MediaUri><tt:Uri>%1</tt:Uri></trt:MediaUri>"
                          "</trt:GetStreamUriResponse></s:Body></s:Envelope>")
        .arg(uri.toHtmlEscaped())
        .toUtf8();
}

} // namespace

class TestStreamAddress : public QObject
{
    Q_OBJECT

    std::unique_ptr<OnvifCam::CameraServer> m_camera;

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo::exists(cameraDir()));
        m_camera = std::make_unique<OnvifCam::CameraServer>();
        QVERIFY(m_camera->listen());
        m_camera->loadCameraDir(cameraDir());
        m_camera->setAuth(OnvifCam::CameraServer::Auth::Digest);
        m_camera->setCredentials("a b", "pw@x:/");
        QVERIFY(ONVIF::Service::instance());
    }

    void devUrl_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("stream");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("onvifUri"); // GetStreamUri answer of the camera
        QTest::addColumn<QString>("url");
        const QString none;
        QTest::newRow("ipc main") << 0 << 0 << 0 << "" << none << "rtsp://op:@10.0.0.5:554/stream1";
        QTest::newRow("ipc sub") << 0 << 0 << 1 << "" << none << "rtsp://op:@10.0.0.5:554/stream2";
        QTest::newRow("ipc channel 1") << 0 << 1 << 1 << "" << none << "rtsp://op:@10.0.0.5:554/stream2";
        QTest::newRow("ipc channel 2") << 0 << 2 << 1 << "" << none << "rtsp://op:@10.0.0.5:554/1/stream2";
        QTest::newRow("ipc channel 3") << 0 << 3 << 0 << "" << none << "rtsp://op:@10.0.0.5:554/2/stream1";
        QTest::newRow("nvr channel 3") << 1 << 3 << 0 << "" << none << "rtsp://op:@10.0.0.5:554/stream1-3";
        QTest::newRow("nvr channel 12 sub") << 1 << 12 << 1 << "" << none << "rtsp://op:@10.0.0.5:554/stream2-12";
        QTest::newRow("nvr itself") << 1 << 0 << 0 << "" << none << "rtsp://op:@10.0.0.5:554/stream1";
        QTest::newRow("percent in password")
            << 0 << 0 << 0 << "%41x" << none << "rtsp://op:%2541x@10.0.0.5:554/stream1";
        QTest::newRow("delimiters in password")
            << 1 << 2 << 0 << "p#s/w@x:?" << none << "rtsp://op:p%23s%2Fw%40x%3A%3F@10.0.0.5:554/stream1-2";
        QTest::newRow("onvif main") << 2 << 0 << 0 << "pw@x:/"
                                    << "rtsp://127.0.0.1/live/0/MAIN"
                                    << "rtsp://a%20b:pw%40x%3A%2F@127.0.0.1/live/0/MAIN";
        QTest::newRow("onvif sub") << 2 << 0 << 1 << "pw@x:/"
                                   << "rtsp://127.0.0.1:8554/live/0/MAIN"
                                   << "rtsp://a%20b:pw%40x%3A%2F@127.0.0.1:8554/live/0/MAIN";
        // The operator's credentials never go to a host the camera points at.
        QTest::newRow("onvif other host") << 2 << 0 << 0 << "pw@x:/"
                                          << "rtsp://10.200.1.2/live/0/MAIN"
                                          << "rtsp://10.200.1.2/live/0/MAIN";
        QTest::newRow("onvif host as prefix") << 2 << 0 << 0 << "pw@x:/"
                                              << "rtsp://127.0.0.10/live/0/MAIN"
                                              << "rtsp://127.0.0.10/live/0/MAIN";
        QTest::newRow("onvif with credentials") << 2 << 0 << 0 << "pw@x:/"
                                                << "rtsp://u:p@127.0.0.1/live/0/SUB"
                                                << "rtsp://u:p@127.0.0.1/live/0/SUB";
        QTest::newRow("onvif http") << 2 << 0 << 0 << "pw@x:/"
                                    << "http://10.200.1.2/live.sdp"
                                    << "http://10.200.1.2/live.sdp";
    }
    void devUrl()
    {
        QFETCH(int, type);
        QFETCH(int, channel);
        QFETCH(int, stream);
        QFETCH(QString, password);
        QFETCH(QString, onvifUri);
        QFETCH(QString, url);

        FUN_DEV_INFO dev;
        dev.devType = type;
        dev.channelIdx = uint8_t(channel);
        dev.userName = "op";
        dev.password = password;
        dev.ip = "10.0.0.5";
        if (type == 2) {
            dev.ip = "127.0.0.1";
            dev.userName = "a b";
            dev.onvifUrl = m_camera->deviceServiceUrl();
            dev.onvifAuth = 2;
            m_camera->setReply(OnvifCam::GetStreamUri, streamUriReply(onvifUri));
            saveAndWait(&dev);
        }
        QCOMPARE(CommonHelper::getDevUrl(&dev, ENUM_STREAM_TYPE(stream)), url);
    }

    // A real camera answers each profile with its own address: the main
    // stream takes the first profile's, the sub stream the second's, and each
    // was asked for with its own token.
    void onvifStreamsFollowTheProfiles()
    {
        m_camera->clearRequests();
        m_camera->setStreamUriReply(QStringLiteral("PROFILE_000"), streamUriReply("rtsp://127.0.0.1/live/0/MAIN"));
        m_camera->setStreamUriReply(QStringLiteral("PROFILE_001"), streamUriReply("rtsp://127.0.0.1/live/0/SUB"));
        FUN_DEV_INFO dev;
        dev.devType = 2;
        dev.ip = "127.0.0.1";
        dev.userName = "a b";
        dev.password = "pw@x:/";
        dev.onvifUrl = m_camera->deviceServiceUrl();
        dev.onvifAuth = 2;
        saveAndWait(&dev);
        QStringList tokens;
        const QRegularExpression tokenRe(QStringLiteral("<(?:[\\w.-]+:)?ProfileToken>\\s*([^<\\s]+)"));
        for (const auto &request : m_camera->requests()) {
            if (request.operation == OnvifCam::GetStreamUri && request.status == 200)
                tokens << tokenRe.match(QString::fromUtf8(request.body)).captured(1);
        }
        m_camera->loadCameraDir(cameraDir()); // one answer for every token again
        QCOMPARE(tokens, QStringList({"PROFILE_000", "PROFILE_001"}));
        QCOMPARE(CommonHelper::getDevUrl(&dev, STREAM_MAIN),
                 QStringLiteral("rtsp://a%20b:pw%40x%3A%2F@127.0.0.1/live/0/MAIN"));
        QCOMPARE(CommonHelper::getDevUrl(&dev, STREAM_SUB),
                 QStringLiteral("rtsp://a%20b:pw%40x%3A%2F@127.0.0.1/live/0/SUB"));
    }

    void devUrlEdges()
    {
        QVERIFY(CommonHelper::getDevUrl(nullptr, STREAM_MAIN).isEmpty());
        QVERIFY(CommonHelper::getOnvifUrl(nullptr, STREAM_MAIN).isEmpty());
        FUN_DEV_INFO unknown;
        unknown.devType = 2;
        unknown.ip = "127.0.0.99";
        QTest::ignoreMessage(QtWarningMsg, "Failed to get ONVIF URL for device: \"127.0.0.99\"");
        QVERIFY(CommonHelper::getDevUrl(&unknown, STREAM_MAIN).isEmpty());
        CommonHelper::saveDevInfo(nullptr);
        CommonHelper::onvifToDevInfo(nullptr, ONVIF::Service::ONVIF_DEV_INFO());
    }

    void saveKeepsServiceAddressWhenEmpty()
    {
        FUN_DEV_INFO dev;
        dev.devType = 2;
        dev.ip = "127.0.0.1";
        dev.userName = "a b";
        dev.password = "pw@x:/";
        dev.sn = "SN1";
        dev.onvifUrl = m_camera->deviceServiceUrl();
        dev.onvifAuth = 2;
        saveAndWait(&dev);
        dev.onvifUrl.clear();
        dev.onvifAuth = 1;
        saveAndWait(&dev);
        const auto entry = ONVIF::Service::instance()->getDevices().value("127.0.0.1");
        QCOMPARE(entry.xaddr, m_camera->deviceServiceUrl());
        QCOMPARE(entry.authMode, 1);
        QCOMPARE(entry.user, QString("a b"));
    }

    void onvifToDevInfo_data()
    {
        QTest::addColumn<QString>("xaddr");
        QTest::addColumn<int>("port");
        QTest::newRow("with port") << "http://192.168.1.9:8080/onvif/device_service" << 8080;
        QTest::newRow("without port") << "http://192.168.1.9/onvif/device_service" << 0;
        QTest::newRow("other host") << "http://cam.local:81/onvif/device_service" << 554;
    }
    void onvifToDevInfo()
    {
        QFETCH(QString, xaddr);
        QFETCH(int, port);
        ONVIF::Service::ONVIF_DEV_INFO entry;
        entry.ip = "192.168.1.9";
        entry.xaddr = xaddr;
        entry.user = "u";
        entry.password = "p";
        entry.uuid = "abc-def";
        entry.manufacturer = "Maker";
        entry.firmwareVersion = "1.0";
        entry.authMode = 1;
        FUN_DEV_INFO dev;
        CommonHelper::onvifToDevInfo(&dev, entry);
        QCOMPARE(dev.devType, 2);
        QCOMPARE(dev.name, QString("onvif_192.168.1.9"));
        QCOMPARE(dev.devPort, uint16_t(port));
        QCOMPARE(dev.model, QString("Maker"));
        QCOMPARE(dev.sn, QString("ABC-DEF"));
        QCOMPARE(dev.loginStatus, 1);
        QCOMPARE(dev.onvifAuth, 1);
        entry.status = 2;
        entry.devName = "Hall";
        FUN_DEV_INFO failed;
        CommonHelper::onvifToDevInfo(&failed, entry);
        QCOMPARE(failed.name, QString("Hall"));
        QCOMPARE(failed.loginStatus, 2);
        QVERIFY(failed.model.isEmpty());
        QVERIFY(failed.sn.isEmpty());
    }

    // The registered camera is refreshed from what it reports; the operator's
    // name, credentials, ports, group and mode stay.
    void writeBackKeepsOperatorFields()
    {
        QString error;
        QVERIFY2(OrmHelper::instance()->init(&error), qPrintable(error));
        m_camera->loadCameraDir(cameraDir());
        DeviceController ctl;

        auto *dev = new FUN_DEV_INFO;
        dev->devType = 2;
        dev->bOnvif = 1;
        dev->ip = "127.0.0.1";
        dev->name = "Gate";
        dev->group = "Yard";
        dev->userName = "a b";
        dev->password = "pw@x:/";
        dev->devPort = 8081;
        dev->rtspPort = 10554;
        dev->onvifAuth = 2;
        dev->onvifUrl = m_camera->deviceServiceUrl();
        QVERIFY(DeviceInfoManager::instance()->addDevInfo(dev));

        QSignalSpy status(&ctl, &DeviceController::devStatusChanged);
        CommonHelper::saveDevInfo(dev);
        QTRY_COMPARE(status.size(), 1);
        QCOMPARE(dev->loginStatus, 1);
        QCOMPARE(dev->model, QString("IPG-8150PSS"));
        QCOMPARE(dev->version, QString("1.3.0-20210203CN-PT"));
        QCOMPARE(dev->sn, QString("I207215E7840DFDA9877E8B"));
        QCOMPARE(dev->onvifUrl, m_camera->deviceServiceUrl());
        QCOMPARE(dev->name, QString("Gate"));
        QCOMPARE(dev->group, QString("Yard"));
        QCOMPARE(dev->userName, QString("a b"));
        QCOMPARE(dev->password, QString("pw@x:/"));
        QCOMPARE(dev->devPort, uint16_t(8081));
        QCOMPARE(dev->rtspPort, uint16_t(10554));
        QCOMPARE(dev->onvifAuth, 2);

        // Refused credentials: state 2, identity kept.
        FUN_DEV_INFO wrong = *dev;
        wrong.password = "bad";
        CommonHelper::saveDevInfo(&wrong);
        QTRY_COMPARE(status.size(), 2);
        QCOMPARE(dev->loginStatus, 2);
        QCOMPARE(dev->model, QString("IPG-8150PSS"));
        QCOMPARE(dev->password, QString("pw@x:/"));

        // The start-up walk refreshes the ONVIF record from the table only.
        ctl.onTimeoutLoginDevice();
        QCOMPARE(status.size(), 3);
        QTest::ignoreMessage(QtWarningMsg, "Invalid ONVIF device info for IP: \"127.0.0.77\"");
        ctl.slotUpdateOnvifDevice("127.0.0.77");
        ctl.closeApp();
    }

    // A deleted camera leaves nothing in the ONVIF table: a search finds it
    // anew, and its old login is gone.
    void deletedCameraIsForgotten()
    {
        QString error;
        QVERIFY2(OrmHelper::instance()->init(&error), qPrintable(error));
        DeviceController ctl;
        auto *dev = new FUN_DEV_INFO;
        dev->devType = 2;
        dev->ip = "127.0.0.1";
        dev->userName = "op";
        dev->password = "old";
        dev->onvifUrl = m_camera->deviceServiceUrl();
        QVERIFY(DeviceInfoManager::instance()->addDevInfo(dev));
        saveAndWait(dev);
        ONVIF::Service *onvif = ONVIF::Service::instance();
        QVERIFY(onvif->isRegistered(dev->ip));
        ctl.dealDelDevices({dev});
        QVERIFY(!onvif->isRegistered("127.0.0.1"));
        QVERIFY(!onvif->getDevices().contains("127.0.0.1"));
        ctl.closeApp();
    }
};

QTEST_GUILESS_MAIN(TestStreamAddress)
#include "tst_streamaddress.moc"
