/*
 * Holds the update wizard's texts in five languages, each built as a positional aggregate whose
 * entries follow the field order of TWebUpdateWizardTexts. WebUpdateWizardTexts builds all tables
 * once, on first use, into a static array indexed by the enum's value, so the array's order must
 * stay English, Italian, French, German, Spanish, matching the enum's numbers. WizardLanguageOf
 * maps a numeric language identifier to that enum, with English as the fallback.
 */
#include "app/update/Update.WizardTexts.h"

namespace {

// The English caption for both popup fields, reused unchanged by the English, Italian and French
// tables.
const QString kViewInNotepad = QStringLiteral("View in Notepad");
// Used only by the English table; the other languages write their own text.
const QString kFailedDownload = QStringLiteral("Failed to download updates");

// Twenty-nine entries in field order. Because the initialisation is positional, an entry moved or
// dropped shifts every later text into the wrong field, and trailing fields that are left out
// become empty strings. CannotConnect is left without an ending, because the result page puts
// NoUpdateOnServer on the next line to finish the sentence.
TWebUpdateWizardTexts english()
{
    return {
        QStringLiteral("Press start to start checking for available application updates ..."),
        QStringLiteral("Start"),
        QStringLiteral("Next"),
        QStringLiteral("Exit"),
        QStringLiteral("Restart"),
        QStringLiteral("Cancel"),
        kFailedDownload,
        QStringLiteral("Get update"),
        QStringLiteral("New version found"),
        QStringLiteral("New version"),
        QStringLiteral("No new version available."),
        QStringLiteral("New version available."),
        QStringLiteral("Current version"),
        QStringLiteral("No files found for update"),
        QStringLiteral("No update found on server ..."),
        QStringLiteral("Could not connect to update server or"),
        QStringLiteral("What's new"),
        QStringLiteral("License agreement"),
        QStringLiteral("I accept"),
        QStringLiteral("I do not accept"),
        QStringLiteral("Available application components"),
        QStringLiteral("Downloading files"),
        QStringLiteral("Current file progress"),
        QStringLiteral("Total file progress"),
        QStringLiteral("Update completed ..."),
        QStringLiteral("Press restart to start the updated application."),
        kViewInNotepad,
        kViewInNotepad,
        QStringLiteral("< Back"),
    };
}

// Same field order as the English table.
TWebUpdateWizardTexts italian()
{
    return {
        QStringLiteral("Premi Inizia per verificare la disponibilità di aggiornamenti dell'applicazione..."),
        QStringLiteral("Inizia"),
        QStringLiteral("Avanti"),
        QStringLiteral("Esci"),
        QStringLiteral("Riavvia"),
        QStringLiteral("Annulla"),
        QStringLiteral("Impossibile scaricare gli aggiornamenti"),
        QStringLiteral("Scarica l'aggiornamento"),
        QStringLiteral("Trovata una nuova versione"),
        QStringLiteral("Nuova versione"),
        QStringLiteral("Nessuna nuova versione disponibile."),
        QStringLiteral("Nuova versione disponibile."),
        QStringLiteral("Versione corrente"),
        QStringLiteral("file non trovati per l'aggiornamento"),
        QStringLiteral("non c'è un nuovo aggiornamento sul server..."),
        QStringLiteral("Impossibile stabilire la connessione con il server o "),
        QStringLiteral("Novità"),
        QStringLiteral("Accordo di licenza"),
        QStringLiteral("Accetto"),
        QStringLiteral("Non accetto"),
        QStringLiteral("Componenti dell'applicazione disponibil"),
        QStringLiteral("Scarico i file"),
        QStringLiteral("Avanzamento del file corrente"),
        QStringLiteral("Avanzamento complessivo"),
        QStringLiteral("Aggiornamento completo..."),
        QStringLiteral("Premi riavvia per eseguire l'applicazione aggiornata."),
        kViewInNotepad,
        kViewInNotepad,
        QStringLiteral("< Indietro"),
    };
}

// Same field order as the English table.
TWebUpdateWizardTexts french()
{
    return {
        QStringLiteral("Cliquez sur Vérifier pour rechercher d'éventuelles mises à jour ..."),
        QStringLiteral("Vérifier"),
        QStringLiteral("Suivant"),
        QStringLiteral("Quitter"),
        QStringLiteral("Redémarrer"),
        QStringLiteral("Annuler"),
        QStringLiteral("Échec du téléchargement des mises à jour"),
        QStringLiteral("Mettre à jour"),
        QStringLiteral("Une nouvelle version est disponible"),
        QStringLiteral("Nouvelle version"),
        QStringLiteral("Pas de nouvelle version disponible."),
        QStringLiteral("Nouvelle version disponible."),
        QStringLiteral("Version actuelle"),
        QStringLiteral("pas de mises à jour disponible"),
        QStringLiteral("Aucune mise à jour disponible ..."),
        QStringLiteral("Connexion impossible avec le serveur ou"),
        QStringLiteral("Nouveautés"),
        QStringLiteral("Informations de license"),
        QStringLiteral("J'accepte"),
        QStringLiteral("Je refuse"),
        QStringLiteral("Composants d'application disponible"),
        QStringLiteral("Téléchargement des fichiers"),
        QStringLiteral("Progression du fichier"),
        QStringLiteral("Progression totale"),
        QStringLiteral("Mise à jour terminée"),
        QStringLiteral("Cliquez sur Redémarrer pour lancer la nouvelle version"),
        kViewInNotepad,
        kViewInNotepad,
        QStringLiteral("< Précédent"),
    };
}

// Same field order, except that GetUpdateButton repeats the NextButton text and both popup fields
// have their own German text.
TWebUpdateWizardTexts german()
{
    return {
        QStringLiteral("Klicken Sie auf Start, um die Updateprüfung zu beginnen..."),
        QStringLiteral("Start"),
        QStringLiteral("Weiter"),
        QStringLiteral("Schließen"),
        QStringLiteral("Neu starten"),
        QStringLiteral("Abbrechen"),
        QStringLiteral("Das Herunterladen von Updates ist fehlgeschlagen"),
        QStringLiteral("Weiter"),
        QStringLiteral("Eine neuere Version wurde gefunden"),
        QStringLiteral("Neue Version"),
        QStringLiteral("Keine neue Version ist verfügbar"),
        QStringLiteral("Eine neue Version ist verfügbar"),
        QStringLiteral("Ihre Version"),
        QStringLiteral("Auf dem Server wurden keine Dateien gefunden"),
        QStringLiteral("Es ist kein Update auf dem Server vorhanden..."),
        QStringLiteral("Die Verbindung zum Server konnte nicht hergestellt werden"),
        QStringLiteral("Was ist neu?"),
        QStringLiteral("Lizenzvereinbarung"),
        QStringLiteral("Ich akzeptiere die Vereinbarung"),
        QStringLiteral("Ich lehne die Vereinbarung ab"),
        QStringLiteral("Verfügbare Anwendungskomponenten"),
        QStringLiteral("Lade Dateien"),
        QStringLiteral("Dateidownload:"),
        QStringLiteral("Gesamter Updateverlauf:"),
        QStringLiteral("Das Herunterladen von Updates ist komplett abgeschlossen!"),
        QStringLiteral("Bestätigen Sie den Neustart,\num das Updateprogramm zu starten."),
        QStringLiteral("Öffnen mit Notepad"),
        QStringLiteral("Öffnen mit Notepad"),
        QStringLiteral("< Zurück"),
    };
}

// Same field order, with its own text for both popup fields.
TWebUpdateWizardTexts spanish()
{
    return {
        QStringLiteral("Pulse Iniciar para buscar actualizaciones de la aplicación..."),
        QStringLiteral("Iniciar"),
        QStringLiteral("Siguiente"),
        QStringLiteral("Salir"),
        QStringLiteral("Reiniciar"),
        QStringLiteral("Cancelar"),
        QStringLiteral("No se pudieron descargar las actualizaciones"),
        QStringLiteral("Obtener la actualización"),
        QStringLiteral("Se encontró una versión nueva"),
        QStringLiteral("Versión nueva"),
        QStringLiteral("No hay ninguna versión nueva."),
        QStringLiteral("Hay una versión nueva disponible."),
        QStringLiteral("Versión actual"),
        QStringLiteral("No se encontraron archivos para actualizar"),
        QStringLiteral("No hay ninguna actualización en el servidor..."),
        QStringLiteral("No se pudo conectar con el servidor de actualizaciones o"),
        QStringLiteral("Novedades"),
        QStringLiteral("Contrato de licencia"),
        QStringLiteral("Acepto"),
        QStringLiteral("No acepto"),
        QStringLiteral("Componentes disponibles de la aplicación"),
        QStringLiteral("Descargando archivos"),
        QStringLiteral("Progreso del archivo actual"),
        QStringLiteral("Progreso total"),
        QStringLiteral("Actualización terminada..."),
        QStringLiteral("Pulse Reiniciar para iniciar la aplicación actualizada."),
        QStringLiteral("Ver en el Bloc de notas"),
        QStringLiteral("Ver en el Bloc de notas"),
        QStringLiteral("< Atrás"),
    };
}

} // namespace

// Only the four listed identifiers choose a translation; any other value, including 0, gives
// English.
TWebUpdateWizardLanguage WizardLanguageOf(unsigned languageId)
{
    switch (languageId) {
    case 7:
        return TWebUpdateWizardLanguage::German;
    case 12:
        return TWebUpdateWizardLanguage::French;
    case 16:
        return TWebUpdateWizardLanguage::Italian;
    case 10:
        return TWebUpdateWizardLanguage::Spanish;
    default:
        return TWebUpdateWizardLanguage::English;
    }
}

const TWebUpdateWizardTexts& WebUpdateWizardTexts(TWebUpdateWizardLanguage language)
{
    // A function-local static, built on the first call; later calls return the same objects. The
    // returned reference stays valid for the rest of the program, and the wizard keeps it as
    // m_texts.
    static const TWebUpdateWizardTexts tables[] = {english(), italian(), french(), german(), spanish()};
    return tables[int(language)];
}
