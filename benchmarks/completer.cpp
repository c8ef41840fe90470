// How soon the host field's list of hosts shows, with many entries in
// ~/.ssh/config.d: for the first key typed a second after the window has been
// shown (the hosts are read on a thread of their own once it is shown), for
// a key typed at once, while they are read, for a key typed after it, and
// for the list opened again; beside reading the hosts alone; with entries
// alone, with hosts of the user's own too, and with a name of the user's for
// 1,000 of the entries' hosts. Also the longest
// time the window went without handling events while the hosts were read.
// Each run is a new main window, as at a new start; the folder stays in the
// page cache.
//
// Usage: bench_completer [ENTRIES [RUNS]]   (run in the source folder;
//        defaults 10000 and 20; QT_QPA_PLATFORM=offscreen is fine)
#include "core/entry/hostentry.h"
#include "core/entry/savedhosts.h"
#include "core/sshconfig/configreader.h"
#include "core/system/datafiles.h"
#include "core/system/filewriting.h"
#include "gui/hostcompleter.h"
#include "gui/kestrune.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installTranslations();
    const int entries = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 20;

    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QDir().mkpath(home.filePath(QStringLiteral(".ssh/config.d")));
    for (int i = 0; i < entries; ++i) {
        const QString user = QStringLiteral("user%1").arg(i % 50);
        const QString host = QStringLiteral("host%1.example.org").arg(i);
        const QString alias = user + QLatin1Char('-') + host;
        QString error;
        if (!replaceFileDurably(home.filePath(QStringLiteral(".ssh/config.d/") + alias),
                hostEntryText(alias, host, user, QString::number(1000 + i % 60000), QString()).toUtf8(), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }

    const QString folder = home.filePath(QStringLiteral(".ssh/config.d"));
    // The floor: opening and reading every file with the system calls the
    // reader makes, with nothing parsed, sorted or kept.
    QList<double> floor;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        qint64 bytes = 0;
        DIR *dir = ::opendir(QFile::encodeName(folder).constData());
        if (!dir)
            return 1;
        char buffer[4096];
        while (const dirent *entry = ::readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
            struct stat info {
            };
            if (fd >= 0 && ::fstat(fd, &info) == 0)
                bytes += ::read(fd, buffer, sizeof buffer);
            ::close(fd);
        }
        ::closedir(dir);
        if (bytes == 0)
            return 1;
        floor << timer.nsecsElapsed() / 1e6;
    }
    // The list as it reads one set of files, each run with a new window.
    const auto measure = [&](const QString &what, const HostSources &sources, int rows) {
        QList<double> reading;
        for (int run = 0; run < runs; ++run) {
            SavedHostsReader reader;
            QElapsedTimer timer;
            timer.start();
            if (reader.read(sources).size() != rows)
                return false;
            reading << timer.nsecsElapsed() / 1e6;
        }
        QList<double> readingAgain;
        {
            SavedHostsReader reader;
            reader.read(sources);
            for (int run = 0; run < runs; ++run) {
                QElapsedTimer timer;
                timer.start();
                if (reader.read(sources).size() != rows)
                    return false;
                readingAgain << timer.nsecsElapsed() / 1e6;
            }
        }

        const auto waitForList = [](QAbstractItemView *popup) {
            while (!popup->isVisible())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        };
        QList<double> afterASecond;
        QList<double> atOnce;
        QList<double> next;
        QList<double> again;
        QList<double> longestGap;
        QList<double> rowsShown;
        for (int run = 0; run < runs; ++run) {
            // A key typed once the window has been shown for a second.
            {
                QElapsedTimer sinceTick;
                sinceTick.start();
                double gap = 0;
                QTimer ticks;
                QObject::connect(&ticks, &QTimer::timeout, [&] {
                    gap = std::max(gap, sinceTick.nsecsElapsed() / 1e6);
                    sinceTick.restart();
                });
                Kestrune dialog;
                if (!dialog.isFormLoaded())
                    return false;
                auto *completer = dialog.findChild<HostCompleter *>();
                completer->setSources(sources);
                QSignalSpy read(completer, &HostCompleter::hostsRead);
                ticks.start(1);
                sinceTick.restart();
                while (read.isEmpty())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
                ticks.stop();
                longestGap << gap;
                QTest::qWait(1000);
                auto *host = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_hostname"));
                host->setFocus();
                QAbstractItemView *popup = completer->completer()->popup();
                QElapsedTimer timer;
                timer.start();
                QTest::keyClick(host, 'h');
                waitForList(popup);
                afterASecond << timer.nsecsElapsed() / 1e6;
                rowsShown << completer->completer()->completionCount();
                timer.restart();
                QTest::keyClick(host, 'o');
                QCoreApplication::processEvents();
                next << timer.nsecsElapsed() / 1e6;
                // Opened again: each unchanged file is known to the reader.
                popup->hide();
                host->clear();
                QTest::qWait(200);
                timer.restart();
                QTest::keyClick(host, 'h');
                waitForList(popup);
                again << timer.nsecsElapsed() / 1e6;
                popup->hide();
            }
            // A key typed at once, while the hosts are read.
            {
                Kestrune dialog;
                auto *completer = dialog.findChild<HostCompleter *>();
                completer->setSources(sources);
                auto *host = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_hostname"));
                host->setFocus();
                QElapsedTimer timer;
                timer.start();
                QTest::keyClick(host, 'h');
                waitForList(completer->completer()->popup());
                atOnce << timer.nsecsElapsed() / 1e6;
            }
        }
        const auto maximum
            = [](const QList<double> &values) { return *std::max_element(values.begin(), values.end()); };
        std::printf("%s, %d runs (medians; max in brackets):\n"
                    "  opening and reading the files, nothing parsed: %.1f ms\n"
                    "  reading the hosts alone (reading and parsing): %.1f ms; again, nothing changed: %.1f ms\n"
                    "  first key, a second after the window was shown, to list shown: %.1f ms [%.1f]\n"
                    "  first key, typed at once, to list shown: %.1f ms [%.1f]\n"
                    "  next key: %.1f ms [%.1f]\n"
                    "  list opened again: %.1f ms [%.1f]\n"
                    "  longest time without events while the hosts were read: %.1f ms [%.1f]\n"
                    "  rows offered: %.0f\n",
            qPrintable(what), runs, median(floor), median(reading), median(readingAgain), median(afterASecond),
            maximum(afterASecond), median(atOnce), maximum(atOnce), median(next), maximum(next), median(again),
            maximum(again), median(longestGap), maximum(longestGap), median(rowsShown));
        return true;
    };
    HostSources sources = HostSources::forAccount();
    sources.entryFolder = folder;
    sources.userConfig.clear();
    if (!measure(QStringLiteral("%1 entries").arg(entries), sources, entries))
        return 1;
    // As for a user who added the Include line: ~/.ssh/config includes the
    // entries, and holds hosts of its own.
    QByteArray own = "Include config.d/*\n";
    const int ownHosts = 200;
    for (int i = 0; i < ownHosts; ++i)
        own += "Host own" + QByteArray::number(i) + "\n    Hostname own" + QByteArray::number(i)
               + ".example.net\n    User me\n    ServerAliveInterval 30\n";
    QString error;
    sources.userConfig = home.filePath(QStringLiteral(".ssh/config"));
    if (!replaceFileDurably(sources.userConfig, own, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (!measure(QStringLiteral("%1 entries, and a ~/.ssh/config that includes them and names %2 hosts of its own")
                     .arg(entries)
                     .arg(ownHosts),
            sources, entries + ownHosts))
        return 1;

    // As for a user whose ~/.ssh/config gives 1,000 of those hosts a name of
    // its own: those rows have host names, which a key matches too.
    QByteArray named = "Include config.d/*\n";
    const int namedHosts = std::min(entries, 1000);
    for (int i = 0; i < namedHosts; ++i)
        named += "Host web" + QByteArray::number(i) + "\n    Hostname host" + QByteArray::number(i)
                 + ".example.org\n    User user" + QByteArray::number(i % 50) + "\n    Port "
                 + QByteArray::number(1000 + i % 60000) + "\n";
    if (!replaceFileDurably(sources.userConfig, named, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (!measure(QStringLiteral("%1 entries, %2 of their hosts with a name of its own in ~/.ssh/config")
                     .arg(entries)
                     .arg(namedHosts),
            sources, entries))
        return 1;

    // 1,000 names of the user's own, alone, with and without a ControlPath
    // with %-tokens under Host *, which ssh expands name by name.
    QByteArray names;
    for (int i = 0; i < 1000; ++i)
        names += "Host name" + QByteArray::number(i) + "\n    Hostname 10.1." + QByteArray::number(i / 250) + '.'
                 + QByteArray::number(i % 250 + 1) + "\n    User me\n";
    HostSources namesOnly = sources;
    namesOnly.entryFolder.clear();
    const auto readNames = [&](const QByteArray &config) {
        QString error;
        if (!replaceFileDurably(namesOnly.userConfig, config, &error))
            return -1.0;
        QList<double> times;
        for (int run = 0; run < std::min(runs, 3); ++run) {
            SavedHostsReader reader;
            QElapsedTimer timer;
            timer.start();
            if (reader.read(namesOnly).size() != 1000)
                return -1.0;
            times << timer.nsecsElapsed() / 1e6;
        }
        return median(times);
    };
    const double plain = readNames(names);
    const double withControlPath
        = readNames("Host *\n    ControlMaster auto\n    ControlPath ~/.ssh/cm-%r@%h:%p\n" + names);
    if (plain < 0 || withControlPath < 0)
        return 1;
    std::printf(
        "1,000 names in ~/.ssh/config, reading the hosts alone: %.1f ms; with a ControlPath with %%-tokens under "
        "Host *: %.1f ms (%.2f times)\n",
        plain, withControlPath, withControlPath / plain);

    // What reading a file with Match blocks costs here, against asking ssh.
    const QByteArray matching = "Host *\n  User everyone\nMatch host *.example originalhost gw user me\n"
                                "  Port 2\nMatch final\n  User late\nHost gw\n  Hostname gw.example\n";
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 1000; ++i) {
        if (aliasesInConfig(matching, QStringLiteral("me")).size() != 1)
            return 1;
    }
    const double inProcess = timer.nsecsElapsed() / 1e3 / 1000;
    const QString file = home.filePath(QStringLiteral("matching"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(matching) != matching.size())
        return 1;
    out.close();
    QList<double> asked;
    for (int run = 0; run < runs; ++run) {
        timer.restart();
        QProcess ssh;
        ssh.start(QStringLiteral("ssh"), { QStringLiteral("-G"), QStringLiteral("-F"), file, QStringLiteral("gw") });
        if (!ssh.waitForFinished(10000) || ssh.exitCode() != 0)
            return 1;
        asked << timer.nsecsElapsed() / 1e6;
    }
    std::printf(
        "  a file with Match blocks: read here in %.1f us; asked of ssh -G in %.1f ms\n", inProcess, median(asked));
    return 0;
}
