// The main window with real parts: a database file, simulated devices on
// loopback, the loopback RTSP server and the media engine. Cards, device
// login and state on the device page, the live road from a double-click to
// moving pictures, renaming and deleting devices under playing panes.

#include "CommonHelper.h"
#include "../support/StoredRows.h"
#include "DeviceController.h"
#include "DeviceInfoManager.h"
#include "DeviceManageWidget.h"
#include "DeviceTree.h"
#include "DevicePagesTestUtil.h"
#include "FFmpegPlayer.h"
#include "I420Render2.h"
#include "MainViewVideoPreview.h"
#include "MainWindow.h"
#include "OrmHelper.h"
#include "PlayerCommon.h"
#include "SignalsHelper.h"
#include "SimDevice.h"
#include "TestMedia.h"
#include "VideoPreviewPane.h"
#include "VideoPreviewPlayController.h"

#include <QMargins>
#include <QPushButton>
#include <QScreen>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(QMargins)

namespace {

// Streams take longer to settle than dialogs.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 15000)
{
    return DevicePagesTest::waitFor(condition, timeoutMs);
}

// The luminance plane of the picture a pane shows now.
QByteArray lumaOf(VideoPreviewPane *pane)
{
    const std::shared_ptr<AVFrame> frame = pane->renderer()->currentFrame();
    if (!frame || !frame->data[0])
        return QByteArray();
    QByteArray bytes;
    for (int y = 0; y < frame->height; ++y)
        bytes.append(reinterpret_cast<const char *>(frame->data[0] + y * frame->linesize[0]), frame->width);
    return bytes;
}

void saveShot(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("KELVO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    // Pending layouts and pictures arrive as posted events.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    widget->grab().save(QDir(dir).filePath(name));
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

    testmedia::RtspServer m_rtsp;
    std::unique_ptr<SimDevice> m_ipc;
    std::unique_ptr<SimDevice> m_nvr;
    std::unique_ptr<MainWindow> m_window;
    QElapsedTimer m_clock;
    QList<QPair<unsigned, qint64>> m_arrivals;

    qint64 arrival(unsigned cmd) const
    {
        for (const auto &a : m_arrivals) {
            if (a.first == cmd)
                return a.second;
        }
        return -1;
    }

    MainViewVideoPreview *live() const { return m_window->livePage(); }
    FUN_DEV_INFO *record(const QString &key) const { return DeviceInfoManager::instance()->findDevInfo(key); }

    QString stateText(const QString &ip) const
    {
        DeviceManageWidget *page = m_window->devicePage();
        const int row = page->getRowIndexByIp(ip);
        return row < 0 ? QString() : page->model()->item(row, DeviceManageWidget::ColState)->text();
    }

    void doubleClickTree(const QString &key)
    {
        DeviceTree *tree = live()->deviceTree();
        QStandardItem *item = tree->itemForKey(key);
        QVERIFY2(item, qPrintable(key));
        const QModelIndex index = tree->proxyModel()->mapFromSource(item->index());
        tree->scrollTo(index);
        const QRect rect = tree->visualRect(index);
        QVERIFY(rect.isValid());
        // A real double-click: the view reacts to the second press only after a first one.
        QSignalSpy spy(tree, &QAbstractItemView::doubleClicked);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QCOMPARE(spy.count(), 1);
    }

    bool showsMovingVideo(VideoPreviewPane *pane)
    {
        if (!waitFor([pane] { return pane->state() == VideoPreviewPane::State::Playing && pane->framesShown() > 5; },
                     20000))
            return false;
        const QByteArray before = lumaOf(pane);
        const qint64 frames = pane->framesShown();
        if (!waitFor([pane, frames] { return pane->framesShown() > frames + 10; }))
            return false;
        return !before.isEmpty() && lumaOf(pane) != before;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(Resources);
        registerKelvoMetaTypes();
        player::registerMetaTypes();
        QString error;
        QVERIFY2(OrmHelper::instance()->init(&error), qPrintable(error));

        const QString clip = testmedia::makeClip(QStringLiteral("live.mp4"), QStringLiteral("h264"), 90, 640, 360);
        QVERIFY(!clip.isEmpty());
        QStringList mounts{QStringLiteral("/stream1=") + clip};
        for (int ch = 1; ch <= 4; ++ch)
            mounts << QStringLiteral("/stream1-%1=%2").arg(ch).arg(clip);
        QVERIFY(m_rtsp.start(mounts, DEFAULT_DEV_USER, DEFAULT_DEV_PASSWORD));

        m_ipc = std::make_unique<SimDevice>(SimDevice::Ipc);
        QVERIFY(m_ipc->listen(QHostAddress(QStringLiteral("127.0.0.1"))));
        m_clock.start();
        connect(m_ipc.get(), &SimDevice::requestReceived, this, [this](const SimRequest &r) {
            m_arrivals.append({r.cmd, m_clock.elapsed()});
        });

        // Stored before the window exists: it loads the registry from the database.
        auto *cam = new FUN_DEV_INFO;
        cam->ip = QStringLiteral("127.0.0.1");
        cam->sn = QStringLiteral("SIM-CAM-1");
        cam->devPort = m_ipc->port();
        cam->rtspPort = quint16(m_rtsp.port());
        cam->name = QStringLiteral("Front door");
        // A device nobody answers for stays offline.
        auto *gone = new FUN_DEV_INFO;
        gone->ip = QStringLiteral("127.0.0.9");
        gone->sn = QStringLiteral("SIM-GONE");
        gone->devPort = 1;
        gone->name = QStringLiteral("Back yard");
        OrmHelper::AddDevs({cam, gone});
        delete cam;
        delete gone;

        if (!qEnvironmentVariableIsEmpty("KELVO_SCREENSHOT_DIR")) {
            // Pictures for people: the client's own look.
            QFile css(QStringLiteral(":/Resources/css/TAVIK_Style.css"));
            if (css.open(QIODevice::ReadOnly))
                qApp->setStyleSheet(QString::fromUtf8(css.readAll()));
        }
        m_window = std::make_unique<MainWindow>();
        m_window->deviceController()->setLoginRetryDelayMs(300);
        m_window->setUserName(QStringLiteral("admin"));
        m_window->setRights(DEFAULT_RIGHTS);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        if (!m_window)
            return;
        // Closing the window is the shutdown: panes stopped, devices released.
        VideoPreviewPane *pane = live()->pane(0);
        live()->controller()->play(pane, m_rtsp.url(QStringLiteral("/stream1"), QStringLiteral("admin:402917")),
                                   QStringLiteral("direct"), QStringLiteral("direct"));
        QVERIFY(waitFor([pane] { return pane->state() != VideoPreviewPane::State::Idle; }));
        m_window->close();
        QVERIFY(m_window->isClosing());
        for (VideoPreviewPane *pane : live()->visiblePanes())
            QCOMPARE(pane->state(), VideoPreviewPane::State::Idle);
        QVERIFY(DeviceInfoManager::instance()->getAllDevInfo().isEmpty());
        m_window.reset();
    }

    // The window opens with its frame inside its screen's available area:
    // shrunk to what the area leaves inside the frame when larger (never
    // below its minimum), centred; a minimum larger than that keeps the
    // title bar on the screen.
    void placementFitsTheScreen_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("placed");
        // The window asks for 1366x800 and cannot go below 1024x640.
        const QMargins none;
        const QMargins titled(4, 30, 4, 4);
        QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << none << QRect(277, 140, 1366, 800);
        QTest::newRow("1920x1080, framed") << QRect(0, 0, 1920, 1080) << titled << QRect(277, 153, 1366, 800);
        QTest::newRow("1280x720 at 100 dpi, a panel at the bottom")
            << QRect(0, 0, 1229, 660) << none << QRect(0, 0, 1229, 660);
        QTest::newRow("1280x720, framed") << QRect(0, 0, 1280, 720) << titled << QRect(4, 30, 1272, 686);
        QTest::newRow("1280x720, framed, a panel at the bottom")
            << QRect(0, 0, 1280, 680) << titled << QRect(4, 30, 1272, 646);
        QTest::newRow("1280x720, thick frame")
            << QRect(0, 0, 1280, 720) << QMargins(8, 38, 8, 8) << QRect(8, 38, 1264, 674);
        QTest::newRow("second screen with a top panel")
            << QRect(1920, 30, 1280, 994) << none << QRect(1920, 30 + 97, 1280, 800);
        QTest::newRow("second screen with a top panel, framed")
            << QRect(1920, 30, 1280, 994) << titled << QRect(1924, 30 + 30 + 80, 1272, 800);
        QTest::newRow("smaller than the minimum") << QRect(100, 50, 800, 600) << none << QRect(100, 50, 1024, 640);
        QTest::newRow("smaller than the minimum, framed")
            << QRect(100, 50, 800, 600) << titled << QRect(104, 80, 1024, 640);
        QTest::newRow("only the height too small") << QRect(0, 0, 1600, 700) << none << QRect(117, 0, 1366, 700);
    }

    void placementFitsTheScreen()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, placed);
        const QRect spot = MainWindow::placement(available, QSize(1366, 800), QSize(1024, 640), frame);
        QCOMPARE(spot, placed);
        if (spot.width() + frame.left() + frame.right() <= available.width()
            && spot.height() + frame.top() + frame.bottom() <= available.height())
            QVERIFY(available.contains(spot.marginsAdded(frame)));
        else
            QVERIFY(available.contains(spot.marginsAdded(frame).topLeft()));
        // The window shown on this screen went where the same rule puts it
        // with the frame its platform reports, frame and all inside the area.
        const QRect area = m_window->screen()->availableGeometry();
        const QMargins shownFrame = m_window->windowHandle()->frameMargins();
        QCOMPARE(m_window->frameGeometry(), m_window->geometry().marginsAdded(shownFrame));
        QCOMPARE(m_window->geometry(), MainWindow::placement(area, QSize(1366, 800), QSize(1024, 640), shownFrame));
        QVERIFY2(area.contains(m_window->frameGeometry()) || m_window->width() == 1024 || m_window->height() == 640,
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(m_window->frameGeometry().x())
                                .arg(m_window->frameGeometry().y())
                                .arg(m_window->frameGeometry().width())
                                .arg(m_window->frameGeometry().height())));
        auto *home = m_window->findChild<QPushButton *>(QStringLiteral("pushButtonHome"));
        QVERIFY(home && home->isVisible());
        const QRect shown(home->mapToGlobal(QPoint(0, 0)), home->size());
        QVERIFY2(area.contains(shown) || m_window->width() > area.width(), qPrintable(QString::number(shown.x())));
    }

    // Cards open their pages by mouse and by keyboard: Tab shows where the
    // focus is, Enter and Space press the focused card or button.
    void cardsOpenTheirPages_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click") << "click";
        QTest::newRow("Tab, then Enter") << "enter";
        QTest::newRow("Tab, then Space") << "space";
    }
    void cardsOpenTheirPages()
    {
        QFETCH(QString, how);
        auto *home = m_window->findChild<QPushButton *>(QStringLiteral("pushButtonHome"));
        if (home->isEnabled())
            QTest::mouseClick(home, Qt::LeftButton);
        // Tabs until `target` has the focus; false when it never gets it.
        const auto tabTo = [this](QWidget *target, Qt::Key key = Qt::Key_Tab) {
            for (int i = 0; i < 200 && QApplication::focusWidget() != target; ++i) {
                QWidget *at = QApplication::focusWidget();
                QTest::keyClick(at ? at : m_window.get(), key);
            }
            return QApplication::focusWidget() == target;
        };
        const Qt::Key press = how == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Space;
        for (int page = 0; page < MainWindow::PageCount; ++page)
            QVERIFY2(m_window->isCardVisible(page), qPrintable(MainWindow::pageTitle(page)));
        QVERIFY(m_window->card(MainWindow::LiveVideo)->isEnabled());
        QVERIFY(m_window->card(MainWindow::DeviceManagement)->isEnabled());
        QVERIFY(m_window->card(MainWindow::Playback)->isEnabled());
        QVERIFY(!m_window->card(MainWindow::Settings)->isEnabled());
        QVERIFY(m_window->card(MainWindow::Events)->isEnabled());
        QVERIFY(m_window->card(MainWindow::StorageSchedule)->isEnabled());
        QCOMPARE(m_window->currentPage(), -1);
        saveShot(m_window.get(), QStringLiteral("shell_home_cards.png"));

        QToolButton *card = m_window->card(MainWindow::DeviceManagement);
        if (how == QLatin1String("click")) {
            QTest::mouseClick(card, Qt::LeftButton);
        } else {
            m_window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
            const QImage unfocused = card->grab().toImage();
            QVERIFY(tabTo(card));
            QVERIFY(card->grab().toImage() != unfocused); // the focus shows
            QTest::keyClick(card, press);
        }
        QCOMPARE(m_window->currentPage(), int(MainWindow::DeviceManagement));
        // A card without a page does nothing.
        m_window->showPage(MainWindow::Settings);
        QCOMPARE(m_window->currentPage(), int(MainWindow::DeviceManagement));
        if (how != QLatin1String("click")) {
            // The title bar's Home button takes the keys too; it comes
            // before the page.
            QVERIFY(tabTo(home, Qt::Key_Backtab));
            QTest::keyClick(home, press);
            QCOMPARE(m_window->currentPage(), -1);
        }
    }

    void devicesAreLoggedInAndShownOnline()
    {
        QCOMPARE(m_window->devicePage()->model()->rowCount(), 2);
        QVERIFY2(
            waitFor([this] { return stateText(QStringLiteral("127.0.0.1")) == CommonHelper::connectionSuccessText(); }),
            qPrintable(stateText(QStringLiteral("127.0.0.1"))));
        QCOMPARE(stateText(QStringLiteral("127.0.0.9")), CommonHelper::connectionFailedText());

        const QList<SimRequest> logins = m_ipc->requests(14012);
        QVERIFY(!logins.isEmpty());
        QCOMPARE(logins.first().body.value(QStringLiteral("userName")), DEFAULT_DEV_USER);
        QCOMPARE(logins.first().body.value(QStringLiteral("password")), DEFAULT_DEV_PASSWORD);
        // After the login reply: capabilities, version and network information.
        QVERIFY(waitFor([this] { return m_ipc->requestCount(13002) > 0; }));
        // Capabilities at once, version after 50 ms, network after 100 ms, all
        // counted from the login reply (the peer sends it after stamping the
        // login): lower bounds the client controls, then only the order.
        const qint64 login = arrival(14012);
        const qint64 caps = arrival(15003);
        QVERIFY(caps >= login);
        QVERIFY2(arrival(14002) - login >= 45, qPrintable(QString::number(arrival(14002) - login)));
        QVERIFY2(arrival(13002) - login >= 90, qPrintable(QString::number(arrival(13002) - login)));
        QVERIFY(arrival(13002) >= arrival(14002));
        saveShot(m_window.get(), QStringLiteral("shell_device_page.png"));
    }

    void droppedConnectionComesBack()
    {
        const int logins = m_ipc->requestCount(14012);
        const int accepted = m_ipc->acceptedCount();
        m_ipc->dropConnections();
        QVERIFY(
            waitFor([this] { return stateText(QStringLiteral("127.0.0.1")) == CommonHelper::connectionFailedText(); }));
        QVERIFY(
            waitFor([&] { return m_ipc->acceptedCount() > accepted && m_ipc->requestCount(14012) > logins; }, 20000));
        QVERIFY(waitFor(
            [this] { return stateText(QStringLiteral("127.0.0.1")) == CommonHelper::connectionSuccessText(); }));
    }

    void doubleClickPlaysMovingVideo()
    {
        QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("pushButtonHome")), Qt::LeftButton);
        QCOMPARE(m_window->currentPage(), -1);
        QTest::mouseClick(m_window->card(MainWindow::LiveVideo), Qt::LeftButton);
        QCOMPARE(m_window->currentPage(), int(MainWindow::LiveVideo));
        QCOMPARE(live()->layoutCount(), 4);

        doubleClickTree(QStringLiteral("127.0.0.1"));
        VideoPreviewPane *pane = live()->pane(0);
        QVERIFY(showsMovingVideo(pane));
        QCOMPARE(pane->url(), QStringLiteral("rtsp://admin:402917@127.0.0.1:%1/stream1").arg(m_rtsp.port()));
        QCOMPARE(pane->deviceKey(), QStringLiteral("127.0.0.1"));
        QCOMPARE(pane->title(), QStringLiteral("Front door"));
        // The next double-click goes to the next pane.
        QCOMPARE(live()->selectedPane(), live()->pane(1));

        // Asking again for what the pane plays changes nothing.
        FFmpegPlayer *player = pane->player();
        doubleClickTree(QStringLiteral("127.0.0.1"));
        // Pictures keep coming afterwards: a restart would have come first.
        const qint64 frames = pane->framesShown();
        QVERIFY(waitFor([&] { return pane->framesShown() > frames + 5; }));
        QCOMPARE(pane->player(), player);
        QCOMPARE(pane->state(), VideoPreviewPane::State::Playing);
        QVERIFY(live()->pane(1)->state() == VideoPreviewPane::State::Idle);
    }

    void offlineDeviceDoesNotPlay()
    {
        QVERIFY(!live()->playDevice(QStringLiteral("127.0.0.9")));
        QVERIFY(!live()->playDevice(QStringLiteral("no-such-device")));
        for (VideoPreviewPane *pane : live()->visiblePanes())
            QVERIFY(pane->deviceKey() != QStringLiteral("127.0.0.9"));
    }

    void layoutsKeepThePlayingPane()
    {
        for (int n : {9, 16, 1, 4}) {
            QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("layoutButton%1").arg(n)),
                              Qt::LeftButton);
            QCOMPARE(live()->layoutCount(), n);
            QCOMPARE(live()->visiblePanes().size(), n);
            for (int i = 0; i < MainViewVideoPreview::MaxPanes; ++i)
                QCOMPARE(live()->pane(i)->isVisible(), i < n);
            QCOMPARE(live()->pane(0)->state(), VideoPreviewPane::State::Playing);
        }
    }

    void renamedDeviceFollows()
    {
        FUN_DEV_INFO *dev = record(QStringLiteral("127.0.0.1"));
        QVERIFY(dev);
        auto *copy = new FUN_DEV_INFO(*dev);
        copy->name = QStringLiteral("Main entrance");
        emit SignalsHelper::instance()->signalModifyDev(copy);

        QCOMPARE(dev->name, QStringLiteral("Main entrance"));
        QCOMPARE(live()->deviceTree()->itemForKey(QStringLiteral("127.0.0.1"))->text(),
                 QStringLiteral("Main entrance"));
        QCOMPARE(live()->pane(0)->title(), QStringLiteral("Main entrance"));
        const int row = m_window->devicePage()->getRowIndexByIp(QStringLiteral("127.0.0.1"));
        QCOMPARE(m_window->devicePage()->model()->item(row, DeviceManageWidget::ColName)->text(),
                 QStringLiteral("Main entrance"));
        // Only the name changed: the pane kept its stream.
        QCOMPARE(live()->pane(0)->state(), VideoPreviewPane::State::Playing);
    }

    void liveTreeShowsGroupsChangedOnTheDevicePage()
    {
        // The group editor renames or removes groups by changing the names held
        // by the records; the live tree must not keep the old group.
        FUN_DEV_INFO *dev = record(QStringLiteral("127.0.0.1"));
        QVERIFY(dev);
        const QString before = dev->group;
        m_window->showPage(MainWindow::LiveVideo);
        m_window->showPage(MainWindow::DeviceManagement);
        dev->group = QStringLiteral("Renamed group");
        m_window->showPage(MainWindow::LiveVideo);
        QStandardItem *item = live()->deviceTree()->itemForKey(QStringLiteral("127.0.0.1"));
        QVERIFY(item && item->parent());
        QCOMPARE(item->parent()->text(), QStringLiteral("Renamed group"));
        QCOMPARE(live()->pane(0)->state(), VideoPreviewPane::State::Playing);
        dev->group = before;
        m_window->showPage(MainWindow::LiveVideo);
    }

    void closingAPane()
    {
        VideoPreviewPane *pane = live()->pane(0);
        auto *close = pane->findChild<QPushButton *>(QStringLiteral("paneClose"));
        QVERIFY(close && close->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(pane->state(), VideoPreviewPane::State::Idle);
        QVERIFY(pane->url().isEmpty());
        QVERIFY(!pane->renderer()->currentFrame());

        live()->selectPane(pane);
        QVERIFY(live()->playDevice(QStringLiteral("127.0.0.1")));
        QVERIFY(showsMovingVideo(pane));
    }

    void deletingTheDeviceClosesItsPanes()
    {
        FUN_DEV_INFO *dev = record(QStringLiteral("127.0.0.1"));
        QVERIFY(dev);
        const QPointer<FFmpegPlayer> player = live()->pane(0)->player();
        emit SignalsHelper::instance()->signalDelDevs({dev});

        VideoPreviewPane *pane = live()->pane(0);
        QCOMPARE(pane->state(), VideoPreviewPane::State::Idle);
        QVERIFY(pane->deviceKey().isEmpty());
        QVERIFY(!live()->deviceTree()->itemForKey(QStringLiteral("127.0.0.1")));
        QCOMPARE(m_window->devicePage()->getRowIndexByIp(QStringLiteral("127.0.0.1")), -1);
        QVERIFY(!record(QStringLiteral("127.0.0.1")));
        for (const auto &row : storedDevices())
            QVERIFY(row->DevIP != QStringLiteral("127.0.0.1"));
        // No late picture brings the pane back: the player's thread has ended
        // and every picture it sent before has been delivered.
        QVERIFY(waitFor([&] { return player.isNull(); }));
        QCOMPARE(pane->state(), VideoPreviewPane::State::Idle);
        QVERIFY(!pane->renderer()->currentFrame());
    }

    void recorderChannelsFillTheGrid()
    {
        m_nvr = std::make_unique<SimDevice>(SimDevice::Nvr);
        m_nvr->state().maxChannels = 4;
        m_nvr->state().channelStates = QStringLiteral("1111");
        QVERIFY(m_nvr->listen(QHostAddress(QStringLiteral("127.0.0.1"))));
        auto *nvr = new FUN_DEV_INFO;
        nvr->ip = QStringLiteral("127.0.0.1");
        nvr->sn = QStringLiteral("SIM-NVR-1");
        nvr->devType = 1;
        nvr->devPort = m_nvr->port();
        nvr->rtspPort = quint16(m_rtsp.port());
        nvr->name = QStringLiteral("Warehouse NVR");
        emit SignalsHelper::instance()->signalAddDevs({nvr});

        QVERIFY(waitFor([this] {
            for (int ch = 1; ch <= 4; ++ch) {
                FUN_DEV_INFO *channel = record(devKey(QStringLiteral("127.0.0.1"), ch));
                if (!channel || !VideoPreviewPlayController::isReadyToPlay(channel)
                    || !live()->deviceTree()->itemForKey(devKey(channel)))
                    return false;
            }
            return true;
        }));
        live()->selectPane(live()->pane(0));
        for (int ch = 1; ch <= 4; ++ch)
            doubleClickTree(devKey(QStringLiteral("127.0.0.1"), ch));
        for (int i = 0; i < 4; ++i) {
            VideoPreviewPane *pane = live()->pane(i);
            QVERIFY2(showsMovingVideo(pane), qPrintable(pane->statusText()));
            QCOMPARE(pane->url(),
                     QStringLiteral("rtsp://admin:402917@127.0.0.1:%1/stream1-%2").arg(m_rtsp.port()).arg(i + 1));
            QCOMPARE(pane->title(), QStringLiteral("Warehouse NVR - CH_%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        }
        saveShot(m_window.get(), QStringLiteral("shell_live_grid.png"));

        emit SignalsHelper::instance()->signalDelDevs({record(QStringLiteral("127.0.0.1"))});
        for (int i = 0; i < 4; ++i)
            QCOMPARE(live()->pane(i)->state(), VideoPreviewPane::State::Idle);
        for (int ch = 1; ch <= 4; ++ch)
            QVERIFY(!live()->deviceTree()->itemForKey(devKey(QStringLiteral("127.0.0.1"), ch)));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
