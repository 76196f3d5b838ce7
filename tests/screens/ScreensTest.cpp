// Every screen of the program, opened as a user opens it, in each of its five
// languages, looked over for texts cut off (also by the side of a scroll
// area's room), widgets off the screen, a work area wider than the screen and
// English left on a translated screen; on the main window also for the top
// bar out of view (at once and with the work area scrolled to its end), the
// thumbnails and their bars out of view, and thumbnails too small to show
// their pictures. CTest runs this program once per screen scale (1, 1.5 and
// 2) on a 1920 x 1080 offscreen screen; see tests/CMakeLists.txt.
//
// With VORLANE_SCREENSHOT_DIR set, each screen is also saved there as
// <language>-<scale>-<screen>.png.
#include "app/main/CounterDesk.h"
#include "ScreenAudit.h"
#include "ScreenFit.h"
#include "UpdateWizardWalk.h"

#include "app/compare/ComparePicture.Frame.h"
#include "engine/adjust/Adjust.Frame.h"
#include "app/compare/ComparePicturesList.Frame.h"
#include "kit/ImageButton.h"
#include "app/export/ExportID.Form.h"
#include "app/main/Main.Language.h"
#include "app/update/Update.Module.h"
#include "app/update/Update.Wizard.h"
#include "app/workarea/Brisolt.Frame.h"
#include "app/workarea/Brisolt.ThumbGrid.h"
#include "engine/rules/Brisolt.ThumbnailView.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "platform/views/LayerView.h"
#include "app/rules/ID.Management.Form.h"
#include "engine/layout/Layout.PrintDialog.h"
#include "kit/Brisolt.Lang.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/Morvex.SmartSplitView.h"
#include "kit/SmartButton.h"
#include "platform/desktop/Localizer.h"
#include "platform/shell/FolderTree.h"
#include "support/DataHome.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QMap>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

using namespace counterdesk;

struct Language {
    const char* name;
    // Extension of the language file; empty for the built-in English.
    const char* code;
    int id;
};

const Language kLanguages[] = {
    {"English", "", 9}, {"German", "DE", 7}, {"French", "FR", 12}, {"Italian", "IT", 16}, {"Spanish", "ES", 10},
};

// The texts a language file keeps as they are in English ("Zoom", "Layout"
// in Italian), which are that language's words too.
QSet<QString> KeptByTranslation(const QString& code)
{
    QSet<QString> kept;
    QFile file(QStringLiteral(VORLANE_SOURCE_DIR "/resources/lang/Vorlane_%1.ts").arg(code.toLower()));
    if (!file.open(QIODevice::ReadOnly))
        return kept;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.readElementText() == source)
            kept.insert(screenfit::ShownText(source));
    }
    return kept;
}

// The names the bundled rules database holds (countries, kinds of document,
// rules, layouts): the user's data, shown as stored.
QSet<QString> StoredNames()
{
    QSet<QString> names;
    QFile file(QStringLiteral(VORLANE_SOURCE_DIR "/resources/db/Vorlane.Data.sql"));
    if (!file.open(QIODevice::ReadOnly))
        return names;
    static const QRegularExpression quoted(QStringLiteral("'((?:[^']|'')*)'"));
    auto it = quoted.globalMatch(QString::fromUtf8(file.readAll()));
    while (it.hasNext())
        names.insert(it.next().captured(1).replace(QStringLiteral("''"), QStringLiteral("'")));
    return names;
}

// Texts that stay the same in every language: names of formats, units and
// the product, and languages named in their own language.
bool StaysAsItIs(const QString& text)
{
    static const QSet<QString> kept{
        QStringLiteral("JPG"),     QStringLiteral("TIF"),      QStringLiteral("PSD"),     QStringLiteral("PNG"),
        QStringLiteral("mm"),      QStringLiteral("px"),       QStringLiteral("OK"),      QStringLiteral("Vorlane"),
        QStringLiteral("Deutsch"), QStringLiteral("English"),  QStringLiteral("Español"), QStringLiteral("Français"),
        QStringLiteral("Italiano"), QStringLiteral("DPI"),     QStringLiteral("dpi"),
    };
    // Numbers, alone or with a unit that every language writes alike.
    static const QRegularExpression noWords(QStringLiteral("^[^A-Za-z]*$|^[-0-9.,]+ ?(mm|px|%)?( \\([0-9]+%\\))?$|^\\*\\.[a-z]+$|^#[0-9A-F]{6}$|^v[0-9.]+ \\(\\d+bit\\)$"));
    // Paths of the user's files, as the comparison screen names its pictures.
    static const QRegularExpression path(QStringLiteral("^/\\S+$"));
    return kept.contains(text.trimmed()) || noWords.match(text.trimmed()).hasMatch() || path.match(text.trimmed()).hasMatch();
}

// The English texts of each screen, place by place, from the English sweep.
using ScreenTexts = QMap<QString, QMap<QString, QString>>;
ScreenTexts& EnglishTexts()
{
    static ScreenTexts texts;
    return texts;
}

QString JoinedLines(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n'));
}

QString ScaleName()
{
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    return scale.isEmpty() ? QStringLiteral("1") : scale;
}

// The smallest picture a thumbnail shows recognisably, in logical pixels:
// an icon's size.
constexpr int kThumbnailPictureSide = 24;

// The thumbnail view of window when its pictures are smaller than that.
QStringList TinyThumbnails(QWidget* window)
{
    QStringList faults;
    for (const TThumbnailView* view : window->findChildren<TThumbnailView*>()) {
        if (!view->isVisible() || view->imageCount() == 0)
            continue;
        const QSize picture = ThumbPictureRect(QRect(0, 0, view->thumbWidth(), view->thumbHeight())).size();
        if (picture.width() < kThumbnailPictureSide || picture.height() < kThumbnailPictureSide)
            faults << QStringLiteral("%1: pictures of %2 x %3 in cells of %4 x %5")
                          .arg(view->objectName())
                          .arg(picture.width())
                          .arg(picture.height())
                          .arg(view->thumbWidth())
                          .arg(view->thumbHeight());
    }
    return faults;
}

class Sweep {
public:
    explicit Sweep(const Language& language) : m_language(language)
    {
        if (*language.code) {
            m_localizer.setFolder(QStringLiteral(VORLANE_LANGUAGE_DIR));
            m_localizer.loadLanguage(QStringLiteral("Vorlane"), QString::fromLatin1(language.code));
        }
        QLocale::setDefault(LocaleOfLanguage(language.id));
    }
    ~Sweep()
    {
        m_localizer.backToProgram();
        QLocale::setDefault(QLocale::c());
    }

    bool english() const { return !*m_language.code; }
    int languageId() const { return m_language.id; }

    // Looks over one shown window as the screen called screen.
    void look(const QString& screen, QWidget* window)
    {
        QCoreApplication::processEvents();
        const QString where = QStringLiteral("%1 at scale %2, %3").arg(QLatin1String(m_language.name), ScaleName(), screen);
        m_faults << prefixed(where, screenaudit::CutTexts(window), QStringLiteral("cut off"));
        m_faults << prefixed(where, screenaudit::OffScreen(window), QStringLiteral("off the screen"));
        m_faults << prefixed(where, screenaudit::SilentButtons(window), QStringLiteral("no caption nor tooltip"));
        // At scale 1 nothing scrolls sideways; at the larger scales (down to
        // 960 x 540 logical pixels at scale 2) the main window's work area,
        // and every page inside it, fits its width.
        const QString only = ScaleName().toDouble() <= 1 ? QString() : QStringLiteral("WorkAreaScrollBox");
        m_faults << prefixed(where, screenaudit::ScrollSideways(window, only), QStringLiteral("scrolls sideways"));
        if (qobject_cast<TMainForm*>(window))
            lookAtWorkArea(where, window);
        QMap<QString, QString>& seen = m_seen[screen];
        for (const screenaudit::ShownText& shown : screenaudit::ShownTexts(window))
            seen.insert(shown.place + QLatin1Char('|') + shown.text, shown.text);
        const QString folder = qEnvironmentVariable("VORLANE_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            QString name = QStringLiteral("%1-%2-%3.png").arg(QLatin1String(m_language.name), ScaleName(), screen);
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("_"));
            window->grab().save(QDir(folder).filePath(name));
            // Where the window scrolls, the whole of what it scrolls over too.
            for (const QScrollArea* scroller : window->findChildren<QScrollArea*>()) {
                QWidget* content = scroller->widget();
                if (scroller->isVisible() && content && scroller->window() == window
                    && (content->width() > scroller->viewport()->width() || content->height() > scroller->viewport()->height()))
                    content->grab().save(QDir(folder).filePath(name.chopped(4) + QStringLiteral("-whole.png")));
            }
        }
    }

    // What the main window keeps in view: the top bar at once and with the
    // work area scrolled to its end, the thumbnails and their bars at once;
    // and loaded thumbnails large enough to show their pictures.
    void lookAtWorkArea(const QString& where, QWidget* window)
    {
        static const QStringList topBar{QStringLiteral("MenuBtn"), QStringLiteral("MinimizeBtn"), QStringLiteral("XBtn")};
        static const QStringList thumbnails{QStringLiteral("ThumbSizeTrackBar"), QStringLiteral("SinglePictBtn"),
                                            QStringLiteral("ComparePictBtn"), QStringLiteral("OrderByCB"),
                                            QStringLiteral("OrderByDirBtn"), QStringLiteral("FMView")};
        m_faults << prefixed(where, screenaudit::OutOfView(window, topBar + thumbnails), QStringLiteral("out of view"));
        m_faults << prefixed(where, screenaudit::OutOfViewScrolled(window, topBar),
                             QStringLiteral("out of view with the work area scrolled"));
        m_faults << prefixed(where, TinyThumbnails(window), QStringLiteral("thumbnails too small"));
    }

    // Texts still in English on this translated sweep's screens.
    QStringList englishLeft() const
    {
        const QSet<QString> kept = KeptByTranslation(QString::fromLatin1(m_language.code)) + StoredNames();
        QStringList left;
        for (auto screen = m_seen.begin(); screen != m_seen.end(); ++screen) {
            const QMap<QString, QString>& english = EnglishTexts().value(screen.key());
            for (auto text = screen->begin(); text != screen->end(); ++text) {
                if (english.contains(text.key()) && !StaysAsItIs(text.value()) && !kept.contains(text.value()))
                    left << QStringLiteral("%1: \"%2\" at %3").arg(screen.key(), text.value(), text.key().section('|', 0, 0));
            }
        }
        return left;
    }

    void keepAsEnglish() const
    {
        for (auto screen = m_seen.begin(); screen != m_seen.end(); ++screen)
            EnglishTexts()[screen.key()] = screen.value();
    }

    QStringList faults() const { return m_faults; }

private:
    static QStringList prefixed(const QString& where, const QStringList& lines, const QString& what)
    {
        QStringList result;
        for (const QString& line : lines)
            result << QStringLiteral("%1, %2: %3").arg(where, what, line);
        return result;
    }

    Language m_language;
    platform::Localizer m_localizer;
    QStringList m_faults;
    QMap<QString, QMap<QString, QString>> m_seen;
};

// Each kind of message, with one of the longest texts the program shows in it.
void LookAtMessages(Sweep& sweep)
{
    const struct {
        const char* name;
        TMsgDlgType type;
        TMsgDlgButtons buttons;
        QString (*text)();
    } messages[] = {
        {"message-question", TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, SFaceNotRecognized},
        {"message-warning", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, SLoadImageFileNotFound},
        {"message-error", TMsgDlgType::mtError, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel}, SCancelComposition},
        {"message-information", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}, SConfirmDeleteLayout},
    };
    for (const auto& m : messages) {
        TMessageDialog dialog;
        dialog.SetMsg(m.text());
        dialog.SetDlgType(m.type);
        dialog.SetButtons(m.buttons);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        sweep.look(QLatin1String(m.name), &dialog);
    }
}

template <typename W>
W* Named(QWidget* root, const char* name)
{
    W* widget = root->findChild<W*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

void ClickNamed(QWidget* root, const char* name)
{
    if (auto* widget = Named<QWidget>(root, name))
        Click(widget);
}

bool WaitIdle(QWidget* window)
{
    return QTest::qWaitFor([window] { return window->isEnabled() && !QApplication::overrideCursor(); }, 20000);
}

// The splash, the update wizard's first page and the notice after a
// language change, in the language of the sweep.
void LookAtStartWindows(Sweep& sweep, int languageId)
{
    ScopedDataHome home;
    {
        TSplashForm splash;
        splash.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&splash));
        sweep.look(QStringLiteral("splash"), &splash);
    }
    {
        TWebUpdate update;
        TWebUpdateWizard wizard(update, WizardLanguageOf(unsigned(languageId)));
        wizard.restart();
        wizard.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&wizard));
        sweep.look(QStringLiteral("update-wizard"), &wizard);
    }
    QString why;
    if (!screenwalk::WalkUpdateWizard(unsigned(languageId),
                                      [&sweep](const QString& screen, QWidget* window) { sweep.look(screen, window); }, &why))
        ADD_FAILURE() << "the update wizard's later pages were not looked at: " << why.toStdString();
    const TMessageDialogRunner previous = SetMessageDialogRunner([&sweep](TMessageDialog& dialog) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        sweep.look(QStringLiteral("language-notice"), &dialog);
        return int(mrOk);
    });
    const TRestartNotice notice = RestartNotice(languageId);
    ShowNoticeDialog(notice.Title, notice.Text, notice.Button);
    SetMessageDialogRunner(previous);
}

// The crop wizard's pages, for a picture without a face: each page looked at,
// then left by a click where a face of the picture's proportions would have
// that point.
void LookAtCropWizard(Sweep& sweep, QWidget* window, TBrisoltFrame& area)
{
    using CS = TCropState;
    EXPECT_EQ(area.CropState(), CS::csRotation);
    sweep.look(QStringLiteral("crop-wizard-rotation"), window);
    ClickNamed(window, "GoNextBtn");
    ASSERT_TRUE(WaitIdle(window));
    TIDFrame* frame = area.IDFrame();
    const QSize picture = frame->IDModule()->Layers().layer(TIDModule::kPictureLayer).bitmap.size();
    const auto at = [&](double x, double y) {
        return frame->ImageEnVect1->bitmapToScreen(QPointF(x * picture.width(), y * picture.height())).toPoint();
    };
    for (int step = 0; step < 8 && area.CropState() != CS::csCropped && area.CropState() != CS::csNone; ++step) {
        const CS page = area.CropState();
        sweep.look(QStringLiteral("crop-wizard-%1").arg(int(page)), window);
        QPoint point;
        switch (page) {
        case CS::csLeftEye: point = at(0.42, 0.45); break;
        case CS::csRightEye: point = at(0.58, 0.45); break;
        case CS::csHeadTop: point = at(0.5, 0.2); break;
        case CS::csHeadBottom: point = at(0.5, 0.75); break;
        case CS::csLeftFace: point = at(0.3, 0.5); break;
        case CS::csRighFace: point = at(0.7, 0.5); break;
        default: return;
        }
        QTest::mouseMove(frame->ImageEnVect1, point);
        Click(frame->ImageEnVect1, point);
        ASSERT_TRUE(WaitIdle(window));
    }
    EXPECT_EQ(area.CropState(), CS::csCropped);
}

// The rules selector as it opens at the first start, a rule chosen, the
// editor on that rule and on a new one; it closes with the rule selected.
void LookAtRulesSelector(Sweep& sweep, TIDManagementForm& form)
{
    sweep.look(QStringLiteral("rules-selector"), &form);
    QTableWidget* grid = form.IDAvailableGrid;
    ASSERT_GT(form.CountriesCB->count(), 0) << "the selector lists no country";
    ASSERT_TRUE(ChooseInList(form.CountriesCB, form.CountriesCB->itemText(0)));
    ASSERT_GT(grid->rowCount(), 0) << "the selector lists no rule";
    Click(grid->viewport(), grid->visualItemRect(grid->item(0, 1)).center());
    sweep.look(QStringLiteral("rules-selector-chosen"), &form);
    Click(form.EditIDBtn);
    sweep.look(QStringLiteral("rules-editor"), &form);
    // The rule is made to check the facial area, so that the crop wizard
    // shows its pages for the sides of the face too.
    Click(form.TabBtns[2]);
    sweep.look(QStringLiteral("rules-editor-advanced"), &form);
    if (!form.CheckFacialAreaCB->Down())
        Click(form.CheckFacialAreaCB);
    Click(form.SaveBtn);
    EXPECT_TRUE(form.IDInfo().CheckFacialArea) << "the rule was not saved with its facial area check";
    Click(form.AddIDCardBtn);
    sweep.look(QStringLiteral("rules-editor-new"), &form);
    Click(form.Cancel2Btn);
    Click(form.SelectIDBtn);
}

// The comparison screen with both pictures, one of them chosen; then back to
// one picture, where the step left shows again.
void LookAtComparison(Sweep& sweep, QWidget* window, TThumbnailView* thumbnails)
{
    ClickNamed(window, "ComparePictBtn");
    for (const char* name : {"london_002.jpg", "no-face.jpg"}) {
        ASSERT_TRUE(DoubleClickThumbnail(thumbnails, QLatin1String(name)));
        ASSERT_TRUE(WaitIdle(window));
    }
    sweep.look(QStringLiteral("compare"), window);
    auto* grid = window->findChild<TComparePicturesListFrame*>();
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->PictureFrames().Count(), 0);
    Click(grid->PictureFrames().Last()->SelectBtn);
    sweep.look(QStringLiteral("compare-chosen"), window);
    ClickNamed(window, "SinglePictBtn");
    ASSERT_TRUE(WaitIdle(window));
}

// Waits until widget is shown and has kept its geometry for a while: a
// panel that slides has come to rest.
bool Settled(QWidget* widget)
{
    if (!widget)
        return false;
    QRect last;
    int still = 0;
    return QTest::qWaitFor(
        [&] {
            const QRect now = widget->isVisible() ? widget->geometry() : QRect();
            still = (now == last && now.isValid()) ? still + 1 : 0;
            last = now;
            return still >= 5;
        },
        5000);
}

// Waits until a sliding menu is open at its full width and at rest, the
// pointer moved onto it as a user's hand moves to its entries.
bool SlidOpen(TSmartSplitView* menu)
{
    if (!QTest::qWaitFor([menu] { return menu->isVisible() && menu->width() > 0; }, 5000))
        return false;
    QTest::mouseMove(menu, QPoint(menu->width() / 2, 10));
    return QTest::qWaitFor([menu] { return menu->width() >= menu->OpenedWidth(); }, 5000) && Settled(menu);
}

// The main window from its first start to the layout step, with the dialogs
// each step opens.
void LookAtMainWindow(Sweep& sweep, const QString& pictures)
{
    ScopedDataHome home;
    // Every message the program shows on the way is looked at and answered Yes.
    const TMessageDialogRunner previous = SetMessageDialogRunner([&sweep](TMessageDialog& dialog) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        sweep.look(QStringLiteral("message-shown"), &dialog);
        return int(mrYes);
    });
    ModalWatch selector;
    selector.when<TIDManagementForm>([&sweep](TIDManagementForm& form) { LookAtRulesSelector(sweep, form); });
    ForceAppDataFolder();
    InstallDefaultRulesDatabase();
    ShowSplash();
    auto form = std::make_unique<TMainForm>();
    auto module = std::make_unique<TMainModule>();
    form->SetMainModule(module.get());
    CloseSplash(form.get());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return selector.done() && form->isEnabled(); }, 20000));
    ASSERT_TRUE(WaitIdle(form.get()));
    QWidget* window = form.get();
    sweep.look(QStringLiteral("main-window"), window);

    Click(form->WorkAreaMenuBtn());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->MainMenuSplitView()->Opened(); }, 5000));
    sweep.look(QStringLiteral("main-menu"), window);
    QTest::mouseMove(form->MainMenuLangBtn());
    Click(form->MainMenuLangBtn());
    EXPECT_TRUE(SlidOpen(form->LangMenuSplitView()));
    sweep.look(QStringLiteral("main-menu-language"), window);
    QTest::mouseMove(form->MainMenuAssBtn());
    Click(form->MainMenuAssBtn());
    EXPECT_TRUE(SlidOpen(form->AssMenuSplitView()));
    sweep.look(QStringLiteral("main-menu-assistance"), window);
    Click(form->WorkAreaMenuBtn());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return form->MainMenuSplitView()->State() == TSplitViewState::svsClosed; },
        5000));

    ClickNamed(window, "FilterBtn");
    // The filter list slides open: looked at once it has come to rest.
    EXPECT_TRUE(Settled(window->findChild<QWidget*>(QStringLiteral("FilterMenuPanel"))));
    sweep.look(QStringLiteral("sources-filter"), window);
    ClickNamed(window, "CloseFilterBtn");
    if (auto* hdd = Named<TSmartButton>(window, "HDDSrcBtn"); hdd && !hdd->Down())
        Click(hdd);
    auto* tree = window->findChild<platform::FolderTree*>();
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(PickFolder(tree, pictures));
    ClickNamed(window, "LoadImageBtn");
    auto* thumbnails = window->findChild<TThumbnailView*>();
    ASSERT_NE(thumbnails, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return thumbnails->imageCount() > 0; }, 10000));
    ASSERT_TRUE(WaitIdle(window));
    sweep.look(QStringLiteral("pictures"), window);

    ASSERT_TRUE(DoubleClickThumbnail(thumbnails, QStringLiteral("london_002.jpg")));
    ASSERT_TRUE(WaitIdle(window));
    sweep.look(QStringLiteral("crop"), window);

    ASSERT_TRUE(DoubleClickThumbnail(thumbnails, QStringLiteral("no-face.jpg")));
    ASSERT_TRUE(WaitIdle(window));
    LookAtCropWizard(sweep, window, *form->BrisoltFrame());

    ClickNamed(window, "EditBtn");
    ASSERT_TRUE(WaitIdle(window));
    sweep.look(QStringLiteral("adjust"), window);
    // The healing brush's settings widen the bar above the picture.
    if (auto* adjust = window->findChild<TAdjustFrame*>()) {
        Click(adjust->HealingBrushBtn);
        sweep.look(QStringLiteral("adjust-healing-brush"), window);
        Click(adjust->HealingBrushBtn);
    }
    LookAtComparison(sweep, window, thumbnails);
    for (const char* panel : {"LevelsBtn", "HslBtn", "ColorBalanceBtn", "BrigContrBtn", "ImproveBtn", "BackgndBtn"}) {
        auto* button = Named<TSmartButton>(window, panel);
        if (!button)
            continue;
        if (!button->Down())
            Click(button);
        QTest::qWait(300);
        sweep.look(QStringLiteral("adjust-%1").arg(QLatin1String(panel)), window);
    }
    ClickNamed(window, "BackgndStartBtn");
    QTest::qWait(300);
    sweep.look(QStringLiteral("background-wizard"), window);
    ClickNamed(window, "BackgndBack01Btn");
    QTest::qWait(300);

    ClickNamed(window, "LayoutBtn");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            auto* print = window->findChild<QWidget*>(QStringLiteral("PrintBtn"));
            return print && print->isVisible();
        },
        20000));
    QTest::qWait(700);
    ASSERT_TRUE(WaitIdle(window));
    sweep.look(QStringLiteral("layout"), window);
    for (const char* unit : {"InchBtn", "PxBtn", "MmBtn"}) {
        ClickNamed(window, unit);
        sweep.look(QStringLiteral("layout-%1").arg(QLatin1String(unit)), window);
    }
    // The page that names a layout to save.
    ClickNamed(window, "SaveLayoutBtn");
    if (auto* name = Named<QLineEdit>(window, "NameEdit"))
        QTest::keyClicks(name, QStringLiteral("Counter 2"));
    sweep.look(QStringLiteral("layout-save"), window);
    ClickNamed(window, "CancelLayoutBtn");

    ModalWatch printing;
    printing.when<TPrintDialog>([&sweep](TPrintDialog& dialog) {
        sweep.look(QStringLiteral("print-dialog"), &dialog);
        Click(dialog.CancelBtn);
    });
    ClickNamed(window, "PrintBtn");
    EXPECT_TRUE(printing.done());
    ModalWatch exporting;
    exporting.when<TExportIDForm>([&sweep](TExportIDForm& dialog) {
        sweep.look(QStringLiteral("export-dialog"), &dialog);
        Click(dialog.CancelBtn);
    });
    ClickNamed(window, "ExportLayoutBtn");
    EXPECT_TRUE(exporting.done());

    ClickNamed(window, "IDTypeBtn");
    ASSERT_TRUE(WaitIdle(window));
    sweep.look(QStringLiteral("id-type"), window);
    SetMessageDialogRunner(previous);
    form.reset();
    module.reset();
}

class Screens : public testing::TestWithParam<Language> {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(pictures().isValid());
        QFile::copy(testsupport::facesFixturePath(QStringLiteral("london_002.jpg")),
                    pictures().filePath(QStringLiteral("london_002.jpg")));
        // A picture the detection finds no face in: it goes to the crop wizard.
        QImage blank(900, 1200, QImage::Format_RGB32);
        QPainter painter(&blank);
        painter.fillRect(blank.rect(), QColor(200, 205, 210));
        painter.end();
        blank.save(pictures().filePath(QStringLiteral("no-face.jpg")), "JPEG", 90);
    }
    static QTemporaryDir& pictures()
    {
        static QTemporaryDir folder;
        return folder;
    }

    static void RunSweep(Sweep& sweep)
    {
        LookAtMessages(sweep);
        LookAtMainWindow(sweep, pictures().path());
        LookAtStartWindows(sweep, sweep.languageId());
    }
};

TEST_P(Screens, EveryScreenShowsItsTextsWholeOnTheScreenAndInTheLanguage)
{
    const Language language = GetParam();
    if (language.id != kLangEnglish && EnglishTexts().isEmpty()) {
        Sweep english(kLanguages[0]);
        RunSweep(english);
        english.keepAsEnglish();
    }
    Sweep sweep(language);
    RunSweep(sweep);
    if (sweep.english())
        sweep.keepAsEnglish();
    EXPECT_TRUE(sweep.faults().isEmpty()) << JoinedLines(sweep.faults()).toStdString();
    if (!sweep.english()) {
        const QStringList left = sweep.englishLeft();
        EXPECT_TRUE(left.isEmpty()) << "still in English:\n" << JoinedLines(left).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Screens, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

} // namespace
