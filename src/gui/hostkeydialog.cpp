#include "gui/hostkeydialog.h"

#include "gui/formloader.h"
#include "gui/statuslabel.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

HostKeyDialog::HostKeyDialog(const QStringList &asked, QObject *parent, int timeLimitMs)
    : FormDialog(QStringLiteral("ui/host_key-dialog.ui"),
        { QStringLiteral("buttonBox_hostKey"), QStringLiteral("lineEdit_verifiedFingerprint") }, parent)
    , destination(asked)
    , hostKeyCheck(new HostKeyCheck(this, timeLimitMs))
{
    if (!dialog)
        return;
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_hostKey"));
    pasted = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_verifiedFingerprint"));
    trustButton = buttons->addButton(tr("&Trust This Key"), QDialogButtonBox::AcceptRole);
    trustButton->setEnabled(false);
    // The harmless button is the default: Enter in the field trusts nothing.
    if (QPushButton *close = buttons->button(QDialogButtonBox::Close)) {
        // Qt's own text has no mnemonic in every language.
        close->setText(tr("&Close"));
        close->setDefault(true);
    }
    keepOneDefaultButton(dialog.get());
    connect(buttons, &QDialogButtonBox::accepted, this, &HostKeyDialog::trustVerifiedKey);
    connect(buttons, &QDialogButtonBox::rejected, this, &HostKeyDialog::close);
    // However the window closes (Escape, its close button), it asks no more.
    connect(dialog.get(), &QDialog::finished, hostKeyCheck, &HostKeyCheck::cancel);
    connect(pasted, &QLineEdit::textChanged, this, &HostKeyDialog::updateTrust);
    connect(hostKeyCheck, &HostKeyCheck::finished, this, &HostKeyDialog::showReport);
    connect(hostKeyCheck, &HostKeyCheck::saved, this,
        [this](const QString &name, const QString &file, const QString &oldFile) {
            if (oldFile.isEmpty())
                //: %1 is the name under which ssh keeps the host's key, "[gateway]:922"; %2 the known-hosts file.
                emit reported(tr("Host key saved for %1 in %2.").arg(name, file));
            else
                //: %1 is the name under which ssh keeps the host's key, "[gateway]:922"; %2 the known-hosts file,
                //: %3 the copy of it as it was before.
                emit reported(tr("Host key saved for %1 in %2; the earlier file is %3.").arg(name, file, oldFile));
            // What the file holds now, read from the field where the
            // user pasted, and no longer the keys known before.
            pasted->clear();
            pasted->setFocus();
            setText("label_knownKeys", QString());
            showAsking();
            hostKeyCheck->start(destination);
        });
    connect(hostKeyCheck, &HostKeyCheck::notSaved, this, [this](const QString &error) {
        //: "Not saved" qualifies the host key; %1 is why, as the rest of the sentence.
        emit reported(tr("Not saved: %1").arg(error));
        updateTrust();
    });
}

HostKeyDialog::~HostKeyDialog() = default;

void HostKeyDialog::show()
{
    if (!dialog)
        return;
    showAsking();
    dialog->show();
    pasted->setFocus();
    hostKeyCheck->start(destination);
}

void HostKeyDialog::close()
{
    hostKeyCheck->cancel();
    if (dialog)
        dialog->close();
}

void HostKeyDialog::setText(const char *labelName, const QString &text)
{
    // Each line stays shown, empty or not: a screen reader keeps what it
    // was told of a line's visibility, and Qt tells it only "showing" when a
    // line hidden before shows, so it would leave that line out of its review
    // of the window. A line with a text is reached by Tab, so that what the
    // host offers can be read again, and an empty one is not.
    if (auto *label = dialog->findChild<QLabel *>(QLatin1String(labelName))) {
        label->setText(text);
        label->setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    }
}

void HostKeyDialog::showVerdict(const QString &verdict)
{
    auto *label = dialog->findChild<StatusLabel *>(QStringLiteral("label_hostKeyVerdict"));
    // A notification that shows is announced as it shows; one that changes
    // while shown, as it changes.
    const bool shown = label && label->isVisible();
    setText("label_hostKeyVerdict", verdict);
    if (shown && !verdict.isEmpty())
        label->announce();
}

void HostKeyDialog::showAsking()
{
    setText("label_offeredKeys", QString());
    showVerdict(tr("Asking the host for its key…"));
    updateTrust();
}

void HostKeyDialog::showReport(const HostKeyReport &report)
{
    if (report.name.isEmpty())
        setText("label_hostKeyName", QString());
    else if (report.file.isEmpty())
        //: %1 is the name under which ssh keeps the host's key, "[gateway]:922"; keep "UserKnownHostsFile none".
        setText("label_hostKeyName",
            tr("ssh knows this host's key as %1, but keeps it in no file of yours: your configuration says "
               "UserKnownHostsFile none.")
                .arg(report.name));
    else
        //: %1 is the name under which ssh keeps the host's key, "[gateway]:922"; %2 the known-hosts file.
        setText("label_hostKeyName", tr("ssh keeps this host's key as %1 in %2.").arg(report.name, report.file));
    if (!report.trustProblem.isEmpty())
        setText("label_hostKeyName", report.trustProblem);

    QStringList known;
    for (const KnownKey &line : report.known) {
        const QString &type = line.key.type;
        const QString &fingerprint = line.key.fingerprint;
        const bool own = line.file == report.file;
        const QStringList others = line.otherNames(report.name);
        switch (line.marker) {
        case KnownKey::Plain:
            if (line.isPatternLine()) {
                //: A known key on a line whose names are patterns: %1 those names, "[10.0.0.2]:*"; %2 the file,
                //: %3 the line's number, %4 the key's type, %5 its fingerprint.
                known << tr("%1 in %2, line %3, also trusts %4 %5 for this host; Kestrune does not change pattern "
                            "lines.")
                             .arg(line.names, line.file)
                             .arg(line.line)
                             .arg(type, fingerprint);
            } else if (!own) {
                //: A known key: %1 its type, %2 its fingerprint, %3 the file that holds it, which Kestrune does
                //: not change.
                known << tr("%1 %2, in %3, which Kestrune does not change").arg(type, fingerprint, line.file);
            } else if (!others.isEmpty()) {
                //: A known key whose line serves other hosts too: %1 its type, %2 its fingerprint, %3 those
                //: other names, "gw.example, [10.0.0.2]:2523", which keep the key after Trust.
                known << tr("%1 %2, on a line that also serves %3, which keep it")
                             .arg(type, fingerprint, others.join(QLatin1String(", ")));
            } else {
                known << QStringLiteral("%1 %2").arg(type, fingerprint);
            }
            break;
        case KnownKey::Revoked:
            if (own)
                //: A known key marked @revoked: %1 its type, %2 its fingerprint.
                known << tr("%1 %2, marked revoked").arg(type, fingerprint);
            else
                //: A known key marked @revoked: %1 its type, %2 its fingerprint, %3 the file that holds it, which
                //: Kestrune does not change.
                known << tr("%1 %2, marked revoked in %3, which Kestrune does not change")
                             .arg(type, fingerprint, line.file);
            break;
        case KnownKey::CertificateAuthority:
            if (own)
                //: A known key marked @cert-authority: %1 its type, %2 its fingerprint.
                known << tr("%1 %2, a certificate authority for the host").arg(type, fingerprint);
            else
                //: A known key marked @cert-authority: %1 its type, %2 its fingerprint, %3 the file that holds it,
                //: which Kestrune does not change.
                known << tr("%1 %2, a certificate authority for the host in %3, which Kestrune does not change")
                             .arg(type, fingerprint, line.file);
            break;
        }
    }
    if (report.name.isEmpty())
        setText("label_knownKeys", QString());
    else if (known.isEmpty())
        //: %1 is the name under which ssh keeps the host's key, "[gateway]:922".
        setText("label_knownKeys", tr("No key is known for %1.").arg(report.name));
    else
        //: Followed by the known keys, one a line: type and fingerprint.
        setText("label_knownKeys", tr("Known keys:") + QLatin1Char('\n') + known.join(QLatin1Char('\n')));

    QStringList offered;
    for (const OfferedKey &key : report.offered)
        offered << QStringLiteral("%1 %2").arg(key.key.type, key.key.fingerprint);
    if (offered.isEmpty())
        setText("label_offeredKeys", QString());
    else
        //: Followed by the keys the host offers now, one a line: type and fingerprint.
        setText("label_offeredKeys", tr("The host offers:") + QLatin1Char('\n') + offered.join(QLatin1Char('\n')));

    QString verdict;
    switch (report.verdict) {
    case HostKeyReport::Trusted:
        verdict = tr("The host offers the key that you trust.");
        break;
    case HostKeyReport::NoneKnown:
        verdict = tr("No key of this host is known yet: check the offered fingerprint another way, then paste it "
                     "below to trust it.");
        break;
    case HostKeyReport::Changed:
        verdict = tr("The host's key differs from the one you trust. This happens when the host was rebuilt, and "
                     "also when someone is in between: check the new fingerprint another way before you trust it.");
        break;
    case HostKeyReport::Revoked:
        verdict = tr("The key the host offers is marked revoked: it is never trusted.");
        break;
    case HostKeyReport::Unreachable:
        //: %1 is ssh's own message, one line or more.
        verdict = tr("The host could not be reached. ssh says: %1").arg(report.error.join(QLatin1Char('\n')));
        break;
    case HostKeyReport::Certified:
        //: %1 is the fingerprint of the certificate authority, "SHA256:…".
        verdict = tr("The host's certificate is signed by the authority you trust: %1. No key needs to be trusted.")
                      .arg(report.authority);
        break;
    case HostKeyReport::JumpHostUnverified:
        //: %1 is ssh's own message, one line or more, which names the jump host.
        verdict = tr("A jump host's own key is not one you trust, so the host was not asked: verify the jump host "
                     "first. ssh says: %1")
                      .arg(report.error.join(QLatin1Char('\n')));
        break;
    case HostKeyReport::NotAsked:
        //: %1 is ssh's own message, one line or more.
        verdict = tr("The host was not asked. ssh says: %1").arg(report.error.join(QLatin1Char('\n')));
        break;
    case HostKeyReport::TimedOut:
    case HostKeyReport::Failed:
        // The check's own sentence.
        verdict = report.error.join(QLatin1Char('\n'));
        break;
    }
    showVerdict(verdict);
    updateTrust();
}

const OfferedKey *HostKeyDialog::offeredKeyWith(const QString &fingerprint) const
{
    if (fingerprint.isEmpty())
        return nullptr;
    for (const OfferedKey &key : hostKeyCheck->report().offered) {
        if (key.key.fingerprint == fingerprint)
            return &key;
    }
    return nullptr;
}

void HostKeyDialog::updateTrust()
{
    if (!dialog)
        return;
    const HostKeyReport &report = hostKeyCheck->report();
    const bool trustable = !hostKeyCheck->isRunning() && !report.file.isEmpty() && report.trustProblem.isEmpty()
                           && (report.verdict == HostKeyReport::Trusted || report.verdict == HostKeyReport::NoneKnown
                               || report.verdict == HostKeyReport::Changed);
    const PastedKey paste = readPastedKey(pasted->text());
    const OfferedKey *key = trustable ? offeredKeyWith(paste.fingerprint) : nullptr;
    trustButton->setEnabled(key != nullptr);
    QString match;
    if (pasted->text().trimmed().isEmpty() || hostKeyCheck->isRunning())
        match.clear();
    else if (report.verdict == HostKeyReport::Revoked)
        match = tr("The key the host offers is marked revoked: it is never trusted.");
    else if (!trustable)
        match = tr("No key can be trusted here now: the lines above say why.");
    else if (paste.fingerprint.isEmpty())
        match = paste.refusal;
    else if (key)
        match = tr("This names the key that the host offers.");
    else
        match = tr("This names another key than the one the host offers: do not trust it.");
    // Said as the verdict is, once for each new answer: a screen reader
    // speaks no change of a line that has no focus. Empty, it is hidden, or
    // a screen reader would say an empty notification as the window opens.
    if (auto *matchLine = dialog->findChild<StatusLabel *>(QStringLiteral("label_fingerprintMatch"))) {
        const bool sayAgain = matchLine->isVisible() && matchLine->text() != match;
        setText("label_fingerprintMatch", match);
        matchLine->setVisible(!match.isEmpty());
        if (sayAgain && !match.isEmpty())
            matchLine->announce();
    }
    fitHeightToTexts(dialog.get());
}

void HostKeyDialog::trustVerifiedKey()
{
    if (!trustButton->isEnabled())
        return;
    if (const OfferedKey *key = offeredKeyWith(readPastedKey(pasted->text()).fingerprint)) {
        trustButton->setEnabled(false);
        hostKeyCheck->trust(*key);
    }
}
