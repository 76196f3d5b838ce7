<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Brisolt.Common</name>
    <message>
        <source>Cannot create the data folder %1</source>
        <translation>Der Datenordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it is a file</source>
        <translation>es ist eine Datei</translation>
    </message>
    <message>
        <source>it is a link to %1, which cannot be reached (a share that is not mounted?)</source>
        <translation>es ist eine Verknüpfung auf %1, das nicht erreichbar ist (eine nicht eingebundene Freigabe?)</translation>
    </message>
    <message>
        <source>it is a link to %1, which is no folder</source>
        <translation>es ist eine Verknüpfung auf %1, das kein Ordner ist</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: %2. Vorlane works in %3 instead; the settings, rules and layouts there are used and kept until %1 is a folder again.</source>
        <translation>Der Datenordner %1 kann nicht verwendet werden: %2. Vorlane arbeitet stattdessen in %3; die Einstellungen, Regeln und Layouts dort werden verwendet und behalten, bis %1 wieder ein Ordner ist.</translation>
    </message>
</context>
<context>
    <name>Brisolt.CropWizard</name>
    <message>
        <source>Inch</source>
        <translation> Zoll</translation>
    </message>
</context>
<context>
    <name>Brisolt.Lang</name>
    <message>
        <source>Impossibile ottenere il percorso di sistema &lt;%s&gt;</source>
        <translation>Der Systempfad &lt;%s&gt; kann nicht ermittelt werden</translation>
    </message>
    <message>
        <source>Source change will erase the image list, continue?</source>
        <translation>Beim Wechsel der Quelle wird die Bildliste geleert. Fortfahren?</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Do you want to cancel current composition?</source>
        <translation>Möchten Sie die aktuelle Bearbeitung abbrechen?</translation>
    </message>
    <message>
        <source>Impossible to recongize the face. Do you want to proceed manually?</source>
        <translation>Das Gesicht wurde nicht erkannt. Möchten Sie manuell fortfahren?</translation>
    </message>
    <message>
        <source>File not found: IEVision.dll</source>
        <translation>Datei nicht gefunden: IEVision.dll</translation>
    </message>
    <message>
        <source>Load image: File not found</source>
        <translation>Bild laden: Datei nicht gefunden</translation>
    </message>
    <message>
        <source>New ID name</source>
        <translation>Name des neuen Dokuments</translation>
    </message>
    <message>
        <source>Are you sure to delte ID: &quot;%S - %S &quot;?</source>
        <translation>Möchten Sie das Dokument „%S - %S“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure to modify ID: &quot;%S - %S &quot;?</source>
        <translation>Möchten Sie das Dokument „%S - %S“ wirklich ändern?</translation>
    </message>
    <message>
        <source>Facial area</source>
        <translation>Gesichtsbereich</translation>
    </message>
    <message>
        <source>Head size</source>
        <translation>Kopfgröße</translation>
    </message>
    <message>
        <source>Step %D of %D</source>
        <translation>Schritt %D von %D</translation>
    </message>
    <message>
        <source>[New Layout]</source>
        <translation>[Neues Layout]</translation>
    </message>
    <message>
        <source>Are you sure to delte layout: &quot;%S&quot;?</source>
        <translation>Möchten Sie das Layout „%S“ wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>Brisolt.Module</name>
    <message>
        <source>The document rule &quot;%1&quot; gives a photo of %2 x %3 pixels; its width, height and resolution must not be negative.</source>
        <translation>Die Vorgabe „%1“ ergibt ein Foto von %2 x %3 Pixeln; Breite, Höhe und Auflösung dürfen nicht negativ sein.</translation>
    </message>
</context>
<context>
    <name>BrisoltModuleText</name>
    <message>
        <source>The table %1 has no column %2.</source>
        <translation>Die Tabelle %1 hat keine Spalte %2.</translation>
    </message>
    <message>
        <source>The value of column %1 in table %2 is out of range.</source>
        <translation>Der Wert der Spalte %1 in der Tabelle %2 liegt außerhalb des zulässigen Bereichs.</translation>
    </message>
    <message>
        <source>The picture list has no view.</source>
        <translation>Die Bildliste hat keine Ansicht.</translation>
    </message>
</context>
<context>
    <name>Corvadine.Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>The cryptography library could not start</source>
        <translation>Die Kryptografie-Bibliothek konnte nicht starten</translation>
    </message>
</context>
<context>
    <name>CupsServerText</name>
    <message>
        <source>The printer %1 did not get the job: %2 It was cancelled.</source>
        <translation>Der Drucker %1 hat den Auftrag nicht erhalten: %2 Der Auftrag wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The job on the printer %1 may still print: %2 Look at the printer&apos;s queue before printing again.</source>
        <translation>Der Auftrag auf dem Drucker %1 wird vielleicht noch gedruckt: %2 Sehen Sie in der Warteschlange des Druckers nach, bevor Sie erneut drucken.</translation>
    </message>
    <message>
        <source>the print server %1 did not confirm it within %2 seconds.</source>
        <translation>Der Druckserver %1 hat ihn nicht innerhalb von %2 Sekunden bestätigt.</translation>
    </message>
    <message>
        <source>the print server %1 did not take it in full (%2).</source>
        <translation>Der Druckserver %1 hat ihn nicht vollständig angenommen (%2).</translation>
    </message>
    <message>
        <source>The print server %1 does not answer.</source>
        <translation>Der Druckserver %1 antwortet nicht.</translation>
    </message>
    <message>
        <source>The printer %1 did not get the job: the print server %2 does not answer.</source>
        <translation>Der Drucker %1 hat den Auftrag nicht erhalten: Der Druckserver %2 antwortet nicht.</translation>
    </message>
    <message>
        <source>The printer %1 did not get the job: the print server %2 cannot be reached (%3).</source>
        <translation>Der Drucker %1 hat den Auftrag nicht erhalten: Der Druckserver %2 ist nicht erreichbar (%3).</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job: %2</source>
        <translation>Der Drucker %1 hat den Auftrag nicht angenommen: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not get the job: the print server %2 has no such printer.</source>
        <translation>Der Drucker %1 hat den Auftrag nicht erhalten: Der Druckserver %2 kennt diesen Drucker nicht.</translation>
    </message>
</context>
<context>
    <name>DatabaseText</name>
    <message>
        <source>Cannot prepare the statement: %1</source>
        <translation>Die Anweisung kann nicht vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>The database refused the statement: %1</source>
        <translation>Die Datenbank hat die Anweisung abgelehnt: %1</translation>
    </message>
    <message>
        <source>The database has no table %1.</source>
        <translation>Die Datenbank hat keine Tabelle %1.</translation>
    </message>
    <message>
        <source>The table %1 has no column %2.</source>
        <translation>Die Tabelle %1 hat keine Spalte %2.</translation>
    </message>
    <message>
        <source>The row has no column %1.</source>
        <translation>Die Zeile hat keine Spalte %1.</translation>
    </message>
    <message>
        <source>Database file not found: %1</source>
        <translation>Datenbankdatei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Cannot open the database %1: %2</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>Die Datenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The row to change no longer exists.</source>
        <translation>Die zu ändernde Zeile existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The table %1 has no identifier left for a new row.</source>
        <translation>Die Tabelle %1 hat keine freie Kennung für eine neue Zeile.</translation>
    </message>
    <message>
        <source>Cannot start a transaction: %1</source>
        <translation>Eine Transaktion kann nicht begonnen werden: %1</translation>
    </message>
    <message>
        <source>Cannot commit the changes: %1</source>
        <translation>Die Änderungen können nicht übernommen werden: %1</translation>
    </message>
    <message>
        <source>it ran longer than the time allowed and was stopped.</source>
        <translation>sie lief länger als erlaubt und wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The column %1 holds %2, which is not a whole number in range.</source>
        <translation>Die Spalte %1 enthält %2, das ist keine ganze Zahl im gültigen Bereich.</translation>
    </message>
    <message>
        <source>The column %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>Die Spalte %1 enthält „%2“, das ist keine Zahl.</translation>
    </message>
    <message>
        <source>The statement ran longer than %1 s and was stopped.</source>
        <translation>Die Anweisung lief länger als %1 s und wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The database %1 holds the view %2; its tables must be plain tables.</source>
        <translation>Die Datenbank %1 enthält die Sicht %2; ihre Tabellen müssen einfache Tabellen sein.</translation>
    </message>
    <message>
        <source>The database %1 holds the trigger %2, which this program does not use.</source>
        <translation>Die Datenbank %1 enthält den Trigger %2, den dieses Programm nicht verwendet.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be read: %2</source>
        <translation>Die Datenbankdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Database file not found: %1 is not a file</source>
        <translation>Datenbankdatei nicht gefunden: %1 ist keine Datei</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ErrorBoundary</name>
    <message>
        <source>There is not enough memory to finish this work.</source>
        <translation>Für diese Arbeit ist nicht genug Arbeitsspeicher frei.</translation>
    </message>
    <message>
        <source>The work could not be finished because of an unexpected failure. Its details are in the program&apos;s log.</source>
        <translation>Die Arbeit konnte wegen eines unerwarteten Fehlers nicht abgeschlossen werden. Die Einzelheiten stehen im Protokoll des Programms.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>ExportNamesText</name>
    <message>
        <source>The file %1 would not be in the folder %2.</source>
        <translation>Die Datei %1 läge nicht im Ordner %2.</translation>
    </message>
    <message>
        <source>The photo and the sheet would both be written to %1. Please give them different suffixes.</source>
        <translation>Foto und Blatt würden beide nach %1 geschrieben. Bitte geben Sie ihnen verschiedene Namenszusätze.</translation>
    </message>
    <message>
        <source>Please enter a file name.</source>
        <translation>Bitte geben Sie einen Dateinamen ein.</translation>
    </message>
    <message>
        <source>The file name must not be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Der Dateiname darf nicht „.“ oder „..“ sein.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; must not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Der Dateiname „%1“ darf weder „/“, „\“ noch ein NUL-Zeichen enthalten.</translation>
    </message>
    <message>
        <source>A suffix must be empty or hold more than blanks.</source>
        <translation>Ein Namenszusatz muss leer sein oder mehr als Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A suffix must not be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Ein Namenszusatz darf nicht „.“ oder „..“ sein.</translation>
    </message>
    <message>
        <source>The suffix &quot;%1&quot; must not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Der Namenszusatz „%1“ darf weder „/“, „\“ noch ein NUL-Zeichen enthalten.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a full path. Please give the whole path, starting with &quot;/&quot;, or choose the folder with &quot;...&quot;.</source>
        <translation>Der Ordner „%1“ ist kein vollständiger Pfad. Bitte geben Sie den ganzen Pfad an, beginnend mit „/“, oder wählen Sie den Ordner mit „...“.</translation>
    </message>
</context>
<context>
    <name>FileReplacementText</name>
    <message>
        <source>Cannot open the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: not a file name</source>
        <translation>%1 kann nicht geschrieben werden: kein Dateiname</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: a link has that name, and nothing is written through links. Remove it or choose another name.</source>
        <translation>%1 kann nicht geschrieben werden: eine Verknüpfung trägt diesen Namen, und über Verknüpfungen wird nichts geschrieben. Entfernen Sie sie oder wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Cannot write %1: something other than a file has that name.</source>
        <translation>%1 kann nicht geschrieben werden: etwas anderes als eine Datei trägt diesen Namen.</translation>
    </message>
    <message>
        <source>the file is already closed</source>
        <translation>die Datei ist bereits geschlossen</translation>
    </message>
    <message>
        <source>%1 bytes reached the disk instead of %2</source>
        <translation>%1 Bytes erreichten den Datenträger statt %2</translation>
    </message>
    <message>
        <source>Cannot keep a copy of %1: %2</source>
        <translation>Von %1 kann keine Kopie behalten werden: %2</translation>
    </message>
    <message>
        <source>a file has that name already</source>
        <translation>eine Datei dieses Namens gibt es bereits</translation>
    </message>
</context>
<context>
    <name>FolderAccessText</name>
    <message>
        <source>the folder or a folder above it does not exist</source>
        <translation>der Ordner oder ein übergeordneter Ordner existiert nicht</translation>
    </message>
    <message>
        <source>you have no permission to write there</source>
        <translation>Sie haben keine Berechtigung, dort zu schreiben</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the medium is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>HealingBrush</name>
    <message>
        <source>an unexpected failure. Its details are in the program&apos;s log.</source>
        <translation>ein unerwarteter Fehler. Die Einzelheiten stehen im Protokoll des Programms.</translation>
    </message>
    <message>
        <source>An error was encountered processing this image: %1</source>
        <translation>Bei der Bearbeitung dieses Bildes ist ein Fehler aufgetreten: %1</translation>
    </message>
</context>
<context>
    <name>HttpsFetchText</name>
    <message>
        <source>the server cannot be reached (%1)</source>
        <translation>der Server ist nicht erreichbar (%1)</translation>
    </message>
    <message>
        <source>no connection was made within %1 seconds</source>
        <translation>innerhalb von %1 Sekunden kam keine Verbindung zustande</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>die Antwort ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>der Server antwortete nicht rechtzeitig</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>der Server antwortete mit Status %1</translation>
    </message>
    <message>
        <source>Refused to fetch %1: only https addresses are allowed</source>
        <translation>Abruf von %1 abgelehnt: Nur https-Adressen sind erlaubt</translation>
    </message>
    <message>
        <source>Cannot store %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Cannot fetch %1: %2</source>
        <translation>%1 kann nicht abgerufen werden: %2</translation>
    </message>
    <message>
        <source>the server did not answer in full within %1 seconds</source>
        <translation>der Server hat nicht innerhalb von %1 Sekunden vollständig geantwortet</translation>
    </message>
    <message>
        <source>the server sent too slowly: %1 bytes in %2 seconds, at least %3 bytes a second are needed</source>
        <translation>der Server sendete zu langsam: %1 Bytes in %2 Sekunden, mindestens %3 Bytes pro Sekunde sind nötig</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>the transfer was interrupted before it ended</source>
        <translation>die Übertragung wurde vor ihrem Ende unterbrochen</translation>
    </message>
    <message>
        <source>Fetching %1 was cancelled</source>
        <translation>Das Abrufen von %1 wurde abgebrochen</translation>
    </message>
    <message>
        <source>the server does not speak a secure connection: the TLS handshake did not end within %1 seconds</source>
        <translation>der Server beherrscht keine sichere Verbindung: der TLS-Handshake wurde nicht innerhalb von %1 Sekunden abgeschlossen</translation>
    </message>
    <message>
        <source>the server does not speak a secure connection: the TLS handshake failed (%1)</source>
        <translation>der Server beherrscht keine sichere Verbindung: der TLS-Handshake ist fehlgeschlagen (%1)</translation>
    </message>
</context>
<context>
    <name>ID.ManualMarks</name>
    <message>
        <source>The right iris must lie to the right of the left iris. Please click again.</source>
        <translation>Die rechte Iris muss rechts von der linken Iris liegen. Bitte klicken Sie erneut.</translation>
    </message>
    <message>
        <source>The top of the head must lie above the eyes. Please click again.</source>
        <translation>Der obere Kopfrand muss über den Augen liegen. Bitte klicken Sie erneut.</translation>
    </message>
    <message>
        <source>The bottom of the chin must lie below the eyes. Please click again.</source>
        <translation>Die Kinnspitze muss unter den Augen liegen. Bitte klicken Sie erneut.</translation>
    </message>
    <message>
        <source>The left side of the head must lie to the left of the eyes. Please click again.</source>
        <translation>Die linke Kopfseite muss links von den Augen liegen. Bitte klicken Sie erneut.</translation>
    </message>
    <message>
        <source>The right side of the head must lie to the right of the eyes. Please click again.</source>
        <translation>Die rechte Kopfseite muss rechts von den Augen liegen. Bitte klicken Sie erneut.</translation>
    </message>
</context>
<context>
    <name>IDManagementModuleText</name>
    <message>
        <source>The value of column Price in table ID is out of range.</source>
        <translation>Der Wert der Spalte Price in der Tabelle ID liegt außerhalb des zulässigen Bereichs.</translation>
    </message>
</context>
<context>
    <name>ImageFilters</name>
    <message>
        <source>Sharpening failed: %1</source>
        <translation>Das Schärfen ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Cannot scale a picture to %1 x %2 pixels</source>
        <translation>Ein Bild kann nicht auf %1 x %2 Pixel skaliert werden</translation>
    </message>
    <message>
        <source>Layers of different sizes cannot be merged</source>
        <translation>Ebenen verschiedener Größe können nicht zusammengeführt werden</translation>
    </message>
</context>
<context>
    <name>Inpaint</name>
    <message>
        <source>The brush has no size</source>
        <translation>Der Pinsel hat keine Größe</translation>
    </message>
</context>
<context>
    <name>JpegWriterText</name>
    <message>
        <source>Cannot write %1: the picture is empty.</source>
        <translation>%1 kann nicht geschrieben werden: Das Bild ist leer.</translation>
    </message>
    <message>
        <source>Cannot write %1: the resolution %2 dpi cannot be stored in a JPEG file.</source>
        <translation>%1 kann nicht geschrieben werden: Die Auflösung von %2 dpi lässt sich in einer JPEG-Datei nicht speichern.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Layout.Module</name>
    <message>
        <source>Range check error: a paper side of %1 mm is too long.</source>
        <translation>Bereichsfehler: Eine Papierseite von %1 mm ist zu lang.</translation>
    </message>
</context>
<context>
    <name>LayoutModuleText</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <source>Range check error: a length of %1 pixels is out of range.</source>
        <translation>Bereichsfehler: Eine Länge von %1 Pixeln liegt außerhalb des gültigen Bereichs.</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Automatische Größe</translation>
    </message>
    <message>
        <source>The printing area is too small. Please change layout settings.</source>
        <translation>Der Druckbereich ist zu klein. Bitte ändern Sie die Layout-Einstellungen.</translation>
    </message>
    <message>
        <source>The sheet holds no photo. Please change the number of photos.</source>
        <translation>Auf dem Blatt ist kein Foto. Bitte ändern Sie die Anzahl der Fotos.</translation>
    </message>
    <message>
        <source>The sheet of %1 x %2 pixels is too large.</source>
        <translation>Das Blatt von %1 x %2 Pixeln ist zu groß.</translation>
    </message>
    <message>
        <source>Cannot read the logo picture %1.</source>
        <translation>Das Logobild %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>There is no sheet to print.</source>
        <translation>Es gibt kein Blatt zum Drucken.</translation>
    </message>
</context>
<context>
    <name>ObjectsFinder</name>
    <message>
        <source>The cascade file &quot;%1&quot; does not exist.</source>
        <translation>Die Kaskadendatei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The cascade file &quot;%1&quot; could not be loaded.</source>
        <translation>Die Kaskadendatei „%1“ konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Unknown classifier &quot;%1&quot;.</source>
        <translation>Unbekannter Klassifikator „%1“.</translation>
    </message>
    <message>
        <source>The search divisor must be at least 1 (it is %1).</source>
        <translation>Der Suchteiler muss mindestens 1 sein (er ist %1).</translation>
    </message>
    <message>
        <source>The search scale factor must be above 1 (it is %1).</source>
        <translation>Der Skalierungsfaktor der Suche muss größer als 1 sein (er ist %1).</translation>
    </message>
    <message>
        <source>The object search failed: %1</source>
        <translation>Die Objektsuche ist fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be loaded: %2</source>
        <translation>Das Bild „%1“ kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>the file is not a picture in a known format.</source>
        <translation>die Datei ist kein Bild in einem bekannten Format.</translation>
    </message>
    <message>
        <source>the file is damaged: it declares %1 x %2 pixels but holds %3 x %4.</source>
        <translation>die Datei ist beschädigt: sie gibt %1 x %2 Pixel an, enthält aber %3 x %4.</translation>
    </message>
    <message>
        <source>a thumbnail of it needs %1 MB of memory, more than the %2 MB allowed.</source>
        <translation>eine Miniatur davon braucht %1 MB Arbeitsspeicher, mehr als die erlaubten %2 MB.</translation>
    </message>
    <message>
        <source>the file holds more than %1 scans.</source>
        <translation>die Datei enthält mehr als %1 Durchgänge (Scans).</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>the file cannot be read.</source>
        <translation>die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>not enough memory.</source>
        <translation>nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>the file is damaged: it ends before the picture does.</source>
        <translation>die Datei ist beschädigt: sie endet vor dem Bild.</translation>
    </message>
    <message>
        <source>the file is damaged or cannot be decoded.</source>
        <translation>die Datei ist beschädigt oder kann nicht entschlüsselt werden.</translation>
    </message>
    <message>
        <source>decoding it takes longer than a picture of its size may take.</source>
        <translation>das Entschlüsseln dauert länger, als es bei einem Bild dieser Größe dauern darf.</translation>
    </message>
    <message>
        <source>it is not a file but a folder, device or pipe.</source>
        <translation>es ist keine Datei, sondern ein Ordner, ein Gerät oder eine Pipe.</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB.</source>
        <translation>die Datei ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>the file declares no picture size.</source>
        <translation>die Datei gibt keine Bildgröße an.</translation>
    </message>
    <message>
        <source>the picture declares %1 x %2 pixels, more than the %3 pixels allowed on a side.</source>
        <translation>das Bild gibt %1 x %2 Pixel an, mehr als die erlaubten %3 Pixel je Seite.</translation>
    </message>
    <message>
        <source>the picture declares %1 x %2 pixels, more than the %3 megapixels allowed.</source>
        <translation>das Bild gibt %1 x %2 Pixel an, mehr als die erlaubten %3 Megapixel.</translation>
    </message>
    <message>
        <source>the file is damaged: %1 bytes cannot hold a picture of %2 x %3 pixels.</source>
        <translation>die Datei ist beschädigt: %1 Bytes können kein Bild mit %2 x %3 Pixeln enthalten.</translation>
    </message>
    <message>
        <source>the file is damaged: a part of it declares more bytes than the file holds.</source>
        <translation>die Datei ist beschädigt: ein Teil davon gibt mehr Bytes an, als die Datei enthält.</translation>
    </message>
    <message>
        <source>the file holds %1 bytes of extra data, more than the %2 allowed.</source>
        <translation>die Datei enthält %1 Bytes Zusatzdaten, mehr als die erlaubten %2.</translation>
    </message>
    <message>
        <source>the file is damaged: it has no picture header.</source>
        <translation>die Datei ist beschädigt: ihr fehlt der Bildkopf.</translation>
    </message>
    <message>
        <source>the Photoshop file is damaged.</source>
        <translation>die Photoshop-Datei ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>PrintBackendText</name>
    <message>
        <source>Printing on %1 failed: the print file in %2 could not be written in full (%3).</source>
        <translation>Der Druck auf %1 ist fehlgeschlagen: Die Druckdatei in %2 konnte nicht vollständig geschrieben werden (%3).</translation>
    </message>
    <message>
        <source>Printing on %1 failed: no temporary folder can be made in %2 (%3).</source>
        <translation>Der Druck auf %1 ist fehlgeschlagen: In %2 kann kein temporärer Ordner angelegt werden (%3).</translation>
    </message>
    <message>
        <source>the file is incomplete</source>
        <translation>die Datei ist unvollständig</translation>
    </message>
    <message>
        <source>There is no printer number %1.</source>
        <translation>Es gibt keinen Drucker Nummer %1.</translation>
    </message>
    <message>
        <source>The printer does not accept the paper %1.</source>
        <translation>Der Drucker nimmt das Papier %1 nicht an.</translation>
    </message>
    <message>
        <source>The printer has no paper number %1.</source>
        <translation>Der Drucker hat kein Papier Nummer %1.</translation>
    </message>
    <message>
        <source>The printer does not accept a paper of %1 x %2 mm.</source>
        <translation>Der Drucker nimmt kein Papier von %1 x %2 mm an.</translation>
    </message>
    <message>
        <source>There is nothing to print.</source>
        <translation>Es gibt nichts zu drucken.</translation>
    </message>
    <message>
        <source>Cannot start printing on %1.</source>
        <translation>Der Druck auf %1 kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Printing on %1 failed.</source>
        <translation>Der Druck auf %1 ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>ProgramModuleText</name>
    <message>
        <source>unknown reason</source>
        <translation>unbekannter Grund</translation>
    </message>
    <message>
        <source>The program&apos;s folder cannot be found (%1 cannot be read), so the program&apos;s modules cannot be loaded.</source>
        <translation>Der Ordner des Programms lässt sich nicht ermitteln (%1 kann nicht gelesen werden); daher können die Module des Programms nicht geladen werden.</translation>
    </message>
    <message>
        <source>The program&apos;s module &quot;%1&quot; is missing; install the program again.</source>
        <translation>Das Programmmodul „%1“ fehlt; installieren Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>The program&apos;s module &quot;%1&quot; could not be loaded: %2</source>
        <translation>Das Programmmodul „%1“ konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>The program&apos;s module &quot;%1&quot; does not fit this program (it lacks %2); install the program again.</source>
        <translation>Das Programmmodul „%1“ passt nicht zu diesem Programm (ihm fehlt %2); installieren Sie das Programm erneut.</translation>
    </message>
</context>
<context>
    <name>RangeCheck</name>
    <message>
        <source>Range check error</source>
        <translation>Fehler bei der Bereichsprüfung</translation>
    </message>
</context>
<context>
    <name>RulesDatabaseText</name>
    <message>
        <source>The built-in database script %1 is missing.</source>
        <translation>Das eingebaute Datenbankskript %1 fehlt.</translation>
    </message>
    <message>
        <source>The database %1 exists already.</source>
        <translation>Die Datenbank %1 existiert bereits.</translation>
    </message>
    <message>
        <source>Cannot create a file in %1: %2</source>
        <translation>In %1 kann keine Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot store the database %1: %2</source>
        <translation>Die Datenbank %1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the table %1 is missing</source>
        <translation>die Tabelle %1 fehlt</translation>
    </message>
    <message>
        <source>The rules database %1 is damaged (%2). Close the program and put back a copy of this file from a backup; or move the file away (rename it), and the program starts next time with a new rules database holding the starter rules.</source>
        <translation>Die Regeldatenbank %1 ist beschädigt (%2). Schließen Sie das Programm und legen Sie eine Kopie dieser Datei aus einer Sicherung zurück; oder verschieben Sie die Datei (benennen Sie sie um), dann startet das Programm beim nächsten Mal mit einer neuen Regeldatenbank mit den Startregeln.</translation>
    </message>
</context>
<context>
    <name>Signing</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The signing key must be %1 bytes long</source>
        <translation>Der Signaturschlüssel muss %1 Bytes lang sein</translation>
    </message>
</context>
<context>
    <name>SingleInstanceText</name>
    <message>
        <source>The user&apos;s runtime folder is not available.</source>
        <translation>Der Laufzeitordner des Benutzers ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Cannot listen on %1: %2</source>
        <translation>Auf %1 kann nicht gewartet werden: %2</translation>
    </message>
    <message>
        <source>Cannot make the lock file %1: %2</source>
        <translation>Die Sperrdatei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot lock the file %1: %2</source>
        <translation>Die Datei %1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>Cannot lock the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: a link has that name, and no lock is taken through links. Remove the link.</source>
        <translation>%1 kann nicht gesperrt werden: Eine Verknüpfung trägt diesen Namen, und über Verknüpfungen wird keine Sperre gesetzt. Entfernen Sie die Verknüpfung.</translation>
    </message>
</context>
<context>
    <name>StartText</name>
    <message>
        <source>Vorlane is already running for this account. Use its open window, or close it before you start Vorlane again.</source>
        <translation>Vorlane läuft für dieses Benutzerkonto bereits. Verwenden Sie das geöffnete Fenster, oder schließen Sie es, bevor Sie Vorlane erneut starten.</translation>
    </message>
    <message>
        <source>Vorlane cannot start: it cannot make sure that no other copy of it uses its data folder. %1</source>
        <translation>Vorlane kann nicht starten: Es lässt sich nicht sicherstellen, dass keine andere Kopie des Programms seinen Datenordner verwendet. %1</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written to: %2. Vorlane works, but its settings and changes to rules and layouts cannot be saved.</source>
        <translation>In den Datenordner %1 kann nicht geschrieben werden: %2. Vorlane arbeitet, aber seine Einstellungen und Änderungen an Regeln und Layouts können nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>StraightenedCopy</name>
    <message>
        <source>The straightened copy %1 cannot be created: %2</source>
        <translation>Die begradigte Kopie %1 kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>TAdjustFrame</name>
    <message>
        <source>Compare original</source>
        <translation>Mit Original vergleichen</translation>
    </message>
    <message>
        <source>Fit-in preview</source>
        <translation>Ganze Vorschau</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>Range size</source>
        <translation>Bereichsgröße</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Unsharp mask</source>
        <translation>Unscharf maskieren</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Unsharp L1</source>
        <translation>Schärfe S1</translation>
    </message>
    <message>
        <source>Unsharp L2</source>
        <translation>Schärfe S2</translation>
    </message>
    <message>
        <source>Unsharp L3</source>
        <translation>Schärfe S3</translation>
    </message>
    <message>
        <source>PerfectTouch</source>
        <translation>PerfectTouch</translation>
    </message>
    <message>
        <source>Healing brush</source>
        <translation>Reparaturpinsel</translation>
    </message>
</context>
<context>
    <name>TAdjustPage</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Cyan / Red</source>
        <translation>Cyan / Rot</translation>
    </message>
    <message>
        <source>Magenta / Green</source>
        <translation>Magenta / Grün</translation>
    </message>
    <message>
        <source>Yellow / Blue</source>
        <translation>Gelb / Blau</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Tonwerte</translation>
    </message>
    <message>
        <source>Hue/Saturation</source>
        <translation>Farbton/Sättigung</translation>
    </message>
    <message>
        <source>Color balance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Helligkeit/Kontrast</translation>
    </message>
    <message>
        <source>Picture improve</source>
        <translation>Bild verbessern</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Gray levels</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Output levels</source>
        <translation>Tonwertumfang</translation>
    </message>
    <message>
        <source>Unsharp mask</source>
        <translation>Unscharf maskieren</translation>
    </message>
    <message>
        <source>Unsharp L1</source>
        <translation>Schärfe S1</translation>
    </message>
    <message>
        <source>Unsharp L2</source>
        <translation>Schärfe S2</translation>
    </message>
    <message>
        <source>Unsharp L3</source>
        <translation>Schärfe S3</translation>
    </message>
    <message>
        <source>PerfectTouch</source>
        <translation>PerfectTouch</translation>
    </message>
    <message>
        <source>Not applied</source>
        <translation>Nicht angewendet</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Angewendet</translation>
    </message>
</context>
<context>
    <name>TBackgroundWizard</name>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Off-white</source>
        <translation>Cremeweiß</translation>
    </message>
    <message>
        <source>Background clean&amp;replace</source>
        <translation>Hintergrund säubern und ersetzen</translation>
    </message>
    <message>
        <source>Use this wizard to clean the background from shadows and to replace it with another color</source>
        <translation>Mit diesem Assistenten befreien Sie den Hintergrund von Schatten und ersetzen ihn durch eine andere Farbe</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Head and shoulders profile</source>
        <translation>Umriss von Kopf und Schultern</translation>
    </message>
    <message>
        <source>Use the left button to trace the profile of the head and shoulders.</source>
        <translation>Zeichnen Sie mit der linken Maustaste den Umriss von Kopf und Schultern nach.</translation>
    </message>
    <message>
        <source>Use the right button to clear the trace.</source>
        <translation>Mit der rechten Maustaste löschen Sie den Umriss.</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Fine cleaning</source>
        <translation>Feinreinigung</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Change the threshold to find the best cleaning result.</source>
        <translation>Ändern Sie den Schwellenwert, bis der Hintergrund am saubersten ist.</translation>
    </message>
    <message>
        <source>Background replace is also possible.</source>
        <translation>Der Hintergrund kann auch ersetzt werden.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Andere...</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>The head and shoulder profile trace is not complete. Please retry.</source>
        <translation>Der Umriss von Kopf und Schultern ist nicht geschlossen. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Supported Images </source>
        <translation>Unterstützte Bilder </translation>
    </message>
</context>
<context>
    <name>TBrisoltFrame</name>
    <message>
        <source>Order#0000</source>
        <translation>Auftrag#0000</translation>
    </message>
    <message>
        <source>The document rule in use, &quot;%1&quot;, has been deleted. Please choose the rule to work with.</source>
        <translation>Die verwendete Dokumentregel „%1“ wurde gelöscht. Bitte wählen Sie die Regel, mit der gearbeitet werden soll.</translation>
    </message>
</context>
<context>
    <name>TComparePictureFrame</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Choose this picture</source>
        <translation>Dieses Bild wählen</translation>
    </message>
    <message>
        <source>Fit in the view</source>
        <translation>In die Ansicht einpassen</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Nach links drehen</translation>
    </message>
</context>
<context>
    <name>TComparePicturesListFrame</name>
    <message>
        <source>Max columns</source>
        <translation>Max. Spalten</translation>
    </message>
    <message>
        <source>Max rows</source>
        <translation>Max. Zeilen</translation>
    </message>
    <message>
        <source>Max photos:</source>
        <translation>Max. Fotos:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Mehr Spalten</translation>
    </message>
    <message>
        <source>Fewer columns</source>
        <translation>Weniger Spalten</translation>
    </message>
    <message>
        <source>More rows</source>
        <translation>Mehr Zeilen</translation>
    </message>
    <message>
        <source>Fewer rows</source>
        <translation>Weniger Zeilen</translation>
    </message>
</context>
<context>
    <name>TCropPage</name>
    <message>
        <source>Rotate/Straighten Photo</source>
        <translation>Foto drehen/ausrichten</translation>
    </message>
    <message>
        <source>Press on &quot;Rotate&quot; button to rotate the photo until she looks like the picture below. Press &quot;next&quot; button to continue.</source>
        <translation>Drehen Sie das Foto mit „Drehen“, bis es wie das Bild unten aussieht. Mit „Weiter“ geht es weiter.</translation>
    </message>
    <message>
        <source>Select the left iris center</source>
        <translation>Mitte der linken Iris wählen</translation>
    </message>
    <message>
        <source>Move the mouse around the left liris center. When it&apos;s centered click on left button of the mouse.</source>
        <translation>Bewegen Sie die Maus auf die Mitte der linken Iris. Sitzt sie mittig, klicken Sie mit der linken Maustaste.</translation>
    </message>
    <message>
        <source>Select the right iris center</source>
        <translation>Mitte der rechten Iris wählen</translation>
    </message>
    <message>
        <source>Move the mouse around the right iris center. When it&apos;s centered click on left button of the mouse.</source>
        <translation>Bewegen Sie die Maus auf die Mitte der rechten Iris. Sitzt sie mittig, klicken Sie mit der linken Maustaste.</translation>
    </message>
    <message>
        <source>Select the top of the head</source>
        <translation>Scheitel wählen</translation>
    </message>
    <message>
        <source>Move the mouse on the top of the head and then click on left button of the mouse.</source>
        <translation>Bewegen Sie die Maus an den Scheitel und klicken Sie mit der linken Maustaste.</translation>
    </message>
    <message>
        <source>Select the bottom of the chin</source>
        <translation>Kinnspitze wählen</translation>
    </message>
    <message>
        <source>Move the mouse on the bottom of the chin and then click on left button of the mouse.</source>
        <translation>Bewegen Sie die Maus an die Kinnspitze und klicken Sie mit der linken Maustaste.</translation>
    </message>
    <message>
        <source>Select the left side of the head</source>
        <translation>Linke Kopfseite wählen</translation>
    </message>
    <message>
        <source>Move the mouse on the left side of the head and then click on left button of the mouse.</source>
        <translation>Bewegen Sie die Maus an die linke Kopfseite und klicken Sie mit der linken Maustaste.</translation>
    </message>
    <message>
        <source>Select the right side of the head</source>
        <translation>Rechte Kopfseite wählen</translation>
    </message>
    <message>
        <source>Move the mouse on the right side of the head and then click on left button of the mouse.</source>
        <translation>Bewegen Sie die Maus an die rechte Kopfseite und klicken Sie mit der linken Maustaste.</translation>
    </message>
    <message>
        <source>Photo sample</source>
        <translation>Beispielfoto</translation>
    </message>
    <message>
        <source>Tip of the chin / Top of the head</source>
        <translation>Kinnspitze / Scheitel</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Augen</translation>
    </message>
    <message>
        <source>Horizontal face center</source>
        <translation>Waagrechte Gesichtsmitte</translation>
    </message>
    <message>
        <source>Left / Right sides of the face</source>
        <translation>Linke / rechte Gesichtsseite</translation>
    </message>
    <message>
        <source>image rotation degrees</source>
        <translation>Drehwinkel des Bildes (Grad)</translation>
    </message>
    <message>
        <source>Facial area</source>
        <translation>Gesichtsbereich</translation>
    </message>
    <message>
        <source>Head size</source>
        <translation>Kopfgröße</translation>
    </message>
    <message>
        <source>Eyes distance</source>
        <translation>Augenabstand</translation>
    </message>
    <message>
        <source>Wizard Crop-Mode</source>
        <translation>Zuschnitt-Assistent</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>TExportIDForm</name>
    <message>
        <source>Please select at least one export mode</source>
        <translation>Bitte wählen Sie mindestens eine Exportart.</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Exporteinstellungen</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Namenszusatz</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No folder given: the files go to your pictures folder %1</source>
        <translation>Kein Ordner angegeben: Die Dateien kommen in Ihren Bilderordner %1</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Die Datei %1 gibt es schon. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Export the photo</source>
        <translation>Das Foto exportieren</translation>
    </message>
    <message>
        <source>Export the sheet</source>
        <translation>Das Blatt exportieren</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>No files can be written into the folder %1: %2.</source>
        <translation>In den Ordner %1 können keine Dateien geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>%1 is a link. Nothing is written through links: please choose another name.</source>
        <translation>%1 ist eine Verknüpfung. Über Verknüpfungen wird nichts geschrieben: bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is not a file. Please choose another name.</source>
        <translation>%1 ist keine Datei. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Do you want to create it?</source>
        <translation>Der Ordner %1 existiert nicht. Möchten Sie ihn anlegen?</translation>
    </message>
</context>
<context>
    <name>TExtensionFilterMenu</name>
    <message>
        <source>Available extensions filter</source>
        <translation>Filter nach Dateityp</translation>
    </message>
    <message>
        <source>Close Filter</source>
        <translation>Filter schließen</translation>
    </message>
</context>
<context>
    <name>TIDManagementForm</name>
    <message>
        <source>No IDs available for this country</source>
        <translation>Für dieses Land sind keine Dokumente vorhanden</translation>
    </message>
    <message>
        <source>Available Countries / Area</source>
        <translation>Verfügbare Länder / Gebiete</translation>
    </message>
    <message>
        <source>Available IDs for the Country</source>
        <translation>Verfügbare Dokumente des Landes</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Name</translation>
    </message>
    <message>
        <source>- ID Information</source>
        <translation>- Dokumentangaben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Background info</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation>Dokumenttyp</translation>
    </message>
    <message>
        <source>Unit of measure</source>
        <translation>Maßeinheit</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Preise</translation>
    </message>
    <message>
        <source>Face detection method</source>
        <translation>Methode der Gesichtserkennung</translation>
    </message>
    <message>
        <source>Two points - based</source>
        <translation>Zwei Punkte</translation>
    </message>
    <message>
        <source>Trhee points - based</source>
        <translation>Drei Punkte</translation>
    </message>
    <message>
        <source>Paper finishing</source>
        <translation>Papieroberfläche</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Check facial area</source>
        <translation>Gesichtsbereich prüfen</translation>
    </message>
    <message>
        <source>Check eyes distance</source>
        <translation>Augenabstand prüfen</translation>
    </message>
    <message>
        <source>Important requirements</source>
        <translation>Wichtige Anforderungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Choose the ID type of the rule before saving it.</source>
        <translation>Wählen Sie vor dem Speichern den Dokumenttyp der Vorgabe.</translation>
    </message>
    <message>
        <source>Choose the country of the rule before saving it.</source>
        <translation>Wählen Sie vor dem Speichern das Land der Vorgabe.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>Facial area</source>
        <translation>Gesichtsbereich</translation>
    </message>
    <message>
        <source>Head size</source>
        <translation>Kopfgröße</translation>
    </message>
    <message>
        <source>Number of photos</source>
        <translation>Anzahl Fotos</translation>
    </message>
</context>
<context>
    <name>TIDTypePage</name>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Select ID type</source>
        <translation>Dokumenttyp wählen</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>Requirements</source>
        <translation>Anforderungen</translation>
    </message>
</context>
<context>
    <name>TLayoutFrame</name>
    <message>
        <source>Arrange manually</source>
        <translation>Von Hand anordnen</translation>
    </message>
    <message>
        <source>Fit-in preview</source>
        <translation>Ganze Vorschau</translation>
    </message>
</context>
<context>
    <name>TLayoutModule</name>
    <message>
        <source>The paper band %1 is %2 mm wide; a band is at most %3 mm.</source>
        <translation>Die Papierrolle %1 ist %2 mm breit; eine Rolle ist höchstens %3 mm breit.</translation>
    </message>
    <message>
        <source>The stored layout %1 has %2 = %3; a length is never negative.</source>
        <translation>Das gespeicherte Layout %1 hat %2 = %3; eine Länge ist nie negativ.</translation>
    </message>
</context>
<context>
    <name>TLayoutPage</name>
    <message>
        <source>Page borders</source>
        <translation>Seitenränder</translation>
    </message>
    <message>
        <source>T/B</source>
        <translation>O/U</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>L/R</translation>
    </message>
    <message>
        <source>Horizontal space between photo</source>
        <translation>Waagrechter Abstand zwischen Fotos</translation>
    </message>
    <message>
        <source>Id bleed</source>
        <translation>Beschnittzugabe</translation>
    </message>
    <message>
        <source>Number of photos</source>
        <translation>Anzahl Fotos</translation>
    </message>
    <message>
        <source>Max row number</source>
        <translation>Höchstzahl Reihen</translation>
    </message>
    <message>
        <source>Length (estimated)</source>
        <translation>Länge (geschätzt)</translation>
    </message>
    <message>
        <source>Band size</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Print mark up</source>
        <translation>Druckmarkierung</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Export JPG</source>
        <translation>JPG exportieren</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>The document rule &quot;%1&quot; gives no photo size. Please check its width, height and resolution.</source>
        <translation>Die Vorgabe „%1“ ergibt keine Fotogröße. Bitte prüfen Sie Breite, Höhe und Auflösung.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Assistance</source>
        <translation>Fernhilfe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>TNumberFieldPanel</name>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
</context>
<context>
    <name>TPrintDialog</name>
    <message>
        <source>No printer installed</source>
        <translation>Kein Drucker installiert</translation>
    </message>
    <message>
        <source>Select printer</source>
        <translation>Drucker wählen</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TSheetOutput</name>
    <message>
        <source>The photo and the sheet cannot both be written to %1.</source>
        <translation>Foto und Blatt können nicht beide nach %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>TSourcesPanel</name>
    <message>
        <source>Load images</source>
        <translation>Bilder laden</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Select folder and press load</source>
        <translation>Ordner wählen und laden</translation>
    </message>
    <message>
        <source>Available extensions filter</source>
        <translation>Filter nach Dateityp</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Include sub folders</source>
        <translation>Mit Unterordnern</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Source change will erase the image list, continue?</source>
        <translation>Beim Wechsel der Quelle wird die Bildliste geleert. Fortfahren?</translation>
    </message>
</context>
<context>
    <name>TStepBar</name>
    <message>
        <source>ID Type</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschnitt</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
</context>
<context>
    <name>TStoredLayouts</name>
    <message>
        <source>Save layout</source>
        <translation>Anordnung speichern</translation>
    </message>
    <message>
        <source>Delete layout</source>
        <translation>Anordnung löschen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Are you sure to delte layout: &quot;%1&quot;?</source>
        <translation>Anordnung „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Saving under another name renames the stored layout &quot;%1&quot; to &quot;%2&quot;. Rename it, or save &quot;%2&quot; as a new layout and keep &quot;%1&quot; as it is?</source>
        <translation>Beim Speichern unter einem anderen Namen wird die gespeicherte Anordnung „%1“ in „%2“ umbenannt. Umbenennen oder „%2“ als neue Anordnung speichern und „%1“ unverändert lassen?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Save as new</source>
        <translation>Als neue speichern</translation>
    </message>
</context>
<context>
    <name>TThumbnailList</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>One picture</source>
        <translation>Ein Bild</translation>
    </message>
    <message>
        <source>Compare pictures</source>
        <translation>Bilder vergleichen</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Edit date</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Ascending or descending</source>
        <translation>Aufsteigend oder absteigend</translation>
    </message>
</context>
<context>
    <name>TTopBar</name>
    <message>
        <source>ORDER ID:</source>
        <translation>AUFTRAG:</translation>
    </message>
</context>
<context>
    <name>UpdateClientText</name>
    <message>
        <source>Checking for updates at %1</source>
        <translation>Suche nach Aktualisierungen auf %1</translation>
    </message>
    <message>
        <source>Version %1 is available (this is %2)</source>
        <translation>Version %1 ist verfügbar (installiert ist %2)</translation>
    </message>
    <message>
        <source>No newer version on the server (this is %1)</source>
        <translation>Keine neuere Version auf dem Server (installiert ist %1)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 wird heruntergeladen</translation>
    </message>
    <message>
        <source>%1 has %2 bytes instead of %3</source>
        <translation>%1 hat %2 Bytes statt %3</translation>
    </message>
    <message>
        <source>%1 does not match its SHA-256 digest</source>
        <translation>%1 stimmt nicht mit seinem SHA-256-Hashwert überein</translation>
    </message>
    <message>
        <source>Installed %1</source>
        <translation>%1 installiert</translation>
    </message>
    <message>
        <source>No checked control file</source>
        <translation>Keine geprüfte Steuerdatei</translation>
    </message>
    <message>
        <source>Cannot create a private temporary folder: %1</source>
        <translation>Es kann kein privater temporärer Ordner angelegt werden: %1</translation>
    </message>
    <message>
        <source>Version %1 installed</source>
        <translation>Version %1 installiert</translation>
    </message>
    <message>
        <source>Restarting the program</source>
        <translation>Das Programm wird neu gestartet</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Installing version %1</source>
        <translation>Version %1 wird installiert</translation>
    </message>
    <message>
        <source>%1 does not match its SHA-256 digest once installed; the earlier files were put back</source>
        <translation>%1 stimmt nach der Installation nicht mit seiner SHA-256-Prüfsumme überein; die früheren Dateien wurden zurückgelegt</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was installed</source>
        <translation>Die Aktualisierung wurde abgebrochen; nichts wurde installiert</translation>
    </message>
</context>
<context>
    <name>UpdateControlFileText</name>
    <message>
        <source>The update control file is refused: %1</source>
        <translation>Die Steuerdatei der Aktualisierung wird abgelehnt: %1</translation>
    </message>
    <message>
        <source>it is not signed</source>
        <translation>es ist nicht signiert</translation>
    </message>
    <message>
        <source>its signature does not match the publisher&apos;s key</source>
        <translation>seine Signatur passt nicht zum Schlüssel des Herausgebers</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a version number</source>
        <translation>„%1“ ist keine Versionsnummer</translation>
    </message>
    <message>
        <source>a File line must have 6 fields</source>
        <translation>eine File-Zeile muss 6 Felder haben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a SHA-256 digest</source>
        <translation>„%1“ ist kein SHA-256-Hashwert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an allowed file size</source>
        <translation>„%1“ ist keine zulässige Dateigröße</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an allowed file mode</source>
        <translation>„%1“ ist kein zulässiger Dateimodus</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an allowed server path</source>
        <translation>„%1“ ist kein zulässiger Serverpfad</translation>
    </message>
    <message>
        <source>a File line has no target</source>
        <translation>einer File-Zeile fehlt das Ziel</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a tab or a line break</source>
        <translation>„%1“ enthält einen Tabulator oder Zeilenumbruch</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>es ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>it does not begin with the format line</source>
        <translation>es beginnt nicht mit der Formatzeile</translation>
    </message>
    <message>
        <source>the line &quot;%1&quot; is not understood</source>
        <translation>die Zeile „%1“ wird nicht verstanden</translation>
    </message>
    <message>
        <source>it names no version</source>
        <translation>es nennt keine Version</translation>
    </message>
</context>
<context>
    <name>UpdateMergeText</name>
    <message>
        <source>The catalog&apos;s table %1 has the column %2, which the rules database&apos;s table lacks; nothing was merged</source>
        <translation>Die Katalogtabelle %1 hat die Spalte %2, die der Tabelle der Vorgabendatenbank fehlt; nichts wurde übernommen</translation>
    </message>
    <message>
        <source>Skipped %1 template: its country %2 is &quot;%3&quot; in the catalog but &quot;%4&quot; here</source>
        <translation>Vorlage %1 übersprungen: Ihr Land %2 heißt im Katalog „%3“, hier aber „%4“</translation>
    </message>
</context>
<context>
    <name>UpdateModuleText</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The update server address &quot;%1&quot; is refused: only https addresses are allowed</source>
        <translation>Die Adresse des Aktualisierungsservers „%1“ wird abgelehnt: Nur https-Adressen sind erlaubt</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>%1 kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>The program could not create its record of update checks. %1</source>
        <translation>Das Programm konnte die Datei nicht anlegen, in der es seine Suchen nach Aktualisierungen festhält. %1</translation>
    </message>
</context>
<context>
    <name>UpdateTargetsText</name>
    <message>
        <source>The update target &quot;%1&quot; is refused: %2</source>
        <translation>Das Aktualisierungsziel „%1“ wird abgelehnt: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>es ist leer</translation>
    </message>
    <message>
        <source>it climbs out of its folder with &quot;..&quot;</source>
        <translation>es verlässt seinen Ordner mit „..“</translation>
    </message>
    <message>
        <source>the program&apos;s folder or the data folder does not exist</source>
        <translation>der Programm- oder der Datenordner existiert nicht</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it lies outside the program&apos;s folder and the data folder</source>
        <translation>es liegt außerhalb des Programm- und des Datenordners</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>The working folder &quot;%1&quot; cannot be used: %2</source>
        <translation>Der Arbeitsordner „%1“ kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>no folder was given</source>
        <translation>es wurde kein Ordner angegeben</translation>
    </message>
    <message>
        <source>it is a link or not a folder</source>
        <translation>es ist eine Verknüpfung oder kein Ordner</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>er gehört einem anderen Benutzer</translation>
    </message>
</context>
<context>
    <name>platform::IniFile</name>
    <message>
        <source>The settings file %1 was not saved and keeps its earlier content. %2</source>
        <translation>Die Einstellungsdatei %1 wurde nicht gespeichert und behält ihren früheren Inhalt. %2</translation>
    </message>
</context>
<context>
    <name>ID.Export</name>
    <message>
        <source>The photo could not be made from this picture.</source>
        <translation>Aus diesem Bild konnte kein Foto erstellt werden.</translation>
    </message>
</context>
<context>
    <name>ID.Module</name>
    <message>
        <source>No picture is loaded.</source>
        <translation>Es ist kein Bild geladen.</translation>
    </message>
</context>
<context>
    <name>EndSignals</name>
    <message>
        <source>The end signals cannot be handled (%1): %2</source>
        <translation>Die Endsignale können nicht behandelt werden (%1): %2</translation>
    </message>
    <message>
        <source>The end signals are handled already.</source>
        <translation>Die Endsignale werden bereits behandelt.</translation>
    </message>
</context>
<context>
    <name>Localizer</name>
    <message>
        <source>Cannot read the language file %1: %2</source>
        <translation>Die Sprachdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The language file %1 is no translation file.</source>
        <translation>Die Sprachdatei %1 ist keine Übersetzungsdatei.</translation>
    </message>
    <message>
        <source>Cannot read Qt&apos;s language file %1: %2</source>
        <translation>Die Qt-Sprachdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s language file %1 is no translation file.</source>
        <translation>Die Qt-Sprachdatei %1 ist keine Übersetzungsdatei.</translation>
    </message>
</context>
<context>
    <name>Layout.Geometry</name>
    <message>
        <source>Range check error: the sheet is too large.</source>
        <translation>Bereichsfehler: Der Bogen ist zu groß.</translation>
    </message>
</context>
</TS>
