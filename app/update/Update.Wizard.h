#pragma once
// The update wizard: shows what the server offers, and downloads, checks and
// installs it only when the user confirms with "Get update"; at the end its
// "Restart" button restarts the program.
#include "app/update/Update.WizardTexts.h"

#include <QWizard>

class TWebUpdate;

class TWebUpdateWizard : public QWizard {
    Q_OBJECT
public:
    enum PageId { pgWelcome = 0, pgResult = 1, pgDownload = 2 };

    TWebUpdateWizard(TWebUpdate& update, TWebUpdateWizardLanguage language, QWidget* parent = nullptr);

    // Runs the wizard modally. With InitPath the version check has already
    // run and the wizard opens on its result; otherwise it opens on the
    // welcome page. Restarts the program when the user finishes with "Restart".
    void Execute(bool InitPath);

    const TWebUpdateWizardTexts& Texts() const { return m_texts; }

    // Cancel, Escape and the close button: while files download, the download
    // is cancelled (nothing installed) and the wizard closes once it ended.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Keeps the wizard within the screen's available area; on a screen too
    // low for it, its billboard shrinks so that the texts and buttons fit.
    void fitToScreen();

    TWebUpdate& m_update;
    const TWebUpdateWizardTexts& m_texts;
};

// The wizard's look: its colours and fonts.
namespace updatewizard {
inline constexpr quint32 kBackColor = 0x41222B; // $00BBGGRR
inline constexpr quint32 kLabelColor = 0xBFB8BA;
inline constexpr int kBillboardWidth = 475;
inline constexpr int kBillboardHeight = 285;
} // namespace updatewizard
