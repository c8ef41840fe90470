// The two writers of the user's ssh files: the host entry writer, which
// replaces an entry whole, and the include-line writer, which puts the line
// first in ~/.ssh/config. Both make their folders private and replace a file
// in one durable step; each test runs with each writer where both apply.

#include "core/system/filewriting.h"
#include "core/entry/includeline.h"
#include "lib/skip.h"
#include "lib/sshresolve.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

mode_t modeOf(const QString &path)
{
    struct stat info {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(-1);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

const QByteArray newEntry = "Host e\n    Hostname new\n";

} // namespace

class TestFileWriting : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void newFileIsPrivateUnderLooseUmask_data() { addWriterRows(); }
    void newFileIsPrivateUnderLooseUmask();
    void replacedFileKeepsItsMode_data();
    void replacedFileKeepsItsMode();
    void symbolicLinkIsWrittenThrough_data() { addWriterRows(); }
    void symbolicLinkIsWrittenThrough();
    void folderThatIsAFileFailsTheWrite_data() { addWriterRows(); }
    void folderThatIsAFileFailsTheWrite();
    void pathThatIsAFolderFailsTheWrite_data();
    void pathThatIsAFolderFailsTheWrite();
    void failedWriteKeepsTheOldFile_data() { addWriterRows(); }
    void failedWriteKeepsTheOldFile();

    void interruptedWriteLeavesNothingSshReads();
    void foldersMadeMeanwhileAreUsed();
    void savedEntrySurvivesACrash();

private:
    // A table with the column "writer": "entry" or "include line".
    static void addWriterRows();
    // The file the writer of this row writes: an entry in ~/.ssh/config.d,
    // or ~/.ssh/config.
    QString target(const QString &writer) const;
    // Writes with the writer of this row: an entry is replaced by newEntry,
    // and the include line put before what ~/.ssh/config held.
    static bool write(const QString &writer, const QString &path, QString *error);
    // What the file holds after a write over old.
    static QByteArray written(const QString &writer, const QByteArray &old);
    // Writes the file of that writer, which failing writes must leave as it is.
    QString writeOldFile(const QString &writer) const;

    std::unique_ptr<QTemporaryDir> dir;
};

void TestFileWriting::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestFileWriting::addWriterRows()
{
    QTest::addColumn<QString>("writer");
    QTest::newRow("entry") << "entry";
    QTest::newRow("include line") << "include line";
}

QString TestFileWriting::target(const QString &writer) const
{
    return dir->filePath(
        writer == QLatin1String("entry") ? QStringLiteral(".ssh/config.d/e") : QStringLiteral(".ssh/config"));
}

bool TestFileWriting::write(const QString &writer, const QString &path, QString *error)
{
    return writer == QLatin1String("entry") ? replaceFileDurably(path, newEntry, error) : addIncludeLine(path, error);
}

QByteArray TestFileWriting::written(const QString &writer, const QByteArray &old)
{
    return writer == QLatin1String("entry") ? newEntry : withIncludeLine(old);
}

QString TestFileWriting::writeOldFile(const QString &writer) const
{
    const QString path = target(writer);
    // ssh refuses an included file that others may write, whatever the umask left.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !writeFile(path, "Host e\n    Hostname old\n")
        || !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return {};
    return path;
}

void TestFileWriting::newFileIsPrivateUnderLooseUmask()
{
    QFETCH(QString, writer);
    const QString path = target(writer);
    const QString folder = QFileInfo(path).absolutePath();
    const mode_t oldMask = ::umask(002);
    QString error;
    const bool saved = write(writer, path, &error);
    ::umask(oldMask);
    QVERIFY2(saved, qPrintable(error));

    QCOMPARE(modeOf(dir->filePath(QStringLiteral(".ssh"))), mode_t(0700));
    QCOMPARE(modeOf(folder), mode_t(0700));
    QCOMPARE(modeOf(path), mode_t(0600));
    QCOMPARE(contentOf(path), written(writer, QByteArray()));
    // No temporary file is left beside the file.
    QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
        QStringList { QFileInfo(path).fileName() });
}

void TestFileWriting::replacedFileKeepsItsMode_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("kept");
    // Group or other write permission would make ssh refuse the file for every host.
    for (const char *writer : { "entry", "include line" }) {
        QTest::addRow("%s, 0600", writer) << writer << 0600 << 0600;
        QTest::addRow("%s, 0640", writer) << writer << 0640 << 0640;
        QTest::addRow("%s, 0664 loses group write", writer) << writer << 0664 << 0644;
        QTest::addRow("%s, 0606 loses other write", writer) << writer << 0606 << 0604;
    }
    // The include-line writer refuses a file this user may not write.
    QTest::newRow("entry, 0400") << "entry" << 0400 << 0400;
}

void TestFileWriting::replacedFileKeepsItsMode()
{
    QFETCH(QString, writer);
    QFETCH(int, mode);
    QFETCH(int, kept);
    const QString path = writeOldFile(writer);
    QVERIFY(!path.isEmpty());
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    QString error;
    QVERIFY2(write(writer, path, &error), qPrintable(error));
    QCOMPARE(modeOf(path), mode_t(kept));
    QCOMPARE(contentOf(path), written(writer, "Host e\n    Hostname old\n"));
}

void TestFileWriting::symbolicLinkIsWrittenThrough()
{
    QFETCH(QString, writer);
    const QString link = target(writer);
    QVERIFY(QDir().mkpath(QFileInfo(link).absolutePath()));
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("kept")));
    const QString linked = dir->filePath(QStringLiteral("kept/e"));
    QVERIFY(writeFile(linked, "old\n"));
    QVERIFY(QFile::link(linked, link));

    QString error;
    QVERIFY2(write(writer, link, &error), qPrintable(error));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contentOf(linked), written(writer, "old\n"));
}

void TestFileWriting::folderThatIsAFileFailsTheWrite()
{
    QFETCH(QString, writer);
    const QString path = target(writer);
    const QString notAFolder = QFileInfo(path).absolutePath();
    QVERIFY(QDir().mkpath(QFileInfo(notAFolder).absolutePath()));
    QVERIFY(writeFile(notAFolder, QByteArray()));
    QString error;
    QVERIFY(!write(writer, path, &error));
    QCOMPARE(error, QStringLiteral("%1 is not a folder.").arg(notAFolder));
    QCOMPARE(QFileInfo(notAFolder).size(), 0);
}

void TestFileWriting::pathThatIsAFolderFailsTheWrite_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("error"); // its start, with PATH for the path
    QTest::newRow("entry") << "entry"
                           << "cannot write PATH: ";
    QTest::newRow("include line") << "include line"
                                  << "PATH is not a regular file.";
}

void TestFileWriting::pathThatIsAFolderFailsTheWrite()
{
    QFETCH(QString, writer);
    QFETCH(QString, error);
    const QString path = target(writer);
    QVERIFY(QDir().mkpath(path));
    QString got;
    QVERIFY(!write(writer, path, &got));
    QVERIFY2(got.startsWith(QString(error).replace(QLatin1String("PATH"), path)), qPrintable(got));
    QVERIFY(QFileInfo(path).isDir());
}

void TestFileWriting::failedWriteKeepsTheOldFile()
{
    // A file size limit makes the write fail part way, as a full disk does;
    // root is bound by it too, unlike by file permissions.
    QFETCH(QString, writer);
    const QString path = writeOldFile(writer);
    QVERIFY(!path.isEmpty());

    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit small = oldLimit;
    small.rlim_cur = 8;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool saved = write(writer, path, &error);
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    QVERIFY2(error.startsWith(QStringLiteral("cannot write ")), qPrintable(error));
    QCOMPARE(contentOf(path), QByteArray("Host e\n    Hostname old\n"));
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
        QStringList { QFileInfo(path).fileName() });
}

void TestFileWriting::interruptedWriteLeavesNothingSshReads()
{
    // A process killed part way through the write (here by the signal of the
    // file size limit) must leave the old entry, and nothing else that ssh's
    // Include would read: a partial "Host \"e" would stop ssh for every host.
    const QString entry = writeOldFile(QStringLiteral("entry"));
    QVERIFY(!entry.isEmpty());
    QFile old(entry);

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        rlimit small {};
        ::getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 8;
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_DFL);
        QString error;
        replaceFileDurably(entry, "Host \"e x\"\n    Hostname \"" + QByteArray(8192, 'x') + "\"\n", &error);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ, "the write was not interrupted");

    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("Host e\n    Hostname old\n"));
    const QString config = dir->filePath(QStringLiteral(".ssh/config"));
    QFile include(config);
    QVERIFY(include.open(QIODevice::WriteOnly));
    include.write("Include " + QFile::encodeName(dir->filePath(QStringLiteral(".ssh/config.d/*"))) + "\n");
    include.close();
    QString error;
    const Resolution resolved = sshResolve(config, QStringLiteral("e"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(resolved.value(QStringLiteral("hostname")), QStringLiteral("old"));
}

void TestFileWriting::foldersMadeMeanwhileAreUsed()
{
    // Two writers at the same moment, with neither ~/.ssh nor its config.d
    // there: each may find a folder missing, and then find it made by the
    // other when it makes it. Both must save.
    for (int round = 0; round < 150; ++round) {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        int start[2];
        QCOMPARE(::pipe(start), 0);
        pid_t writers[2];
        for (int i = 0; i < 2; ++i) {
            writers[i] = ::fork();
            QVERIFY(writers[i] >= 0);
            if (writers[i] == 0) {
                ::close(start[1]);
                char go;
                (void)!::read(start[0], &go, 1); // returns once the parent closes its end
                QString error;
                const QString entry = home.filePath(QStringLiteral(".ssh/config.d/e%1").arg(i));
                if (replaceFileDurably(entry, "Host e\n", &error))
                    ::_exit(0);
                std::fprintf(stderr, "%s\n", qPrintable(error));
                ::_exit(1);
            }
        }
        ::close(start[0]);
        ::close(start[1]); // both writers start now
        for (const pid_t writer : writers) {
            int status = 0;
            QCOMPARE(::waitpid(writer, &status, 0), writer);
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
                qPrintable(QStringLiteral("round %1: a writer failed").arg(round)));
        }
    }
}

void TestFileWriting::savedEntrySurvivesACrash()
{
    // After a power cut a file is only there if the folder that names it was
    // synced after the rename, or after the folder was made; the system calls
    // of a real write, watched by strace, show that order.
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        KESTRUNE_SKIP("strace is not installed");
    const QString ssh = dir->filePath(QStringLiteral(".ssh"));
    const QString folder = ssh + QStringLiteral("/config.d");
    const QString entry = folder + QStringLiteral("/e");
    const QString trace = dir->filePath(QStringLiteral("trace"));
    QProcess strace;
    strace.start(QStringLiteral("strace"),
        { QStringLiteral("-f"), QStringLiteral("-y"), QStringLiteral("-o"), trace, QStringLiteral("-e"),
            QStringLiteral("trace=mkdir,mkdirat,rename,renameat,renameat2,fsync,fdatasync"),
            QStringLiteral(SAVEENTRY_BINARY), entry, QStringLiteral("Host e\n") });
    QVERIFY(strace.waitForFinished(20000));
    QVERIFY2(strace.exitCode() == 0, strace.readAllStandardError().constData());

    QFile log(trace);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList calls = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
    const auto firstAfter = [&](int from, const QString &needle) {
        for (int i = from + 1; i < calls.size(); ++i) {
            if (calls[i].contains(needle))
                return i;
        }
        return -1;
    };
    // The first successful sync, after the call at index from, of a file whose
    // path matches (a file not yet linked into its folder shows as deleted).
    const auto syncOf = [&](int from, const QString &pathPattern) {
        const QRegularExpression pattern(
            QStringLiteral("f(data)?sync\\(\\d+<%1>(\\(deleted\\))?\\) = 0").arg(pathPattern));
        for (int i = from + 1; i < calls.size(); ++i) {
            if (pattern.match(calls[i]).hasMatch())
                return i;
        }
        return -1;
    };
    const auto exactly = [](const QString &path) { return QRegularExpression::escape(path); };
    const int madeSsh = firstAfter(-1, QStringLiteral("\"%1\", 0700) = 0").arg(ssh));
    const int madeFolder = firstAfter(-1, QStringLiteral("\"%1\", 0700) = 0").arg(folder));
    const int renamed = firstAfter(-1, QStringLiteral("\"%1\") = 0").arg(entry));
    QVERIFY2(madeSsh >= 0 && madeFolder > madeSsh && renamed > madeFolder, qPrintable(calls.join(QLatin1Char('\n'))));
    QVERIFY2(syncOf(madeSsh, exactly(dir->path())) > madeSsh, "the home was not synced after .ssh was made");
    QVERIFY2(syncOf(madeFolder, exactly(ssh)) > madeFolder, ".ssh was not synced after config.d was made");
    const int syncedEntry = syncOf(madeFolder, exactly(folder + QLatin1Char('/')) + QStringLiteral(".+"));
    QVERIFY2(syncedEntry > madeFolder && syncedEntry < renamed, "the entry was not synced before its rename");
    QVERIFY2(syncOf(renamed, exactly(folder)) > renamed, "config.d was not synced after the entry was renamed into it");
}

QTEST_GUILESS_MAIN(TestFileWriting)
#include "tst_filewriting.moc"
