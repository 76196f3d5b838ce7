// Every text a user sees must reach the language files: lupdate files a text
// under the context it can see in the source, and the program looks it up
// under the context it passes at run time. Two ways of writing make these
// differ, so the translation is never found: a helper function named tr (lupdate
// takes the surrounding class or namespace as context), and a context held in a
// variable with a literal text (lupdate cannot read the variable).
// See resources/lang/README.md for the forms that work.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList translationBreaches(const QString& relativePath, const QString& text)
{
    static const QRegularExpression trHelper(R"(^\s*(?:static\s+)?(?:inline\s+)?QString\s+tr\s*\(\s*const\s+char\s*\*)",
                                             QRegularExpression::MultilineOption);
    static const QRegularExpression variableContext(R"(\btranslate\(\s*[A-Za-z_][A-Za-z0-9_:]*\s*,\s*")");
    QStringList breaches;
    if (trHelper.match(text).hasMatch())
        breaches << relativePath + ": a helper function named tr";
    if (const auto match = variableContext.match(text); match.hasMatch())
        breaches << relativePath + ": a context in a variable: " + match.captured(0);
    return breaches;
}

TEST(Translation, JudgesHowTextsAreWritten)
{
    const struct {
        const char* text;
        bool breach;
    } cases[] = {
        {"QString tr(const char* text)\n{\n    return QCoreApplication::translate(\"X\", text);\n}", true},
        {"static QString tr(const char *text) { return {}; }", true},
        {"return QCoreApplication::translate(kContext, \"Auto size\");", true},
        {"return QCoreApplication::translate(\"Layout.Module\", \"Auto size\");", false},
        {"return QCoreApplication::translate(kBrisoltLangContext, kTexts[i].Source);", false},
        {"struct LayoutText {\n    Q_DECLARE_TR_FUNCTIONS(LayoutText)\n};\nLayoutText::tr(\"Auto size\");", false},
        {"Label->setText(tr(\"Paper\"));", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!translationBreaches("x.cpp", c.text).isEmpty(), c.breach) << c.text;
}

TEST(Translation, EveryTextOfTheProgramCanBeTranslated)
{
    const QString root = QStringLiteral(VORLANE_SOURCE_DIR);
    QStringList breaches;
    for (const char* folder : {"platform", "kit", "engine", "app"}) {
        QDirIterator it(root + "/" + QLatin1String(folder), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            breaches << translationBreaches(path.mid(root.size() + 1), QString::fromUtf8(file.readAll()));
        }
    }
    EXPECT_TRUE(breaches.isEmpty()) << "Write these texts as resources/lang/README.md says:\n"
                                    << breaches.join('\n').toStdString();
}

} // namespace
