#pragma once
// The update wizard's texts in its five languages.
#include <QString>

struct TWebUpdateWizardTexts {
    QString Welcome, StartButton, NextButton, ExitButton, RestartButton, CancelButton, FailedDownload,
        GetUpdateButton, NewVersionFound, NewVersion, NoNewVersionAvail, NewVersionAvail, CurrentVersion,
        NoFilesFound, NoUpdateOnServer, CannotConnect, WhatsNew, License, AcceptLicense, NotAcceptLicense,
        ComponentsAvail, DownloadingFiles, CurrentProgress, TotalProgress, UpdateComplete, RestartInfo,
        WhatsNewPopup, LicensePopup, BackButton;
};

enum class TWebUpdateWizardLanguage : std::uint8_t { English = 0, Italian = 1, French = 2, German = 3, Spanish = 4 };

// The wizard's language for a language identifier: 7 German, 12 French,
// 16 Italian, 10 Spanish, any other English.
TWebUpdateWizardLanguage WizardLanguageOf(unsigned languageId);

const TWebUpdateWizardTexts& WebUpdateWizardTexts(TWebUpdateWizardLanguage language);
