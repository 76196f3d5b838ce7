<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Brisolt.Common</name>
    <message>
        <source>Cannot create the data folder %1</source>
        <translation>Impossibile creare la cartella dei dati %1</translation>
    </message>
    <message>
        <source>it is a file</source>
        <translation>è un file</translation>
    </message>
    <message>
        <source>it is a link to %1, which cannot be reached (a share that is not mounted?)</source>
        <translation>è un collegamento a %1, che non è raggiungibile (una condivisione non montata?)</translation>
    </message>
    <message>
        <source>it is a link to %1, which is no folder</source>
        <translation>è un collegamento a %1, che non è una cartella</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: %2. Vorlane works in %3 instead; the settings, rules and layouts there are used and kept until %1 is a folder again.</source>
        <translation>La cartella dei dati %1 non può essere usata: %2. Vorlane lavora invece in %3; le impostazioni, le regole e i layout presenti lì vengono usati e conservati finché %1 non torna a essere una cartella.</translation>
    </message>
</context>
<context>
    <name>Brisolt.CropWizard</name>
    <message>
        <source>Inch</source>
        <translation> pollici</translation>
    </message>
</context>
<context>
    <name>Brisolt.Lang</name>
    <message>
        <source>Impossibile ottenere il percorso di sistema &lt;%s&gt;</source>
        <translation>Impossibile ottenere il percorso di sistema &lt;%s&gt;</translation>
    </message>
    <message>
        <source>Source change will erase the image list, continue?</source>
        <translation>Il cambio di origine cancellerà l&apos;elenco delle immagini. Continuare?</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Percorso non trovato</translation>
    </message>
    <message>
        <source>Do you want to cancel current composition?</source>
        <translation>Vuoi annullare la composizione in corso?</translation>
    </message>
    <message>
        <source>Impossible to recongize the face. Do you want to proceed manually?</source>
        <translation>Impossibile riconoscere il volto. Vuoi procedere manualmente?</translation>
    </message>
    <message>
        <source>File not found: IEVision.dll</source>
        <translation>File non trovato: IEVision.dll</translation>
    </message>
    <message>
        <source>Load image: File not found</source>
        <translation>Caricamento immagine: file non trovato</translation>
    </message>
    <message>
        <source>New ID name</source>
        <translation>Nome del nuovo documento</translation>
    </message>
    <message>
        <source>Are you sure to delte ID: &quot;%S - %S &quot;?</source>
        <translation>Eliminare davvero il documento &quot;%S - %S&quot;?</translation>
    </message>
    <message>
        <source>Are you sure to modify ID: &quot;%S - %S &quot;?</source>
        <translation>Modificare davvero il documento &quot;%S - %S&quot;?</translation>
    </message>
    <message>
        <source>Facial area</source>
        <translation>Area del viso</translation>
    </message>
    <message>
        <source>Head size</source>
        <translation>Dimensione della testa</translation>
    </message>
    <message>
        <source>Step %D of %D</source>
        <translation>Passo %D di %D</translation>
    </message>
    <message>
        <source>[New Layout]</source>
        <translation>[Nuovo layout]</translation>
    </message>
    <message>
        <source>Are you sure to delte layout: &quot;%S&quot;?</source>
        <translation>Eliminare davvero il layout &quot;%S&quot;?</translation>
    </message>
</context>
<context>
    <name>Brisolt.Module</name>
    <message>
        <source>The document rule &quot;%1&quot; gives a photo of %2 x %3 pixels; its width, height and resolution must not be negative.</source>
        <translation>La regola &quot;%1&quot; dà una foto di %2 x %3 pixel; larghezza, altezza e risoluzione non devono essere negative.</translation>
    </message>
</context>
<context>
    <name>BrisoltModuleText</name>
    <message>
        <source>The table %1 has no column %2.</source>
        <translation>La tabella %1 non ha la colonna %2.</translation>
    </message>
    <message>
        <source>The value of column %1 in table %2 is out of range.</source>
        <translation>Il valore della colonna %1 nella tabella %2 è fuori intervallo.</translation>
    </message>
    <message>
        <source>The picture list has no view.</source>
        <translation>L&apos;elenco delle immagini non ha una vista.</translation>
    </message>
</context>
<context>
    <name>Corvadine.Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>The cryptography library could not start</source>
        <translation>Impossibile avviare la libreria di crittografia</translation>
    </message>
</context>
<context>
    <name>CupsServerText</name>
    <message>
        <source>The printer %1 did not get the job: %2 It was cancelled.</source>
        <translation>La stampante %1 non ha ricevuto il lavoro: %2 Il lavoro è stato annullato.</translation>
    </message>
    <message>
        <source>The job on the printer %1 may still print: %2 Look at the printer&apos;s queue before printing again.</source>
        <translation>Il lavoro sulla stampante %1 potrebbe ancora essere stampato: %2 Controlli la coda della stampante prima di stampare di nuovo.</translation>
    </message>
    <message>
        <source>the print server %1 did not confirm it within %2 seconds.</source>
        <translation>il server di stampa %1 non lo ha confermato entro %2 secondi.</translation>
    </message>
    <message>
        <source>the print server %1 did not take it in full (%2).</source>
        <translation>il server di stampa %1 non lo ha ricevuto per intero (%2).</translation>
    </message>
    <message>
        <source>The print server %1 does not answer.</source>
        <translation>Il server di stampa %1 non risponde.</translation>
    </message>
    <message>
        <source>The printer %1 did not get the job: the print server %2 does not answer.</source>
        <translation>La stampante %1 non ha ricevuto il lavoro: il server di stampa %2 non risponde.</translation>
    </message>
    <message>
        <source>The printer %1 did not get the job: the print server %2 cannot be reached (%3).</source>
        <translation>La stampante %1 non ha ricevuto il lavoro: il server di stampa %2 non è raggiungibile (%3).</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job: %2</source>
        <translation>La stampante %1 non ha accettato il lavoro: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not get the job: the print server %2 has no such printer.</source>
        <translation>La stampante %1 non ha ricevuto il lavoro: il server di stampa %2 non conosce questa stampante.</translation>
    </message>
</context>
<context>
    <name>DatabaseText</name>
    <message>
        <source>Cannot prepare the statement: %1</source>
        <translation>Impossibile preparare l&apos;istruzione: %1</translation>
    </message>
    <message>
        <source>The database refused the statement: %1</source>
        <translation>Il database ha rifiutato l&apos;istruzione: %1</translation>
    </message>
    <message>
        <source>The database has no table %1.</source>
        <translation>Il database non ha la tabella %1.</translation>
    </message>
    <message>
        <source>The table %1 has no column %2.</source>
        <translation>La tabella %1 non ha la colonna %2.</translation>
    </message>
    <message>
        <source>The row has no column %1.</source>
        <translation>La riga non ha la colonna %1.</translation>
    </message>
    <message>
        <source>Database file not found: %1</source>
        <translation>File del database non trovato: %1</translation>
    </message>
    <message>
        <source>Cannot open the database %1: %2</source>
        <translation>Impossibile aprire il database %1: %2</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>Il database non è aperto.</translation>
    </message>
    <message>
        <source>The row to change no longer exists.</source>
        <translation>La riga da modificare non esiste più.</translation>
    </message>
    <message>
        <source>The table %1 has no identifier left for a new row.</source>
        <translation>La tabella %1 non ha più identificativi liberi per una nuova riga.</translation>
    </message>
    <message>
        <source>Cannot start a transaction: %1</source>
        <translation>Impossibile avviare una transazione: %1</translation>
    </message>
    <message>
        <source>Cannot commit the changes: %1</source>
        <translation>Impossibile confermare le modifiche: %1</translation>
    </message>
    <message>
        <source>it ran longer than the time allowed and was stopped.</source>
        <translation>è durata più del tempo consentito ed è stata interrotta.</translation>
    </message>
    <message>
        <source>The column %1 holds %2, which is not a whole number in range.</source>
        <translation>La colonna %1 contiene %2, che non è un numero intero nell&apos;intervallo.</translation>
    </message>
    <message>
        <source>The column %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>La colonna %1 contiene &quot;%2&quot;, che non è un numero.</translation>
    </message>
    <message>
        <source>The statement ran longer than %1 s and was stopped.</source>
        <translation>L&apos;istruzione è durata più di %1 s ed è stata interrotta.</translation>
    </message>
    <message>
        <source>The database %1 holds the view %2; its tables must be plain tables.</source>
        <translation>Il database %1 contiene la vista %2; le sue tabelle devono essere tabelle semplici.</translation>
    </message>
    <message>
        <source>The database %1 holds the trigger %2, which this program does not use.</source>
        <translation>Il database %1 contiene il trigger %2, che questo programma non usa.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be read: %2</source>
        <translation>Impossibile leggere il file di database %1: %2</translation>
    </message>
    <message>
        <source>Database file not found: %1 is not a file</source>
        <translation>File di database non trovato: %1 non è un file</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ErrorBoundary</name>
    <message>
        <source>There is not enough memory to finish this work.</source>
        <translation>La memoria disponibile non basta per completare questo lavoro.</translation>
    </message>
    <message>
        <source>The work could not be finished because of an unexpected failure. Its details are in the program&apos;s log.</source>
        <translation>Il lavoro non è stato completato a causa di un errore imprevisto. I dettagli sono nel registro del programma.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
</context>
<context>
    <name>ExportNamesText</name>
    <message>
        <source>The file %1 would not be in the folder %2.</source>
        <translation>Il file %1 non sarebbe nella cartella %2.</translation>
    </message>
    <message>
        <source>The photo and the sheet would both be written to %1. Please give them different suffixes.</source>
        <translation>La foto e il foglio verrebbero scritti entrambi in %1. Assegna loro suffissi diversi.</translation>
    </message>
    <message>
        <source>Please enter a file name.</source>
        <translation>Inserisci un nome di file.</translation>
    </message>
    <message>
        <source>The file name must not be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Il nome del file non può essere &quot;.&quot; o &quot;..&quot;.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; must not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Il nome del file &quot;%1&quot; non può contenere &quot;/&quot;, &quot;\&quot; o un carattere NUL.</translation>
    </message>
    <message>
        <source>A suffix must be empty or hold more than blanks.</source>
        <translation>Un suffisso deve essere vuoto o contenere più che spazi.</translation>
    </message>
    <message>
        <source>A suffix must not be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Un suffisso non può essere &quot;.&quot; o &quot;..&quot;.</translation>
    </message>
    <message>
        <source>The suffix &quot;%1&quot; must not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Il suffisso &quot;%1&quot; non può contenere &quot;/&quot;, &quot;\&quot; o un carattere NUL.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a full path. Please give the whole path, starting with &quot;/&quot;, or choose the folder with &quot;...&quot;.</source>
        <translation>La cartella &quot;%1&quot; non è un percorso completo. Indica il percorso intero, che inizia con &quot;/&quot;, oppure scegli la cartella con &quot;...&quot;.</translation>
    </message>
</context>
<context>
    <name>FileReplacementText</name>
    <message>
        <source>Cannot open the folder %1: %2</source>
        <translation>Impossibile aprire la cartella %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: not a file name</source>
        <translation>Impossibile scrivere %1: non è un nome di file</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: a link has that name, and nothing is written through links. Remove it or choose another name.</source>
        <translation>Impossibile scrivere %1: un collegamento ha questo nome e nulla viene scritto attraverso i collegamenti. Rimuoverlo o scegliere un altro nome.</translation>
    </message>
    <message>
        <source>Cannot write %1: something other than a file has that name.</source>
        <translation>Impossibile scrivere %1: qualcosa che non è un file ha questo nome.</translation>
    </message>
    <message>
        <source>the file is already closed</source>
        <translation>il file è già chiuso</translation>
    </message>
    <message>
        <source>%1 bytes reached the disk instead of %2</source>
        <translation>%1 byte sono arrivati sul disco invece di %2</translation>
    </message>
    <message>
        <source>Cannot keep a copy of %1: %2</source>
        <translation>Impossibile conservare una copia di %1: %2</translation>
    </message>
    <message>
        <source>a file has that name already</source>
        <translation>esiste già un file con quel nome</translation>
    </message>
</context>
<context>
    <name>FolderAccessText</name>
    <message>
        <source>the folder or a folder above it does not exist</source>
        <translation>la cartella o una cartella superiore non esiste</translation>
    </message>
    <message>
        <source>you have no permission to write there</source>
        <translation>non hai il permesso di scrivere lì</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the medium is read-only</source>
        <translation>il supporto è di sola lettura</translation>
    </message>
</context>
<context>
    <name>HealingBrush</name>
    <message>
        <source>an unexpected failure. Its details are in the program&apos;s log.</source>
        <translation>un errore imprevisto. I dettagli sono nel registro del programma.</translation>
    </message>
    <message>
        <source>An error was encountered processing this image: %1</source>
        <translation>Si è verificato un errore durante l&apos;elaborazione di questa immagine: %1</translation>
    </message>
</context>
<context>
    <name>HttpsFetchText</name>
    <message>
        <source>the server cannot be reached (%1)</source>
        <translation>il server non è raggiungibile (%1)</translation>
    </message>
    <message>
        <source>no connection was made within %1 seconds</source>
        <translation>nessuna connessione stabilita entro %1 secondi</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>la risposta è più grande di %1 byte</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>il server non ha risposto in tempo</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>il server ha risposto con lo stato %1</translation>
    </message>
    <message>
        <source>Refused to fetch %1: only https addresses are allowed</source>
        <translation>Download di %1 rifiutato: sono ammessi solo indirizzi https</translation>
    </message>
    <message>
        <source>Cannot store %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>Cannot fetch %1: %2</source>
        <translation>Impossibile scaricare %1: %2</translation>
    </message>
    <message>
        <source>the server did not answer in full within %1 seconds</source>
        <translation>il server non ha risposto completamente entro %1 secondi</translation>
    </message>
    <message>
        <source>the server sent too slowly: %1 bytes in %2 seconds, at least %3 bytes a second are needed</source>
        <translation>il server ha inviato troppo lentamente: %1 byte in %2 secondi, servono almeno %3 byte al secondo</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>the transfer was interrupted before it ended</source>
        <translation>il trasferimento è stato interrotto prima della fine</translation>
    </message>
    <message>
        <source>Fetching %1 was cancelled</source>
        <translation>Il recupero di %1 è stato annullato</translation>
    </message>
    <message>
        <source>the server does not speak a secure connection: the TLS handshake did not end within %1 seconds</source>
        <translation>il server non supporta una connessione sicura: l&apos;handshake TLS non si è concluso entro %1 secondi</translation>
    </message>
    <message>
        <source>the server does not speak a secure connection: the TLS handshake failed (%1)</source>
        <translation>il server non supporta una connessione sicura: l&apos;handshake TLS non è riuscito (%1)</translation>
    </message>
</context>
<context>
    <name>ID.ManualMarks</name>
    <message>
        <source>The right iris must lie to the right of the left iris. Please click again.</source>
        <translation>L&apos;iride destra deve trovarsi a destra dell&apos;iride sinistra. Fare di nuovo clic.</translation>
    </message>
    <message>
        <source>The top of the head must lie above the eyes. Please click again.</source>
        <translation>La sommità della testa deve trovarsi sopra gli occhi. Fare di nuovo clic.</translation>
    </message>
    <message>
        <source>The bottom of the chin must lie below the eyes. Please click again.</source>
        <translation>La punta del mento deve trovarsi sotto gli occhi. Fare di nuovo clic.</translation>
    </message>
    <message>
        <source>The left side of the head must lie to the left of the eyes. Please click again.</source>
        <translation>Il lato sinistro della testa deve trovarsi a sinistra degli occhi. Fare di nuovo clic.</translation>
    </message>
    <message>
        <source>The right side of the head must lie to the right of the eyes. Please click again.</source>
        <translation>Il lato destro della testa deve trovarsi a destra degli occhi. Fare di nuovo clic.</translation>
    </message>
</context>
<context>
    <name>IDManagementModuleText</name>
    <message>
        <source>The value of column Price in table ID is out of range.</source>
        <translation>Il valore della colonna Price nella tabella ID è fuori intervallo.</translation>
    </message>
</context>
<context>
    <name>ImageFilters</name>
    <message>
        <source>Sharpening failed: %1</source>
        <translation>La nitidezza non è riuscita: %1</translation>
    </message>
    <message>
        <source>Cannot scale a picture to %1 x %2 pixels</source>
        <translation>Impossibile ridimensionare un&apos;immagine a %1 x %2 pixel</translation>
    </message>
    <message>
        <source>Layers of different sizes cannot be merged</source>
        <translation>Livelli di dimensioni diverse non possono essere uniti</translation>
    </message>
</context>
<context>
    <name>Inpaint</name>
    <message>
        <source>The brush has no size</source>
        <translation>Il pennello non ha dimensione</translation>
    </message>
</context>
<context>
    <name>JpegWriterText</name>
    <message>
        <source>Cannot write %1: the picture is empty.</source>
        <translation>Impossibile scrivere %1: l&apos;immagine è vuota.</translation>
    </message>
    <message>
        <source>Cannot write %1: the resolution %2 dpi cannot be stored in a JPEG file.</source>
        <translation>Impossibile scrivere %1: la risoluzione di %2 dpi non può essere salvata in un file JPEG.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>Layout.Module</name>
    <message>
        <source>Range check error: a paper side of %1 mm is too long.</source>
        <translation>Errore di intervallo: un lato della carta di %1 mm è troppo lungo.</translation>
    </message>
</context>
<context>
    <name>LayoutModuleText</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice di elenco fuori dai limiti (%1)</translation>
    </message>
    <message>
        <source>Range check error: a length of %1 pixels is out of range.</source>
        <translation>Errore di intervallo: una lunghezza di %1 pixel è fuori intervallo.</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Dimensione automatica</translation>
    </message>
    <message>
        <source>The printing area is too small. Please change layout settings.</source>
        <translation>L&apos;area di stampa è troppo piccola. Modifica le impostazioni del layout.</translation>
    </message>
    <message>
        <source>The sheet holds no photo. Please change the number of photos.</source>
        <translation>Il foglio non contiene alcuna foto. Modifica il numero di foto.</translation>
    </message>
    <message>
        <source>The sheet of %1 x %2 pixels is too large.</source>
        <translation>Il foglio di %1 x %2 pixel è troppo grande.</translation>
    </message>
    <message>
        <source>Cannot read the logo picture %1.</source>
        <translation>Impossibile leggere l&apos;immagine del logo %1.</translation>
    </message>
    <message>
        <source>There is no sheet to print.</source>
        <translation>Non c&apos;è nessun foglio da stampare.</translation>
    </message>
</context>
<context>
    <name>ObjectsFinder</name>
    <message>
        <source>The cascade file &quot;%1&quot; does not exist.</source>
        <translation>Il file di cascata &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <source>The cascade file &quot;%1&quot; could not be loaded.</source>
        <translation>Impossibile caricare il file di cascata &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown classifier &quot;%1&quot;.</source>
        <translation>Classificatore sconosciuto &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The search divisor must be at least 1 (it is %1).</source>
        <translation>Il divisore di ricerca deve essere almeno 1 (è %1).</translation>
    </message>
    <message>
        <source>The search scale factor must be above 1 (it is %1).</source>
        <translation>Il fattore di scala della ricerca deve essere maggiore di 1 (è %1).</translation>
    </message>
    <message>
        <source>The object search failed: %1</source>
        <translation>La ricerca degli oggetti non è riuscita: %1</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be loaded: %2</source>
        <translation>Impossibile caricare l&apos;immagine &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the file is not a picture in a known format.</source>
        <translation>il file non è un&apos;immagine in un formato conosciuto.</translation>
    </message>
    <message>
        <source>the file is damaged: it declares %1 x %2 pixels but holds %3 x %4.</source>
        <translation>il file è danneggiato: dichiara %1 x %2 pixel ma ne contiene %3 x %4.</translation>
    </message>
    <message>
        <source>a thumbnail of it needs %1 MB of memory, more than the %2 MB allowed.</source>
        <translation>la sua miniatura richiede %1 MB di memoria, più dei %2 MB ammessi.</translation>
    </message>
    <message>
        <source>the file holds more than %1 scans.</source>
        <translation>il file contiene più di %1 passate (scan).</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>il file non esiste.</translation>
    </message>
    <message>
        <source>the file cannot be read.</source>
        <translation>il file non può essere letto.</translation>
    </message>
    <message>
        <source>not enough memory.</source>
        <translation>memoria insufficiente.</translation>
    </message>
    <message>
        <source>the file is damaged: it ends before the picture does.</source>
        <translation>il file è danneggiato: finisce prima dell&apos;immagine.</translation>
    </message>
    <message>
        <source>the file is damaged or cannot be decoded.</source>
        <translation>il file è danneggiato o non può essere decodificato.</translation>
    </message>
    <message>
        <source>decoding it takes longer than a picture of its size may take.</source>
        <translation>la decodifica richiede più tempo di quanto sia ammesso per un&apos;immagine di queste dimensioni.</translation>
    </message>
    <message>
        <source>it is not a file but a folder, device or pipe.</source>
        <translation>non è un file ma una cartella, un dispositivo o una pipe.</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB.</source>
        <translation>il file è più grande di %1 MB.</translation>
    </message>
    <message>
        <source>the file declares no picture size.</source>
        <translation>il file non indica alcuna dimensione dell&apos;immagine.</translation>
    </message>
    <message>
        <source>the picture declares %1 x %2 pixels, more than the %3 pixels allowed on a side.</source>
        <translation>l&apos;immagine dichiara %1 x %2 pixel, più dei %3 pixel ammessi per lato.</translation>
    </message>
    <message>
        <source>the picture declares %1 x %2 pixels, more than the %3 megapixels allowed.</source>
        <translation>l&apos;immagine dichiara %1 x %2 pixel, più dei %3 megapixel ammessi.</translation>
    </message>
    <message>
        <source>the file is damaged: %1 bytes cannot hold a picture of %2 x %3 pixels.</source>
        <translation>il file è danneggiato: %1 byte non possono contenere un&apos;immagine di %2 x %3 pixel.</translation>
    </message>
    <message>
        <source>the file is damaged: a part of it declares more bytes than the file holds.</source>
        <translation>il file è danneggiato: una sua parte dichiara più byte di quanti il file ne contenga.</translation>
    </message>
    <message>
        <source>the file holds %1 bytes of extra data, more than the %2 allowed.</source>
        <translation>il file contiene %1 byte di dati aggiuntivi, più dei %2 ammessi.</translation>
    </message>
    <message>
        <source>the file is damaged: it has no picture header.</source>
        <translation>il file è danneggiato: manca l&apos;intestazione dell&apos;immagine.</translation>
    </message>
    <message>
        <source>the Photoshop file is damaged.</source>
        <translation>il file Photoshop è danneggiato.</translation>
    </message>
</context>
<context>
    <name>PrintBackendText</name>
    <message>
        <source>Printing on %1 failed: the print file in %2 could not be written in full (%3).</source>
        <translation>La stampa su %1 non è riuscita: non è stato possibile scrivere per intero il file di stampa in %2 (%3).</translation>
    </message>
    <message>
        <source>Printing on %1 failed: no temporary folder can be made in %2 (%3).</source>
        <translation>La stampa su %1 non è riuscita: impossibile creare una cartella temporanea in %2 (%3).</translation>
    </message>
    <message>
        <source>the file is incomplete</source>
        <translation>il file è incompleto</translation>
    </message>
    <message>
        <source>There is no printer number %1.</source>
        <translation>Non esiste la stampante numero %1.</translation>
    </message>
    <message>
        <source>The printer does not accept the paper %1.</source>
        <translation>La stampante non accetta la carta %1.</translation>
    </message>
    <message>
        <source>The printer has no paper number %1.</source>
        <translation>La stampante non ha la carta numero %1.</translation>
    </message>
    <message>
        <source>The printer does not accept a paper of %1 x %2 mm.</source>
        <translation>La stampante non accetta carta di %1 x %2 mm.</translation>
    </message>
    <message>
        <source>There is nothing to print.</source>
        <translation>Non c&apos;è niente da stampare.</translation>
    </message>
    <message>
        <source>Cannot start printing on %1.</source>
        <translation>Impossibile avviare la stampa su %1.</translation>
    </message>
    <message>
        <source>Printing on %1 failed.</source>
        <translation>La stampa su %1 non è riuscita.</translation>
    </message>
</context>
<context>
    <name>ProgramModuleText</name>
    <message>
        <source>unknown reason</source>
        <translation>motivo sconosciuto</translation>
    </message>
    <message>
        <source>The program&apos;s folder cannot be found (%1 cannot be read), so the program&apos;s modules cannot be loaded.</source>
        <translation>Impossibile trovare la cartella del programma (%1 non è leggibile); i moduli del programma non possono quindi essere caricati.</translation>
    </message>
    <message>
        <source>The program&apos;s module &quot;%1&quot; is missing; install the program again.</source>
        <translation>Il modulo del programma «%1» manca; reinstallare il programma.</translation>
    </message>
    <message>
        <source>The program&apos;s module &quot;%1&quot; could not be loaded: %2</source>
        <translation>Impossibile caricare il modulo del programma «%1»: %2</translation>
    </message>
    <message>
        <source>The program&apos;s module &quot;%1&quot; does not fit this program (it lacks %2); install the program again.</source>
        <translation>Il modulo del programma «%1» non corrisponde a questo programma (manca %2); reinstallare il programma.</translation>
    </message>
</context>
<context>
    <name>RangeCheck</name>
    <message>
        <source>Range check error</source>
        <translation>Errore di controllo dell&apos;intervallo</translation>
    </message>
</context>
<context>
    <name>RulesDatabaseText</name>
    <message>
        <source>The built-in database script %1 is missing.</source>
        <translation>Manca lo script di database incorporato %1.</translation>
    </message>
    <message>
        <source>The database %1 exists already.</source>
        <translation>Il database %1 esiste già.</translation>
    </message>
    <message>
        <source>Cannot create a file in %1: %2</source>
        <translation>Impossibile creare un file in %1: %2</translation>
    </message>
    <message>
        <source>Cannot store the database %1: %2</source>
        <translation>Impossibile salvare il database %1: %2</translation>
    </message>
    <message>
        <source>the table %1 is missing</source>
        <translation>manca la tabella %1</translation>
    </message>
    <message>
        <source>The rules database %1 is damaged (%2). Close the program and put back a copy of this file from a backup; or move the file away (rename it), and the program starts next time with a new rules database holding the starter rules.</source>
        <translation>Il database delle regole %1 è danneggiato (%2). Chiudere il programma e ripristinare una copia di questo file da un backup; oppure spostare il file (rinominarlo) e al prossimo avvio il programma partirà con un nuovo database delle regole con le regole iniziali.</translation>
    </message>
</context>
<context>
    <name>Signing</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>The signing key must be %1 bytes long</source>
        <translation>La chiave di firma deve essere lunga %1 byte</translation>
    </message>
</context>
<context>
    <name>SingleInstanceText</name>
    <message>
        <source>The user&apos;s runtime folder is not available.</source>
        <translation>La cartella di runtime dell&apos;utente non è disponibile.</translation>
    </message>
    <message>
        <source>Cannot listen on %1: %2</source>
        <translation>Impossibile restare in ascolto su %1: %2</translation>
    </message>
    <message>
        <source>Cannot make the lock file %1: %2</source>
        <translation>Impossibile creare il file di blocco %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the file %1: %2</source>
        <translation>Impossibile bloccare il file %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the folder %1: %2</source>
        <translation>Impossibile bloccare la cartella %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: a link has that name, and no lock is taken through links. Remove the link.</source>
        <translation>Impossibile bloccare %1: un collegamento ha questo nome e nessun blocco viene posto tramite collegamenti. Rimuovere il collegamento.</translation>
    </message>
</context>
<context>
    <name>StartText</name>
    <message>
        <source>Vorlane is already running for this account. Use its open window, or close it before you start Vorlane again.</source>
        <translation>Vorlane è già in esecuzione per questo account. Usare la finestra aperta, oppure chiuderla prima di avviare di nuovo Vorlane.</translation>
    </message>
    <message>
        <source>Vorlane cannot start: it cannot make sure that no other copy of it uses its data folder. %1</source>
        <translation>Vorlane non può avviarsi: non può garantire che nessun&apos;altra copia del programma usi la sua cartella dei dati. %1</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written to: %2. Vorlane works, but its settings and changes to rules and layouts cannot be saved.</source>
        <translation>Impossibile scrivere nella cartella dei dati %1: %2. Vorlane funziona, ma le sue impostazioni e le modifiche a regole e layout non possono essere salvate.</translation>
    </message>
</context>
<context>
    <name>StraightenedCopy</name>
    <message>
        <source>The straightened copy %1 cannot be created: %2</source>
        <translation>Impossibile creare la copia raddrizzata %1: %2</translation>
    </message>
</context>
<context>
    <name>TAdjustFrame</name>
    <message>
        <source>Compare original</source>
        <translation>Confronta con l&apos;originale</translation>
    </message>
    <message>
        <source>Fit-in preview</source>
        <translation>Anteprima adattata</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Dimensione pennello</translation>
    </message>
    <message>
        <source>Range size</source>
        <translation>Dimensione area</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Unsharp mask</source>
        <translation>Maschera di contrasto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Unsharp L1</source>
        <translation>Nitidezza L1</translation>
    </message>
    <message>
        <source>Unsharp L2</source>
        <translation>Nitidezza L2</translation>
    </message>
    <message>
        <source>Unsharp L3</source>
        <translation>Nitidezza L3</translation>
    </message>
    <message>
        <source>PerfectTouch</source>
        <translation>PerfectTouch</translation>
    </message>
    <message>
        <source>Healing brush</source>
        <translation>Pennello correttivo</translation>
    </message>
</context>
<context>
    <name>TAdjustPage</name>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Cyan / Red</source>
        <translation>Ciano / Rosso</translation>
    </message>
    <message>
        <source>Magenta / Green</source>
        <translation>Magenta / Verde</translation>
    </message>
    <message>
        <source>Yellow / Blue</source>
        <translation>Giallo / Blu</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Hue/Saturation</source>
        <translation>Tonalità/Saturazione</translation>
    </message>
    <message>
        <source>Color balance</source>
        <translation>Bilanciamento colore</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Luminosità/Contrasto</translation>
    </message>
    <message>
        <source>Picture improve</source>
        <translation>Migliora immagine</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Gray levels</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>Output levels</source>
        <translation>Livelli di output</translation>
    </message>
    <message>
        <source>Unsharp mask</source>
        <translation>Maschera di contrasto</translation>
    </message>
    <message>
        <source>Unsharp L1</source>
        <translation>Nitidezza L1</translation>
    </message>
    <message>
        <source>Unsharp L2</source>
        <translation>Nitidezza L2</translation>
    </message>
    <message>
        <source>Unsharp L3</source>
        <translation>Nitidezza L3</translation>
    </message>
    <message>
        <source>PerfectTouch</source>
        <translation>PerfectTouch</translation>
    </message>
    <message>
        <source>Not applied</source>
        <translation>Non applicato</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Applicato</translation>
    </message>
</context>
<context>
    <name>TBackgroundWizard</name>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Grigio chiaro</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Azzurro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Off-white</source>
        <translation>Bianco sporco</translation>
    </message>
    <message>
        <source>Background clean&amp;replace</source>
        <translation>Pulisci e sostituisci lo sfondo</translation>
    </message>
    <message>
        <source>Use this wizard to clean the background from shadows and to replace it with another color</source>
        <translation>Con questa procedura guidata pulisci lo sfondo dalle ombre e lo sostituisci con un altro colore</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Head and shoulders profile</source>
        <translation>Profilo di testa e spalle</translation>
    </message>
    <message>
        <source>Use the left button to trace the profile of the head and shoulders.</source>
        <translation>Traccia il profilo di testa e spalle con il tasto sinistro.</translation>
    </message>
    <message>
        <source>Use the right button to clear the trace.</source>
        <translation>Cancella il tracciato con il tasto destro.</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Fine cleaning</source>
        <translation>Pulizia fine</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Change the threshold to find the best cleaning result.</source>
        <translation>Modifica la soglia per ottenere la pulizia migliore.</translation>
    </message>
    <message>
        <source>Background replace is also possible.</source>
        <translation>È possibile anche sostituire lo sfondo.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Altro...</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Immagine di sfondo</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>The head and shoulder profile trace is not complete. Please retry.</source>
        <translation>Il profilo di testa e spalle non è completo. Riprova.</translation>
    </message>
    <message>
        <source>Supported Images </source>
        <translation>Immagini supportate </translation>
    </message>
</context>
<context>
    <name>TBrisoltFrame</name>
    <message>
        <source>Order#0000</source>
        <translation>Ordine#0000</translation>
    </message>
    <message>
        <source>The document rule in use, &quot;%1&quot;, has been deleted. Please choose the rule to work with.</source>
        <translation>La regola del documento in uso, &quot;%1&quot;, è stata eliminata. Scegliere la regola con cui lavorare.</translation>
    </message>
</context>
<context>
    <name>TComparePictureFrame</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Choose this picture</source>
        <translation>Scegli questa immagine</translation>
    </message>
    <message>
        <source>Fit in the view</source>
        <translation>Adatta alla vista</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Ruota a sinistra</translation>
    </message>
</context>
<context>
    <name>TComparePicturesListFrame</name>
    <message>
        <source>Max columns</source>
        <translation>Colonne max</translation>
    </message>
    <message>
        <source>Max rows</source>
        <translation>Righe max</translation>
    </message>
    <message>
        <source>Max photos:</source>
        <translation>Foto max:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Più colonne</translation>
    </message>
    <message>
        <source>Fewer columns</source>
        <translation>Meno colonne</translation>
    </message>
    <message>
        <source>More rows</source>
        <translation>Più righe</translation>
    </message>
    <message>
        <source>Fewer rows</source>
        <translation>Meno righe</translation>
    </message>
</context>
<context>
    <name>TCropPage</name>
    <message>
        <source>Rotate/Straighten Photo</source>
        <translation>Ruota/raddrizza la foto</translation>
    </message>
    <message>
        <source>Press on &quot;Rotate&quot; button to rotate the photo until she looks like the picture below. Press &quot;next&quot; button to continue.</source>
        <translation>Premi &quot;Ruota&quot; finché la foto non appare come l&apos;immagine qui sotto. Premi &quot;Avanti&quot; per continuare.</translation>
    </message>
    <message>
        <source>Select the left iris center</source>
        <translation>Seleziona il centro dell&apos;iride sinistra</translation>
    </message>
    <message>
        <source>Move the mouse around the left liris center. When it&apos;s centered click on left button of the mouse.</source>
        <translation>Porta il mouse al centro dell&apos;iride sinistra. Quando è centrato, fai clic con il tasto sinistro.</translation>
    </message>
    <message>
        <source>Select the right iris center</source>
        <translation>Seleziona il centro dell&apos;iride destra</translation>
    </message>
    <message>
        <source>Move the mouse around the right iris center. When it&apos;s centered click on left button of the mouse.</source>
        <translation>Porta il mouse al centro dell&apos;iride destra. Quando è centrato, fai clic con il tasto sinistro.</translation>
    </message>
    <message>
        <source>Select the top of the head</source>
        <translation>Seleziona la sommità della testa</translation>
    </message>
    <message>
        <source>Move the mouse on the top of the head and then click on left button of the mouse.</source>
        <translation>Porta il mouse sulla sommità della testa e fai clic con il tasto sinistro.</translation>
    </message>
    <message>
        <source>Select the bottom of the chin</source>
        <translation>Seleziona la punta del mento</translation>
    </message>
    <message>
        <source>Move the mouse on the bottom of the chin and then click on left button of the mouse.</source>
        <translation>Porta il mouse sulla punta del mento e fai clic con il tasto sinistro.</translation>
    </message>
    <message>
        <source>Select the left side of the head</source>
        <translation>Seleziona il lato sinistro della testa</translation>
    </message>
    <message>
        <source>Move the mouse on the left side of the head and then click on left button of the mouse.</source>
        <translation>Porta il mouse sul lato sinistro della testa e fai clic con il tasto sinistro.</translation>
    </message>
    <message>
        <source>Select the right side of the head</source>
        <translation>Seleziona il lato destro della testa</translation>
    </message>
    <message>
        <source>Move the mouse on the right side of the head and then click on left button of the mouse.</source>
        <translation>Porta il mouse sul lato destro della testa e fai clic con il tasto sinistro.</translation>
    </message>
    <message>
        <source>Photo sample</source>
        <translation>Foto di esempio</translation>
    </message>
    <message>
        <source>Tip of the chin / Top of the head</source>
        <translation>Punta del mento / sommità della testa</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Occhi</translation>
    </message>
    <message>
        <source>Horizontal face center</source>
        <translation>Centro orizzontale del viso</translation>
    </message>
    <message>
        <source>Left / Right sides of the face</source>
        <translation>Lati sinistro / destro del viso</translation>
    </message>
    <message>
        <source>image rotation degrees</source>
        <translation>gradi di rotazione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Facial area</source>
        <translation>Area del viso</translation>
    </message>
    <message>
        <source>Head size</source>
        <translation>Dimensione della testa</translation>
    </message>
    <message>
        <source>Eyes distance</source>
        <translation>Distanza degli occhi</translation>
    </message>
    <message>
        <source>Wizard Crop-Mode</source>
        <translation>Procedura di ritaglio</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>TExportIDForm</name>
    <message>
        <source>Please select at least one export mode</source>
        <translation>Seleziona almeno una modalità di esportazione.</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Impostazioni di esportazione</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffisso</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No folder given: the files go to your pictures folder %1</source>
        <translation>Nessuna cartella indicata: i file vanno nella tua cartella immagini %1</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Il file %1 esiste già. Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>Export the photo</source>
        <translation>Esporta la foto</translation>
    </message>
    <message>
        <source>Export the sheet</source>
        <translation>Esporta il foglio</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2.</source>
        <translation>Impossibile creare la cartella %1: %2.</translation>
    </message>
    <message>
        <source>No files can be written into the folder %1: %2.</source>
        <translation>Impossibile scrivere file nella cartella %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a link. Nothing is written through links: please choose another name.</source>
        <translation>%1 è un collegamento. Nulla viene scritto attraverso i collegamenti: scegliere un altro nome.</translation>
    </message>
    <message>
        <source>%1 is not a file. Please choose another name.</source>
        <translation>%1 non è un file. Scegliere un altro nome.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Do you want to create it?</source>
        <translation>La cartella %1 non esiste. Vuoi crearla?</translation>
    </message>
</context>
<context>
    <name>TExtensionFilterMenu</name>
    <message>
        <source>Available extensions filter</source>
        <translation>Filtro estensioni</translation>
    </message>
    <message>
        <source>Close Filter</source>
        <translation>Chiudi filtro</translation>
    </message>
</context>
<context>
    <name>TIDManagementForm</name>
    <message>
        <source>No IDs available for this country</source>
        <translation>Nessun documento disponibile per questo paese</translation>
    </message>
    <message>
        <source>Available Countries / Area</source>
        <translation>Paesi / aree disponibili</translation>
    </message>
    <message>
        <source>Available IDs for the Country</source>
        <translation>Documenti disponibili per il paese</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Nome</translation>
    </message>
    <message>
        <source>- ID Information</source>
        <translation>- Informazioni documento</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Background info</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation>Tipo di documento</translation>
    </message>
    <message>
        <source>Unit of measure</source>
        <translation>Unità di misura</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pollici</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Angoli</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Prezzi</translation>
    </message>
    <message>
        <source>Face detection method</source>
        <translation>Metodo di rilevamento del volto</translation>
    </message>
    <message>
        <source>Two points - based</source>
        <translation>Su due punti</translation>
    </message>
    <message>
        <source>Trhee points - based</source>
        <translation>Su tre punti</translation>
    </message>
    <message>
        <source>Paper finishing</source>
        <translation>Finitura della carta</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Check facial area</source>
        <translation>Controlla area del viso</translation>
    </message>
    <message>
        <source>Check eyes distance</source>
        <translation>Controlla distanza degli occhi</translation>
    </message>
    <message>
        <source>Important requirements</source>
        <translation>Requisiti importanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Choose the ID type of the rule before saving it.</source>
        <translation>Scegli il tipo di documento della regola prima di salvarla.</translation>
    </message>
    <message>
        <source>Choose the country of the rule before saving it.</source>
        <translation>Scegli il paese della regola prima di salvarla.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Margine superiore</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Margine inferiore</translation>
    </message>
    <message>
        <source>Facial area</source>
        <translation>Area del viso</translation>
    </message>
    <message>
        <source>Head size</source>
        <translation>Dimensione della testa</translation>
    </message>
    <message>
        <source>Number of photos</source>
        <translation>Numero di foto</translation>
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
        <translation>pollici</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Select ID type</source>
        <translation>Scegli il tipo di documento</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Margine superiore</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Margine inferiore</translation>
    </message>
    <message>
        <source>Requirements</source>
        <translation>Requisiti</translation>
    </message>
</context>
<context>
    <name>TLayoutFrame</name>
    <message>
        <source>Arrange manually</source>
        <translation>Disponi a mano</translation>
    </message>
    <message>
        <source>Fit-in preview</source>
        <translation>Anteprima adattata</translation>
    </message>
</context>
<context>
    <name>TLayoutModule</name>
    <message>
        <source>The paper band %1 is %2 mm wide; a band is at most %3 mm.</source>
        <translation>Il rotolo di carta %1 è largo %2 mm; un rotolo è largo al massimo %3 mm.</translation>
    </message>
    <message>
        <source>The stored layout %1 has %2 = %3; a length is never negative.</source>
        <translation>Il layout salvato %1 ha %2 = %3; una lunghezza non è mai negativa.</translation>
    </message>
</context>
<context>
    <name>TLayoutPage</name>
    <message>
        <source>Page borders</source>
        <translation>Margini della pagina</translation>
    </message>
    <message>
        <source>T/B</source>
        <translation>S/I</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>S/D</translation>
    </message>
    <message>
        <source>Horizontal space between photo</source>
        <translation>Spazio orizzontale tra le foto</translation>
    </message>
    <message>
        <source>Id bleed</source>
        <translation>Abbondanza</translation>
    </message>
    <message>
        <source>Number of photos</source>
        <translation>Numero di foto</translation>
    </message>
    <message>
        <source>Max row number</source>
        <translation>Numero max di righe</translation>
    </message>
    <message>
        <source>Length (estimated)</source>
        <translation>Lunghezza (stimata)</translation>
    </message>
    <message>
        <source>Band size</source>
        <translation>Larghezza nastro</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Print mark up</source>
        <translation>Segni di stampa</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Export JPG</source>
        <translation>Esporta JPG</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pollici</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>The document rule &quot;%1&quot; gives no photo size. Please check its width, height and resolution.</source>
        <translation>La regola &quot;%1&quot; non dà alcuna dimensione della foto. Controlla larghezza, altezza e risoluzione.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Assistance</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>TNumberFieldPanel</name>
    <message>
        <source>Increase</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuisci</translation>
    </message>
</context>
<context>
    <name>TPrintDialog</name>
    <message>
        <source>No printer installed</source>
        <translation>Nessuna stampante installata</translation>
    </message>
    <message>
        <source>Select printer</source>
        <translation>Scegli la stampante</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TSheetOutput</name>
    <message>
        <source>The photo and the sheet cannot both be written to %1.</source>
        <translation>La foto e il foglio non possono essere scritti entrambi in %1.</translation>
    </message>
</context>
<context>
    <name>TSourcesPanel</name>
    <message>
        <source>Load images</source>
        <translation>Carica immagini</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Select folder and press load</source>
        <translation>Scegli la cartella e carica</translation>
    </message>
    <message>
        <source>Available extensions filter</source>
        <translation>Filtro estensioni</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Scheda</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Include sub folders</source>
        <translation>Includi sottocartelle</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Source change will erase the image list, continue?</source>
        <translation>Il cambio di origine cancellerà l&apos;elenco delle immagini. Continuare?</translation>
    </message>
</context>
<context>
    <name>TStepBar</name>
    <message>
        <source>ID Type</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglio</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Regola</translation>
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
        <translation>Salva impaginazione</translation>
    </message>
    <message>
        <source>Delete layout</source>
        <translation>Elimina impaginazione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Are you sure to delte layout: &quot;%1&quot;?</source>
        <translation>Eliminare davvero l&apos;impaginazione &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Saving under another name renames the stored layout &quot;%1&quot; to &quot;%2&quot;. Rename it, or save &quot;%2&quot; as a new layout and keep &quot;%1&quot; as it is?</source>
        <translation>Salvare con un altro nome rinomina l&apos;impaginazione salvata &quot;%1&quot; in &quot;%2&quot;. Rinominarla, oppure salvare &quot;%2&quot; come nuova impaginazione e lasciare &quot;%1&quot; com&apos;è?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Save as new</source>
        <translation>Salva come nuova</translation>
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
        <translation>Un&apos;immagine</translation>
    </message>
    <message>
        <source>Compare pictures</source>
        <translation>Confronta le immagini</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Edit date</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Ascending or descending</source>
        <translation>Crescente o decrescente</translation>
    </message>
</context>
<context>
    <name>TTopBar</name>
    <message>
        <source>ORDER ID:</source>
        <translation>ORDINE:</translation>
    </message>
</context>
<context>
    <name>UpdateClientText</name>
    <message>
        <source>Checking for updates at %1</source>
        <translation>Ricerca di aggiornamenti su %1</translation>
    </message>
    <message>
        <source>Version %1 is available (this is %2)</source>
        <translation>È disponibile la versione %1 (questa è la %2)</translation>
    </message>
    <message>
        <source>No newer version on the server (this is %1)</source>
        <translation>Nessuna versione più recente sul server (questa è la %1)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Download di %1</translation>
    </message>
    <message>
        <source>%1 has %2 bytes instead of %3</source>
        <translation>%1 ha %2 byte invece di %3</translation>
    </message>
    <message>
        <source>%1 does not match its SHA-256 digest</source>
        <translation>%1 non corrisponde alla sua impronta SHA-256</translation>
    </message>
    <message>
        <source>Installed %1</source>
        <translation>%1 installato</translation>
    </message>
    <message>
        <source>No checked control file</source>
        <translation>Nessun file di controllo verificato</translation>
    </message>
    <message>
        <source>Cannot create a private temporary folder: %1</source>
        <translation>Impossibile creare una cartella temporanea privata: %1</translation>
    </message>
    <message>
        <source>Version %1 installed</source>
        <translation>Versione %1 installata</translation>
    </message>
    <message>
        <source>Restarting the program</source>
        <translation>Riavvio del programma</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Installing version %1</source>
        <translation>Installazione della versione %1</translation>
    </message>
    <message>
        <source>%1 does not match its SHA-256 digest once installed; the earlier files were put back</source>
        <translation>%1 non corrisponde alla sua impronta SHA-256 dopo l&apos;installazione; i file precedenti sono stati ripristinati</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was installed</source>
        <translation>L&apos;aggiornamento è stato annullato; non è stato installato nulla</translation>
    </message>
</context>
<context>
    <name>UpdateControlFileText</name>
    <message>
        <source>The update control file is refused: %1</source>
        <translation>Il file di controllo dell&apos;aggiornamento è rifiutato: %1</translation>
    </message>
    <message>
        <source>it is not signed</source>
        <translation>non è firmato</translation>
    </message>
    <message>
        <source>its signature does not match the publisher&apos;s key</source>
        <translation>la sua firma non corrisponde alla chiave dell&apos;editore</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a version number</source>
        <translation>&quot;%1&quot; non è un numero di versione</translation>
    </message>
    <message>
        <source>a File line must have 6 fields</source>
        <translation>una riga File deve avere 6 campi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a SHA-256 digest</source>
        <translation>&quot;%1&quot; non è un&apos;impronta SHA-256</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an allowed file size</source>
        <translation>&quot;%1&quot; non è una dimensione di file ammessa</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an allowed file mode</source>
        <translation>&quot;%1&quot; non è una modalità di file ammessa</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an allowed server path</source>
        <translation>&quot;%1&quot; non è un percorso del server ammesso</translation>
    </message>
    <message>
        <source>a File line has no target</source>
        <translation>una riga File non ha destinazione</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a tab or a line break</source>
        <translation>&quot;%1&quot; contiene una tabulazione o un a capo</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>è più grande di %1 byte</translation>
    </message>
    <message>
        <source>it does not begin with the format line</source>
        <translation>non inizia con la riga del formato</translation>
    </message>
    <message>
        <source>the line &quot;%1&quot; is not understood</source>
        <translation>la riga &quot;%1&quot; non è comprensibile</translation>
    </message>
    <message>
        <source>it names no version</source>
        <translation>non indica alcuna versione</translation>
    </message>
</context>
<context>
    <name>UpdateMergeText</name>
    <message>
        <source>The catalog&apos;s table %1 has the column %2, which the rules database&apos;s table lacks; nothing was merged</source>
        <translation>La tabella %1 del catalogo ha la colonna %2, che manca alla tabella del database delle regole; non è stato unito nulla</translation>
    </message>
    <message>
        <source>Skipped %1 template: its country %2 is &quot;%3&quot; in the catalog but &quot;%4&quot; here</source>
        <translation>Modello %1 saltato: il suo paese %2 è &quot;%3&quot; nel catalogo ma &quot;%4&quot; qui</translation>
    </message>
</context>
<context>
    <name>UpdateModuleText</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>The update server address &quot;%1&quot; is refused: only https addresses are allowed</source>
        <translation>L&apos;indirizzo del server di aggiornamento &quot;%1&quot; è rifiutato: sono ammessi solo indirizzi https</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>Impossibile eliminare %1: %2</translation>
    </message>
    <message>
        <source>The program could not create its record of update checks. %1</source>
        <translation>Il programma non ha potuto creare il file in cui annota le ricerche di aggiornamenti. %1</translation>
    </message>
</context>
<context>
    <name>UpdateTargetsText</name>
    <message>
        <source>The update target &quot;%1&quot; is refused: %2</source>
        <translation>La destinazione dell&apos;aggiornamento &quot;%1&quot; è rifiutata: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>it climbs out of its folder with &quot;..&quot;</source>
        <translation>esce dalla sua cartella con &quot;..&quot;</translation>
    </message>
    <message>
        <source>the program&apos;s folder or the data folder does not exist</source>
        <translation>la cartella del programma o quella dei dati non esiste</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>è un collegamento simbolico</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it lies outside the program&apos;s folder and the data folder</source>
        <translation>si trova fuori dalla cartella del programma e da quella dei dati</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>The working folder &quot;%1&quot; cannot be used: %2</source>
        <translation>La cartella di lavoro &quot;%1&quot; non può essere usata: %2</translation>
    </message>
    <message>
        <source>no folder was given</source>
        <translation>non è stata indicata alcuna cartella</translation>
    </message>
    <message>
        <source>it is a link or not a folder</source>
        <translation>è un collegamento o non è una cartella</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>appartiene a un altro utente</translation>
    </message>
</context>
<context>
    <name>platform::IniFile</name>
    <message>
        <source>The settings file %1 was not saved and keeps its earlier content. %2</source>
        <translation>Il file delle impostazioni %1 non è stato salvato e mantiene il contenuto precedente. %2</translation>
    </message>
</context>
<context>
    <name>ID.Export</name>
    <message>
        <source>The photo could not be made from this picture.</source>
        <translation>Non è stato possibile ricavare la foto da questa immagine.</translation>
    </message>
</context>
<context>
    <name>ID.Module</name>
    <message>
        <source>No picture is loaded.</source>
        <translation>Nessuna immagine caricata.</translation>
    </message>
</context>
<context>
    <name>EndSignals</name>
    <message>
        <source>The end signals cannot be handled (%1): %2</source>
        <translation>I segnali di chiusura non possono essere gestiti (%1): %2</translation>
    </message>
    <message>
        <source>The end signals are handled already.</source>
        <translation>I segnali di chiusura sono già gestiti.</translation>
    </message>
</context>
<context>
    <name>Localizer</name>
    <message>
        <source>Cannot read the language file %1: %2</source>
        <translation>Impossibile leggere il file di lingua %1: %2</translation>
    </message>
    <message>
        <source>The language file %1 is no translation file.</source>
        <translation>Il file di lingua %1 non è un file di traduzione.</translation>
    </message>
    <message>
        <source>Cannot read Qt&apos;s language file %1: %2</source>
        <translation>Impossibile leggere il file di lingua di Qt %1: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s language file %1 is no translation file.</source>
        <translation>Il file di lingua di Qt %1 non è un file di traduzione.</translation>
    </message>
</context>
<context>
    <name>Layout.Geometry</name>
    <message>
        <source>Range check error: the sheet is too large.</source>
        <translation>Errore di intervallo: il foglio è troppo grande.</translation>
    </message>
</context>
</TS>
