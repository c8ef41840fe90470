#include "core/entry/includeline.h"

#include "core/system/filewriting.h"
#include "core/sshconfig/sshsyntax.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

QByteArray includeLine()
{
    return QByteArrayLiteral("Include config.d/*");
}

bool beginsWithIncludeLine(const QByteArray &content)
{
    const QByteArray line = includeLine();
    if (!content.startsWith(line))
        return false;
    const QByteArray rest = content.mid(line.size());
    return rest.isEmpty() || rest.startsWith('\n') || rest.startsWith("\r\n");
}

QByteArray withIncludeLine(const QByteArray &content)
{
    const int firstEnd = content.indexOf('\n');
    const bool crlf = firstEnd > 0 && content.at(firstEnd - 1) == '\r';
    return includeLine() + (crlf ? "\r\n" : "\n") + content;
}

IncludePlace includePlace(const QByteArray &content, const QString &entryFolder)
{
    // The folder's own path may be spelled otherwise ("/home/u//.ssh", a link):
    // it is compared as the folder it names.
    const auto sameFolder = [](const QString &a, const QString &b) {
        const QString canonicalA = QFileInfo(a).canonicalFilePath();
        return canonicalA.isEmpty() ? QDir::cleanPath(a) == QDir::cleanPath(b)
                                    : canonicalA == QFileInfo(b).canonicalFilePath();
    };
    const auto namesEntries = [&](const QByteArray &argument) {
        if (argument == "config.d/*" || argument == "~/.ssh/config.d/*")
            return true;
        return argument.startsWith('/') && argument.endsWith("/*")
               && sameFolder(QFile::decodeName(argument.chopped(2)), entryFolder);
    };
    bool afterHostOrMatch = false;
    for (const QByteArray &text : content.split('\n')) {
        const ConfigLine line = splitConfigLine(text);
        if (line.keyword == "host" || line.keyword == "match") {
            afterHostOrMatch = true;
            continue;
        }
        if (line.keyword != "include")
            continue;
        for (const QByteArray &argument : line.arguments) {
            if (namesEntries(argument))
                return afterHostOrMatch ? IncludePlace::AfterHostOrMatch : IncludePlace::BeforeHostOrMatch;
        }
    }
    return IncludePlace::None;
}

bool addIncludeLine(const QString &path, QString *error)
{
    const QFileInfo info(path);
    QByteArray content;
    if (info.exists()) {
        if (!info.isFile()) {
            //: The rest of a sentence that says what was not done; %1 is the path of ~/.ssh/config.
            *error = QCoreApplication::translate("IncludeLine", "%1 is not a regular file.").arg(path);
            return false;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            //: The rest of a sentence that says what was not done; %1 is a file's path, %2 the system's reason.
            *error = QCoreApplication::translate("IncludeLine", "cannot read %1: %2.").arg(path, file.errorString());
            return false;
        }
        content = file.readAll();
        // Replacing would otherwise succeed where only the folder is writable.
        if (::access(QFile::encodeName(path).constData(), W_OK) != 0) {
            //: The rest of a sentence that says what was not done; %1 is a file's path, %2 the system's reason.
            *error = QCoreApplication::translate("IncludeLine", "cannot write %1: %2.").arg(path, systemError());
            return false;
        }
    }
    return beginsWithIncludeLine(content) || replaceFileDurably(path, withIncludeLine(content), error);
}
