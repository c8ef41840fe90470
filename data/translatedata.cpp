// Adds the translated lines to the launcher and the AppStream metadata at
// build time, from the program's own translations, so that their texts are
// translated (and checked for completeness) with all the others.
//
// Usage: translatedata TEMPLATE OUTPUT QM_FILE...
//   TEMPLATE  a .desktop or .metainfo.xml file in English; each translatable
//             text must stand in the table below, where lupdate finds it
//   OUTPUT    the same file with a translated line after each such line,
//             for every language of the QM files
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The texts that are translated. The launcher's keys GenericName, Comment and
// Keywords, and the metainfo's summary, p and li elements, each on a line of
// its own.
const struct {
    const char *context;
    const char *text;
} texts[] = {
    { "Launcher", QT_TRANSLATE_NOOP("Launcher", "SSH Access Manager") },
    { "Launcher", QT_TRANSLATE_NOOP("Launcher",
                      "Open SSH sessions, create and install per-host keys, and write per-host SSH client entries") },
    //: Search words for the application menu, each followed by ";".
    { "Launcher", QT_TRANSLATE_NOOP("Launcher", "ssh;openssh;key;terminal;remote;config;") },
    { "AppStream", QT_TRANSLATE_NOOP("AppStream", "Manage SSH access to many hosts from one form") },
    { "AppStream",
        QT_TRANSLATE_NOOP("AppStream",
            "Kestrune is a small tool for people who manage SSH access to many hosts. From one form with the remote "
            "user, the host and the port, it opens SSH sessions in terminal windows, creates a key pair for each host "
            "and installs it there, and writes a host entry for the SSH client so that the host can be reached by a "
            "short alias.") },
    { "AppStream", QT_TRANSLATE_NOOP("AppStream", "Connect to the host in a new terminal window") },
    { "AppStream", QT_TRANSLATE_NOOP(
                       "AppStream", "Generate a key pair for the host, send it with ssh-copy-id, and test key login") },
    { "AppStream",
        QT_TRANSLATE_NOOP("AppStream",
            "Compare the host's key with the one you trust, and trust a new key only when a fingerprint you verified "
            "names it") },
    { "AppStream", QT_TRANSLATE_NOOP("AppStream", "Write, test, view, edit and remove the host entry in ~/.ssh/config.d/") },
    { "AppStream",
        QT_TRANSLATE_NOOP("AppStream", "Keep port forwards with the entry, in a tunnel of its own that one click opens") },
    { "AppStream", QT_TRANSLATE_NOOP("AppStream",
                       "Choose a host that ssh knows to fill in the form, its user, port and jump host too") },
    { "AppStream",
        QT_TRANSLATE_NOOP("AppStream",
            "Values are quoted so that the SSH client reads back exactly what was typed, and values that no entry can "
            "carry safely are refused with a clear message.") },
};

bool inTable(const char *context, const QString &text)
{
    for (const auto &entry : texts) {
        if (qstrcmp(entry.context, context) == 0 && text == QLatin1String(entry.text))
            return true;
    }
    return false;
}

QString xmlUnescaped(QString text)
{
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

int fail(const QString &message)
{
    std::fprintf(stderr, "translatedata: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4)
        return fail(QStringLiteral("usage: translatedata TEMPLATE OUTPUT QM_FILE..."));
    const QString templatePath = arguments[1];
    const QString outputPath = arguments[2];

    std::vector<std::unique_ptr<QTranslator>> translators;
    for (const QString &qm : arguments.mid(3)) {
        translators.push_back(std::make_unique<QTranslator>());
        if (!translators.back()->load(qm))
            return fail(QStringLiteral("cannot load %1").arg(qm));
    }

    QFile input(templatePath);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1: %2").arg(templatePath, input.errorString()));
    const bool desktop = templatePath.contains(QLatin1String(".desktop"));
    const char *context = desktop ? "Launcher" : "AppStream";
    static const QRegularExpression desktopLine(
        QRegularExpression::anchoredPattern(QStringLiteral("(GenericName|Comment|Keywords)=(.*)")));
    static const QRegularExpression xmlLine(
        QRegularExpression::anchoredPattern(QStringLiteral("(\\s*)<(summary|p|li)>(.*)</\\2>")));

    QString output;
    int used = 0;
    for (const QString &line : QString::fromUtf8(input.readAll()).split(QLatin1Char('\n'))) {
        output += line + QLatin1Char('\n');
        const QRegularExpressionMatch match = (desktop ? desktopLine : xmlLine).match(line);
        if (!match.hasMatch())
            continue;
        const QString text = desktop ? match.captured(2) : xmlUnescaped(match.captured(3));
        if (!inTable(context, text))
            return fail(QStringLiteral("%1: the text \"%2\" is not in the table of data/translatedata.cpp")
                            .arg(templatePath, text));
        ++used;
        for (const auto &translator : translators) {
            const QString language = QLocale(translator->language()).bcp47Name();
            const QString translated = translator->translate(context, text.toUtf8().constData());
            if (translated.isEmpty())
                return fail(
                    QStringLiteral("%1: the text \"%2\" has no translation into %3").arg(templatePath, text, language));
            if (desktop)
                output += QStringLiteral("%1[%2]=%3\n").arg(match.captured(1), language, translated);
            else
                output += QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>\n")
                              .arg(match.captured(1), match.captured(2), language, translated.toHtmlEscaped());
        }
    }
    output.chop(1); // the line break split() added after the last line
    int inContext = 0;
    for (const auto &entry : texts)
        inContext += qstrcmp(entry.context, context) == 0;
    if (used != inContext)
        return fail(
            QStringLiteral("%1 uses %2 of the %3 texts of its table").arg(templatePath).arg(used).arg(inContext));

    QFile out(outputPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(output.toUtf8()) < 0 || !out.flush())
        return fail(QStringLiteral("cannot write %1: %2").arg(outputPath, out.errorString()));
    return 0;
}
