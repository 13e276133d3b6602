#include "FFmpegPlayer.h"
#include "FFmpegRecordPlan.h"
#include "PlayerCommon.h"
#include "PlayerParam.h"
#include "Platform.h"
#include "../support/QueuedSpy.h"
#include "RecordIndex.h"
#include "SmallDisk.h"
#include "StorageMark.h"
#include "TestMedia.h"
#include "VideoRecord.h"


#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>


using testmedia::RtspServer;

namespace {

QJsonArray readIndex(const QString &dayDir)
{
    QFile f(dayDir + "/record.json");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).array();
}

// Footage a recording holds on disk so far, in ms: its fragments go to disk
// as they close (one a second here), so it reads while it grows.
qint64 recorded(const QString &path)
{
    return FFmpegRecordPlan::fileDurationMs(path);
}

// The file of the first entry of a day index.
QString firstFile(const QString &dayDir)
{
    const QJsonArray index = readIndex(dayDir);
    return index.isEmpty() ? QString() : dayDir + "/" + index[0].toObject()["fileName"].toString();
}

QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QTime timeOf(const QJsonValue &entry, const char *key)
{
    return QTime::fromString(entry.toObject()[QLatin1String(key)].toString(), "hhmmsszzz");
}

// Frames our own player decodes from a file, and its duration.
int playFrames(const QString &path, qint64 *durationMs = nullptr, qint64 seekMs = -1, qint64 *firstAfterSeek = nullptr)
{
    FFmpegPlayer p;
    p.setRealtime(false);
    p.setRenderEnabled(false);
    p.setPlayUrl(path);
    testmedia::FrameLog frames(&p);
    QueuedSpy finished(&p, &FFmpegPlayer::emitPlayFinished);
    QueuedSpy opened(&p, &FFmpegPlayer::emitOpened);
    p.play();
    if (!QTest::qWaitFor([&] { return finished.count() > 0 || p.isFinished(); }, 20000))
        return -1;
    // Frames still queued behind the end signal: every one handed out arrives.
    if (!QTest::qWaitFor([&] { return frames.count() == p.framesShown(); }, 10000))
        return -1;
    if (durationMs && opened.count())
        *durationMs = opened.first().at(2).toLongLong();
    const int n = frames.count();
    if (seekMs >= 0 && firstAfterSeek) {
        frames.clear();
        finished.clear();
        p.seek(seekMs);
        (void)QTest::qWaitFor([&] { return finished.count() > 0; }, 10000);
        (void)QTest::qWaitFor([&] { return frames.pts.size() + n == p.framesShown(); }, 10000);
        *firstAfterSeek = frames.pts.isEmpty() ? -1 : frames.pts.first();
    }
    p.stop();
    p.wait();
    return n;
}

// The names of the files of dir that anything opened while act ran, as the
// kernel reports them: what the code under test opens is seen from outside,
// with no seam in it. False (with the reason in opened) when the kernel
// could not tell.
bool filesOpenedDuring(const QString &dir, const std::function<void()> &act, QStringList *opened)
{
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0 || inotify_add_watch(fd, QFile::encodeName(dir).constData(), IN_OPEN) < 0) {
        *opened = QStringList{QStringLiteral("inotify: %1").arg(QString::fromLocal8Bit(std::strerror(errno)))};
        if (fd >= 0)
            close(fd);
        return false;
    }
    act();
    // The kernel queued every event inside the calls that opened: all are there now.
    bool whole = true;
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->mask & IN_Q_OVERFLOW)
                whole = false;
            if ((event->mask & IN_OPEN) && event->len > 0)
                *opened << QFile::decodeName(event->name);
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    close(fd);
    if (!whole)
        *opened = QStringList{QStringLiteral("inotify: events lost")};
    return whole;
}

// An audio-only clip, as a camera with its picture off records it.
QString makeAudioClip(const QString &name, int seconds)
{
    const QString path = QDir::current().filePath(name);
    if (QFile::exists(path))
        return path;
    QProcess p;
    p.start(QStringLiteral("ffmpeg"),
            {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
             QStringLiteral("sine=frequency=440:duration=%1").arg(seconds), "-c:a", "aac", path});
    return p.waitForFinished(60000) && p.exitCode() == 0 ? path : QString();
}
} // namespace

class TestRecording : public QObject
{
    Q_OBJECT
private:
    QString m_clip, m_clip265;
    RtspServer m_server;

private slots:
    // Addresses reach the log masked, whatever characters the credentials hold.
    void maskUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("masked");
        QTest::newRow("plain") << "rtsp://admin:secret@10.0.0.5:554/stream1"
                               << "rtsp://********@10.0.0.5:554/stream1";
        QTest::newRow("slash and hash") << "rtsp://admin:p#ss/1@10.0.0.5:554/stream1"
                                        << "rtsp://********@10.0.0.5:554/stream1";
        QTest::newRow("at sign") << "rtsp://admin:a@b@10.0.0.5/stream2"
                                 << "rtsp://********@10.0.0.5/stream2";
        QTest::newRow("no credentials") << "rtsp://10.0.0.5:554/live@main"
                                        << "rtsp://10.0.0.5:554/live@main";
        QTest::newRow("no path") << "rtsp://admin:secret@10.0.0.5"
                                 << "rtsp://********@10.0.0.5";
        QTest::newRow("file") << "/tmp/a@b.mp4"
                              << "/tmp/a@b.mp4";
    }
    void maskUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, masked);
        QCOMPARE(player::maskUrl(url), masked);
    }

    // The times of the day index: what the recorder writes reads back as the
    // same time; anything else is no time at all.
    void dayIndexTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ms");
        QTest::newRow("midnight") << "000000000" << 0;
        QTest::newRow("last ms of the day") << "235959999" << 86399999;
        QTest::newRow("noon and a half second") << "120000500" << 43200500;
        QTest::newRow("every field") << "093807042" << ((9 * 60 + 38) * 60 + 7) * 1000 + 42;
        QTest::newRow("hour 24") << "240000000" << -1;
        QTest::newRow("minute 60") << "126000000" << -1;
        QTest::newRow("second 60") << "120060000" << -1;
        QTest::newRow("eight digits") << "12000000" << -1;
        QTest::newRow("ten digits") << "1200000000" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("with colons") << "12:00:00." << -1;
        QTest::newRow("leading blank") << " 12000000" << -1;
        QTest::newRow("sign") << "-12000000" << -1;
        QTest::newRow("other digits") << QString::fromUtf8("\uff11\uff12\uff10\uff10\uff10\uff10\uff10\uff10\uff10")
                                      << -1;
    }
    void dayIndexTimes()
    {
        QFETCH(QString, text);
        QFETCH(int, ms);
        QCOMPARE(RecordIndex::timeOfDayMs(text), ms);
        // As the general parser reads the same text, where it reads one.
        const QTime time = QTime::fromString(text, QStringLiteral("hhmmsszzz"));
        if (ms >= 0) {
            QVERIFY(time.isValid());
            QCOMPARE(time.msecsSinceStartOfDay(), ms);
        }
    }

    // A day's times turned into instants as QDateTime turns them, also on the
    // days the clocks change (and where midnight itself is skipped).
    void dayClock_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");
        QTest::newRow("summer day") << QByteArray("Europe/Berlin") << QDate(2026, 7, 1);
        QTest::newRow("clocks forward") << QByteArray("Europe/Berlin") << QDate(2026, 3, 29);
        QTest::newRow("clocks back") << QByteArray("Europe/Berlin") << QDate(2026, 10, 25);
        QTest::newRow("midnight skipped") << QByteArray("America/Santiago") << QDate(2026, 9, 6);
        QTest::newRow("half an hour forward") << QByteArray("Australia/Lord_Howe") << QDate(2026, 10, 4);
        QTest::newRow("UTC") << QByteArray("UTC") << QDate(2026, 1, 1);
    }
    void dayClock()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        const QByteArray before = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
        const RecordIndex::DayClock clock(day);
        int differ = 0;
        QString first;
        for (int ms = 0; ms < 86400000; ms += 15 * 60 * 1000 + 7) {
            for (int at : {ms, qMin(ms + 999, 86399999)}) {
                const qint64 expected = QDateTime(day, QTime::fromMSecsSinceStartOfDay(at)).toMSecsSinceEpoch();
                if (clock.epochMs(at) != expected && differ++ == 0)
                    first = QTime::fromMSecsSinceStartOfDay(at).toString(QStringLiteral("hh:mm:ss.zzz"));
            }
        }
        const qint64 last = QDateTime(day, QTime(23, 59, 59, 999)).toMSecsSinceEpoch();
        const bool lastSame = clock.epochMs(86399999) == last;
        if (before.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", before);
        tzset();
        QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1 times differ, the first at %2").arg(differ).arg(first)));
        QVERIFY(lastSame);
    }

    void initTestCase()
    {
        player::registerMetaTypes();
        m_clip = testmedia::makeClip("rec.mp4", "h264", 12);
        m_clip265 = testmedia::makeClip("rec265.mp4", "h265", 3);
        QVERIFY(!m_clip.isEmpty() && !m_clip265.isEmpty());
        QVERIFY(m_server.start({"/cam=" + m_clip}));
    }

    void playerRecording()
    {
        FFmpegPlayer p;
        p.setPlayUrl(m_server.url("/cam"));
        QueuedSpy done(&p, &FFmpegPlayer::emitRecordFinished);
        testmedia::FrameLog frames(&p);
        p.play();
        // Asked before the stream is open, as the alarm linkage does.
        const QString path = QDir::current().filePath("alarm/rec.mp4");
        QVERIFY(p.startRecord(path, false));
        QVERIFY(!p.startRecord(QString(), false));
        QVERIFY(p.isRecording());
        QTRY_VERIFY_WITH_TIMEOUT(recorded(path) >= 2000, 20000);
        p.stopRecord();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
        QVERIFY(done.first().at(0).toBool());
        QVERIFY(frames.count() > 0);
        p.stop();
        p.wait();
        double duration = 0;
        const int n = testmedia::probeFrames(path, &duration);
        QVERIFY2(n >= 40, qPrintable(QString::number(n)));
        QVERIFY(duration > 1.5);
    }

    void recordOnlyConsumer()
    {
        FFmpegPlayer p;
        p.setPlayUrl(m_server.url("/cam"));
        QueuedSpy done(&p, &FFmpegPlayer::emitRecordFinished);
        testmedia::FrameLog frames(&p);
        p.play();
        const QString path = QDir::current().filePath("only.mp4");
        QVERIFY(p.startRecord(path, true));
        QTRY_VERIFY_WITH_TIMEOUT(recorded(path) >= 2000, 20000);
        p.stop(); // ends the recording too
        QVERIFY(p.wait(2000));
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
        QCOMPARE(frames.count(), 0); // nothing decoded while only recording
        QVERIFY(testmedia::probeFrames(path) >= 25);
    }

    // The fragmented file is kept at a clean close only because the players
    // read its duration and seek in it; this proves it.
    void fragmentedFileSeeksAndHasDuration()
    {
        const QString frag = QDir::current().filePath("frag.mp4");
        QProcess p;
        p.start("ffmpeg", {"-loglevel", "error", "-y", "-i", m_clip, "-c", "copy", "-movflags",
                           "+frag_keyframe+empty_moov+default_base_moof", frag});
        QVERIFY(p.waitForFinished(30000) && p.exitCode() == 0);
        qint64 dur = 0, first = -1;
        QCOMPARE(playFrames(frag, &dur, 6000, &first), 300);
        QVERIFY2(qAbs(dur - 12000) < 100, qPrintable(QString::number(dur)));
        QVERIFY2(first >= 6000 && first < 6100, qPrintable(QString::number(first)));
        // Cut in the middle as a crash would leave it: still plays up to the cut.
        QFile in(frag);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray half = in.read(in.size() / 2);
        QFile out(QDir::current().filePath("cut.mp4"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(half);
        out.close();
        const int n = playFrames(out.fileName());
        QVERIFY2(n > 100 && n < 300, qPrintable(QString::number(n)));
    }

    // Every segment begins as a header without a picture: nothing that looks
    // at it then (the day index, the local playback) may fill the log.
    void scheduledSegments()
    {
        static QMutex saidMutex;
        static QStringList said;
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext &c, const QString &m) {
            if (m.startsWith(QLatin1String("FFmpeg:"))) {
                QMutexLocker lock(&saidMutex);
                said << m;
            }
            previous(t, c, m);
        });
        auto restoreLog = qScopeGuard([] { qInstallMessageHandler(previous); });
        player::routeFFmpegLog();
        const QString folder = QDir::current().filePath("plan");
        {
            FFmpegRecordPlan plan;
            QCOMPARE(plan.fileLength(), 30);
            plan.setFileLength(3);
            plan.setParams(m_server.url("/cam"), folder);
            QueuedSpy opened(&plan, &FFmpegRecordPlan::segmentOpened);
            plan.start();
            QTRY_VERIFY_WITH_TIMEOUT(opened.count() >= 1, 8000);
            QElapsedTimer t;
            t.start();
            QTRY_VERIFY_WITH_TIMEOUT(opened.count() >= 3, 9000);
            QVERIFY2(t.elapsed() > 4000, qPrintable(QString::number(t.elapsed())));
            // Some footage in the third segment before the stop.
            const QString third = opened.at(2).at(0).toString();
            QTRY_VERIFY_WITH_TIMEOUT(recorded(third) > 0, 10000);
            plan.requestStop();
            QVERIFY(plan.wait(3000));
        }
        restoreLog.dismiss();
        qInstallMessageHandler(previous);
        {
            QMutexLocker lock(&saidMutex);
            QVERIFY2(said.filter("Could not find codec parameters").isEmpty(), qPrintable(said.join('\n')));
        }
        const QString day = folder + "/" + QDate::currentDate().toString("yyyyMMdd");
        const QJsonArray index = readIndex(day);
        QCOMPARE(index.size(), 3);
        for (int i = 0; i < index.size(); ++i) {
            const QJsonObject o = index[i].toObject();
            const QTime start = QTime::fromString(o["startTime"].toString(), "hhmmsszzz");
            const QTime end = QTime::fromString(o["endTime"].toString(), "hhmmsszzz");
            QVERIFY(start.isValid() && end.isValid() && start < end);
            const QString file = day + "/" + o["fileName"].toString();
            double duration = 0;
            QVERIFY(testmedia::probeFrames(file, &duration) > 0);
            // Cut at the first key frame after 3 s of stream (1 s GOP); the last one
            // ends where the recording was stopped.
            const bool fits = i < 2 ? qAbs(duration - 3.0) < 0.1 : duration > 0.0 && duration < 3.5;
            QVERIFY2(fits, qPrintable(o["fileName"].toString() + " " + QString::number(duration)));
        }
        // Segments stay fragmented after a clean close: the players must read
        // their duration and seek in them.
        const QString first = day + "/" + index[0].toObject()["fileName"].toString();
        qint64 dur = 0, landed = -1;
        QVERIFY(playFrames(first, &dur, 1500, &landed) >= 70);
        QVERIFY2(qAbs(dur - 3000) < 100, qPrintable(QString::number(dur)));
        QVERIFY2(landed >= 1500 && landed < 1600, qPrintable(QString::number(landed)));
    }

    void midnightCut()
    {
        const QString folder = QDir::current().filePath("midnight");
        const QDateTime base(QDate(2026, 3, 14), QTime(23, 59, 58, 500));
        QElapsedTimer t;
        {
            FFmpegRecordPlan plan;
            plan.setFileLength(60);
            plan.setParams(m_server.url("/cam"), folder);
            plan.setClock([&] { return base.addMSecs(t.isValid() ? t.elapsed() : 0); });
            QueuedSpy opened(&plan, &FFmpegRecordPlan::segmentOpened);
            t.start();
            plan.start();
            // Past midnight: the next day's segment is open and holds footage.
            QTRY_VERIFY_WITH_TIMEOUT(opened.count() >= 2, 15000);
            QTRY_VERIFY_WITH_TIMEOUT(recorded(opened.at(1).at(0).toString()) > 0, 10000);
            plan.requestStop();
            QVERIFY(plan.wait(3000));
        }
        const QJsonArray before = readIndex(folder + "/20260314");
        const QJsonArray after = readIndex(folder + "/20260315");
        QCOMPARE(before.size(), 1);
        QCOMPARE(after.size(), 1);
        QVERIFY(before[0].toObject()["endTime"].toString() <= "235959999");
        QVERIFY(before[0].toObject()["endTime"].toString() >= "235959000");
        QVERIFY(after[0].toObject()["startTime"].toString().startsWith("0000"));
        QVERIFY(testmedia::probeFrames(folder + "/20260315/" + after[0].toObject()["fileName"].toString()) > 0);
    }

    void killedRecorderLeavesPlayableFile()
    {
        const QString folder = QDir::current().filePath("killed");
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"--record-child", m_server.url("/cam"), folder});
        QVERIFY(child.waitForStarted());
        const QString day = folder + "/" + QDate::currentDate().toString("yyyyMMdd");
        QTRY_VERIFY_WITH_TIMEOUT(readIndex(day).size() == 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(recorded(firstFile(day)) >= 2000, 20000);
        child.kill();
        QVERIFY(child.waitForFinished(5000));
        QJsonArray index = readIndex(day);
        QCOMPARE(index.size(), 1);
        const QJsonObject o = index[0].toObject();
        QVERIFY(o["endTime"].toString().isEmpty());
        const QString file = day + "/" + o["fileName"].toString();
        QVERIFY(testmedia::probeFrames(file) >= 25);
        QVERIFY(playFrames(file) >= 25);
        // The next recorder of the channel completes the entry from the file.
        QCOMPARE(FFmpegRecordPlan::repairDayIndex(day), 1);
        const QJsonObject fixed = readIndex(day)[0].toObject();
        QVERIFY(QTime::fromString(fixed["endTime"].toString(), "hhmmsszzz")
                > QTime::fromString(fixed["startTime"].toString(), "hhmmsszzz"));
    }

    // A recorder killed at a chosen moment, or stopped: after the start-up
    // repair the index lists only playable files, each as long as its file.
    // Or a second client, with a new database, whose storage folder lies
    // inside the recorder's (its device folder), starts while the recorder
    // has just opened a segment: it takes nothing there and repairs nothing,
    // and the recorder's segments stay whole and listed.
    void indexListsRealLengths_data()
    {
        // 0: the child kills itself as its first segment opens, before a frame is written.
        // Otherwise killed once its file holds that much footage.
        QTest::addColumn<int>("killAfterMs"); // -1: stopped cleanly after 3 s
        QTest::addColumn<bool>("secondClient");
        QTest::newRow("killed inside the first GOP") << 0 << false;
        QTest::newRow("killed later") << 2500 << false;
        QTest::newRow("stopped") << -1 << false;
        QTest::newRow("a second client inside, started at a segment boundary") << -1 << true;
    }
    void indexListsRealLengths()
    {
        QFETCH(int, killAfterMs);
        QFETCH(bool, secondClient);
        const QString folder = QDir::current().filePath(QString("lengths%1%2").arg(killAfterMs).arg(secondClient));
        QString day = folder + "/" + QDate::currentDate().toString("yyyyMMdd");
        if (secondClient) {
            // The first client records the device 127.0.0.9 into its storage folder.
            day = folder + "/127.0.0.9/" + QDate::currentDate().toString("yyyyMMdd");
            QProcess first;
            first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            first.start(QCoreApplication::applicationFilePath(),
                        {"--record-child", m_server.url("/cam"), folder, "client"});
            QVERIFY(first.waitForStarted());
            auto ended = qScopeGuard([&] {
                first.kill();
                first.waitForFinished(5000);
            });
            // It holds still right after opening its second segment.
            QTRY_VERIFY_WITH_TIMEOUT(first.canReadLine(), 30000);
            const QString opened = QString::fromUtf8(first.readLine()).trimmed();
            QVERIFY2(QFileInfo(opened).path() == day && readIndex(day).size() == 2, qPrintable(opened));
            QVERIFY(FFmpegRecordPlan::segmentInUse(opened));

            // The second client starts: its start-up repair, a look at its folder, and a
            // repair of that day as a recorder of its own would make it.
            StorageMark::forgetForTesting();
            const QString inner = folder + "/127.0.0.9";
            QCOMPARE(FFmpegRecordPlan::repairRecordings(inner), 0);
            StorageMark::Look look;
            QCOMPARE(StorageMark::look(inner, &look), StorageMark::State::Inside);
            QCOMPARE(look.detail, folder);
            QCOMPARE(FFmpegRecordPlan::repairDayIndex(day), 0);
            QVERIFY(QFileInfo::exists(opened) && !QFileInfo::exists(inner + "/" + StorageMark::fileName()));

            first.write("go\n");
            QVERIFY(first.waitForFinished(60000));
            ended.dismiss();
            QCOMPARE(first.exitCode(), 0);
            // Every segment of the first client whole, closed and listed, the one
            // opened at the start of the second among them.
            const QJsonArray index = readIndex(day);
            QCOMPARE(QDir(day).entryList({"*.mp4"}).size(), index.size());
            QVERIFY(index.size() >= 3);
            QStringList listed;
            for (const QJsonValue &entry : index) {
                listed << day + "/" + entry.toObject()["fileName"].toString();
                // The last holds the one key frame it opened with.
                const bool whole = listed.last() == opened ? timeOf(entry, "endTime") > timeOf(entry, "startTime")
                                                           : timeOf(entry, "endTime") >= timeOf(entry, "startTime");
                QVERIFY2(whole && testmedia::probeFrames(listed.last()) > 0, qPrintable(listed.last()));
            }
            QVERIFY(listed.contains(opened));
            return;
        }
        if (killAfterMs >= 0) {
            QProcess child;
            QStringList args{"--record-child", m_server.url("/cam"), folder};
            if (killAfterMs == 0)
                args << "kill-on-open";
            child.start(QCoreApplication::applicationFilePath(), args);
            QTRY_VERIFY_WITH_TIMEOUT(readIndex(day).size() == 1, 10000);
            if (killAfterMs > 0)
                QTRY_VERIFY_WITH_TIMEOUT(recorded(firstFile(day)) >= killAfterMs, 20000);
            child.kill(); // SIGKILL
            QVERIFY(child.state() == QProcess::NotRunning || child.waitForFinished(5000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        } else {
            FFmpegRecordPlan plan;
            plan.setParams(m_server.url("/cam"), folder);
            plan.start();
            QTRY_VERIFY_WITH_TIMEOUT(readIndex(day).size() == 1, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(recorded(firstFile(day)) >= 3000, 20000);
        }
        // The start-up repair of the storage folder the operator chose.
        QVERIFY(StorageMark::takeAnew(folder));
        FFmpegRecordPlan::repairRecordings(folder);
        const QJsonArray index = readIndex(day);
        QCOMPARE(QDir(day).entryList({"*.mp4"}).size(), index.size());
        QCOMPARE(index.size(), killAfterMs == 0 ? 0 : 1);
        if (index.isEmpty())
            return;
        const QJsonObject o = index[0].toObject();
        const QTime start = QTime::fromString(o["startTime"].toString(), "hhmmsszzz");
        const QTime end = QTime::fromString(o["endTime"].toString(), "hhmmsszzz");
        double seconds = 0;
        QVERIFY(testmedia::probeFrames(day + "/" + o["fileName"].toString(), &seconds) > 0);
        QVERIFY2(qAbs(start.msecsTo(end) - seconds * 1000) <= 100,
                 qPrintable(QString("%1 listed, %2 s in the file").arg(start.msecsTo(end)).arg(seconds)));
    }

    // The disk fills while a segment is written, or is full when a recorder
    // starts (again and again, as the schedule restarts it): the day index
    // stays the whole one from before, no file without footage is left, and
    // the footage written stays listed at its real length, completed in the
    // index once there is room.
    void fullDiskKeepsIndexAndFootage_data()
    {
        QTest::addColumn<bool>("whileRecording");
        QTest::newRow("fills while a segment is written") << true;
        QTest::newRow("full when the recorder starts") << false;
    }
    void fullDiskKeepsIndexAndFootage()
    {
        QFETCH(bool, whileRecording);
        SmallDisk disk(QDir::current().filePath(whileRecording ? "full_during" : "full_before"));
        const QString dayName = QDate::currentDate().toString("yyyyMMdd");
        const QString day = disk.path() + "/" + dayName;
        QByteArray before;
        QString segment;
        if (!whileRecording) {
            // A segment of earlier in the day, listed.
            QVERIFY(QDir().mkpath(day));
            QVERIFY(FFmpegRecordPlan::updateDayIndex(day, dayName + "000000.mp4", "000000000", "000010000"));
            before = bytes(day + "/record.json");
            QVERIFY(disk.fill());
            QVERIFY(!FFmpegRecordPlan::updateDayIndex(day, dayName + "000100.mp4", "000100000", QString()));
            QCOMPARE(bytes(day + "/record.json"), before);
        }
        for (int attempt = 0; attempt < (whileRecording ? 1 : 3); ++attempt) {
            FFmpegRecordPlan plan;
            plan.setFileLength(60);
            plan.setParams(m_server.url("/cam"), disk.path());
            QueuedSpy opened(&plan, &FFmpegRecordPlan::segmentOpened);
            QueuedSpy errors(&plan, &FFmpegRecordPlan::recordError);
            plan.start();
            if (whileRecording) {
                QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 10000);
                segment = opened.first().at(0).toString();
                QTRY_VERIFY_WITH_TIMEOUT(recorded(segment) >= 1500, 20000);
                before = bytes(day + "/record.json");
                QVERIFY(disk.fill());
            }
            QVERIFY(plan.wait(30000));
            QTRY_COMPARE(errors.count(), 1);
            QCOMPARE(errors.first().at(1).toInt(), int(player::ErrWriteFailed));
        }
        QVERIFY(!before.isEmpty());
        QCOMPARE(bytes(day + "/record.json"), before);
        const QStringList files = QDir(day).entryList({"*.mp4"}, QDir::Files);
        QCOMPARE(files, whileRecording ? QStringList{QFileInfo(segment).fileName()} : QStringList());
        if (!whileRecording)
            return;

        const qint64 length = recorded(segment);
        QVERIFY2(length >= 1500, qPrintable(QString::number(length)));
        const RecordIndex::Day listed = RecordIndex::readWithFootage(day); // open: read as far as the file goes
        QCOMPARE(listed.entries.size(), 1);
        QCOMPARE(listed.entries.first().path, segment);
        disk.makeRoom();
        QCOMPARE(FFmpegRecordPlan::repairDayIndex(day), 1);
        const QJsonArray index = readIndex(day);
        QCOMPARE(index.size(), 1);
        QVERIFY2(qAbs(timeOf(index[0], "startTime").msecsTo(timeOf(index[0], "endTime")) - length) <= 1,
                 qPrintable(QString::number(length)));
    }

    // A snapshot is saved whole or said failed: on a full disk its JPEG,
    // small enough to sit in a write buffer until the end, leaves nothing
    // behind; a folder whose new name cannot be synced is a failure too. A
    // temporary an earlier run left in the folder goes with the next save;
    // a link, this run's own and the operator's files stay.
    void snapshotOnAFullDiskFails_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("luma");
        QTest::addColumn<QString>("disk"); // "full", "folder not synced", "earlier run's temporary"
        QTest::newRow("640x360 dark") << QSize(640, 360) << 16 << "full";
        QTest::newRow("1280x720 dark") << QSize(1280, 720) << 16 << "full";
        QTest::newRow("64x48 grey") << QSize(64, 48) << 128 << "full";
        QTest::newRow("folder not synced") << QSize(64, 48) << 128 << "folder not synced";
        QTest::newRow("earlier run's temporary") << QSize(64, 48) << 128 << "earlier run's temporary";
    }
    void snapshotOnAFullDiskFails()
    {
        QFETCH(QSize, size);
        QFETCH(int, luma);
        QFETCH(QString, disk);
        const bool full = disk == "full";
        SmallDisk small(QDir::current().filePath(full ? "snap_full" : "snap_" + disk.left(6)));
        if (full && !small.mounted())
            QSKIP("no small file system can be mounted here");
        AVFrame *frame = av_frame_alloc();
        frame->width = size.width();
        frame->height = size.height();
        frame->format = AV_PIX_FMT_YUV420P;
        QCOMPARE(av_frame_get_buffer(frame, 0), 0);
        for (int plane = 0; plane < 3; ++plane)
            memset(frame->data[plane], plane ? 128 : luma,
                   size_t(frame->linesize[plane]) * size_t(plane ? size.height() / 2 : size.height()));
        const QString folder = small.path() + "/Picture";
        QDir(folder).removeRecursively(); // an earlier run's, where nothing was mounted
        QVERIFY(QDir().mkpath(folder));
        // Small: the whole picture fits a write buffer.
        QVERIFY(player::saveFrameAsJpeg(frame, QDir::current().filePath("snap_room.jpg")));
        QVERIFY(QFileInfo(QDir::current().filePath("snap_room.jpg")).size() < 16384);
        QStringList left;
        if (full) {
            QVERIFY(small.fill());
        } else if (disk == "folder not synced") {
            Platform::setFolderSyncForTesting([folder](const QString &f) { return f == folder ? EIO : 0; });
            left << "snap.jpg";
        } else {
            const QString earlier = ".snap.jpg.00000000deadbeef-Ab12Cd.tmp";
            const QString mine = Platform::temporaryPrefix("other.jpg") + "Zz9Yy8.tmp";
            QVERIFY(writeFile(folder + "/" + earlier, "half a picture"));
            QVERIFY(writeFile(folder + "/" + mine, "being written"));
            QVERIFY(writeFile(folder + "/.notes.jpg.Ab12Cd", "the operator's"));
            QVERIFY(writeFile(small.path() + "/outside.jpg", "elsewhere"));
            QVERIFY(QFile::link(small.path() + "/outside.jpg", folder + "/.x.jpg.00000000deadbeef-Ef34Gh.tmp"));
            left << ".notes.jpg.Ab12Cd"
                 << ".x.jpg.00000000deadbeef-Ef34Gh.tmp" << mine << "snap.jpg";
        }
        const bool saved = player::saveFrameAsJpeg(frame, folder + "/snap.jpg");
        Platform::setFolderSyncForTesting({});
        av_frame_free(&frame);
        QCOMPARE(saved, disk == "earlier run's temporary");
        left.sort();
        QCOMPARE(
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
            left);
        if (saved)
            QCOMPARE(bytes(small.path() + "/outside.jpg"), QByteArray("elsewhere"));
    }

    // An index that cannot be used, or that lost entries, hides none of the
    // recorder's segments: they are listed from the files after the index's
    // own entries, and the repair writes them back into a sound index. Files
    // of other names, and a segment without a frame, are never listed; the
    // repair removes only the latter. The repair opens (and asks for the
    // lock of) only the segments a sound index does not list complete: a day
    // of thousands of listed segments costs no file of them.
    void unusableIndexHidesNoFootage_data()
    {
        QTest::addColumn<QByteArray>("index"); // null: no index file
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("untouched"); // segments the repair never opens
        const QByteArray both = R"([{"fileName":"20260314080000.mp4","startTime":"080000000","endTime":"080003000"},
                                    {"fileName":"20260314080500.mp4","startTime":"080500000","endTime":"080503000"}])";
        const QByteArray second =
            R"([{"fileName":"20260314080500.mp4","startTime":"080500000","endTime":"080503000"}])";
        const QStringList inOrder{"20260314080000.mp4", "20260314080500.mp4"};
        QTest::newRow("index whole") << both << int(RecordIndex::Status::Ok) << inOrder << inOrder;
        QTest::newRow("index lost an entry")
            << second << int(RecordIndex::Status::Ok) << QStringList{"20260314080500.mp4", "20260314080000.mp4"}
            << QStringList{"20260314080500.mp4"};
        QTest::newRow("index cut short") << both.left(60) << int(RecordIndex::Status::BadJson) << inOrder
                                         << QStringList();
        QTest::newRow("index emptied") << QByteArray("") << int(RecordIndex::Status::BadJson) << inOrder
                                       << QStringList();
        QTest::newRow("no index") << QByteArray() << int(RecordIndex::Status::Missing) << inOrder << QStringList();
    }
    void unusableIndexHidesNoFootage()
    {
        QFETCH(QByteArray, index);
        QFETCH(QStringList, listed);
        const QString clip = testmedia::makeClip("seg3.mp4", "h264", 3);
        QVERIFY(!clip.isEmpty());
        const QString day = QDir::current().filePath(QString("listing/%1/20260314").arg(QTest::currentDataTag()));
        QVERIFY(writeFile(day + "/20260314081000.mp4")); // the recorder made it on a full disk
        for (const char *name : {"20260314080000.mp4", "20260314080500.mp4", "notes.mp4"})
            QVERIFY(QFile::copy(clip, day + "/" + name));
        QVERIFY(index.isNull() || writeFile(day + "/record.json", index));
        const QByteArray notes = bytes(day + "/notes.mp4");

        const RecordIndex::Day read = RecordIndex::readWithFootage(day);
        QTEST(int(read.status), "status");
        QCOMPARE(read.status == RecordIndex::Status::BadJson, !read.error.isEmpty());
        QStringList names;
        for (const RecordIndex::Entry &e : read.entries) {
            names << e.fileName;
            const QTime start = QTime::fromString(e.startTime, "hhmmsszzz");
            const QTime end = QTime::fromString(e.endTime, "hhmmsszzz");
            QVERIFY2(start.isValid() && qAbs(start.msecsTo(end) - 3000) <= 100, qPrintable(e.fileName));
        }
        QCOMPARE(names, listed);

        QStringList opened;
        QVERIFY2(filesOpenedDuring(
                     day, [&day] { FFmpegRecordPlan::repairDayIndex(day); }, &opened),
                 qPrintable(opened.join(' ')));
        // Seen opening the one it had to look at: the empty segment it removes.
        QVERIFY2(opened.contains("20260314081000.mp4"), qPrintable(opened.join(' ')));
        QFETCH(QStringList, untouched);
        for (const QString &name : qAsConst(untouched))
            QVERIFY2(!opened.contains(name), qPrintable(name + " opened"));
        QStringList indexed;
        for (const QJsonValue &v : readIndex(day))
            indexed << v.toObject()["fileName"].toString();
        QCOMPARE(indexed, listed);
        QVERIFY(!QFile::exists(day + "/20260314081000.mp4"));
        QCOMPARE(bytes(day + "/notes.mp4"), notes);
    }

    // Footage is any packet of audio or video: the repair of a day (at start-up
    // and when a recorder starts) keeps and lists it whether or not the index
    // named it; only a file without a single packet goes.
    void repairKeepsEveryFootage_data()
    {
        QTest::addColumn<QString>("clip");    // "audio", "video" or "" (nothing in it)
        QTest::addColumn<bool>("listedOpen"); // the index lists it open; otherwise not at all
        QTest::addColumn<bool>("atStartUp");  // the repair of the whole root; otherwise of the day
        QTest::addColumn<bool>("kept");
        QTest::newRow("audio only, left open, start-up") << "audio" << true << true << true;
        QTest::newRow("audio only, left open, recorder") << "audio" << true << false << true;
        QTest::newRow("audio only, never indexed") << "audio" << false << true << true;
        QTest::newRow("video, never indexed") << "video" << false << false << true;
        QTest::newRow("no packet, left open") << "" << true << true << false;
        QTest::newRow("no packet, never indexed") << "" << false << false << false;
    }
    void repairKeepsEveryFootage()
    {
        QFETCH(QString, clip);
        QFETCH(bool, listedOpen);
        QFETCH(bool, atStartUp);
        QFETCH(bool, kept);
        const QString source = clip == "audio"   ? makeAudioClip("audio3.mp4", 3)
                               : clip == "video" ? testmedia::makeClip("seg3.mp4", "h264", 3)
                                                 : QString();
        QVERIFY(clip.isEmpty() || !source.isEmpty());
        const QString root = QDir::current().filePath(QString("footage/%1")
                                                          .arg(QString(QTest::currentDataTag())
                                                                   .replace(QLatin1Char(' '), QLatin1Char('_'))
                                                                   .remove(QLatin1Char(','))));
        const QString day = root + "/127.0.0.9/20260314";
        const QString name = "20260314090000.mp4";
        QVERIFY(clip.isEmpty() ? writeFile(day + "/" + name)
                               : QDir().mkpath(day) && QFile::copy(source, day + "/" + name));
        const QByteArray before = bytes(day + "/" + name);
        if (listedOpen)
            QVERIFY(writeFile(day + "/record.json",
                              R"([{"fileName":"20260314090000.mp4","startTime":"090000000","endTime":""}])"));

        // The start-up repair acts in the storage folder the operator chose.
        if (atStartUp)
            QVERIFY(StorageMark::takeAnew(root) && FFmpegRecordPlan::repairRecordings(root) == 1);
        else
            FFmpegRecordPlan::repairDayIndex(day);

        QCOMPARE(QFile::exists(day + "/" + name), kept);
        const QJsonArray index = readIndex(day);
        if (!kept) {
            QVERIFY(index.isEmpty());
            return;
        }
        QCOMPARE(bytes(day + "/" + name), before);
        QCOMPARE(index.size(), 1);
        QCOMPARE(index[0].toObject()["fileName"].toString(), name);
        QCOMPARE(timeOf(index[0], "startTime"), QTime(9, 0));
        QVERIFY2(qAbs(QTime(9, 0).msecsTo(timeOf(index[0], "endTime")) - 3000) <= 100,
                 qPrintable(index[0].toObject()["endTime"].toString()));
        // What playback lists of the day.
        const RecordIndex::Day listed = RecordIndex::readWithFootage(day);
        QCOMPARE(listed.entries.size(), 1);
        QCOMPARE(listed.entries[0].fileName, name);
    }

    // A device, channel or day folder that is a link out of the recordings
    // tree: the recorder neither repairs what it finds there nor records into
    // it, and the start-up repair does not follow it; nothing out there changes.
    void recorderNeverFollowsALink_data()
    {
        QTest::addColumn<QString>("link");   // below the root, to the outside folder
        QTest::addColumn<QString>("folder"); // the recorder's, below the root
        QTest::newRow("device folder") << "127.0.0.1"
                                       << "127.0.0.1";
        QTest::newRow("channel folder") << "127.0.0.1/CH_01"
                                        << "127.0.0.1/CH_01";
        QTest::newRow("day folder") << "127.0.0.1/" + QDate::currentDate().toString("yyyyMMdd") << "127.0.0.1";
    }
    void recorderNeverFollowsALink()
    {
        QFETCH(QString, link);
        QFETCH(QString, folder);
        const QString today = QDate::currentDate().toString("yyyyMMdd");
        const QString base = QDir::current().filePath(QString("links/%1").arg(QTest::currentDataTag()));
        const QString root = base + "/Backup", outside = base + "/operator";
        // What the link leads to: a day folder's worth of the operator's files
        // with an index naming them, open, as the recorder would leave it.
        const QString outsideDay = link.endsWith(today) ? outside : outside + "/" + today;
        QVERIFY(writeFile(outsideDay + "/empty.mp4") && writeFile(outsideDay + "/" + today + "120000.mp4"));
        QVERIFY(QFile::copy(m_clip, outsideDay + "/audio.mp4"));
        QVERIFY(writeFile(outsideDay + "/record.json",
                          QString(R"([{"fileName":"audio.mp4","startTime":"100000000","endTime":""},
                                      {"fileName":"empty.mp4","startTime":"110000000","endTime":""},
                                      {"fileName":"%1120000.mp4","startTime":"120000000","endTime":""}])")
                              .arg(today)
                              .toUtf8()));
        QVERIFY(QDir().mkpath(QFileInfo(root + "/" + link).path()));
        QVERIFY(QFile::link(outside, root + "/" + link));
        QVERIFY(StorageMark::takeAnew(root));
        const QMap<QString, QByteArray> before = fileTree(outside);

        FFmpegRecordPlan plan;
        plan.setStorageRoot(root);
        plan.setParams(m_server.url("/cam"), root + "/" + folder);
        QueuedSpy errors(&plan, &FFmpegRecordPlan::recordError);
        plan.start();
        QVERIFY(plan.wait(20000));
        QTRY_COMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(1).toInt(), int(player::ErrWriteFailed));
        QCOMPARE(FFmpegRecordPlan::repairRecordings(root), 0);
        QCOMPARE(fileTree(outside), before);
    }

    void planEndsWhenStreamFails()
    {
        FFmpegRecordPlan plan;
        plan.setParams(QStringLiteral("rtsp://127.0.0.1:1/none"), QDir::current().filePath("fail"));
        QueuedSpy errors(&plan, &FFmpegRecordPlan::recordError);
        plan.start();
        QVERIFY(plan.wait(7000));
        QTRY_COMPARE(errors.count(), 1);
    }

    void pushedDownloads_data()
    {
        QTest::addColumn<bool>("h265");
        QTest::newRow("h264") << false;
        QTest::newRow("h265") << true;
    }
    void pushedDownloads()
    {
        QFETCH(bool, h265);
        const QVector<testmedia::AnnexBFrame> frames = testmedia::annexBFrames(h265 ? m_clip265 : m_clip);
        QVERIFY(frames.size() > 50);
        PlayerParam param;
        VideoRecord rec(&param);
        QueuedSpy done(&rec, &VideoRecord::recordFinished);
        rec.setCustomIo(true);
        rec.setVideoCodec(h265);
        // Two downloads in a row on one object; the second starts mid-GOP.
        for (int run = 0; run < 2; ++run) {
            const QString path = QDir::current().filePath(QString("dl%1_%2.mp4").arg(h265).arg(run));
            rec.startRecord(path, true);
            rec.start();
            const int from = run == 0 ? 0 : 10;
            for (int i = from; i < frames.size(); ++i)
                rec.appendVideo(frames[i].data.constData(), frames[i].data.size(), 1700000000000LL + frames[i].ms,
                                frames[i].key);
            QVERIFY(rec.stopRecord());
            QVERIFY(rec.wait(10000));
            QTRY_COMPARE(done.count(), run + 1);
            QVERIFY(done.last().at(0).toBool());
            QCOMPARE(rec.queueSize(), 0);
            const int expected = run == 0 ? frames.size() : frames.size() - 25; // from the next key frame
            double duration = 0;
            QCOMPARE(testmedia::probeFrames(path, &duration), expected);
            QCOMPARE(param.width, 320);
            QCOMPARE(param.height, 240);
        }
    }

    // A second download started while the first still drains: each lands
    // whole in its own file.
    void downloadsBackToBack()
    {
        const QVector<testmedia::AnnexBFrame> frames = testmedia::annexBFrames(m_clip);
        PlayerParam param;
        VideoRecord rec(&param);
        QueuedSpy done(&rec, &VideoRecord::recordFinished);
        for (int run = 0; run < 2; ++run) {
            rec.startRecord(QDir::current().filePath(QString("b2b_%1.mp4").arg(run)), true);
            rec.start();
            for (const auto &f : frames)
                rec.appendVideo(f.data.constData(), f.data.size(), 1700000000000LL + f.ms, f.key);
            rec.stopRecord();
        }
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 20000);
        for (int run = 0; run < 2; ++run) {
            QCOMPARE(done.at(run).at(0).toBool(), true);
            QCOMPARE(done.at(run).at(1).toString(), QDir::current().filePath(QString("b2b_%1.mp4").arg(run)));
            QCOMPARE(testmedia::probeFrames(done.at(run).at(1).toString()), frames.size());
        }
    }

    // Footage, snapshots, downloads and day indexes are the operator's alone
    // whatever the umask: the folders the client makes 0700, the files 0600;
    // a folder the operator already had keeps its mode.
    void storedFilesAreUserOnly_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("scheduled recording") << "plan";
        QTest::newRow("download") << "download";
        QTest::newRow("snapshot") << "snapshot";
    }
    void storedFilesAreUserOnly()
    {
        QFETCH(QString, what);
        const mode_t oldMask = ::umask(022);
        const QString root = QDir::current().filePath("private_" + what);
        QVERIFY(QDir().mkpath(root + "/shared"));
        QVERIFY(::chmod(QFile::encodeName(root + "/shared").constData(), 0755) == 0);
        const QString base = root + "/shared/new/deeper";
        QMap<QString, int> expected{{root + "/shared", 0755}, {root + "/shared/new", 0700}, {base, 0700}};

        if (what == "plan") {
            FFmpegRecordPlan plan;
            plan.setFileLength(2);
            plan.setParams(m_server.url("/cam"), base);
            QueuedSpy closed(&plan, &FFmpegRecordPlan::segmentClosed);
            plan.start();
            QTRY_VERIFY_WITH_TIMEOUT(closed.count() >= 1, 15000);
            plan.requestStop();
            QVERIFY(plan.wait(5000));
            const QString day = QFileInfo(closed.first().at(0).toString()).path();
            expected.insert(day, 0700);
            expected.insert(day + "/record.json", 0600);
            for (const QJsonValue &v : readIndex(day))
                expected.insert(day + "/" + v.toObject()["fileName"].toString(), 0600);
            QVERIFY(expected.size() >= 6);
        } else if (what == "download") {
            const QVector<testmedia::AnnexBFrame> frames = testmedia::annexBFrames(m_clip);
            PlayerParam param;
            VideoRecord rec(&param);
            QueuedSpy done(&rec, &VideoRecord::recordFinished);
            rec.setCustomIo(true);
            rec.startRecord(base + "/dl.mp4", true);
            rec.start();
            for (int i = 0; i < 30 && i < frames.size(); ++i)
                rec.appendVideo(frames[i].data.constData(), frames[i].data.size(), 1700000000000LL + frames[i].ms,
                                frames[i].key);
            rec.stopRecord();
            QVERIFY(rec.wait(10000));
            QTRY_COMPARE(done.count(), 1);
            QVERIFY(done.first().at(0).toBool());
            expected.insert(done.first().at(1).toString(), 0600);
        } else {
            AVFrame *frame = av_frame_alloc();
            frame->width = 64;
            frame->height = 48;
            frame->format = AV_PIX_FMT_YUV420P;
            QCOMPARE(av_frame_get_buffer(frame, 0), 0);
            QVERIFY(av_frame_make_writable(frame) >= 0);
            for (int plane = 0; plane < 3; ++plane)
                memset(frame->data[plane], 128, size_t(frame->linesize[plane]) * size_t(plane ? 24 : 48));
            QVERIFY(player::saveFrameAsJpeg(frame, base + "/snap.jpg"));
            av_frame_free(&frame);
            expected.insert(base + "/snap.jpg", 0600);
        }
        ::umask(oldMask);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            struct stat st
            {
            };
            QVERIFY2(::stat(QFile::encodeName(it.key()).constData(), &st) == 0, qPrintable(it.key()));
            QVERIFY2(int(st.st_mode & 0777) == it.value(),
                     qPrintable(QString("%1: %2").arg(it.key()).arg(st.st_mode & 0777, 0, 8)));
        }
    }

    void folderTargetGetsFileName()
    {
        PlayerParam param;
        VideoRecord rec(&param);
        rec.startRecord(QDir::current().filePath("dlfolder"), false);
        QVERIFY(rec.filePath().startsWith(QDir::current().filePath("dlfolder") + "/"));
        QVERIFY(rec.filePath().endsWith(".mp4"));
        // Nothing pushed: the download fails instead of leaving a broken file.
        QueuedSpy done(&rec, &VideoRecord::recordFinished);
        rec.start();
        rec.stopRecord();
        QVERIFY(rec.wait(3000));
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(done.first().at(0).toBool(), false);
        QVERIFY(!QFile::exists(rec.filePath()));
    }
};

int main(int argc, char **argv)
{
    if ((argc == 4 || argc == 5) && QByteArray(argv[1]) == "--record-child") {
        // Recorder process that the test kills mid-segment, or that kills
        // itself the moment its first segment is listed. Or a client: its
        // storage folder chosen and held as the schedule holds it, recording
        // the device 127.0.0.9 there in segments of two seconds; it holds
        // still after opening its second segment until told to go on (its
        // path on a line), and stops as its fourth opens.
        QCoreApplication app(argc, argv);
        const QString folder = QString::fromUtf8(argv[3]);
        const bool client = argc == 5 && QByteArray(argv[4]) == "client";
        FFmpegRecordPlan plan;
        plan.setFileLength(client ? 2 : 60);
        int opened = 0;
        if (client) {
            if (!StorageMark::takeAnew(folder) || StorageMark::look(folder) != StorageMark::State::Ours)
                return 2;
            plan.setStorageRoot(folder);
            plan.setParams(QString::fromUtf8(argv[2]), folder + "/127.0.0.9");
            QObject::connect(
                &plan, &FFmpegRecordPlan::segmentOpened, &plan,
                [&](const QString &path) {
                    if (++opened == 2) {
                        std::printf("%s\n", path.toUtf8().constData());
                        std::fflush(stdout);
                        char line[16];
                        (void)std::fgets(line, sizeof line, stdin);
                    } else if (opened == 4) {
                        plan.requestStop();
                    }
                },
                Qt::DirectConnection);
        } else {
            plan.setParams(QString::fromUtf8(argv[2]), folder);
            if (argc == 5)
                QObject::connect(&plan, &FFmpegRecordPlan::segmentOpened, [] { ::kill(::getpid(), SIGKILL); });
        }
        plan.start();
        plan.wait();
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestRecording t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_recording.moc"
