#pragma once

#include <QtGlobal>

// Unsets every variable that the host key stand-ins read (see
// tests/standins/hostkey-ssh.sh), so that no test's setting reaches the next.
inline void unsetHostKeyStandinVariables()
{
    for (const char *name : { "HOSTKEY_RECORD_DIR", "HOSTKEY_OFFERS", "HOSTKEY_ERROR", "HOSTKEY_HANG",
             "HOSTKEY_CONFIG_LINES", "HOSTKEY_CONFIG_ERROR", "HOSTKEY_CERT_CA" })
        qunsetenv(name);
}
