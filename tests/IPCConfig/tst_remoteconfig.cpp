// The camera configuration window with real parts: the shell, a database
// file, simulated cameras on loopback (127.0.0.1 beside the RTSP server, and
// 127.64.0.x), the media engine. Pages not built yet are stood in for by stub
// pages put into their slots.

#include "ConfigConversation.h"
#include "ConfigPageMarks.h"
#include "CustomDialog.h"
#include "DeviceInfoManager.h"
#include "../support/StoredRows.h"
#include "DevicePagesTestUtil.h"
#include "DeviceRoundTrip.h"
#include "OperatorActs.h"
#include "KelvoSDKHelper.h"
#include "MainWindow.h"
#include "MaskWidget.h"
#include "MediaPortWidget.h"
#include "OpenGLRender.h"
#include "OrmHelper.h"
#include "OverlayWidget.h"
#include "PlayerCommon.h"
#include "RemoteCfg_Widget.h"
#include "RemoteConfigSetting.h"
#include "SharedTexts.h"
#include "SignalsHelper.h"
#include "SimDevice.h"
#include "TestMedia.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItem>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace OperatorActs;

using DevicePagesTest::child;
using DevicePagesTest::toastTexts;

namespace {

// Records what the window hands to a page.
class StubPage : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    using RemoteCfg_Widget::RemoteCfg_Widget;
    void updateDevice(FUN_DEV_INFO *dev) override
    {
        if (dev)
            ++updates;
    }
    void parseXml(int cmd, const QString &) override { parsed << cmd; }
    void onSaveResult(int cmd, bool ok) override { saved << qMakePair(cmd, ok); }
    int updates = 0;
    QList<int> parsed;
    QList<QPair<int, bool>> saved;
};

const QString kCamA = QStringLiteral("127.0.0.1"); // where the RTSP server listens
const QString kCamB = QStringLiteral("127.64.0.1");
const QString kCamC = QStringLiteral("127.64.0.2");

void clickItem(QTreeView *tree, QStandardItem *item)
{
    const QModelIndex index = item->index();
    tree->scrollTo(index);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(index).center());
}

// The window opens on its first page, which asks the camera at once.
bool openingPageRead(RemoteConfigSetting *w)
{
    auto *first = w->page(10002);
    return first
           && DevicePagesTest::waitFor([first] { return first->readState() == RemoteCfg_Widget::ReadState::Done; });
}

int requestsBesidesHeartbeat(const SimDevice &dev)
{
    int n = 0;
    for (const SimRequest &r : dev.requests())
        n += r.cmd != 35001 ? 1 : 0;
    return n;
}

} // namespace

class TestRemoteConfig : public QObject
{
    Q_OBJECT

    testmedia::RtspServer m_rtsp;
    std::unique_ptr<SimDevice> m_a, m_b, m_c;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<RemoteConfigSetting> m_w;

    FUN_DEV_INFO *record(const QString &ip) const { return DeviceInfoManager::instance()->findDevInfo(ip); }

    // A window for camera B shown on its own, the port page selected.
    MediaPortWidget *openPortPage()
    {
        m_w = std::make_unique<RemoteConfigSetting>();
        m_w->setDevInfo(record(kCamB));
        m_w->show();
        const int gets = m_b->requestCount(13004);
        clickItem(m_w->treeView(), m_w->pageItem(13004));
        auto *page = qobject_cast<MediaPortWidget *>(m_w->page(13004));
        auto *rtsp = child<QLineEdit>(page, "lineEdit_rtsp");
        if (!DevicePagesTest::waitFor([&] { return m_b->requestCount(13004) > gets && !rtsp->text().isEmpty(); }))
            return nullptr;
        return page;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(Resources);
        registerKelvoMetaTypes();
        player::registerMetaTypes();
        QString error;
        QVERIFY2(OrmHelper::instance()->init(&error), qPrintable(error));
        const QString clip = testmedia::makeClip(QStringLiteral("cfg.mp4"), QStringLiteral("h264"), 60, 320, 240);
        QVERIFY(!clip.isEmpty());
        QVERIFY(m_rtsp.start({QStringLiteral("/stream2=") + clip, QStringLiteral("/1/stream2=") + clip},
                             DEFAULT_DEV_USER, DEFAULT_DEV_PASSWORD));

        m_a = std::make_unique<SimDevice>(SimDevice::Ipc);
        m_a->setStoredBody(15003, QStringLiteral("<CapList>+channel1+PD+FD</CapList>"));
        m_b = std::make_unique<SimDevice>(SimDevice::Ipc);
        m_c = std::make_unique<SimDevice>(SimDevice::Ipc);
        QVERIFY(m_a->listen(QHostAddress(kCamA)));
        QVERIFY(m_b->listen(QHostAddress(kCamB)));
        QVERIFY(m_c->listen(QHostAddress(kCamC)));
        QList<FUN_DEV_INFO *> rows;
        for (SimDevice *sim : {m_a.get(), m_b.get(), m_c.get()}) {
            auto *dev = new FUN_DEV_INFO;
            dev->ip = sim->address().toString();
            dev->sn = dev->ip;
            dev->devPort = sim->port();
            dev->rtspPort = sim == m_a.get() ? quint16(m_rtsp.port()) : quint16(1);
            dev->name = dev->ip;
            rows << dev;
        }
        OrmHelper::AddDevs(rows);
        qDeleteAll(rows);

        m_window = std::make_unique<MainWindow>();
        m_window->setUserName(QStringLiteral("admin"));
        m_window->setRights(DEFAULT_RIGHTS);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        for (const QString &ip : {kCamA, kCamB, kCamC})
            QTRY_VERIFY_WITH_TIMEOUT(record(ip) && record(ip)->loginStatus == 1, 20000);
        // The login sequence ends with the network query.
        for (SimDevice *sim : {m_a.get(), m_b.get(), m_c.get()})
            QTRY_VERIFY_WITH_TIMEOUT(sim->requestCount(13002) > 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(DeviceInfoManager::instance()->getChannelInfo(kCamA, 2), 20000);
    }

    void cleanup()
    {
        if (m_w)
            m_w->onCloseBtnClick();
        m_w.reset();
        DevicePagesTest::closeToasts();
        for (SimDevice *sim : {m_a.get(), m_b.get(), m_c.get()}) {
            sim->clearForcedResult(13005);
            sim->setCommandDelay(13005, -1);
        }
        ConfigConversation::setTimeoutMs(6000);
        RemoteConfigSetting::setRestartDelayMs(5000);
    }

    void cleanupTestCase()
    {
        m_window->close();
        m_window.reset();
    }

    // Exact, case-sensitive tokens pick the optional detection pages.
    void capabilitiesPickPages_data()
    {
        QTest::addColumn<QString>("caps");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("PD+FD") << "PD+FD" << QStringList{"Human Figure Detection", "Face Detection"};
        QTest::newRow("lower case") << "pd" << QStringList{};
        QTest::newRow("voice and crying") << "+voice+BCD+" << QStringList{"Sound Detection", "Crying Detection"};
        QTest::newRow("longer token") << "PDX+FDX+voices" << QStringList{};
    }
    void capabilitiesPickPages()
    {
        QFETCH(QString, caps);
        QFETCH(QStringList, shown);
        FUN_DEV_INFO cam = *record(kCamB);
        cam.capList = caps;
        m_w = std::make_unique<RemoteConfigSetting>();
        for (int id : {12004, 12006, 12008, 12010})
            m_w->replacePage(id, new StubPage);
        QCOMPARE(m_w->setDevInfo(&cam), 0);
        QStringList visible;
        for (int id : {12004, 12006, 12008, 12010}) {
            QStandardItem *item = m_w->pageItem(id);
            QVERIFY(item && item->parent());
            if (!m_w->treeView()->isRowHidden(item->row(), item->parent()->index()))
                visible << item->text();
        }
        QCOMPARE(visible, shown);
        QCOMPARE(m_w->setDevInfo(nullptr), -1);
    }

    // The road through the shell: mask, tree, port page, save results, close.
    void shellOpensWindowAndSavesPort()
    {
        FUN_DEV_INFO *cam = record(kCamB);
        QSignalSpy modified(SignalsHelper::instance(), &SignalsHelper::signalModifyDev);
        QString name, title, fieldAfterGet, okPort, failedPort;
        bool masked = false, okToast = false, failedToast = false, openAfterKeys = false;
        int groupClickRequests = -1, gets = 0;
        DevicePagesTest::onModal<RemoteConfigSetting>([&](RemoteConfigSetting *w) {
            name = w->objectName();
            masked = MaskWidget::instance()->isVisible();
            openingPageRead(w);
            QTreeView *tree = w->treeView();
            const int before = requestsBesidesHeartbeat(*m_b);
            const int getsBefore = m_b->requestCount(13004);
            clickItem(tree, w->pageItem(13004)->parent());
            clickItem(tree, w->pageItem(13004));
            clickItem(tree, w->pageItem(13004));
            DevicePagesTest::waitFor([&] { return m_b->requestCount(13004) == getsBefore + 2; });
            gets = m_b->requestCount(13004) - getsBefore;
            groupClickRequests = requestsBesidesHeartbeat(*m_b) - before - gets;
            title = child<QLabel>(w, "labelTitle")->text();
            auto *page = w->page(13004);
            auto *rtsp = child<QLineEdit>(page, "lineEdit_rtsp");
            DevicePagesTest::waitFor([&] { return !rtsp->text().isEmpty(); });
            fieldAfterGet = rtsp->text();

            typeText(rtsp, QStringLiteral("8554"));
            QTest::mouseClick(child<QPushButton>(page, "pushButton_save"), Qt::LeftButton);
            okToast = DevicePagesTest::waitFor(
                [&] { return toastTexts().contains(QStringLiteral("Configuration successful")); });
            okPort = QString::number(cam->rtspPort);
            DevicePagesTest::closeToasts();

            m_b->setForcedResult(13005, 3);
            typeText(rtsp, QStringLiteral("9554"));
            QTest::mouseClick(child<QPushButton>(page, "pushButton_save"), Qt::LeftButton);
            failedToast =
                DevicePagesTest::waitFor([&] { return toastTexts().contains(QStringLiteral("Configuration failed")); });
            failedPort = QString::number(cam->rtspPort);
            for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
                QTest::keyClick(w, key);
            openAfterKeys = w->isVisible();
            emit page->closeWindowRequested();
        });
        emit SignalsHelper::instance()->signalDevConfig(cam);

        QCOMPARE(name, QStringLiteral("RemoteConfig"));
        QVERIFY(masked);
        QVERIFY(!MaskWidget::instance()->isVisible());
        QCOMPARE(gets, 2);
        QCOMPARE(groupClickRequests, 0);
        QCOMPARE(title, QStringLiteral("Port"));
        QCOMPARE(fieldAfterGet, QStringLiteral("554"));
        QVERIFY(okToast);
        QCOMPARE(okPort, QStringLiteral("8554"));
        QVERIFY(failedToast);
        QCOMPARE(failedPort, QStringLiteral("8554"));
        QVERIFY(openAfterKeys);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(m_b->storedValue(13004, QStringLiteral("RTSPPort")), QStringLiteral("8554"));
        QCOMPARE(m_b->requests(13005).last().bodyText,
                 QStringLiteral("<portConfig><RTSPPort>9554</RTSPPort><HTTPPort>80</HTTPPort></portConfig>"));
        QCOMPARE(int(DevicePagesTest::storedDevice(kCamB).rtspPort), 8554);
    }

    // Replies reach only the current page of a visible window, from its camera.
    void foreignRepliesChangeNothing_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("select");
        QTest::addColumn<bool>("hide");
        QTest::newRow("second camera") << kCamC << true << false;
        QTest::newRow("hidden window") << kCamB << true << true;
        QTest::newRow("opening page only") << kCamB << false << false;
    }
    void foreignRepliesChangeNothing()
    {
        QFETCH(QString, from);
        QFETCH(bool, select);
        QFETCH(bool, hide);
        m_w = std::make_unique<RemoteConfigSetting>();
        auto *stub = new StubPage;
        m_w->replacePage(13004, stub);
        m_w->setDevInfo(record(kCamB));
        m_w->show();
        QVERIFY(openingPageRead(m_w.get()));
        if (select)
            clickItem(m_w->treeView(), m_w->pageItem(13004));
        if (hide)
            m_w->hide();
        // The facade hands each message to the window before this later receiver.
        int seen = 0;
        QMetaObject::Connection c = connect(KelvoSDKHelper::instance(), &KelvoSDKHelper::signalCommonInfo, this,
                                            [&](const devXmlInfo &info) { seen += info.ip == from ? 1 : 0; });
        SimDevice *sender = from == kCamC ? m_c.get() : m_b.get();
        sender->pushMessage(13004, QStringLiteral("<portConfig><RTSPPort>7777</RTSPPort></portConfig>"));
        sender->pushMessage(13005, QString(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(seen, 2, 10000);
        disconnect(c);
        QVERIFY(stub->parsed.isEmpty());
        QVERIFY(stub->saved.isEmpty());
        QVERIFY(toastTexts().isEmpty());
    }

    // Port rules in order; only an accepted pair reaches the camera.
    void portChecks_data()
    {
        QTest::addColumn<QString>("rtsp");
        QTest::addColumn<QString>("http");
        QTest::addColumn<QString>("refusal");
        const QString r = QStringLiteral("RTSP Port Range(554,1024-65535)");
        const QString h = QStringLiteral("HTTP Port Range(80,1024-65535)");
        QTest::newRow("defaults") << "554"
                                  << "80" << QString();
        QTest::newRow("top of the range") << "1024"
                                          << "65535" << QString();
        QTest::newRow("rtsp 1023") << "1023"
                                   << "80" << r;
        QTest::newRow("http 65536") << "554"
                                    << "65536" << h;
        QTest::newRow("2028 first") << "2028"
                                    << "70000" << QStringLiteral("2028 has been occupied");
        QTest::newRow("http 2028") << "554"
                                   << "2028" << QStringLiteral("2028 has been occupied");
        QTest::newRow("empty rtsp") << ""
                                    << "80" << r;
        QTest::newRow("http not a number") << "554"
                                           << "8o" << h;
    }
    void portChecks()
    {
        QFETCH(QString, rtsp);
        QFETCH(QString, http);
        QFETCH(QString, refusal);
        MediaPortWidget *page = openPortPage();
        QVERIFY(page);
        const int sets = m_b->requestCount(13005);
        typeText(child<QLineEdit>(page, "lineEdit_rtsp"), rtsp);
        typeText(child<QLineEdit>(page, "lineEdit_http"), http);
        QTest::mouseClick(child<QPushButton>(page, "pushButton_save"), Qt::LeftButton);
        if (refusal.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(toastTexts().contains(QStringLiteral("Configuration successful")), 10000);
            QCOMPARE(m_b->requestCount(13005), sets + 1);
            QCOMPARE(m_b->requests(13005).last().bodyText,
                     QStringLiteral("<portConfig><RTSPPort>%1</RTSPPort><HTTPPort>%2</HTTPPort></portConfig>")
                         .arg(rtsp, http));
            return;
        }
        QCOMPARE(toastTexts(), QStringList{refusal});
        // A get sent after the refusal arrives with nothing before it.
        const int gets = m_b->requestCount(13004);
        clickItem(m_w->treeView(), m_w->pageItem(13004));
        QTRY_COMPARE_WITH_TIMEOUT(m_b->requestCount(13004), gets + 1, 10000);
        QCOMPARE(m_b->requestCount(13005), sets);
    }

    // The client's record (registry and database) takes only a port the
    // camera's own answer confirmed: the port that Save sent, not what the
    // field holds by then. A second Save waits until the first is answered;
    // one whose answer is lost, or held back while the camera refuses it,
    // stores nothing and leaves the second unsent; an honest camera slow to
    // answer (three quarters of the deadline) has both stored in turn.
    void portSaveAnswers_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("stored"); // the record's port at the end; 0: as before
        QTest::addColumn<QStringList>("said");
        const QString success = SharedTexts::configSuccessText();
        const QString waiting = ConfigConversation::waitingText();
        QTest::newRow("answered, the field changed meanwhile")
            << "at once" << 1554 << QStringList{ConfigConversation::tookEarlierText({QStringLiteral("1554")})};
        QTest::newRow("the first answer lost, a second save")
            << "lost" << 0
            << QStringList{waiting, ConfigConversation::noAnswerText(), ConfigConversation::saveOutOfStepText()};
        QTest::newRow("the first refused, its answer held past a second save")
            << "refused, held" << 0
            << QStringList{waiting, ConfigConversation::noAnswerText(), ConfigConversation::saveOutOfStepText(),
                           SharedTexts::configFailedText()};
        QTest::newRow("an honest slow camera, two saves")
            << "slow" << 1555
            << QStringList{waiting, ConfigConversation::tookEarlierText({QStringLiteral("1554")}), success};
        // Said outside the window, which the record follows all the same.
        const QString named = ConfigConversation::ofDeviceText(kCamB, success);
        QTest::newRow("an honest slow camera, two saves, the window closed")
            << "slow, closed" << 1565 << QStringList{waiting, named, named};
        // Another request of its kind written beside it: its success could be
        // that one's, and the record follows the port the camera reads back.
        QTest::newRow("a success that could be another request's")
            << "shared" << 1554 << QStringList{ConfigConversation::unprovenText()};
    }

    void portSaveAnswers()
    {
        QFETCH(QString, fault);
        QFETCH(int, stored);
        QFETCH(QStringList, said);
        MediaPortWidget *page = openPortPage();
        QVERIFY(page);
        const int before = record(kCamB)->rtspPort;
        const int sets = m_b->requestCount(13005);
        // Only the rows whose answers never come in time wait for a deadline;
        // the others' answers come well inside it however busy the machine is.
        const bool expires = fault == QLatin1String("lost") || fault == QLatin1String("refused, held");
        const bool slow = fault.startsWith(QLatin1String("slow"));
        ConfigConversation::setTimeoutMs(expires ? 2000 : 20000);
        if (fault == QLatin1String("lost"))
            m_b->planReplies(13005, {-1});
        if (fault == QLatin1String("shared"))
            m_b->planReplies(13005, {SimDevice::Held});
        if (fault == QLatin1String("refused, held")) {
            m_b->setForcedResult(13005, 3);
            m_b->planReplies(13005, {SimDevice::Held});
        }
        m_b->setCommandDelay(13005, fault == QLatin1String("at once") ? 400 : 1500);
        DevicePagesTest::ToastLog log;
        auto *rtsp = child<QLineEdit>(page, "lineEdit_rtsp");
        auto *save = child<QPushButton>(page, "pushButton_save");
        // Ports of its own for the row whose record follows without the window.
        const int port = fault.endsWith(QLatin1String("closed")) ? 1564 : 1554;
        typeText(rtsp, QString::number(port));
        QTest::mouseClick(save, Qt::LeftButton);
        typeText(rtsp, fault == QLatin1String("at once") ? QStringLiteral("9999") : QString::number(port + 1));
        if (fault == QLatin1String("shared")) {
            QTRY_COMPARE_WITH_TIMEOUT(m_b->requestCount(13005), sets + 1, 10000);
            KelvoSDKHelper::instance()->sendData(
                toLoginDev(record(kCamB)), 13005,
                QStringLiteral("<portConfig><RTSPPort>1554</RTSPPort><HTTPPort>8080</HTTPPort></portConfig>"), 0);
            QTRY_COMPARE_WITH_TIMEOUT(m_b->requestCount(13005), sets + 2, 10000);
            QVERIFY(m_b->releaseHeld(13005));
        } else if (fault != QLatin1String("at once")) {
            QTRY_COMPARE_WITH_TIMEOUT(m_b->requestCount(13005), sets + 1, 10000);
            QTest::mouseClick(save, Qt::LeftButton);
            // Waits its turn, said so; nothing of it reaches the camera meanwhile.
            QTRY_VERIFY_WITH_TIMEOUT(toastTexts().contains(ConfigConversation::waitingText()), 10000);
            QVERIFY(DevicePagesTest::roundTrip(record(kCamB)));
            QCOMPARE(m_b->requestCount(13005), sets + 1);
        }
        // As the shell deletes it once it closed.
        if (fault.endsWith(QLatin1String("closed"))) {
            m_w->close();
            m_w.reset();
        }
        if (fault == QLatin1String("refused, held")) {
            QTRY_VERIFY_WITH_TIMEOUT(log.said().contains(ConfigConversation::saveOutOfStepText()), 10000);
            QVERIFY(m_b->releaseHeld(13005));
        }
        QTRY_COMPARE_WITH_TIMEOUT(log.said().size(), said.size(), 10000);
        QVERIFY(DevicePagesTest::roundTrip(record(kCamB)));
        QCOMPARE(log.said(), said);
        QVERIFY(!toastTexts().contains(ConfigConversation::waitingText()));
        QCOMPARE(m_b->requestCount(13005), sets + (slow || fault == QLatin1String("shared") ? 2 : 1));
        const int now = stored ? stored : before;
        QTRY_COMPARE_WITH_TIMEOUT(int(record(kCamB)->rtspPort), now, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(int(DevicePagesTest::storedDevice(kCamB).rtspPort), now, 10000);
        if (stored)
            QCOMPARE(m_b->storedValue(13004, QStringLiteral("RTSPPort")), QString::number(stored));
        if (fault != QLatin1String("lost"))
            return;
        // The way back: a fresh session (asked first, a Save being owed), and
        // the page reads the camera again.
        QPushButton *back = ConfigPageMarks::of(page)->reconnectButton();
        QTRY_VERIFY_WITH_TIMEOUT(back && back->isVisible(), 10000);
        DevicePagesTest::onModal<CustomDialog>([](CustomDialog *d) { d->accept(); });
        QTest::mouseClick(back, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!back->isVisible(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(page->readState(), RemoteCfg_Widget::ReadState::Done, 10000);
    }

    // Dragging keeps the window's title area on the screens, where it can be
    // grabbed again; the rest of the window may leave them.
    void screenBounds_data()
    {
        QTest::addColumn<QRect>("moved");
        QTest::addColumn<bool>("fits");
        QTest::newRow("first screen") << QRect(100, 100, 1280, 768) << true;
        QTest::newRow("across both") << QRect(1000, 100, 1280, 768) << true;
        QTest::newRow("below the short screen, inside the bounds") << QRect(1900, 400, 1280, 600) << true;
        QTest::newRow("left of all") << QRect(-1, 0, 100, 100) << false;
        QTest::newRow("past the bottom, title on the screen") << QRect(0, 500, 1280, 768) << true;
        QTest::newRow("title above the top") << QRect(0, -1, 1280, 768) << false;
        QTest::newRow("200 px of the title left on the right") << QRect(3000, 100, 1280, 768) << true;
        QTest::newRow("less than 200 px left") << QRect(3001, 100, 1280, 768) << false;
    }
    void screenBounds()
    {
        QFETCH(QRect, moved);
        QFETCH(bool, fits);
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 720)};
        QCOMPARE(RemoteConfigSetting::fitsScreens(moved, screens), fits);
    }

    // Esc closes nothing, wherever the focus is: the window stays with the
    // port typed and not saved yet; the window manager has the title the
    // window shows.
    void escapeKeepsTheWindowAndItsEdit_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc on the window") << "window";
        QTest::newRow("Esc in the tree") << "tree";
        QTest::newRow("Esc in the arming time of Motion Detection") << "arming";
    }
    void escapeKeepsTheWindowAndItsEdit()
    {
        QFETCH(QString, how);
        QString title, shownTitle, kept;
        bool pressed = false, closed = false;
        DevicePagesTest::onModal<RemoteConfigSetting>([&](RemoteConfigSetting *w) {
            openingPageRead(w);
            clickItem(w->treeView(), w->pageItem(13004));
            auto *rtsp = child<QLineEdit>(w->page(13004), "lineEdit_rtsp");
            DevicePagesTest::waitFor([&] { return !rtsp->text().isEmpty(); });
            QTest::mouseClick(rtsp, Qt::LeftButton);
            QTest::keyClick(rtsp, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(rtsp, QStringLiteral("8554"));
            QWidget *target = how == QLatin1String("tree") ? w->treeView() : static_cast<QWidget *>(w);
            if (how == QLatin1String("arming")) {
                clickItem(w->treeView(), w->pageItem(RemoteConfigSetting::PageMotion));
                target = w->page(RemoteConfigSetting::PageMotion)->findChild<QWidget *>("widgetTime");
            }
            title = w->windowTitle();
            shownTitle = child<QLabel>(w, "labelTitle")->text();
            pressed = target && target->isVisible();
            if (pressed)
                QTest::keyClick(target, Qt::Key_Escape);
            closed = !w->isVisible();
            kept = rtsp->text();
            if (!closed)
                w->onCloseBtnClick();
        });
        emit SignalsHelper::instance()->signalDevConfig(record(kCamB));
        QVERIFY(pressed);
        QVERIFY(!closed);
        QCOMPARE(kept, QStringLiteral("8554"));
        QVERIFY(!shownTitle.isEmpty());
        QCOMPARE(title, shownTitle);
    }

    // A window as large as the screen's room moves when its title area is
    // dragged; the title stays on the screen.
    void dragByTitleArea_data()
    {
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<bool>("moves");
        QTest::newRow("down and right") << QPoint(120, 90) << true;
        QTest::newRow("up past the top") << QPoint(0, -40) << false;
    }
    void dragByTitleArea()
    {
        QFETCH(QPoint, by);
        QFETCH(bool, moves);
        m_w = std::make_unique<RemoteConfigSetting>();
        m_w->setDevInfo(record(kCamB));
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        m_w->setGeometry(room);
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
        const QPoint before = m_w->pos();
        QWidget *title = child<QLabel>(m_w.get(), "labelTitle");
        const QPoint grip = title->rect().center();
        QTest::mousePress(title, Qt::LeftButton, {}, grip);
        QMouseEvent drag(QEvent::MouseMove, grip + by, title->mapToGlobal(grip + by), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(title, &drag);
        QTest::mouseRelease(title, Qt::LeftButton, {}, grip + by);
        QCOMPARE(m_w->pos(), moves ? before + by : before);
    }

    // Two players on the sub streams of a two-channel camera; a stalled
    // stream restarts after the (shortened) delay.
    void previewRestartsAfterStall()
    {
        RemoteConfigSetting::setRestartDelayMs(300);
        RemoteConfigSetting::setPlayerStallMs(1500);
        m_w = std::make_unique<RemoteConfigSetting>();
        m_w->setDevInfo(record(kCamA));
        const QString base = QStringLiteral("rtsp://admin:402917@127.0.0.1:%1").arg(m_rtsp.port());
        QCOMPARE(m_w->previewUrl(0), base + QStringLiteral("/stream2"));
        QCOMPARE(m_w->previewUrl(1), base + QStringLiteral("/1/stream2"));
        // A detection page's overlay on the first channel, a bare preview on the second.
        OverlayWidget overlay;
        OpenGLRender &first = *overlay.preview();
        OpenGLRender second;
        first.setStreamKey(m_w->previewUrl(0));
        second.setStreamKey(m_w->previewUrl(1));
        QTRY_VERIFY_WITH_TIMEOUT(first.framesReceived() > 3 && second.framesReceived() > 3, 20000);

        QSignalSpy errors(SignalsHelper::instance(), &SignalsHelper::signalrecvPlayError);
        m_rtsp.freeze();
        QTRY_VERIFY_WITH_TIMEOUT(errors.count() > 0, 20000);
        const qint64 before = first.framesReceived();
        m_rtsp.thaw();
        QTRY_VERIFY_WITH_TIMEOUT(first.framesReceived() > before + 3, 30000);
    }

    // The image and OSD previews draw the window's sub stream and follow a
    // channel change to the second channel's stream.
    void pagePreviewsFollowChannel_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("preview");
        QTest::newRow("image") << 11000 << "+image1"
                               << "widget_video";
        QTest::newRow("osd") << 10004 << "+OSD1"
                             << "widget";
    }
    void pagePreviewsFollowChannel()
    {
        QFETCH(int, id);
        QFETCH(QString, token);
        QFETCH(QString, preview);
        FUN_DEV_INFO *cam = record(kCamA);
        const QString caps = cam->capList;
        cam->capList += token;
        m_w = std::make_unique<RemoteConfigSetting>();
        m_w->setDevInfo(cam);
        m_w->show();
        clickItem(m_w->treeView(), m_w->pageItem(id));
        auto *render = child<OpenGLRender>(m_w->page(id), qPrintable(preview));
        QCOMPARE(render->streamKey(), m_w->previewUrl(0));
        QTRY_VERIFY_WITH_TIMEOUT(render->framesReceived() > 3, 20000);
        child<QComboBox>(m_w->page(id), "comboBoxChannel")->setCurrentIndex(1);
        QCOMPARE(render->streamKey(), m_w->previewUrl(1));
        const qint64 before = render->framesReceived();
        QTRY_VERIFY_WITH_TIMEOUT(render->framesReceived() > before + 3, 20000);
        cam->capList = caps;
    }
};

QTEST_MAIN(TestRemoteConfig)
#include "tst_remoteconfig.moc"
