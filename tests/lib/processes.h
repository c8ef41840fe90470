#pragma once

#include <QFile>
#include <QString>

// Whether the process runs: it exists, and is no zombie waiting to be reaped.
inline bool isProcessRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // The state follows the program's name, which is in parentheses.
    const QByteArray fields = stat.readAll();
    const int end = fields.lastIndexOf(')');
    return end > 0 && fields.mid(end + 2, 1) != "Z";
}
