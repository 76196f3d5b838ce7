#pragma once
// The translatable message texts shown by the screens of every subsystem.
// Each function looks its text up at the moment it is called, so a language
// loaded later takes effect. Placeholders are "%s"/"%S" (a text) and "%d"/"%D"
// (an integer); fill them with FormatMessage.
#include <QString>
#include <QStringList>

// Context under which the texts are translated.
inline constexpr const char* kBrisoltLangContext = "Brisolt.Lang";

QString SSystemFolderError();
QString SSourceChangeConfirm();
QString SPathNotFound();
QString SCancelComposition();
QString SFaceNotRecognized();
QString SVisionLibraryNotFound();
QString SLoadImageFileNotFound();
QString SNewIDName();
QString SConfirmDeleteID();
QString SConfirmModifyID();
QString SFacialArea();
QString SHeadSize();
QString SStepOf();
QString SNewLayout();
QString SConfirmDeleteLayout();

// One message text with its resource identifier.
struct TLangText {
    int Id;
    const char* Name;
    const char* Source; // the English text, as written
};
// All texts above, in identifier order.
const TLangText* LangTexts(int* count);

// Fills the placeholders of format from left to right with args, in one pass:
// an inserted text is never scanned again, so a name holding "%s" or "%2"
// cannot change the message. "%%" gives "%". Placeholders without an argument
// become empty.
QString FormatMessage(const QString& format, const QStringList& args);
