#include "app/workarea/Brisolt.SheetOutput.h"

#include "app/export/ExportID.Form.h"
#include "app/export/ExportID.Names.h"
#include "app/main/Main.Settings.h"
#include "engine/layout/Layout.Frame.h"
#include "engine/layout/Layout.Module.h"
#include "engine/layout/Layout.PrintDialog.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/PageParts.h"
#include "platform/data/FileReplacement.h"

#include <QWidget>
#include <memory>
#include <vector>

bool TSheetOutput::Print(QWidget* owner, TLayoutFrame& sheet, TBrisoltFrameSettings& settings)
{
    TPrintDialog dialog(owner);
    TOverlayForm overlay;
    overlay.ShowOverScreen(owner->screen());
    dialog.SetModule(sheet.Module);
    dialog.SetSelectedPrinter(settings.SelectedPrinter);
    dialog.SetSelectedPaper(settings.SelectedPaper);
    if (dialog.exec() != mrOk)
        return false;
    {
        // Handing the job over can wait on the print server for a while.
        WaitCursor busy;
        sheet.Print();
    }
    settings.SelectedPrinter = dialog.SelectedPrinter();
    settings.SelectedPaper = dialog.SelectedPaper();
    return true;
}

bool TSheetOutput::Export(QWidget* owner, TLayoutFrame& sheet, TBrisoltFrameSettings& settings)
{
    TLayoutModule* layout = sheet.Module;
    TExportIDForm dialog(owner);
    TOverlayForm overlay;
    overlay.ShowOverScreen(owner->screen());
    dialog.SetRootPath(settings.ExportPathRoot);
    dialog.SetFileName(NextExportFileName(settings.ExportFileName));
    dialog.SetSingleChecked(settings.ExportSingleEnabled);
    dialog.SetMultiChecked(settings.ExportMultiEnabled);
    dialog.SetSingleIEBitmap(layout->IDIEBitmap());
    dialog.SetMultiIEBitmap(layout->GetMultiIDBitmap());
    if (dialog.exec() != mrOk)
        return false;
    // The dialog checked these already; nothing is written unless they still hold.
    const bool single = dialog.SingleChecked();
    const bool multi = dialog.MultiChecked();
    if (single && multi && dialog.SingleIDPath() == dialog.MultiIDPath())
        throw EInformation(tr("The photo and the sheet cannot both be written to %1.").arg(dialog.SingleIDPath()));
    // Both files are written into the folder the dialog opened, then put in
    // place together: a failure leaves neither under its name, and the order
    // number stays for the next try.
    // What an export killed half-way left in this folder goes first.
    platform::RemoveStaleReplacements(dialog.ChosenFolder());
    std::vector<std::unique_ptr<platform::FileReplacement>> files;
    if (single) {
        files.push_back(std::make_unique<platform::FileReplacement>(dialog.ChosenFolder(), dialog.SingleIDName()));
        layout->ExportID(*files.back());
    }
    if (multi) {
        files.push_back(std::make_unique<platform::FileReplacement>(dialog.ChosenFolder(), dialog.MultiIDName()));
        layout->ExportMultiID(*files.back());
    }
    std::vector<platform::FileReplacement*> together;
    for (const auto& file : files)
        together.push_back(file.get());
    platform::CommitTogether(together);
    settings.ExportPathRoot = dialog.RootPath();
    settings.ExportFileName = dialog.FileName();
    settings.ExportSingleEnabled = single;
    settings.ExportMultiEnabled = multi;
    return true;
}
