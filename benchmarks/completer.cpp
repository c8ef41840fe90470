// How soon the host field's list of saved entries shows, with many entries in
// ~/.ssh/config.d: from the first key typed in the host field (which reads
// the folder) to the list shown, beside reading the folder alone; for a key
// typed after it; and for the list opened again, which reads the folder
// again. Each run is a new main window, as at a new start; the folder stays
// in the page cache.
//
// Usage: bench_completer [ENTRIES [RUNS]]   (run in the source folder;
//        defaults 10000 and 20; QT_QPA_PLATFORM=offscreen is fine)
#include "datafiles.h"
#include "filewriting.h"
#include "hostentry.h"
#include "kestrune.h"
#include "savedhosts.h"
#include "sshsyntax.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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
    QList<double> reading;
    for (int run = 0; run < runs; ++run) {
        SavedHostsReader reader;
        QElapsedTimer timer;
        timer.start();
        if (reader.read(folder).size() != entries)
            return 1;
        reading << timer.nsecsElapsed() / 1e6;
    }

    QList<double> first;
    QList<double> next;
    QList<double> again;
    QList<double> rowsShown;
    for (int run = 0; run < runs; ++run) {
        Kestrune dialog;
        if (!dialog.isFormLoaded() || !QTest::qWaitForWindowExposed(&dialog))
            return 1;
        auto *host = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_hostname"));
        QAbstractItemView *popup = host->completer()->popup();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(host, 'h');
        while (!popup->isVisible())
            QCoreApplication::processEvents();
        first << timer.nsecsElapsed() / 1e6;
        rowsShown << host->completer()->completionCount();
        timer.restart();
        QTest::keyClick(host, 'o');
        QCoreApplication::processEvents();
        next << timer.nsecsElapsed() / 1e6;
        // Opened again: the folder is read again, each unchanged file from what the reader knows.
        popup->hide();
        host->clear();
        timer.restart();
        QTest::keyClick(host, 'h');
        while (!popup->isVisible())
            QCoreApplication::processEvents();
        again << timer.nsecsElapsed() / 1e6;
        popup->hide();
    }
    std::printf("%d entries, %d runs (medians; max in brackets):\n"
                "  opening and reading the files, nothing parsed: %.1f ms\n"
                "  reading the folder alone (reading and parsing): %.1f ms\n"
                "  first key to list shown: %.1f ms [%.1f], %.2f times the reading\n"
                "  next key: %.1f ms [%.1f]\n"
                "  list opened again: %.1f ms [%.1f]\n"
                "  rows offered: %.0f\n",
        entries, runs, median(floor), median(reading), median(first), *std::max_element(first.begin(), first.end()),
        median(first) / median(reading), median(next), *std::max_element(next.begin(), next.end()), median(again),
        *std::max_element(again.begin(), again.end()), median(rowsShown));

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
