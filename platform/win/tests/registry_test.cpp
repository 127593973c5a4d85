#include "platform/win/newfile.h"
#include "platform/win/registry.h"
#include "platform/win/registryfile.h"
#include "platform/win/registryhive.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using namespace VXWin;

namespace {

const QString kAppKey = QStringLiteral("Software\\Norvel\\Voltrix\\23.0");

class RegistryTest : public ::testing::Test
{
protected:
    void SetUp() override { QFile::remove(CRegKey::HiveFile(ERegHive::CurrentUser)); }
};

// Runs the test peer, a real second process, to its end: what it printed, "no key" or "failed".
QString RunPeer(const QStringList& args)
{
    QProcess peer;
    peer.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vx_win_peer"), args);
    if (!peer.waitForFinished(20000) || peer.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("failed");
    if (peer.exitCode() == 2)
        return QStringLiteral("no key");
    if (peer.exitCode() != 0)
        return QStringLiteral("failed");
    return QString::fromUtf8(peer.readAllStandardOutput()).trimmed();
}

// What another process reads from the file: the value, "missing" or "no key".
QString ReadElsewhere(const QString& sPath, const QString& sName)
{
    return RunPeer({QStringLiteral("reg-read"), sPath, sName});
}

} // namespace

TEST_F(RegistryTest, ValuesOfEveryKindRoundTripThroughTheFile)
{
    const QString sPath = kAppKey + QStringLiteral("\\VX\\Шрифт текстовых полей 1");
    bool bCreated = false;
    auto key = CRegKey::Create(ERegHive::CurrentUser, sPath, &bCreated);
    ASSERT_TRUE(key);
    EXPECT_TRUE(bCreated);
    const QByteArray binary("\x01\xff\x00\x7f", 4);
    const QString sText = QStringLiteral("Проект, \"кавычки\"; = [скобки] C:\\путь/файл %25");
    ASSERT_TRUE(key->WriteDword(QStringLiteral("Размер"), 0xFFFFFFFFu));
    ASSERT_TRUE(key->WriteQword(QStringLiteral("Big"), 0x8000000000000001ull));
    ASSERT_TRUE(key->WriteString(QStringLiteral("Имя/с\\косой"), sText));
    ASSERT_TRUE(key->WriteBinary(QStringLiteral("WindowPlacement"), binary));
    ASSERT_TRUE(key->WriteString(QString(), QStringLiteral("default")));
    ASSERT_TRUE(key->WriteString(QStringLiteral("@x"), QStringLiteral("at")));
    ASSERT_TRUE(key->WriteString(QStringLiteral("Empty"), QString()));

    // A fresh open reads the file again, as another program would.
    auto reopened = CRegKey::Open(ERegHive::CurrentUser, sPath);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->Path(), sPath);
    EXPECT_EQ(reopened->ReadDword(QStringLiteral("Размер")), 0xFFFFFFFFu);
    EXPECT_EQ(reopened->ReadQword(QStringLiteral("Big")), 0x8000000000000001ull);
    EXPECT_EQ(reopened->ReadString(QStringLiteral("Имя/с\\косой")), sText);
    EXPECT_EQ(reopened->ReadBinary(QStringLiteral("WindowPlacement")), binary);
    EXPECT_EQ(reopened->ReadString(QString()), QStringLiteral("default"));
    EXPECT_EQ(reopened->ReadString(QStringLiteral("@x")), QStringLiteral("at"));
    EXPECT_EQ(reopened->ReadString(QStringLiteral("Empty")), QString());
    QStringList names = reopened->ValueNames();
    names.sort();
    QStringList expected{QString(),
                         QStringLiteral("@x"),
                         QStringLiteral("Big"),
                         QStringLiteral("Empty"),
                         QStringLiteral("WindowPlacement"),
                         QStringLiteral("Имя/с\\косой"),
                         QStringLiteral("Размер")};
    expected.sort();
    EXPECT_EQ(names, expected);
}

TEST_F(RegistryTest, ReadsOfAnotherKindOrMissingValuesGiveNothing)
{
    auto key = CRegKey::Create(ERegHive::CurrentUser, kAppKey + QStringLiteral("\\PLC"));
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->WriteDword(QStringLiteral("AppName"), 5));
    EXPECT_EQ(key->ValueType(QStringLiteral("AppName")), ERegType::Dword);
    EXPECT_FALSE(key->ReadString(QStringLiteral("AppName")));
    EXPECT_FALSE(key->ReadQword(QStringLiteral("AppName")));
    EXPECT_FALSE(key->ReadBinary(QStringLiteral("AppName")));
    EXPECT_EQ(key->ValueType(QStringLiteral("AppPath")), ERegType::None);
    EXPECT_FALSE(key->ReadDword(QStringLiteral("AppPath")));
    // Writing another kind replaces the value.
    ASSERT_TRUE(key->WriteString(QStringLiteral("AppName"), QStringLiteral("zev")));
    EXPECT_EQ(key->ValueType(QStringLiteral("AppName")), ERegType::String);
    EXPECT_FALSE(key->ReadDword(QStringLiteral("AppName")));
    EXPECT_TRUE(key->DeleteValue(QStringLiteral("AppName")));
    EXPECT_FALSE(key->DeleteValue(QStringLiteral("AppName")));
    EXPECT_TRUE(key->ValueNames().isEmpty());
    // The key survives the loss of its last value.
    EXPECT_TRUE(CRegKey::Open(ERegHive::CurrentUser, kAppKey + QStringLiteral("\\PLC")));
}

TEST_F(RegistryTest, KeyAndValueNamesIgnoreCaseAndKeepTheirFirstSpelling)
{
    auto key = CRegKey::Create(ERegHive::CurrentUser,
                               QStringLiteral("Software\\Norvel\\Voltrix\\23.0\\База данных"));
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->WriteString(QStringLiteral("Тип СУБД"), QStringLiteral("Access")));
    bool bCreated = true;
    auto same =
        CRegKey::Create(ERegHive::CurrentUser,
                        QStringLiteral("software\\NORVEL\\voltrix\\23.0\\БАЗА ДАННЫХ"), &bCreated);
    ASSERT_TRUE(same);
    EXPECT_FALSE(bCreated);
    EXPECT_EQ(same->Path(), QStringLiteral("Software\\Norvel\\Voltrix\\23.0\\База данных"));
    EXPECT_EQ(same->ReadString(QStringLiteral("тип субд")), QStringLiteral("Access"));
    ASSERT_TRUE(same->WriteString(QStringLiteral("ТИП СУБД"), QStringLiteral("Oracle")));
    EXPECT_EQ(key->ValueNames(), QStringList{QStringLiteral("Тип СУБД")});
    EXPECT_EQ(key->ReadString(QStringLiteral("Тип СУБД")), QStringLiteral("Oracle"));
}

TEST_F(RegistryTest, KeysAreEnumeratedAndOnlyEmptyKeysAreDeleted)
{
    auto root = CRegKey::Create(ERegHive::CurrentUser, kAppKey);
    ASSERT_TRUE(root);
    const QStringList children{QStringLiteral("Access"), QStringLiteral("InterBase"),
                               QStringLiteral("Менеджер проектов"), QStringLiteral("a/b")};
    for (const QString& s : children)
        ASSERT_TRUE(root->CreateSubKey(s));
    ASSERT_TRUE(root->CreateSubKey(QStringLiteral("Access\\Deep")));
    QStringList names = root->SubKeyNames();
    names.sort();
    QStringList sorted = children;
    sorted.sort();
    EXPECT_EQ(names, sorted);

    EXPECT_FALSE(CRegKey::Open(ERegHive::CurrentUser, kAppKey + QStringLiteral("\\Missing")));
    EXPECT_FALSE(root->OpenSubKey(QStringLiteral("Access\\Missing")));
    EXPECT_FALSE(CRegKey::DeleteKey(ERegHive::CurrentUser, kAppKey + QStringLiteral("\\Access")));
    EXPECT_TRUE(
        CRegKey::DeleteKey(ERegHive::CurrentUser, kAppKey + QStringLiteral("\\Access\\Deep")));
    EXPECT_TRUE(CRegKey::DeleteKey(ERegHive::CurrentUser, kAppKey + QStringLiteral("\\a/b")));
    EXPECT_FALSE(CRegKey::DeleteKey(ERegHive::CurrentUser, kAppKey + QStringLiteral("\\a/b")));
    names = root->SubKeyNames();
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Access"), QStringLiteral("InterBase"),
                                  QStringLiteral("Менеджер проектов")}));

    // A handle to a deleted key writes nothing.
    auto gone = root->OpenSubKey(QStringLiteral("InterBase"));
    ASSERT_TRUE(gone);
    ASSERT_TRUE(CRegKey::DeleteKey(ERegHive::CurrentUser, gone->Path()));
    EXPECT_FALSE(gone->WriteDword(QStringLiteral("x"), 1));
    EXPECT_FALSE(root->OpenSubKey(QStringLiteral("InterBase")));
}

TEST_F(RegistryTest, MachineHiveIsReadOnly)
{
    QTemporaryDir system;
    ASSERT_TRUE(system.isValid());
    const QByteArray previous = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_DIRS", system.path().toLocal8Bit());
    EXPECT_FALSE(CRegKey::Open(ERegHive::LocalMachine, QStringLiteral("Software")));
    ASSERT_TRUE(QDir().mkpath(system.path() + QStringLiteral("/Voltrix")));
    // A machine hive is written by the installation, without the user hive's helpers.
    QFile file(system.path() + QStringLiteral("/Voltrix/registry-machine.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[HKEY_LOCAL_MACHINE]\nSoftware\\Norvel\\Voltrix\\23.0\\InstallDir=sz:/opt/vx\n"
               "Software\\Norvel\\Voltrix\\23.0\\Build=dword:42\n");
    file.close();
    EXPECT_EQ(CRegKey::HiveFile(ERegHive::LocalMachine), QFileInfo(file).filePath());

    auto key =
        CRegKey::Open(ERegHive::LocalMachine, QStringLiteral("SOFTWARE\\Norvel\\Voltrix\\23.0"));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->ReadString(QStringLiteral("InstallDir")), QStringLiteral("/opt/vx"));
    EXPECT_EQ(key->ReadDword(QStringLiteral("Build")), 42u);
    EXPECT_FALSE(key->WriteDword(QStringLiteral("Build"), 43));
    EXPECT_FALSE(key->DeleteValue(QStringLiteral("Build")));
    EXPECT_FALSE(CRegKey::Create(ERegHive::LocalMachine, QStringLiteral("Software\\New")));
    EXPECT_FALSE(CRegKey::DeleteKey(ERegHive::LocalMachine, key->Path()));
    EXPECT_EQ(key->ReadDword(QStringLiteral("Build")), 42u);
    // Nothing of the machine hive shows in the user's.
    EXPECT_FALSE(CRegKey::Open(ERegHive::CurrentUser, key->Path()));
    qputenv("XDG_CONFIG_DIRS", previous);
}

namespace {

// Another program edits the hive file in place.
void EditHive(const QByteArray& before, const QByteArray& after)
{
    QFile file(CRegKey::HiveFile(ERegHive::CurrentUser));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    ASSERT_TRUE(text.contains(before));
    text.replace(before, after);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

} // namespace

TEST_F(RegistryTest, DamagedBinaryValueReadsAsNothing)
{
    auto key = CRegKey::Create(ERegHive::CurrentUser, kAppKey);
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->WriteBinary(QStringLiteral("Blob"), QByteArray("ab")));
    ASSERT_TRUE(key->Flush());
    // A key opened after the edit sees it at once.
    EditHive("hex:6162", "hex:61x62");
    auto reopened = CRegKey::Open(ERegHive::CurrentUser, kAppKey);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->ValueType(QStringLiteral("Blob")), ERegType::Binary);
    EXPECT_FALSE(reopened->ReadBinary(QStringLiteral("Blob")));
    // A key that stays open sees an edit from the next turn of the event loop.
    EditHive("hex:61x62", "hex:6364");
    QCoreApplication::processEvents();
    EXPECT_EQ(key->ReadBinary(QStringLiteral("Blob")), QByteArray("cd"));
}

TEST_F(RegistryTest, OtherProcessesSeeChangesOnceFlushedOrClosed)
{
    const QString sPath = kAppKey + QStringLiteral("\\Общий");
    auto key = CRegKey::Create(ERegHive::CurrentUser, sPath);
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->WriteString(QStringLiteral("Имя"), QStringLiteral("один")));
    ASSERT_TRUE(key->Flush());
    EXPECT_EQ(ReadElsewhere(sPath.toUpper(), QStringLiteral("имя")), QStringLiteral("один"));

    // Closing the key that made a change writes it, though another key of the hive stays open.
    auto other = CRegKey::Open(ERegHive::CurrentUser, sPath);
    ASSERT_TRUE(other);
    ASSERT_TRUE(key->WriteString(QStringLiteral("Имя"), QStringLiteral("два")));
    EXPECT_EQ(other->ReadString(QStringLiteral("Имя")), QStringLiteral("два"));
    key.reset();
    EXPECT_EQ(ReadElsewhere(sPath, QStringLiteral("Имя")), QStringLiteral("два"));
}

TEST_F(RegistryTest, AProcessEndingWithOpenKeysKeepsItsChanges)
{
    // Read once, so that this process holds the hive before the other one changes it.
    auto root = CRegKey::Create(ERegHive::CurrentUser, kAppKey);
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->SubKeyNames().isEmpty());
    ASSERT_EQ(RunPeer({QStringLiteral("reg-write"), kAppKey + QStringLiteral("\\PLC"),
                       QStringLiteral("AppName"), QStringLiteral("zev")}),
              QString());
    auto key = CRegKey::Open(ERegHive::CurrentUser, kAppKey.toLower() + QStringLiteral("\\plc"));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->ReadString(QStringLiteral("appname")), QStringLiteral("zev"));
    EXPECT_EQ(root->SubKeyNames(), QStringList{QStringLiteral("PLC")});
}

TEST_F(RegistryTest, ChangesOfAnotherProcessMergeWithPendingOnes)
{
    const QString sPath = kAppKey + QStringLiteral("\\Слияние");
    auto key = CRegKey::Create(ERegHive::CurrentUser, sPath);
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->CreateSubKey(QStringLiteral("Old")));
    ASSERT_TRUE(key->WriteString(QStringLiteral("Mine"), QStringLiteral("old")));
    ASSERT_TRUE(key->Flush());
    // Pending here while the other process writes the same key.
    ASSERT_TRUE(key->WriteString(QStringLiteral("Mine"), QStringLiteral("new")));
    ASSERT_TRUE(CRegKey::DeleteKey(ERegHive::CurrentUser, sPath + QStringLiteral("\\Old")));
    ASSERT_EQ(RunPeer({QStringLiteral("reg-write"), sPath.toUpper(), QStringLiteral("Theirs"),
                       QStringLiteral("x")}),
              QString());

    // Opening a key reads the other process's change for every key of the hive.
    ASSERT_TRUE(CRegKey::Open(ERegHive::CurrentUser, kAppKey));
    EXPECT_EQ(key->ReadString(QStringLiteral("theirs")), QStringLiteral("x"));
    EXPECT_EQ(key->ReadString(QStringLiteral("Mine")), QStringLiteral("new"));
    EXPECT_FALSE(key->OpenSubKey(QStringLiteral("Old")));
    QStringList names = key->ValueNames();
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Mine"), QStringLiteral("Theirs")}));

    ASSERT_TRUE(key->Flush());
    EXPECT_EQ(ReadElsewhere(sPath, QStringLiteral("Mine")), QStringLiteral("new"));
    EXPECT_EQ(ReadElsewhere(sPath, QStringLiteral("Theirs")), QStringLiteral("x"));
    EXPECT_EQ(ReadElsewhere(sPath + QStringLiteral("\\Old"), QStringLiteral("Mine")),
              QStringLiteral("no key"));
}

TEST_F(RegistryTest, AFailedWriteIsReportedByTheFlushAndKept)
{
    auto key = CRegKey::Create(ERegHive::CurrentUser, kAppKey);
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->WriteString(QStringLiteral("Kept"), QStringLiteral("yes")));
    // A folder where the file belongs cannot be written, whoever runs the test.
    const QString sFile = CRegKey::HiveFile(ERegHive::CurrentUser);
    ASSERT_TRUE(QDir().mkpath(sFile));
    EXPECT_FALSE(key->Flush());
    EXPECT_EQ(key->ReadString(QStringLiteral("Kept")), QStringLiteral("yes"));
    ASSERT_TRUE(QDir().rmdir(sFile));
    ASSERT_TRUE(key->Flush());
    EXPECT_EQ(ReadElsewhere(kAppKey, QStringLiteral("Kept")), QStringLiteral("yes"));
}

namespace {

QByteArray FileBytes(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files beside the hive other than the hive and its lock: a temporary file left behind.
QStringList Leftovers(const QString& sHive)
{
    const QFileInfo hive(sHive);
    QStringList names = hive.dir().entryList(QDir::Files | QDir::Hidden);
    names.removeAll(hive.fileName());
    names.removeAll(hive.fileName() + QStringLiteral(".lock"));
    return names;
}

} // namespace

TEST_F(RegistryTest, AFailingStepOfTheWriteKeepsTheLastGoodFile)
{
    const QString sFile = CRegKey::HiveFile(ERegHive::CurrentUser);
    auto key = CRegKey::Create(ERegHive::CurrentUser, kAppKey);
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->WriteString(QStringLiteral("Value"), QStringLiteral("good")));
    ASSERT_TRUE(key->Flush());
    const QByteArray good = FileBytes(sFile);
    ASSERT_TRUE(good.contains("sz:good"));

    for (EFileStep eStep : {EFileStep::Open, EFileStep::Write, EFileStep::Sync, EFileStep::Close,
                            EFileStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(eStep));
        ASSERT_TRUE(key->WriteString(QStringLiteral("Value"), QStringLiteral("lost")));
        CNewFile::InjectFault(eStep, 1);
        EXPECT_FALSE(key->Flush());
        EXPECT_TRUE(CNewFile::FaultHappened());
        CNewFile::ClearFault();
        EXPECT_EQ(FileBytes(sFile), good);
        EXPECT_EQ(Leftovers(sFile), QStringList());
        EXPECT_EQ(key->ReadString(QStringLiteral("Value")), QStringLiteral("lost"));
        ASSERT_TRUE(key->WriteString(QStringLiteral("Value"), QStringLiteral("good")));
    }

    // The file is already whole when only the folder's sync fails; the failure is still told,
    // and the changes stay pending until a write succeeds.
    ASSERT_TRUE(key->WriteString(QStringLiteral("Value"), QStringLiteral("new")));
    CNewFile::InjectFault(EFileStep::SyncFolder, 1);
    EXPECT_FALSE(key->Flush());
    EXPECT_TRUE(CNewFile::FaultHappened());
    CNewFile::ClearFault();
    EXPECT_TRUE(FileBytes(sFile).contains("sz:new"));
    EXPECT_TRUE(key->Flush());
    EXPECT_EQ(ReadElsewhere(kAppKey, QStringLiteral("Value")), QStringLiteral("new"));
}

TEST_F(RegistryTest, AFullDiskOrAReadOnlyFileKeepsTheLastGoodFile)
{
    const QString sFile = CRegKey::HiveFile(ERegHive::CurrentUser);
    auto key = CRegKey::Create(ERegHive::CurrentUser, kAppKey);
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->WriteString(QStringLiteral("Value"), QStringLiteral("good")));
    ASSERT_TRUE(key->Flush());
    const QByteArray good = FileBytes(sFile);

    // A file size limit fails the write as a full disk does.
    ASSERT_TRUE(key->WriteString(QStringLiteral("Value"), QString(64 * 1024, QChar('x'))));
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old = {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = static_cast<rlim_t>(good.size() + 1024);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool bFlushed = key->Flush();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(bFlushed);
    EXPECT_EQ(FileBytes(sFile), good);
    EXPECT_EQ(Leftovers(sFile), QStringList());

    // A file without write permission is left alone, whoever runs the test.
    ASSERT_TRUE(QFile::setPermissions(sFile, QFile::ReadOwner | QFile::ReadGroup));
    EXPECT_FALSE(key->Flush());
    EXPECT_EQ(FileBytes(sFile), good);
    ASSERT_TRUE(QFile::setPermissions(sFile, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_TRUE(key->Flush());
    EXPECT_TRUE(FileBytes(sFile).contains(QByteArray(64 * 1024, 'x')));
}

TEST_F(RegistryTest, AnyTextOfNamesAndValuesComesBackFromTheFile)
{
    const QString sFolder = QFileInfo(CRegKey::HiveFile(ERegHive::CurrentUser)).absolutePath();
    ASSERT_TRUE(QDir().mkpath(sFolder));
    const QString sFile = sFolder + QStringLiteral("/texts.ini");
    RegEntries entries;
    const QString texts[] = {
        QString(),
        QStringLiteral("plain"),
        QStringLiteral(" edge blanks "),
        QStringLiteral("a,b;c=d"),
        QStringLiteral("\"quoted\" \\back\\slash"),
        QStringLiteral("@Invalid()"),
        QStringLiteral("@@twice"),
        QStringLiteral("Кириллица ёЁ №"),
        QString::fromUcs4(U"\U0001F600 beyond the plane"),
        QStringLiteral("line\nbreak\ttab\r\x01\x1f"
                       "1f digits after an escape"),
        QString(QChar(0)) + QStringLiteral("0 after a null"),
        QStringLiteral("#; not a comment"),
    };
    int n = 0;
    for (const QString& s : texts) {
        entries.insert(QStringLiteral("HKEY_CURRENT_USER/Key %1/").arg(n++) + s + "x", s);
        entries.insert(QStringLiteral("HKEY_CURRENT_USER/%1 ").arg(n++) + s, s);
    }
    entries.insert(QStringLiteral("General/in a group named General"), QStringLiteral("g"));
    entries.insert(QStringLiteral("outside any group"), QStringLiteral("o"));
    entries.insert(QStringLiteral("HKEY_LOCAL_MACHINE/a/b"), QStringLiteral("m"));
    QString sError;
    ASSERT_TRUE(CRegFile::Write(sFile, entries, &sError)) << sError.toStdString();
    const std::optional<RegEntries> read = CRegFile::Read(sFile, &sError);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->keys(), entries.keys());
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        EXPECT_EQ(read->value(it.key()), it.value()) << it.key().toStdString();
}

TEST_F(RegistryTest, KeysDeeperThanTheLimitAreNeitherReadNorMade)
{
    const QString sFile = CRegKey::HiveFile(ERegHive::CurrentUser);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(sFile).absolutePath()));
    {
        // 40 KB: one key path 20,000 levels deep, and one a level short of the limit.
        QByteArray deep = "[HKEY_CURRENT_USER]\n";
        for (int i = 0; i < 20000; ++i)
            deep += "a\\";
        deep += "Value=sz:deep\n";
        for (int i = 0; i < CRegHive::kMaxDepth; ++i)
            deep += "b\\";
        deep += "Value=sz:deepest\nTop\\Value=sz:top\n";
        QFile file(sFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(deep);
    }
    rusage before = {};
    ::getrusage(RUSAGE_SELF, &before);
    auto top = CRegKey::Open(ERegHive::CurrentUser, QStringLiteral("Top"));
    rusage after = {};
    ::getrusage(RUSAGE_SELF, &after);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->ReadString(QStringLiteral("Value")), QStringLiteral("top"));
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 200 * 1024) << "kilobytes";

    QStringList path(CRegHive::kMaxDepth, QStringLiteral("b"));
    auto deepest = CRegKey::Open(ERegHive::CurrentUser, path.join('\\'));
    ASSERT_TRUE(deepest);
    EXPECT_EQ(deepest->ReadString(QStringLiteral("Value")), QStringLiteral("deepest"));
    EXPECT_FALSE(deepest->CreateSubKey(QStringLiteral("c")));
    EXPECT_FALSE(CRegKey::Open(ERegHive::CurrentUser, QStringList(20000, "a").join('\\')));
    EXPECT_FALSE(CRegKey::Create(ERegHive::CurrentUser, QStringList(513, "a").join('\\')));

    // What is not read is kept in the file all the same.
    ASSERT_TRUE(top->WriteString(QStringLiteral("Value"), QStringLiteral("changed")));
    ASSERT_TRUE(top->Flush());
    const QByteArray written = FileBytes(sFile);
    EXPECT_TRUE(written.contains("Value=sz:deep\n"));
    EXPECT_TRUE(written.contains("Top\\Value=sz:changed\n"));
}
