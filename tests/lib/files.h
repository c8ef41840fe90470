#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

// Writes content to the file at path, making its folder where it is missing;
// false where it cannot.
inline bool writeTestFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The file's content, or "(missing)" where it cannot be read.
inline QByteArray readTestFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The argument vectors recorded in folder as NNN.argv files (each argument
// ended by NUL, program name first), in call order.
inline QList<QStringList> argvRecords(const QString &folder)
{
    QList<QStringList> calls;
    const QDir records(folder);
    for (const QString &file : records.entryList({ QStringLiteral("*.argv") }, QDir::Files, QDir::Name)) {
        QByteArray data = readTestFile(records.filePath(file));
        data.chop(1);
        QStringList argv;
        for (const QByteArray &argument : data.split('\0'))
            argv << QString::fromUtf8(argument);
        calls << argv;
    }
    return calls;
}
