// Builds the starter rules database that ships beside the program, from the
// same scripts and with the same code the program builds one with when that
// file is missing.
//
//   MakeStarterRules <database-file>
//       Writes <database-file> anew (an older one is replaced).
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "platform/Exception.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: MakeStarterRules <database-file>\n", stderr);
        return 2;
    }
    const QString path = arguments.at(1);
    if (QFile::exists(path) && !QFile::remove(path)) {
        std::fprintf(stderr, "MakeStarterRules: cannot remove the old %s\n", qPrintable(path));
        return 1;
    }
    try {
        CreateRulesDatabaseFile(path, TRulesDatabaseContent::rdcStarterRules);
    } catch (const platform::Exception& error) {
        std::fprintf(stderr, "MakeStarterRules: %s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
