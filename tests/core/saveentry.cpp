// Writes a host entry with the program's own writer, for tests that watch the
// writer from outside (its system calls).
//
// Usage: saveentry PATH CONTENT
#include "core/system/filewriting.h"

#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: saveentry PATH CONTENT\n");
        return 2;
    }
    QString error;
    if (!replaceFileDurably(QFile::decodeName(argv[1]), QByteArray(argv[2]), &error)) {
        std::fprintf(stderr, "saveentry: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
