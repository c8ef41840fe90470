/*
 * Puts host text into the form ssh reports, and builds and checks the Include line that begins
 * ~/.ssh/config; beginsWithIncludeLine and withIncludeLine both rely on includeLine for its text.
 */
#include "sshreading.h"

#include <netdb.h>

QString sshHostName(QString text)
{
    const QByteArray encoded = text.toUtf8();
    addrinfo hints {};
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo *address = nullptr;
    if (::getaddrinfo(encoded.constData(), nullptr, &hints, &address) == 0) {
        char numeric[NI_MAXHOST];
        const int failed
            = ::getnameinfo(address->ai_addr, address->ai_addrlen, numeric, sizeof numeric, nullptr, 0, NI_NUMERICHOST);
        ::freeaddrinfo(address);
        if (!failed)
            return QString::fromUtf8(numeric);
    }
    if (text.contains(QLatin1Char(':')) || text.contains(QLatin1Char('%')))
        return text;
    // Only ASCII A to Z fold; a letter such as Ä keeps its case.
    for (QChar &c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return text;
}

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
    // firstEnd > 0 keeps at(-1) out of reach; content with no newline, or an empty first line,
    // gets LF.
    const bool crlf = firstEnd > 0 && content.at(firstEnd - 1) == '\r';
    return includeLine() + (crlf ? "\r\n" : "\n") + content;
}
