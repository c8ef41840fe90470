// How soon the host field's list of saved entries shows, with many entries in
// ~/.ssh/config.d: from the first key typed in the host field (which reads
// the folder) to the list shown, and for a key typed after it. Each run is a
// new main window, as at a new start; the folder stays in the page cache.
//
// Usage: bench_completer [ENTRIES [RUNS]]   (run in the source folder;
//        defaults 10000 and 20; QT_QPA_PLATFORM=offscreen is fine)
#include "datafiles.h"
#include "hostentry.h"
#include "kestrune.h"
#include "savedhosts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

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
        if (!saveHostEntry(home.filePath(QStringLiteral(".ssh/config.d/") + alias),
                hostEntryText(alias, host, user, QString::number(1000 + i % 60000), QString()).toUtf8(), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }

    QList<double> reading;
    for (int run = 0; run < runs; ++run) {
        SavedHostsReader reader;
        QElapsedTimer timer;
        timer.start();
        if (reader.read(home.filePath(QStringLiteral(".ssh/config.d"))).size() != entries)
            return 1;
        reading << timer.nsecsElapsed() / 1e6;
    }

    QList<double> first;
    QList<double> next;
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
        popup->hide();
    }
    std::printf("%d entries, %d runs: reading the folder alone: median %.1f ms; first key to list shown: median %.1f "
                "ms, max %.1f ms; "
                "next key: median %.1f ms, max %.1f ms; rows offered: %.0f\n",
        entries, runs, median(reading), median(first), *std::max_element(first.begin(), first.end()), median(next),
        *std::max_element(next.begin(), next.end()), median(rowsShown));
    return 0;
}
