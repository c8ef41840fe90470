#include "core/sshconfig/forwards.h"

#include "core/sshconfig/sshsyntax.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString forwardText(const char *text)
{
    return QCoreApplication::translate("Forwards", text);
}

// The fields of a forward, split at each ":" outside square brackets; none
// where a bracket opens inside a field, is left open, or is followed by
// anything but ":".
std::optional<QStringList> fieldsOf(const QString &written)
{
    QStringList fields;
    QString field;
    bool bracketed = false;
    bool closed = false;
    for (const QChar c : written) {
        if (bracketed) {
            field += c;
            if (c == QLatin1Char(']')) {
                bracketed = false;
                closed = true;
            }
            continue;
        }
        if (c == QLatin1Char(':')) {
            fields << field;
            field.clear();
            closed = false;
            continue;
        }
        if (closed || c == QLatin1Char(']') || (c == QLatin1Char('[') && !field.isEmpty()))
            return std::nullopt;
        bracketed = c == QLatin1Char('[');
        field += c;
    }
    if (bracketed)
        return std::nullopt;
    fields << field;
    return fields;
}

bool isHostName(const QString &field)
{
    if (field.isEmpty())
        return false;
    for (const QChar c : field) {
        const bool ascii = c.unicode() < 0x80;
        if (!ascii
            || (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('_')))
            return false;
    }
    return true;
}

// An address in square brackets, as ssh takes an IPv6 one.
bool isBracketedAddress(const QString &field)
{
    if (field.size() < 3 || !field.startsWith(QLatin1Char('[')) || !field.endsWith(QLatin1Char(']')))
        return false;
    for (const QChar c : field.mid(1, field.size() - 2)) {
        const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                         || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
                         || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!hex && c != QLatin1Char(':') && c != QLatin1Char('.'))
            return false;
    }
    return true;
}

bool isHost(const QString &field)
{
    return isHostName(field) || isBracketedAddress(field);
}

// Empty or "*" binds the port on every interface.
bool isBindAddress(const QString &field)
{
    return field.isEmpty() || field == QLatin1String("*") || isHost(field);
}

bool isSocket(const QString &field)
{
    return field.startsWith(QLatin1Char('/'));
}

// The forward written after the option, or why it is none (the rest
// of a sentence naming typed, the part as typed).
struct OneForward {
    Forward forward;
    QString problem;
};

OneForward readForward(Forward::Kind kind, const QString &written, const QString &typed)
{
    OneForward read;
    read.forward.kind = kind;
    const auto formProblem = [&] {
        switch (kind) {
        case Forward::Local:
            //: %1 is the forward as typed in the Forwards field; keep the forms after "form" as they are.
            return forwardText(
                QT_TRANSLATE_NOOP("Forwards",
                    "\"%1\" is not of the form -L [address:]port:host:hostport or -L [address:]port:socket."))
                .arg(typed);
        case Forward::Remote:
            //: %1 is the forward as typed in the Forwards field; keep the forms after "form" as they are.
            return forwardText(QT_TRANSLATE_NOOP("Forwards",
                                   "\"%1\" is not of the form -R [address:]port:host:hostport or -R [address:]port."))
                .arg(typed);
        case Forward::Dynamic:
            break;
        }
        //: %1 is the forward as typed in the Forwards field; keep the form after "form" as it is.
        return forwardText(QT_TRANSLATE_NOOP("Forwards", "\"%1\" is not of the form -D [address:]port.")).arg(typed);
    };
    const std::optional<QStringList> found = fieldsOf(written);
    if (!found) {
        read.problem = formProblem();
        return read;
    }
    const QStringList &f = *found;
    // Which fields are the bind address, the port, the host, its port and
    // the socket, as ssh tells them apart: by their number, and by a path.
    int bind = -1, port = -1, host = -1, hostPort = -1, socket = -1;
    const int n = int(f.size());
    if (kind == Forward::Dynamic || (kind == Forward::Remote && n <= 2 && !isSocket(f.last()))) {
        if (n == 1)
            port = 0;
        else if (n == 2)
            bind = 0, port = 1;
    } else if (kind == Forward::Local && n == 2 && isSocket(f[1])) {
        port = 0, socket = 1;
    } else if (kind == Forward::Local && n == 3 && isSocket(f[2])) {
        bind = 0, port = 1, socket = 2;
    } else if (n == 3 && !isSocket(f[2])) {
        port = 0, host = 1, hostPort = 2;
    } else if (n == 4 && !isSocket(f[3])) {
        bind = 0, port = 1, host = 2, hostPort = 3;
    }
    if (port < 0) {
        read.problem = formProblem();
        return read;
    }
    const auto notAHost = [&](const QString &field) {
        //: %1 is the forward as typed in the Forwards field, %2 the part of it that names a host or an address.
        return forwardText(
            QT_TRANSLATE_NOOP("Forwards",
                "\"%1\" names \"%2\", which is neither a host name nor an address (an IPv6 address goes in square "
                "brackets)."))
            .arg(typed, field);
    };
    const auto notAPort = [&] {
        //: %1 is the forward as typed in the Forwards field.
        return forwardText(QT_TRANSLATE_NOOP("Forwards", "\"%1\" has a port that is not a number from 1 to 65535."))
            .arg(typed);
    };
    if (bind >= 0 && !isBindAddress(f[bind]))
        read.problem = notAHost(f[bind]);
    else if (!isValidPort(f[port]))
        read.problem = notAPort();
    else if (host >= 0 && !isHost(f[host]))
        read.problem = notAHost(f[host]);
    else if (hostPort >= 0 && !isValidPort(f[hostPort]))
        read.problem = notAPort();
    else if (socket >= 0 && f[socket].contains(QLatin1String("${")))
        //: %1 is the forward as typed in the Forwards field.
        read.problem = forwardText(
            QT_TRANSLATE_NOOP(
                "Forwards", "\"%1\" has a socket path with \"${\", which ssh would expand as an environment variable."))
                           .arg(typed);
    if (!read.problem.isEmpty())
        return read;
    read.forward.listen = f.mid(0, port + 1).join(QLatin1Char(':'));
    read.forward.target = f.mid(port + 1).join(QLatin1Char(':'));
    return read;
}

// What a part holds that no forward can carry as typed: a control character,
// or what ssh_config would read as quoting, a %-token or a comment.
QString characterProblem(const QString &typed)
{
    for (const QChar c : typed) {
        if (c.category() == QChar::Other_Control)
            //: %1 is the forward as typed in the Forwards field.
            return forwardText(
                QT_TRANSLATE_NOOP("Forwards", "\"%1\" contains a control character, which no forward holds."))
                .arg(typed);
        if (QStringLiteral("\"'\\%#").contains(c))
            //: %1 is the forward as typed in the Forwards field, %2 the character: a quote, "\", "%" or "#".
            return forwardText(QT_TRANSLATE_NOOP("Forwards",
                                   "\"%1\" contains \"%2\", which ssh would read as quoting, a token or a comment."))
                .arg(typed, c);
    }
    return {};
}

// Each kind's option and ssh_config keyword, in the order of Forward::Kind.
const struct {
    const char *option;
    const char *keyword;
} spellings[] = {
    { "-L", "LocalForward" },
    { "-R", "RemoteForward" },
    { "-D", "DynamicForward" },
};

std::optional<Forward::Kind> kindOf(const QString &option)
{
    for (int kind = Forward::Local; kind <= Forward::Dynamic; ++kind) {
        if (option == QLatin1String(spellings[kind].option))
            return Forward::Kind(kind);
    }
    return std::nullopt;
}

} // namespace

QString Forward::option() const
{
    return QLatin1String(spellings[kind].option);
}

QString Forward::commandLine() const
{
    return option() + QLatin1Char(' ') + listen + (target.isEmpty() ? QString() : QLatin1Char(':') + target);
}

QString Forward::keyword() const
{
    return QLatin1String(spellings[kind].keyword);
}

QString Forward::configValue() const
{
    return target.isEmpty() ? listen : listen + QLatin1Char(' ') + target;
}

ForwardsReading readForwards(const QString &text)
{
    ForwardsReading reading;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < words.size(); ++i) {
        const QString &word = words[i];
        const std::optional<Forward::Kind> alone = kindOf(word);
        const std::optional<Forward::Kind> joined = kindOf(word.left(2));
        QString typed = word;
        QString written;
        if (alone) {
            if (i + 1 == words.size()) {
                //: %1 is "-L", "-R" or "-D", the last word of the Forwards field.
                reading.problem
                    = forwardText(QT_TRANSLATE_NOOP("Forwards", "\"%1\" is not followed by a forward.")).arg(word);
                break;
            }
            written = words[++i];
            typed += QLatin1Char(' ') + written;
        } else if (joined) {
            written = word.mid(2);
        }
        reading.problem = characterProblem(typed);
        if (!reading.problem.isEmpty())
            break;
        if (!alone && !joined) {
            //: %1 is a word of the Forwards field that is no forward.
            reading.problem = forwardText(
                QT_TRANSLATE_NOOP("Forwards", "\"%1\" is not a forward: each forward begins with -L, -R or -D."))
                                  .arg(word);
            break;
        }
        const OneForward read = readForward(alone ? *alone : *joined, written, typed);
        reading.problem = read.problem;
        if (!reading.problem.isEmpty())
            break;
        reading.forwards.append(read.forward);
    }
    if (!reading.problem.isEmpty())
        reading.forwards.clear();
    return reading;
}

QString forwardsText(const QVector<Forward> &forwards)
{
    QStringList parts;
    for (const Forward &forward : forwards)
        parts << forward.commandLine();
    return parts.join(QLatin1Char(' '));
}

std::optional<Forward> configForward(const QByteArray &keyword, const QList<QByteArray> &arguments)
{
    Forward::Kind kind;
    if (keyword == "localforward" && arguments.size() == 2)
        kind = Forward::Local;
    else if (keyword == "remoteforward" && (arguments.size() == 1 || arguments.size() == 2))
        kind = Forward::Remote;
    else if (keyword == "dynamicforward" && arguments.size() == 1)
        kind = Forward::Dynamic;
    else
        return std::nullopt;
    const QString listen = QString::fromUtf8(arguments.first());
    const QString target = arguments.size() > 1 ? QString::fromUtf8(arguments[1]) : QString();
    const QString written = target.isEmpty() ? listen : listen + QLatin1Char(':') + target;
    if (!characterProblem(written).isEmpty() || written.contains(QLatin1Char(' ')))
        return std::nullopt;
    const OneForward read = readForward(kind, written, written);
    // The same split as the line's: "LocalForward 1:2 3" is no forward of this form.
    if (!read.problem.isEmpty() || read.forward.listen != listen || read.forward.target != target)
        return std::nullopt;
    return read.forward;
}
