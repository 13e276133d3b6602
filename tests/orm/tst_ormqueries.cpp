#include "OrmHelper.h"
#include "OrmTestSupport.h"
#include "SettingsKeeper.h"

#include <QDir>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<FUN_DEV_INFO> makeDev(const QString &ip, const QString &name, int devType = 0)
{
    std::unique_ptr<FUN_DEV_INFO> dev(new FUN_DEV_INFO());
    dev->ip = ip;
    dev->name = name;
    dev->devType = devType;
    dev->sn = QStringLiteral("SN-") + name;
    return dev;
}

QSharedPointer<CMS_Organization> makeGroup(const QString &name, int parent)
{
    QSharedPointer<CMS_Organization> g(new CMS_Organization());
    g->Name = name;
    g->ParentId = parent;
    return g;
}

// Who a name and password log in as: the account's rights, "refused", or
// why the accounts were not read (never a refusal in its place).
QString loginAs(const QString &name, const QString &password)
{
    QSqlError error;
    bool found = false;
    const QString rights = OrmHelper::getUser(name, password, &found, &error);
    if (!error.text().isEmpty())
        return QStringLiteral("not read");
    return found ? rights : QStringLiteral("refused");
}

// The rows of a table as a read gives them; a failed read fails the test.
template <class T> int rowCount(QList<QSharedPointer<T>> (*read)(QSqlError *))
{
    QSqlError error;
    const int count = read(&error).size();
    if (!error.text().isEmpty())
        QTest::qFail(qPrintable(error.text()), __FILE__, __LINE__);
    return count;
}

QStringList groupNames()
{
    QSqlError error;
    QStringList names;
    for (const auto &g : OrmHelper::getAllOrganizations(&error))
        names << g->Name;
    if (!error.text().isEmpty())
        QTest::qFail(qPrintable(error.text()), __FILE__, __LINE__);
    return names;
}

QSharedPointer<CMS_Devices> deviceRow(long id)
{
    QSharedPointer<CMS_Devices> row(new CMS_Devices());
    row->id = id;
    if (!orm::dao::fetch_by_id(row).text().isEmpty())
        return QSharedPointer<CMS_Devices>();
    return row;
}

} // namespace

class TestOrmQueries : public QObject
{
    Q_OBJECT

private:
    int m_file = 0;
    QString m_path;

private slots:
    void init()
    {
        OrmHelper::resetForTesting();
        m_path = QDir::current().filePath(QStringLiteral("queries%1.sqlite").arg(++m_file));
        OrmDatabase::setDatabaseName(m_path);
        QVERIFY(OrmHelper::instance()->init());
    }

    void cleanupTestCase() { OrmHelper::resetForTesting(); }

    void loginUsesOwnPassword()
    {
        QSharedPointer<CMS_User> quoted(new CMS_User());
        quoted->Name = QStringLiteral("o'brien");
        quoted->password = QStringLiteral("it's me");
        quoted->RoleId = 1;
        quoted->Rights = QStringLiteral("1010101");
        QVERIFY(OrmHelper::saveUser(quoted));
        QVERIFY(quoted->id > 1);

        QSharedPointer<CMS_User> other(new CMS_User());
        other->Name = QStringLiteral("mallory");
        other->password = QStringLiteral("' OR '1'='1");
        other->Rights = QStringLiteral("0000001");
        QVERIFY(OrmHelper::saveUser(other));

        QCOMPARE(loginAs(QStringLiteral("o'brien"), QStringLiteral("it's me")), QStringLiteral("1010101"));
        QCOMPARE(loginAs(QStringLiteral("o'brien"), QStringLiteral("vemqa")), QStringLiteral("refused"));
        QCOMPARE(loginAs(QStringLiteral("o'brien"), QStringLiteral("' OR '1'='1")), QStringLiteral("refused"));
        QCOMPARE(loginAs(QStringLiteral("admin"), QStringLiteral("' OR '1'='1")), QStringLiteral("refused"));
        QCOMPARE(loginAs(QStringLiteral("' OR 1=1 --"), QString()), QStringLiteral("refused"));
        QCOMPARE(loginAs(QStringLiteral("Admin"), QStringLiteral("vemqa")),
                 QStringLiteral("refused")); // case-sensitive
        QCOMPARE(loginAs(QStringLiteral("mallory"), QStringLiteral("' OR '1'='1")), QStringLiteral("0000001"));
        // Accounts that cannot be read refuse no one and let no one in.
        OrmDatabase::setFailingStatementForTesting(QStringLiteral("FROM CMS_User"));
        QCOMPARE(loginAs(QStringLiteral("o'brien"), QStringLiteral("it's me")), QStringLiteral("not read"));
        QCOMPARE(loginAs(QStringLiteral("nobody"), QStringLiteral("x")), QStringLiteral("not read"));
        OrmDatabase::setFailingStatementForTesting(QString());

        QVERIFY(OrmHelper::DelUser(quoted));
        QCOMPARE(loginAs(QStringLiteral("o'brien"), QStringLiteral("it's me")), QStringLiteral("refused"));
        QCOMPARE(rowCount(&OrmHelper::getAllUsers), 2);
    }

    void delRoleTakesItsUsers()
    {
        QSharedPointer<CMS_Roles> role(new CMS_Roles());
        role->Name = QStringLiteral("viewer");
        role->Rights = QStringLiteral("1000000");
        QVERIFY(OrmHelper::saveRole(role));
        for (const char *name : {"v1", "v2"}) {
            QSharedPointer<CMS_User> u(new CMS_User());
            u->Name = QString::fromLatin1(name);
            u->RoleId = int(role->id);
            QVERIFY(OrmHelper::saveUser(u));
        }
        QCOMPARE(rowCount(&OrmHelper::getAllUsers), 3);
        // Users that cannot be deleted keep their role: nothing goes.
        OrmDatabase::setFailingStatementForTesting(QStringLiteral("DELETE FROM CMS_User"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^DelRole failed"));
        QVERIFY(!OrmHelper::DelRole(role));
        OrmDatabase::setFailingStatementForTesting(QString());
        QCOMPARE(rowCount(&OrmHelper::getAllUsers), 3);
        QCOMPARE(rowCount(&OrmHelper::getAllRoles), 2);
        QVERIFY(OrmHelper::DelRole(role));
        QCOMPARE(rowCount(&OrmHelper::getAllUsers), 1);
        QCOMPARE(rowCount(&OrmHelper::getAllRoles), 1);
        QVERIFY(!OrmHelper::DelRole(QSharedPointer<CMS_Roles>()));
    }

    void addDevsGivesEachRecordItsOwnRow()
    {
        auto stored = makeDev("10.0.0.5", "stored earlier");
        OrmHelper::AddDevs({stored.get()});
        QCOMPARE(stored->dbId, 1);

        auto a = makeDev("10.0.0.5", "a");
        auto b = makeDev("10.0.0.5", "b");
        auto empty = makeDev(QString(), "no ip");
        empty->dbId = 77;
        auto c = makeDev("10.0.0.6", "c", 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^add dev errors ip is empty"));
        OrmHelper::AddDevs({a.get(), nullptr, b.get(), empty.get(), c.get()});

        QCOMPARE(empty->dbId, 77);
        const QList<FUN_DEV_INFO *> added = {a.get(), b.get(), c.get()};
        QSet<int> ids{stored->dbId};
        for (FUN_DEV_INFO *dev : added) {
            QVERIFY(!ids.contains(dev->dbId));
            ids.insert(dev->dbId);
            const auto row = deviceRow(dev->dbId);
            QVERIFY(row);
            QCOMPARE(row->DevName, dev->name);
            QCOMPARE(row->DevIP, dev->ip);
            QCOMPARE(row->DevSN, dev->sn);
        }
        QCOMPARE(rowCount(&OrmHelper::getAllDevices), 4);
        QCOMPARE(deviceRow(c->dbId)->DevTypeName, QStringLiteral("NVR"));
        QCOMPARE(deviceRow(a->dbId)->DevTypeName, QStringLiteral("IPC"));
        QCOMPARE(deviceRow(a->dbId)->VideoPort, QStringLiteral("554"));
        QCOMPARE(deviceRow(a->dbId)->PTZPort, QStringLiteral("2028"));

        // DelDevs removes every row of the address
        OrmHelper::DelDevs({a.get()});
        QSqlError read;
        const auto left = OrmHelper::getAllDevices(&read);
        QCOMPARE(read.text(), QString());
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first()->DevIP, QStringLiteral("10.0.0.6"));
    }

    void addDevsLogMasksCredentials()
    {
        static QStringList lines;
        lines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &msg) { lines.append(msg); });
        auto dev = makeDev("10.4.0.1", "onvif cam", 2);
        dev->onvifUrl = QStringLiteral("http://admin:s3cret@10.4.0.1/onvif/device_service");
        OrmHelper::AddDevs({dev.get()});
        qInstallMessageHandler(previous);

        const QString all = lines.join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QStringLiteral("add devs ")), qPrintable(all));
        QVERIFY2(!all.contains(QStringLiteral("s3cret")), qPrintable(all));
        QVERIFY2(all.contains(PASSWORD_MASK), qPrintable(all));
        QCOMPARE(deviceRow(dev->dbId)->onvifSer, dev->onvifUrl); // stored unchanged
    }

    void modifyDevWritesItsRowOnly()
    {
        auto a = makeDev("10.1.0.1", "a");
        auto b = makeDev("10.1.0.2", "b");
        OrmHelper::AddDevs({a.get(), b.get()});
        a->name = QStringLiteral("renamed");
        a->password = QStringLiteral("new pw");
        a->rtspPort = 8554;
        OrmHelper::ModifyDev(a.get());
        QCOMPARE(deviceRow(a->dbId)->DevName, QStringLiteral("renamed"));
        QCOMPARE(deviceRow(a->dbId)->LoginPassword, QStringLiteral("new pw"));
        QCOMPARE(deviceRow(a->dbId)->VideoPort, QStringLiteral("8554"));
        QCOMPARE(deviceRow(b->dbId)->DevName, QStringLiteral("b"));

        RawDb raw(m_path);
        const auto before = raw.dump();
        auto ghost = makeDev("10.1.0.9", "ghost");
        ghost->dbId = 999;
        OrmHelper::ModifyDev(ghost.get());
        OrmHelper::ModifyDev(nullptr);
        QCOMPARE(raw.dump(), before);

        QSqlError read;
        const auto row = OrmHelper::devChange(nullptr, &read);
        QVERIFY(row);
        QCOMPARE(row->id, 0L);
        QCOMPARE(row->onvifAuth, -1);
        // A group that cannot be read is not taken for the default group.
        QCOMPARE(OrmHelper::devChange(b.get(), &read)->DevGroup, 1);
        OrmDatabase::setFailingStatementForTesting(QStringLiteral("FROM CMS_Organization"));
        QVERIFY(!OrmHelper::devChange(b.get(), &read));
        QVERIFY(!read.text().isEmpty());
        OrmDatabase::setFailingStatementForTesting(QString());
    }

    void groupAndOnvifAuthRoundTrip()
    {
        const auto lobby = makeGroup("Lobby", 1);
        const auto dup1 = makeGroup("Dup", 1);
        const auto dup2 = makeGroup("Dup", 1);
        QVERIFY(OrmHelper::saveOrganization(lobby));
        QVERIFY(OrmHelper::saveOrganization(dup1));
        QVERIFY(OrmHelper::saveOrganization(dup2));

        auto inLobby = makeDev("10.2.0.1", "lobby cam", 2);
        inLobby->group = QStringLiteral("Lobby");
        inLobby->onvifAuth = 1;
        inLobby->onvifUrl = QStringLiteral("http://10.2.0.1/onvif/device_service");
        auto inDup = makeDev("10.2.0.2", "dup cam");
        inDup->group = QStringLiteral("Dup");
        auto unknown = makeDev("10.2.0.3", "unknown group");
        unknown->group = QStringLiteral("No such group");
        auto plain = makeDev("10.2.0.4", "default");
        OrmHelper::AddDevs({inLobby.get(), inDup.get(), unknown.get(), plain.get()});

        QCOMPARE(deviceRow(inLobby->dbId)->DevGroup, int(lobby->id));
        QCOMPARE(deviceRow(inLobby->dbId)->onvifAuth, 1);
        QCOMPARE(deviceRow(inDup->dbId)->DevGroup, int(dup1->id));
        QCOMPARE(deviceRow(unknown->dbId)->DevGroup, 0);
        QCOMPARE(deviceRow(plain->dbId)->DevGroup, 1); // the seeded "Default" group
        QCOMPARE(deviceRow(plain->dbId)->onvifAuth, -1);

        QSqlError read;
        const auto groups = OrmHelper::getAllOrganizations(&read);
        QCOMPARE(read.text(), QString());
        FUN_DEV_INFO back;
        OrmHelper::devFromRow(*deviceRow(inLobby->dbId), &back, groups);
        QCOMPARE(back.group, QStringLiteral("Lobby"));
        QCOMPARE(back.onvifAuth, 1);
        QCOMPARE(back.devType, 2);
        QCOMPARE(back.onvifUrl, inLobby->onvifUrl);
        QCOMPARE(back.dbId, inLobby->dbId);
        QCOMPARE(back.sn, inLobby->sn);

        FUN_DEV_INFO unknownBack;
        OrmHelper::devFromRow(*deviceRow(unknown->dbId), &unknownBack, groups);
        QCOMPARE(unknownBack.group, DEFAULT_GROUP);
        QCOMPARE(OrmHelper::groupNameForId(4242, groups), DEFAULT_GROUP);
        QCOMPARE(OrmHelper::groupNameForId(0, groups), DEFAULT_GROUP);
        QCOMPARE(OrmHelper::groupIdForName(QString(), groups), 0);

        // A change of group or authentication mode alone reaches the row.
        inLobby->group = QStringLiteral("Dup");
        inLobby->onvifAuth = 2;
        OrmHelper::ModifyDev(inLobby.get());
        FUN_DEV_INFO moved;
        OrmHelper::devFromRow(*deviceRow(inLobby->dbId), &moved, groups);
        QCOMPARE(moved.group, QStringLiteral("Dup"));
        QCOMPARE(moved.onvifAuth, 2);
    }

    void delOrganizationDeletesSubtree()
    {
        // 1 Default (its own parent)
        //   A -> B -> C -> D, X <-> Y (cycle), Z (made parent of group 1), keep
        const auto A = makeGroup("A", 1);
        QVERIFY(OrmHelper::saveOrganization(A));
        const auto B = makeGroup("B", int(A->id));
        QVERIFY(OrmHelper::saveOrganization(B));
        const auto C = makeGroup("C", int(B->id));
        QVERIFY(OrmHelper::saveOrganization(C));
        const auto D = makeGroup("D", int(C->id));
        QVERIFY(OrmHelper::saveOrganization(D));
        const auto X = makeGroup("X", 1);
        QVERIFY(OrmHelper::saveOrganization(X));
        const auto Y = makeGroup("Y", int(X->id));
        QVERIFY(OrmHelper::saveOrganization(Y));
        X->ParentId = int(Y->id);
        QVERIFY(OrmHelper::saveOrganization(X));
        const auto Z = makeGroup("Z", 1);
        QVERIFY(OrmHelper::saveOrganization(Z));
        const auto keep = makeGroup("keep", 1);
        QVERIFY(OrmHelper::saveOrganization(keep));

        auto inC = makeDev("10.3.0.1", "in C");
        inC->group = QStringLiteral("C");
        auto inKeep = makeDev("10.3.0.2", "in keep");
        inKeep->group = QStringLiteral("keep");
        OrmHelper::AddDevs({inC.get(), inKeep.get()});
        QCOMPARE(deviceRow(inC->dbId)->DevGroup, int(C->id));

        QVERIFY(OrmHelper::DelOrganization(A));
        QCOMPARE(groupNames(), (QStringList{"Default", "X", "Y", "Z", "keep"}));
        QCOMPARE(deviceRow(inC->dbId)->DevGroup, 0);
        QCOMPARE(deviceRow(inKeep->dbId)->DevGroup, int(keep->id));

        QVERIFY(OrmHelper::DelOrganization(X)); // terminates on the cycle
        QCOMPARE(groupNames(), (QStringList{"Default", "Z", "keep"}));

        // Group 1 below Z is kept; group 1 itself is never deleted.
        QSqlError read;
        auto groups = OrmHelper::getAllOrganizations(&read);
        QVERIFY(!groups.isEmpty());
        QSharedPointer<CMS_Organization> def = groups.first();
        QCOMPARE(def->id, 1L);
        def->ParentId = int(Z->id);
        QVERIFY(OrmHelper::saveOrganization(def));
        QVERIFY(OrmHelper::DelOrganization(Z));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be deleted"));
        QVERIFY(!OrmHelper::DelOrganization(def));
        QCOMPARE(groupNames(), (QStringList{"Default", "keep"}));
        QVERIFY(!OrmHelper::DelOrganization(QSharedPointer<CMS_Organization>()));
    }

    void settingsAndStrategyRows()
    {
        QSqlError read;
        QSharedPointer<CMS_Config_V2> config = OrmHelper::getConfig(&read);
        QVERIFY(config);
        config->bRestoreVideo = true;
        config->iLogClear = 7;
        QVERIFY(OrmHelper::saveConfig(config));
        QCOMPARE(OrmHelper::getConfig(&read)->iLogClear, 7);
        QCOMPARE(OrmHelper::getConfig(&read)->bRestoreVideo, true);

        // A read that fails is no answer: its caller gets no row and the
        // reason; the row kept for the client stays the last one read.
        OrmDatabase::setFailingStatementForTesting(QStringLiteral("FROM CMS_Config_V2"));
        QVERIFY(!OrmHelper::getConfig(&read));
        QVERIFY(!read.text().isEmpty());
        QCOMPARE(SettingsKeeper::failure().text(), read.text());
        QCOMPARE(SettingsKeeper::row()->iLogClear, 7);
        QCOMPARE(SettingsKeeper::row()->bRestoreVideo, true);
        // Never read (a start whose read failed), it is read again until it answers.
        SettingsKeeper::forgetForTesting();
        QVERIFY(!SettingsKeeper::row());
        OrmDatabase::setFailingStatementForTesting(QString());
        int answered = 0;
        SettingsKeeper::whenRead(this, [&answered](const CMS_Config_V2 &row) { answered = row.iLogClear; });
        QTRY_COMPARE(answered, 7);
        OrmDatabase::setFailingStatementForTesting(QStringLiteral("FROM PlanRecord"));
        QVERIFY(!OrmHelper::getPlanRecord(&read));
        QVERIFY(!read.text().isEmpty());
        OrmDatabase::setFailingStatementForTesting(QString());
        QCOMPARE(SettingsKeeper::read().text(), QString());
        QCOMPARE(SettingsKeeper::failure().text(), QString());

        // Without its row the defaults come back, and saving them restores row 1
        // even though the table's id sequence has moved on.
        QCOMPARE(orm::dao::delete_all<CMS_Config_V2>().text(), QString());
        config = OrmHelper::getConfig(&read);
        QVERIFY(config);
        QCOMPARE(config->id, 1L);
        QCOMPARE(config->Language, -1);
        QCOMPARE(config->iLogClear, 30);
        QCOMPARE(config->bAutoLogin, false);
        QVERIFY(OrmHelper::saveConfig(config));
        RawDb raw(m_path);
        QCOMPARE(raw.rows("SELECT id, iLogClear FROM CMS_Config_V2"), (QList<QVariantList>{{1, 30}}));

        QSharedPointer<PlanRecord> plan = OrmHelper::getPlanRecord(&read);
        QVERIFY(plan);
        QCOMPARE(plan->Name, QStringLiteral("default"));
        plan->devInfo = QStringLiteral("[{\"szDevIp\":\"10.0.0.1\"}]");
        plan->iTurnOn = 1;
        QVERIFY(OrmHelper::savePlanRecord(plan));
        QCOMPARE(OrmHelper::getPlanRecord(&read)->devInfo, plan->devInfo);
        QCOMPARE(orm::dao::delete_all<PlanRecord>().text(), QString());
        QCOMPARE(OrmHelper::getPlanRecord(&read)->iTimeFile, 30);
        QCOMPARE(OrmHelper::getPlanRecord(&read)->id, 1L);
    }
};

QTEST_GUILESS_MAIN(TestOrmQueries)
#include "tst_ormqueries.moc"
