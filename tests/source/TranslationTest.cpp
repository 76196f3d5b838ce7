// Every text a user sees must reach the language files: lupdate files a text
// under the context it can see in the source, and the program looks it up
// under the context it passes at run time. Two ways of writing make these
// differ, so the translation is never found: a helper function named tr (lupdate
// takes the surrounding class or namespace as context), and a context held in a
// variable with a literal text (lupdate cannot read the variable).
// See resources/lang/README.md for the forms that work.
//
// A text can also bypass the translations altogether: a sentence written as
// a plain literal where a message or an error's reason is made. Those are
// found too, but for the few texts known never to be shown.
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

// Places where a text is made for the user to read: an error raised with
// it, a reader's refusal, a message, a caption. The text may follow one
// plain argument (the file's path) and may be wrapped in QStringLiteral or
// another plain string type; wrapped in tr() or translate() it is not
// matched, since the call is then not followed by the literal.
const QRegularExpression& userTextCall()
{
    static const QRegularExpression call(
        R"(\b(\w*Error|\w*Exception|refuse\w*|fail\w*|ShowMessageDialog|ShowNoticeDialog|showError|setText|)"
        R"(setToolTip|setWindowTitle|setPlaceholderText|setStatusTip|addItem|setTitle|setLabelText)\s*\(\s*)"
        R"((?:[\w.:>-]+\s*,\s*)?)"
        R"((?:(?:QStringLiteral|QString|QString::fromUtf8|QString::fromLatin1|QLatin1String|QStringView)\s*\(\s*)?)"
        R"re("((?:[^"\\]|\\.)*)")re");
    return call;
}

// A literal reads as words when two words of letters follow each other;
// names of files, keys and placeholders alone do not.
bool readsAsWords(const QString& literal)
{
    static const QRegularExpression words(R"([A-Za-z]{2,}[^A-Za-z\s]*\s+[^A-Za-z\s]*[A-Za-z]{2,})");
    return words.match(literal).hasMatch();
}

// "path: text" for each user text written as a plain literal.
QStringList untranslatedTexts(const QString& relativePath, const QString& text)
{
    QStringList found;
    for (auto it = userTextCall().globalMatch(text); it.hasNext();) {
        const QString literal = it.next().captured(2);
        if (readsAsWords(literal))
            found << relativePath + ": " + literal;
    }
    return found;
}

// Plain texts that no screen shows.
const QStringList kNeverShown = {
    // Raised by the background cleaning and always caught by its wizard,
    // which shows a message of its own.
    "engine/adjust/Background.Module.h: Invalid trace",
    // The print backend that tests put in place of the print system.
    "platform/print/PrintBackend.cpp: The printer has no paper number %1.",
    "platform/print/PrintBackend.cpp: There is no printer number %1.",
    "platform/print/PrintBackend.cpp: no printer installed",
};

// Calls f(relative path, text) for each source file of the program.
template <typename F>
void forEachSource(F f)
{
    const QString root = QStringLiteral(VORLANE_SOURCE_DIR);
    for (const char* folder : {"platform", "kit", "engine", "app"}) {
        QDirIterator it(root + "/" + QLatin1String(folder), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            f(path.mid(root.size() + 1), QString::fromUtf8(file.readAll()));
        }
    }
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
    QStringList breaches;
    forEachSource([&](const QString& path, const QString& text) { breaches << translationBreaches(path, text); });
    EXPECT_TRUE(breaches.isEmpty()) << "Write these texts as resources/lang/README.md says:\n"
                                    << breaches.join('\n').toStdString();
}

// Which ways of writing a user's text bypass the translations.
TEST(Translation, FindsTextsThatBypassTheTranslations)
{
    const struct {
        const char* text;
        bool bypasses;
    } cases[] = {
        {"throw IOError(QStringLiteral(\"the file is damaged.\"));", true},
        {"throw Exception(\"Cannot open the file\");", true},
        {"throw IOError(QString(\"Cannot open %1\").arg(path));", true},
        {"refuse(QStringLiteral(\"the file does not exist.\"));", true},
        {"fail(m_path, QStringLiteral(\"not enough memory.\"));", true},
        {"throw NamedPictureError(\n    QStringLiteral(\"The picture \\\"%1\\\" cannot be loaded: %2\"));", true},
        {"ShowMessageDialog(QStringLiteral(\"The file cannot be written\"), type, buttons);", true},
        {"label->setText(QStringLiteral(\"No folder given\"));", true},
        {"throw IOError(QCoreApplication::translate(\"PictureReader\", \"the file is damaged.\"));", false},
        {"throw IOError(tr(\"Cannot read %1\").arg(path));", false},
        {"throw IOError(PictureText::tr(\"Cannot read %1\"));", false},
        {"fail(path, NotEnoughMemoryReason());", false},
        {"throw RangeError(QStringLiteral(\"%1 x %2\").arg(w).arg(h));", false},
        {"edit->setText(QStringLiteral(\"-single\"));", false},
        {"button->setText(QStringLiteral(\"...\"));", false},
        {"qCWarning(lc) << \"The decoder refused the picture:\" << text;", false},
        {"setObjectName(QStringLiteral(\"Export settings\"));", false},
        {"query.exec(QStringLiteral(\"SELECT ID FROM Countries\"));", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!untranslatedTexts("x.cpp", c.text).isEmpty(), c.bypasses) << c.text;
}

// Every error's reason, message and caption of the program is written so that
// it reaches the translations, but for the texts listed above.
TEST(Translation, NoTextBypassesTheTranslations)
{
    QStringList found;
    forEachSource([&](const QString& path, const QString& text) { found << untranslatedTexts(path, text); });
    QStringList breaches;
    for (const QString& text : found)
        if (!kNeverShown.contains(text))
            breaches << text;
    EXPECT_TRUE(breaches.isEmpty()) << "Pass these texts through tr() or translate() (resources/lang/README.md):\n"
                                    << breaches.join('\n').toStdString();
    QStringList stale;
    for (const QString& listed : kNeverShown)
        if (!found.contains(listed))
            stale << listed;
    EXPECT_TRUE(stale.isEmpty()) << "These listed texts are gone; remove them from the lists:\n"
                                 << stale.join('\n').toStdString();
}

} // namespace
