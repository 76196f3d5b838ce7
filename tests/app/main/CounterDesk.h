#pragma once
// What a user's hands do at the counter, for tests that drive the whole
// program through its widgets: clicks, typing, choosing in lists and trees,
// answering the modal windows, and the program started as main() starts it.
#include "app/main/Main.Form.h"
#include "app/main/Main.Module.h"
#include "app/main/Splash.Form.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "engine/rules/Brisolt.ThumbnailModel.h"
#include "engine/rules/Brisolt.ThumbnailView.h"
#include "kit/Corvadine.Dialogs.h"
#include "platform/shell/FolderTree.h"
#include "support/MessageAnswers.h"
#include "support/UserHands.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace counterdesk {

using testsupport::Click;
using testsupport::ModalWatch;
using testsupport::TypeInto;

// Opens the combo box's list with a click and clicks the line showing text.
inline bool ChooseInListOnce(QComboBox* combo, const QString& text)
{
    const int row = combo->findText(text);
    if (row < 0)
        return false;
    Click(combo);
    QAbstractItemView* list = combo->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, 3000))
        return false;
    // A release soon after the opening press belongs to the opening click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QModelIndex index = combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    return QTest::qWaitFor([combo, row] { return combo->currentIndex() == row && !combo->view()->isVisible(); }, 3000);
}

// A choice in a list, clicked again when a busy machine let the first click
// go astray, as a user clicks again.
inline bool ChooseInList(QComboBox* combo, const QString& text)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (ChooseInListOnce(combo, text))
            return true;
        combo->hidePopup();
        QTest::qWait(QApplication::doubleClickInterval() + 50);
    }
    return false;
}

// Clicks the grid's first line whose cell in column shows text.
inline bool ClickGridLine(QTableWidget* grid, int column, const QString& text)
{
    for (int row = 0; row < grid->rowCount(); ++row) {
        QTableWidgetItem* item = grid->item(row, column);
        if (!item || item->text().trimmed() != text)
            continue;
        grid->scrollToItem(item);
        Click(grid->viewport(), grid->visualItemRect(item).center());
        return grid->currentRow() == row;
    }
    return false;
}

// Opens the tree down to folder as a user does: each folder on the way is
// clicked and opened with the right arrow key, the last one clicked.
inline bool PickFolder(platform::FolderTree* tree, const QString& folder)
{
    if (!QTest::qWaitFor([tree] { return tree->isVisible(); }, 5000))
        return false;
    QAbstractItemModel* model = tree->model();
    // Persistent: the tree's sorting proxy rearranges its rows while the
    // folders are read, which leaves a plain index pointing at freed rows.
    QPersistentModelIndex parent = tree->rootIndex();
    const QStringList parts = QDir::cleanPath(folder).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        QPersistentModelIndex child;
        const bool listed = QTest::qWaitFor(
            [&] {
                if (model->canFetchMore(parent))
                    model->fetchMore(parent);
                for (int row = 0; row < model->rowCount(parent); ++row) {
                    const QModelIndex index = model->index(row, 0, parent);
                    if (index.data().toString() == parts[i]) {
                        child = index;
                        return true;
                    }
                }
                return false;
            },
            10000);
        if (!listed)
            return false;
        tree->scrollTo(child);
        Click(tree->viewport(), tree->visualRect(child).center());
        if (i + 1 < parts.size())
            QTest::keyClick(tree, Qt::Key_Right);
        parent = child;
    }
    return QTest::qWaitFor([&] { return tree->selectedFolder() == QDir::cleanPath(folder); }, 3000);
}

// Double-clicks the thumbnail of the file called name.
inline bool DoubleClickThumbnail(TThumbnailView* view, const QString& name)
{
    for (int row = 0; row < view->imageCount(); ++row) {
        if (QFileInfo(view->thumbnails()->imageFileName(row)).fileName() != name)
            continue;
        const QModelIndex index = view->model()->index(row, 0);
        view->scrollTo(index);
        // A press and a release, then the second press that is the double-click.
        const QPoint at = view->visualRect(index).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        return true;
    }
    return false;
}

using testsupport::MessageAnswers;

// The program started as main() starts it, in this process and without the
// update check: the bundled rules installed in the data folder when none are
// there, the splash, the main window with its module.
struct Program {
    static constexpr QSize kScreen{1600, 1000};

    Program()
    {
        ForceAppDataFolder();
        InstallDefaultRulesDatabase();
        ShowSplash();
        form = std::make_unique<TMainForm>();
        module = std::make_unique<TMainModule>();
        form->SetMainModule(module.get());
        CloseSplash(form.get());
        form->show();
        // The counter's screen, also where the test's screen is smaller.
        if (form->width() < kScreen.width() || form->height() < kScreen.height()) {
            form->setWindowState(Qt::WindowNoState);
            form->setGeometry(QRect(QPoint(0, 0), kScreen));
        }
        shown = QTest::qWaitForWindowExposed(form.get()) && QTest::qWaitFor([this] { return form->isEnabled(); }, 5000);
    }
    ~Program()
    {
        form.reset();
        module.reset();
    }
    QWidget* window() const { return form.get(); }

    std::unique_ptr<TMainForm> form;
    std::unique_ptr<TMainModule> module;
    // The window showed and the splash let go of it.
    bool shown = false;
};

// With VORLANE_SCREENSHOT_DIR set, the window is saved there as a numbered picture.
inline void Shot(QWidget* window, const QString& step)
{
    const QString folder = qEnvironmentVariable("VORLANE_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    static int number = 0;
    QDir().mkpath(folder);
    window->grab().save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(++number, 2, 10, QLatin1Char('0')).arg(step)));
}

} // namespace counterdesk
