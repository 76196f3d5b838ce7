<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Brisolt.Common</name>
    <message>
        <source>Cannot create the data folder %1</source>
        <translation>Impossible de créer le dossier de données %1</translation>
    </message>
    <message>
        <source>it is a file</source>
        <translation>c&apos;est un fichier</translation>
    </message>
    <message>
        <source>it is a link to %1, which cannot be reached (a share that is not mounted?)</source>
        <translation>c&apos;est un lien vers %1, qui est inaccessible (un partage non monté ?)</translation>
    </message>
    <message>
        <source>it is a link to %1, which is no folder</source>
        <translation>c&apos;est un lien vers %1, qui n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: %2. Vorlane works in %3 instead; the settings, rules and layouts there are used and kept until %1 is a folder again.</source>
        <translation>Le dossier de données %1 est inutilisable : %2. Vorlane travaille à la place dans %3 ; les réglages, règles et mises en page qui s&apos;y trouvent sont utilisés et conservés jusqu&apos;à ce que %1 redevienne un dossier.</translation>
    </message>
</context>
<context>
    <name>Brisolt.CropWizard</name>
    <message>
        <source>Inch</source>
        <translation> po</translation>
    </message>
</context>
<context>
    <name>Brisolt.Lang</name>
    <message>
        <source>Impossibile ottenere il percorso di sistema &lt;%s&gt;</source>
        <translation>Impossible d&apos;obtenir le chemin système &lt;%s&gt;</translation>
    </message>
    <message>
        <source>Source change will erase the image list, continue?</source>
        <translation>Changer de source effacera la liste des images. Continuer ?</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Do you want to cancel current composition?</source>
        <translation>Voulez-vous annuler la composition en cours ?</translation>
    </message>
    <message>
        <source>Impossible to recongize the face. Do you want to proceed manually?</source>
        <translation>Impossible de reconnaître le visage. Voulez-vous continuer manuellement ?</translation>
    </message>
    <message>
        <source>File not found: IEVision.dll</source>
        <translation>Fichier introuvable : IEVision.dll</translation>
    </message>
    <message>
        <source>Load image: File not found</source>
        <translation>Chargement de l&apos;image : fichier introuvable</translation>
    </message>
    <message>
        <source>New ID name</source>
        <translation>Nom du nouveau document</translation>
    </message>
    <message>
        <source>Are you sure to delte ID: &quot;%S - %S &quot;?</source>
        <translation>Voulez-vous vraiment supprimer le document « %S - %S » ?</translation>
    </message>
    <message>
        <source>Are you sure to modify ID: &quot;%S - %S &quot;?</source>
        <translation>Voulez-vous vraiment modifier le document « %S - %S » ?</translation>
    </message>
    <message>
        <source>Facial area</source>
        <translation>Zone du visage</translation>
    </message>
    <message>
        <source>Head size</source>
        <translation>Taille de la tête</translation>
    </message>
    <message>
        <source>Step %D of %D</source>
        <translation>Étape %D sur %D</translation>
    </message>
    <message>
        <source>[New Layout]</source>
        <translation>[Nouvelle mise en page]</translation>
    </message>
    <message>
        <source>Are you sure to delte layout: &quot;%S&quot;?</source>
        <translation>Voulez-vous vraiment supprimer la mise en page « %S » ?</translation>
    </message>
</context>
<context>
    <name>Brisolt.Module</name>
    <message>
        <source>The document rule &quot;%1&quot; gives a photo of %2 x %3 pixels; its width, height and resolution must not be negative.</source>
        <translation>La règle « %1 » donne une photo de %2 x %3 pixels ; sa largeur, sa hauteur et sa résolution ne doivent pas être négatives.</translation>
    </message>
</context>
<context>
    <name>BrisoltModuleText</name>
    <message>
        <source>The table %1 has no column %2.</source>
        <translation>La table %1 n&apos;a pas de colonne %2.</translation>
    </message>
    <message>
        <source>The value of column %1 in table %2 is out of range.</source>
        <translation>La valeur de la colonne %1 de la table %2 est hors limites.</translation>
    </message>
    <message>
        <source>The picture list has no view.</source>
        <translation>La liste des images n&apos;a pas de vue.</translation>
    </message>
</context>
<context>
    <name>Corvadine.Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>The cryptography library could not start</source>
        <translation>La bibliothèque de cryptographie n&apos;a pas pu démarrer</translation>
    </message>
</context>
<context>
    <name>CupsServerText</name>
    <message>
        <source>The printer %1 did not get the job: %2 It was cancelled.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas reçu la tâche : %2 La tâche a été annulée.</translation>
    </message>
    <message>
        <source>The job on the printer %1 may still print: %2 Look at the printer&apos;s queue before printing again.</source>
        <translation>La tâche sur l&apos;imprimante %1 peut encore être imprimée : %2 Consultez la file d&apos;attente de l&apos;imprimante avant d&apos;imprimer à nouveau.</translation>
    </message>
    <message>
        <source>the print server %1 did not confirm it within %2 seconds.</source>
        <translation>le serveur d&apos;impression %1 ne l&apos;a pas confirmée en %2 secondes.</translation>
    </message>
    <message>
        <source>the print server %1 did not take it in full (%2).</source>
        <translation>le serveur d&apos;impression %1 ne l&apos;a pas reçue en entier (%2).</translation>
    </message>
    <message>
        <source>The print server %1 does not answer.</source>
        <translation>Le serveur d&apos;impression %1 ne répond pas.</translation>
    </message>
    <message>
        <source>The printer %1 did not get the job: the print server %2 does not answer.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas reçu la tâche : le serveur d&apos;impression %2 ne répond pas.</translation>
    </message>
    <message>
        <source>The printer %1 did not get the job: the print server %2 cannot be reached (%3).</source>
        <translation>L&apos;imprimante %1 n&apos;a pas reçu la tâche : le serveur d&apos;impression %2 est injoignable (%3).</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job: %2</source>
        <translation>L&apos;imprimante %1 n&apos;a pas accepté la tâche : %2</translation>
    </message>
    <message>
        <source>The printer %1 did not get the job: the print server %2 has no such printer.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas reçu la tâche : le serveur d&apos;impression %2 ne connaît pas cette imprimante.</translation>
    </message>
</context>
<context>
    <name>DatabaseText</name>
    <message>
        <source>Cannot prepare the statement: %1</source>
        <translation>Impossible de préparer l&apos;instruction : %1</translation>
    </message>
    <message>
        <source>The database refused the statement: %1</source>
        <translation>La base de données a refusé l&apos;instruction : %1</translation>
    </message>
    <message>
        <source>The database has no table %1.</source>
        <translation>La base de données n&apos;a pas de table %1.</translation>
    </message>
    <message>
        <source>The table %1 has no column %2.</source>
        <translation>La table %1 n&apos;a pas de colonne %2.</translation>
    </message>
    <message>
        <source>The row has no column %1.</source>
        <translation>La ligne n&apos;a pas de colonne %1.</translation>
    </message>
    <message>
        <source>Database file not found: %1</source>
        <translation>Fichier de base de données introuvable : %1</translation>
    </message>
    <message>
        <source>Cannot open the database %1: %2</source>
        <translation>Impossible d&apos;ouvrir la base de données %1 : %2</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>La base de données n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>The row to change no longer exists.</source>
        <translation>La ligne à modifier n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The table %1 has no identifier left for a new row.</source>
        <translation>La table %1 n&apos;a plus d&apos;identifiant libre pour une nouvelle ligne.</translation>
    </message>
    <message>
        <source>Cannot start a transaction: %1</source>
        <translation>Impossible de démarrer une transaction : %1</translation>
    </message>
    <message>
        <source>Cannot commit the changes: %1</source>
        <translation>Impossible de valider les modifications : %1</translation>
    </message>
    <message>
        <source>it ran longer than the time allowed and was stopped.</source>
        <translation>elle a duré plus longtemps que permis et a été arrêtée.</translation>
    </message>
    <message>
        <source>The column %1 holds %2, which is not a whole number in range.</source>
        <translation>La colonne %1 contient %2, qui n&apos;est pas un entier dans les limites.</translation>
    </message>
    <message>
        <source>The column %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>La colonne %1 contient « %2 », qui n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The statement ran longer than %1 s and was stopped.</source>
        <translation>L&apos;instruction a duré plus de %1 s et a été arrêtée.</translation>
    </message>
    <message>
        <source>The database %1 holds the view %2; its tables must be plain tables.</source>
        <translation>La base de données %1 contient la vue %2 ; ses tables doivent être des tables simples.</translation>
    </message>
    <message>
        <source>The database %1 holds the trigger %2, which this program does not use.</source>
        <translation>La base de données %1 contient le déclencheur %2, que ce programme n&apos;utilise pas.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be read: %2</source>
        <translation>Le fichier de base de données %1 est illisible : %2</translation>
    </message>
    <message>
        <source>Database file not found: %1 is not a file</source>
        <translation>Fichier de base de données introuvable : %1 n&apos;est pas un fichier</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ErrorBoundary</name>
    <message>
        <source>There is not enough memory to finish this work.</source>
        <translation>La mémoire disponible ne suffit pas pour terminer ce travail.</translation>
    </message>
    <message>
        <source>The work could not be finished because of an unexpected failure. Its details are in the program&apos;s log.</source>
        <translation>Le travail n&apos;a pas pu être terminé à cause d&apos;une erreur inattendue. Les détails figurent dans le journal du programme.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>ExportNamesText</name>
    <message>
        <source>The file %1 would not be in the folder %2.</source>
        <translation>Le fichier %1 ne serait pas dans le dossier %2.</translation>
    </message>
    <message>
        <source>The photo and the sheet would both be written to %1. Please give them different suffixes.</source>
        <translation>La photo et la feuille seraient toutes deux écrites dans %1. Donnez-leur des suffixes différents.</translation>
    </message>
    <message>
        <source>Please enter a file name.</source>
        <translation>Veuillez saisir un nom de fichier.</translation>
    </message>
    <message>
        <source>The file name must not be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Le nom de fichier ne peut pas être « . » ni « .. ».</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; must not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Le nom de fichier « %1 » ne peut contenir ni « / », ni « \ », ni caractère NUL.</translation>
    </message>
    <message>
        <source>A suffix must be empty or hold more than blanks.</source>
        <translation>Un suffixe doit être vide ou contenir autre chose que des espaces.</translation>
    </message>
    <message>
        <source>A suffix must not be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Un suffixe ne peut pas être « . » ni « .. ».</translation>
    </message>
    <message>
        <source>The suffix &quot;%1&quot; must not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Le suffixe « %1 » ne peut contenir ni « / », ni « \ », ni caractère NUL.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a full path. Please give the whole path, starting with &quot;/&quot;, or choose the folder with &quot;...&quot;.</source>
        <translation>Le dossier « %1 » n&apos;est pas un chemin complet. Veuillez indiquer le chemin entier, commençant par « / », ou choisir le dossier avec « ... ».</translation>
    </message>
</context>
<context>
    <name>FileReplacementText</name>
    <message>
        <source>Cannot open the folder %1: %2</source>
        <translation>Impossible d&apos;ouvrir le dossier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: not a file name</source>
        <translation>Impossible d&apos;écrire %1 : ce n&apos;est pas un nom de fichier</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: a link has that name, and nothing is written through links. Remove it or choose another name.</source>
        <translation>Impossible d&apos;écrire %1 : un lien porte ce nom, et rien n&apos;est écrit à travers un lien. Supprimez-le ou choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Cannot write %1: something other than a file has that name.</source>
        <translation>Impossible d&apos;écrire %1 : autre chose qu&apos;un fichier porte ce nom.</translation>
    </message>
    <message>
        <source>the file is already closed</source>
        <translation>le fichier est déjà fermé</translation>
    </message>
    <message>
        <source>%1 bytes reached the disk instead of %2</source>
        <translation>%1 octets ont atteint le disque au lieu de %2</translation>
    </message>
    <message>
        <source>Cannot keep a copy of %1: %2</source>
        <translation>Impossible de garder une copie de %1 : %2</translation>
    </message>
    <message>
        <source>a file has that name already</source>
        <translation>un fichier porte déjà ce nom</translation>
    </message>
</context>
<context>
    <name>FolderAccessText</name>
    <message>
        <source>the folder or a folder above it does not exist</source>
        <translation>le dossier ou un dossier parent n&apos;existe pas</translation>
    </message>
    <message>
        <source>you have no permission to write there</source>
        <translation>vous n&apos;avez pas l&apos;autorisation d&apos;y écrire</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the medium is read-only</source>
        <translation>le support est en lecture seule</translation>
    </message>
</context>
<context>
    <name>HealingBrush</name>
    <message>
        <source>an unexpected failure. Its details are in the program&apos;s log.</source>
        <translation>une erreur inattendue. Les détails figurent dans le journal du programme.</translation>
    </message>
    <message>
        <source>An error was encountered processing this image: %1</source>
        <translation>Une erreur s&apos;est produite lors du traitement de cette image : %1</translation>
    </message>
</context>
<context>
    <name>HttpsFetchText</name>
    <message>
        <source>the server cannot be reached (%1)</source>
        <translation>le serveur est injoignable (%1)</translation>
    </message>
    <message>
        <source>no connection was made within %1 seconds</source>
        <translation>aucune connexion n&apos;a pu être établie en %1 secondes</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>la réponse dépasse %1 octets</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>le serveur n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>le serveur a répondu avec le statut %1</translation>
    </message>
    <message>
        <source>Refused to fetch %1: only https addresses are allowed</source>
        <translation>Récupération de %1 refusée : seules les adresses https sont autorisées</translation>
    </message>
    <message>
        <source>Cannot store %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>Cannot fetch %1: %2</source>
        <translation>Impossible de récupérer %1 : %2</translation>
    </message>
    <message>
        <source>the server did not answer in full within %1 seconds</source>
        <translation>le serveur n&apos;a pas répondu entièrement en %1 secondes</translation>
    </message>
    <message>
        <source>the server sent too slowly: %1 bytes in %2 seconds, at least %3 bytes a second are needed</source>
        <translation>le serveur a envoyé trop lentement : %1 octets en %2 secondes, il faut au moins %3 octets par seconde</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>the transfer was interrupted before it ended</source>
        <translation>le transfert a été interrompu avant sa fin</translation>
    </message>
    <message>
        <source>Fetching %1 was cancelled</source>
        <translation>La récupération de %1 a été annulée</translation>
    </message>
    <message>
        <source>the server does not speak a secure connection: the TLS handshake did not end within %1 seconds</source>
        <translation>le serveur n&apos;établit pas de connexion sécurisée : la négociation TLS ne s&apos;est pas achevée en %1 secondes</translation>
    </message>
    <message>
        <source>the server does not speak a secure connection: the TLS handshake failed (%1)</source>
        <translation>le serveur n&apos;établit pas de connexion sécurisée : la négociation TLS a échoué (%1)</translation>
    </message>
</context>
<context>
    <name>ID.ManualMarks</name>
    <message>
        <source>The right iris must lie to the right of the left iris. Please click again.</source>
        <translation>L&apos;iris droit doit se trouver à droite de l&apos;iris gauche. Veuillez cliquer à nouveau.</translation>
    </message>
    <message>
        <source>The top of the head must lie above the eyes. Please click again.</source>
        <translation>Le haut de la tête doit se trouver au-dessus des yeux. Veuillez cliquer à nouveau.</translation>
    </message>
    <message>
        <source>The bottom of the chin must lie below the eyes. Please click again.</source>
        <translation>Le bas du menton doit se trouver sous les yeux. Veuillez cliquer à nouveau.</translation>
    </message>
    <message>
        <source>The left side of the head must lie to the left of the eyes. Please click again.</source>
        <translation>Le côté gauche de la tête doit se trouver à gauche des yeux. Veuillez cliquer à nouveau.</translation>
    </message>
    <message>
        <source>The right side of the head must lie to the right of the eyes. Please click again.</source>
        <translation>Le côté droit de la tête doit se trouver à droite des yeux. Veuillez cliquer à nouveau.</translation>
    </message>
</context>
<context>
    <name>IDManagementModuleText</name>
    <message>
        <source>The value of column Price in table ID is out of range.</source>
        <translation>La valeur de la colonne Price de la table ID est hors limites.</translation>
    </message>
</context>
<context>
    <name>ImageFilters</name>
    <message>
        <source>Sharpening failed: %1</source>
        <translation>L&apos;accentuation a échoué : %1</translation>
    </message>
    <message>
        <source>Cannot scale a picture to %1 x %2 pixels</source>
        <translation>Impossible de redimensionner une image à %1 x %2 pixels</translation>
    </message>
    <message>
        <source>Layers of different sizes cannot be merged</source>
        <translation>Des calques de tailles différentes ne peuvent pas être fusionnés</translation>
    </message>
</context>
<context>
    <name>Inpaint</name>
    <message>
        <source>The brush has no size</source>
        <translation>Le pinceau n&apos;a pas de taille</translation>
    </message>
</context>
<context>
    <name>JpegWriterText</name>
    <message>
        <source>Cannot write %1: the picture is empty.</source>
        <translation>Impossible d&apos;écrire %1 : l&apos;image est vide.</translation>
    </message>
    <message>
        <source>Cannot write %1: the resolution %2 dpi cannot be stored in a JPEG file.</source>
        <translation>Impossible d&apos;écrire %1 : la résolution de %2 dpi ne peut pas être enregistrée dans un fichier JPEG.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>Layout.Module</name>
    <message>
        <source>Range check error: a paper side of %1 mm is too long.</source>
        <translation>Erreur de plage : un côté de papier de %1 mm est trop long.</translation>
    </message>
</context>
<context>
    <name>LayoutModuleText</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>Range check error: a length of %1 pixels is out of range.</source>
        <translation>Erreur de plage : une longueur de %1 pixels est hors limites.</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Taille automatique</translation>
    </message>
    <message>
        <source>The printing area is too small. Please change layout settings.</source>
        <translation>La zone d&apos;impression est trop petite. Modifiez les réglages de mise en page.</translation>
    </message>
    <message>
        <source>The sheet holds no photo. Please change the number of photos.</source>
        <translation>La feuille ne contient aucune photo. Modifiez le nombre de photos.</translation>
    </message>
    <message>
        <source>The sheet of %1 x %2 pixels is too large.</source>
        <translation>La feuille de %1 x %2 pixels est trop grande.</translation>
    </message>
    <message>
        <source>Cannot read the logo picture %1.</source>
        <translation>Impossible de lire l&apos;image du logo %1.</translation>
    </message>
    <message>
        <source>There is no sheet to print.</source>
        <translation>Il n&apos;y a aucune feuille à imprimer.</translation>
    </message>
</context>
<context>
    <name>ObjectsFinder</name>
    <message>
        <source>The cascade file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier de cascade « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The cascade file &quot;%1&quot; could not be loaded.</source>
        <translation>Le fichier de cascade « %1 » n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Unknown classifier &quot;%1&quot;.</source>
        <translation>Classificateur inconnu « %1 ».</translation>
    </message>
    <message>
        <source>The search divisor must be at least 1 (it is %1).</source>
        <translation>Le diviseur de recherche doit valoir au moins 1 (il vaut %1).</translation>
    </message>
    <message>
        <source>The search scale factor must be above 1 (it is %1).</source>
        <translation>Le facteur d&apos;échelle de recherche doit être supérieur à 1 (il vaut %1).</translation>
    </message>
    <message>
        <source>The object search failed: %1</source>
        <translation>La recherche d&apos;objets a échoué : %1</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be loaded: %2</source>
        <translation>Impossible de charger l&apos;image « %1 » : %2</translation>
    </message>
    <message>
        <source>the file is not a picture in a known format.</source>
        <translation>le fichier n&apos;est pas une image dans un format connu.</translation>
    </message>
    <message>
        <source>the file is damaged: it declares %1 x %2 pixels but holds %3 x %4.</source>
        <translation>le fichier est endommagé : il indique %1 x %2 pixels mais en contient %3 x %4.</translation>
    </message>
    <message>
        <source>a thumbnail of it needs %1 MB of memory, more than the %2 MB allowed.</source>
        <translation>sa vignette nécessite %1 Mo de mémoire, plus que les %2 Mo autorisés.</translation>
    </message>
    <message>
        <source>the file holds more than %1 scans.</source>
        <translation>le fichier contient plus de %1 passes (scans).</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>the file cannot be read.</source>
        <translation>le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>not enough memory.</source>
        <translation>mémoire insuffisante.</translation>
    </message>
    <message>
        <source>the file is damaged: it ends before the picture does.</source>
        <translation>le fichier est endommagé : il se termine avant l&apos;image.</translation>
    </message>
    <message>
        <source>the file is damaged or cannot be decoded.</source>
        <translation>le fichier est endommagé ou ne peut pas être décodé.</translation>
    </message>
    <message>
        <source>decoding it takes longer than a picture of its size may take.</source>
        <translation>son décodage dure plus longtemps que ne le permet une image de cette taille.</translation>
    </message>
    <message>
        <source>it is not a file but a folder, device or pipe.</source>
        <translation>ce n&apos;est pas un fichier mais un dossier, un périphérique ou un tube.</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB.</source>
        <translation>le fichier dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>the file declares no picture size.</source>
        <translation>le fichier n&apos;indique aucune taille d&apos;image.</translation>
    </message>
    <message>
        <source>the picture declares %1 x %2 pixels, more than the %3 pixels allowed on a side.</source>
        <translation>l&apos;image indique %1 x %2 pixels, plus que les %3 pixels autorisés par côté.</translation>
    </message>
    <message>
        <source>the picture declares %1 x %2 pixels, more than the %3 megapixels allowed.</source>
        <translation>l&apos;image indique %1 x %2 pixels, plus que les %3 mégapixels autorisés.</translation>
    </message>
    <message>
        <source>the file is damaged: %1 bytes cannot hold a picture of %2 x %3 pixels.</source>
        <translation>le fichier est endommagé : %1 octets ne peuvent pas contenir une image de %2 x %3 pixels.</translation>
    </message>
    <message>
        <source>the file is damaged: a part of it declares more bytes than the file holds.</source>
        <translation>le fichier est endommagé : une de ses parties indique plus d&apos;octets que le fichier n&apos;en contient.</translation>
    </message>
    <message>
        <source>the file holds %1 bytes of extra data, more than the %2 allowed.</source>
        <translation>le fichier contient %1 octets de données supplémentaires, plus que les %2 autorisés.</translation>
    </message>
    <message>
        <source>the file is damaged: it has no picture header.</source>
        <translation>le fichier est endommagé : il n&apos;a pas d&apos;en-tête d&apos;image.</translation>
    </message>
    <message>
        <source>the Photoshop file is damaged.</source>
        <translation>le fichier Photoshop est endommagé.</translation>
    </message>
</context>
<context>
    <name>PrintBackendText</name>
    <message>
        <source>Printing on %1 failed: the print file in %2 could not be written in full (%3).</source>
        <translation>L&apos;impression sur %1 a échoué : le fichier d&apos;impression dans %2 n&apos;a pas pu être écrit en entier (%3).</translation>
    </message>
    <message>
        <source>Printing on %1 failed: no temporary folder can be made in %2 (%3).</source>
        <translation>L&apos;impression sur %1 a échoué : impossible de créer un dossier temporaire dans %2 (%3).</translation>
    </message>
    <message>
        <source>the file is incomplete</source>
        <translation>le fichier est incomplet</translation>
    </message>
    <message>
        <source>There is no printer number %1.</source>
        <translation>Il n&apos;y a pas d&apos;imprimante numéro %1.</translation>
    </message>
    <message>
        <source>The printer does not accept the paper %1.</source>
        <translation>L&apos;imprimante n&apos;accepte pas le papier %1.</translation>
    </message>
    <message>
        <source>The printer has no paper number %1.</source>
        <translation>L&apos;imprimante n&apos;a pas de papier numéro %1.</translation>
    </message>
    <message>
        <source>The printer does not accept a paper of %1 x %2 mm.</source>
        <translation>L&apos;imprimante n&apos;accepte pas de papier de %1 x %2 mm.</translation>
    </message>
    <message>
        <source>There is nothing to print.</source>
        <translation>Il n&apos;y a rien à imprimer.</translation>
    </message>
    <message>
        <source>Cannot start printing on %1.</source>
        <translation>Impossible de lancer l&apos;impression sur %1.</translation>
    </message>
    <message>
        <source>Printing on %1 failed.</source>
        <translation>L&apos;impression sur %1 a échoué.</translation>
    </message>
</context>
<context>
    <name>ProgramModuleText</name>
    <message>
        <source>unknown reason</source>
        <translation>raison inconnue</translation>
    </message>
    <message>
        <source>The program&apos;s folder cannot be found (%1 cannot be read), so the program&apos;s modules cannot be loaded.</source>
        <translation>Le dossier du programme est introuvable (%1 ne peut pas être lu) ; les modules du programme ne peuvent donc pas être chargés.</translation>
    </message>
    <message>
        <source>The program&apos;s module &quot;%1&quot; is missing; install the program again.</source>
        <translation>Le module « %1 » du programme est absent ; réinstallez le programme.</translation>
    </message>
    <message>
        <source>The program&apos;s module &quot;%1&quot; could not be loaded: %2</source>
        <translation>Le module « %1 » du programme n&apos;a pas pu être chargé : %2</translation>
    </message>
    <message>
        <source>The program&apos;s module &quot;%1&quot; does not fit this program (it lacks %2); install the program again.</source>
        <translation>Le module « %1 » ne correspond pas à ce programme (il lui manque %2) ; réinstallez le programme.</translation>
    </message>
</context>
<context>
    <name>RangeCheck</name>
    <message>
        <source>Range check error</source>
        <translation>Erreur de vérification d&apos;étendue</translation>
    </message>
</context>
<context>
    <name>RulesDatabaseText</name>
    <message>
        <source>The built-in database script %1 is missing.</source>
        <translation>Le script de base de données intégré %1 est manquant.</translation>
    </message>
    <message>
        <source>The database %1 exists already.</source>
        <translation>La base de données %1 existe déjà.</translation>
    </message>
    <message>
        <source>Cannot create a file in %1: %2</source>
        <translation>Impossible de créer un fichier dans %1 : %2</translation>
    </message>
    <message>
        <source>Cannot store the database %1: %2</source>
        <translation>Impossible d&apos;enregistrer la base de données %1 : %2</translation>
    </message>
    <message>
        <source>the table %1 is missing</source>
        <translation>la table %1 manque</translation>
    </message>
    <message>
        <source>The rules database %1 is damaged (%2). Close the program and put back a copy of this file from a backup; or move the file away (rename it), and the program starts next time with a new rules database holding the starter rules.</source>
        <translation>La base de règles %1 est endommagée (%2). Fermez le programme et remettez une copie de ce fichier depuis une sauvegarde ; ou déplacez le fichier (renommez-le), et le programme démarrera la prochaine fois avec une nouvelle base de règles contenant les règles de départ.</translation>
    </message>
</context>
<context>
    <name>Signing</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>The signing key must be %1 bytes long</source>
        <translation>La clé de signature doit faire %1 octets</translation>
    </message>
</context>
<context>
    <name>SingleInstanceText</name>
    <message>
        <source>The user&apos;s runtime folder is not available.</source>
        <translation>Le dossier d&apos;exécution de l&apos;utilisateur n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Cannot listen on %1: %2</source>
        <translation>Impossible d&apos;écouter sur %1 : %2</translation>
    </message>
    <message>
        <source>Cannot make the lock file %1: %2</source>
        <translation>Impossible de créer le fichier de verrou %1 : %2</translation>
    </message>
    <message>
        <source>Cannot lock the file %1: %2</source>
        <translation>Impossible de verrouiller le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot lock the folder %1: %2</source>
        <translation>Impossible de verrouiller le dossier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: a link has that name, and no lock is taken through links. Remove the link.</source>
        <translation>Impossible de verrouiller %1 : un lien porte ce nom, et aucun verrou n&apos;est posé à travers un lien. Supprimez le lien.</translation>
    </message>
</context>
<context>
    <name>StartText</name>
    <message>
        <source>Vorlane is already running for this account. Use its open window, or close it before you start Vorlane again.</source>
        <translation>Vorlane est déjà en cours d&apos;exécution pour ce compte. Utilisez sa fenêtre ouverte, ou fermez-la avant de relancer Vorlane.</translation>
    </message>
    <message>
        <source>Vorlane cannot start: it cannot make sure that no other copy of it uses its data folder. %1</source>
        <translation>Vorlane ne peut pas démarrer : il ne peut pas s&apos;assurer qu&apos;aucune autre copie du programme n&apos;utilise son dossier de données. %1</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written to: %2. Vorlane works, but its settings and changes to rules and layouts cannot be saved.</source>
        <translation>Impossible d&apos;écrire dans le dossier de données %1 : %2. Vorlane fonctionne, mais ses réglages et les modifications des règles et des mises en page ne peuvent pas être enregistrés.</translation>
    </message>
</context>
<context>
    <name>StraightenedCopy</name>
    <message>
        <source>The straightened copy %1 cannot be created: %2</source>
        <translation>Impossible de créer la copie redressée %1 : %2</translation>
    </message>
</context>
<context>
    <name>TAdjustFrame</name>
    <message>
        <source>Compare original</source>
        <translation>Comparer à l&apos;original</translation>
    </message>
    <message>
        <source>Fit-in preview</source>
        <translation>Aperçu ajusté</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Range size</source>
        <translation>Taille de la zone</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Unsharp mask</source>
        <translation>Masque flou</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Unsharp L1</source>
        <translation>Netteté N1</translation>
    </message>
    <message>
        <source>Unsharp L2</source>
        <translation>Netteté N2</translation>
    </message>
    <message>
        <source>Unsharp L3</source>
        <translation>Netteté N3</translation>
    </message>
    <message>
        <source>PerfectTouch</source>
        <translation>PerfectTouch</translation>
    </message>
    <message>
        <source>Healing brush</source>
        <translation>Pinceau correcteur</translation>
    </message>
</context>
<context>
    <name>TAdjustPage</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Clarté</translation>
    </message>
    <message>
        <source>Cyan / Red</source>
        <translation>Cyan / Rouge</translation>
    </message>
    <message>
        <source>Magenta / Green</source>
        <translation>Magenta / Vert</translation>
    </message>
    <message>
        <source>Yellow / Blue</source>
        <translation>Jaune / Bleu</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Hue/Saturation</source>
        <translation>Teinte/Saturation</translation>
    </message>
    <message>
        <source>Color balance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Luminosité/Contraste</translation>
    </message>
    <message>
        <source>Picture improve</source>
        <translation>Améliorer l&apos;image</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Gray levels</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Output levels</source>
        <translation>Niveaux de sortie</translation>
    </message>
    <message>
        <source>Unsharp mask</source>
        <translation>Masque flou</translation>
    </message>
    <message>
        <source>Unsharp L1</source>
        <translation>Netteté N1</translation>
    </message>
    <message>
        <source>Unsharp L2</source>
        <translation>Netteté N2</translation>
    </message>
    <message>
        <source>Unsharp L3</source>
        <translation>Netteté N3</translation>
    </message>
    <message>
        <source>PerfectTouch</source>
        <translation>PerfectTouch</translation>
    </message>
    <message>
        <source>Not applied</source>
        <translation>Non appliqué</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Appliqué</translation>
    </message>
</context>
<context>
    <name>TBackgroundWizard</name>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Off-white</source>
        <translation>Blanc cassé</translation>
    </message>
    <message>
        <source>Background clean&amp;replace</source>
        <translation>Nettoyer et remplacer le fond</translation>
    </message>
    <message>
        <source>Use this wizard to clean the background from shadows and to replace it with another color</source>
        <translation>Cet assistant nettoie le fond de ses ombres et le remplace par une autre couleur</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Head and shoulders profile</source>
        <translation>Contour de la tête et des épaules</translation>
    </message>
    <message>
        <source>Use the left button to trace the profile of the head and shoulders.</source>
        <translation>Tracez le contour de la tête et des épaules avec le bouton gauche.</translation>
    </message>
    <message>
        <source>Use the right button to clear the trace.</source>
        <translation>Effacez le tracé avec le bouton droit.</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Fine cleaning</source>
        <translation>Nettoyage fin</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Change the threshold to find the best cleaning result.</source>
        <translation>Modifiez le seuil pour obtenir le meilleur nettoyage.</translation>
    </message>
    <message>
        <source>Background replace is also possible.</source>
        <translation>Le fond peut aussi être remplacé.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Autre...</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>The head and shoulder profile trace is not complete. Please retry.</source>
        <translation>Le contour de la tête et des épaules n&apos;est pas complet. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Supported Images </source>
        <translation>Images prises en charge </translation>
    </message>
</context>
<context>
    <name>TBrisoltFrame</name>
    <message>
        <source>Order#0000</source>
        <translation>Commande#0000</translation>
    </message>
    <message>
        <source>The document rule in use, &quot;%1&quot;, has been deleted. Please choose the rule to work with.</source>
        <translation>La règle de document utilisée, « %1 », a été supprimée. Veuillez choisir la règle avec laquelle travailler.</translation>
    </message>
</context>
<context>
    <name>TComparePictureFrame</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Choose this picture</source>
        <translation>Choisir cette photo</translation>
    </message>
    <message>
        <source>Fit in the view</source>
        <translation>Ajuster à la vue</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Tourner à gauche</translation>
    </message>
</context>
<context>
    <name>TComparePicturesListFrame</name>
    <message>
        <source>Max columns</source>
        <translation>Colonnes max.</translation>
    </message>
    <message>
        <source>Max rows</source>
        <translation>Lignes max.</translation>
    </message>
    <message>
        <source>Max photos:</source>
        <translation>Photos max. :</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Plus de colonnes</translation>
    </message>
    <message>
        <source>Fewer columns</source>
        <translation>Moins de colonnes</translation>
    </message>
    <message>
        <source>More rows</source>
        <translation>Plus de rangées</translation>
    </message>
    <message>
        <source>Fewer rows</source>
        <translation>Moins de rangées</translation>
    </message>
</context>
<context>
    <name>TCropPage</name>
    <message>
        <source>Rotate/Straighten Photo</source>
        <translation>Pivoter/redresser la photo</translation>
    </message>
    <message>
        <source>Press on &quot;Rotate&quot; button to rotate the photo until she looks like the picture below. Press &quot;next&quot; button to continue.</source>
        <translation>Appuyez sur « Pivoter » jusqu&apos;à ce que la photo ressemble à l&apos;image ci-dessous. Appuyez sur « Suivant » pour continuer.</translation>
    </message>
    <message>
        <source>Select the left iris center</source>
        <translation>Choisir le centre de l&apos;iris gauche</translation>
    </message>
    <message>
        <source>Move the mouse around the left liris center. When it&apos;s centered click on left button of the mouse.</source>
        <translation>Placez la souris au centre de l&apos;iris gauche. Une fois centrée, cliquez avec le bouton gauche.</translation>
    </message>
    <message>
        <source>Select the right iris center</source>
        <translation>Choisir le centre de l&apos;iris droit</translation>
    </message>
    <message>
        <source>Move the mouse around the right iris center. When it&apos;s centered click on left button of the mouse.</source>
        <translation>Placez la souris au centre de l&apos;iris droit. Une fois centrée, cliquez avec le bouton gauche.</translation>
    </message>
    <message>
        <source>Select the top of the head</source>
        <translation>Choisir le haut de la tête</translation>
    </message>
    <message>
        <source>Move the mouse on the top of the head and then click on left button of the mouse.</source>
        <translation>Placez la souris sur le haut de la tête, puis cliquez avec le bouton gauche.</translation>
    </message>
    <message>
        <source>Select the bottom of the chin</source>
        <translation>Choisir le bas du menton</translation>
    </message>
    <message>
        <source>Move the mouse on the bottom of the chin and then click on left button of the mouse.</source>
        <translation>Placez la souris sur le bas du menton, puis cliquez avec le bouton gauche.</translation>
    </message>
    <message>
        <source>Select the left side of the head</source>
        <translation>Choisir le côté gauche de la tête</translation>
    </message>
    <message>
        <source>Move the mouse on the left side of the head and then click on left button of the mouse.</source>
        <translation>Placez la souris sur le côté gauche de la tête, puis cliquez avec le bouton gauche.</translation>
    </message>
    <message>
        <source>Select the right side of the head</source>
        <translation>Choisir le côté droit de la tête</translation>
    </message>
    <message>
        <source>Move the mouse on the right side of the head and then click on left button of the mouse.</source>
        <translation>Placez la souris sur le côté droit de la tête, puis cliquez avec le bouton gauche.</translation>
    </message>
    <message>
        <source>Photo sample</source>
        <translation>Exemple de photo</translation>
    </message>
    <message>
        <source>Tip of the chin / Top of the head</source>
        <translation>Bas du menton / haut de la tête</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Yeux</translation>
    </message>
    <message>
        <source>Horizontal face center</source>
        <translation>Centre horizontal du visage</translation>
    </message>
    <message>
        <source>Left / Right sides of the face</source>
        <translation>Côtés gauche / droit du visage</translation>
    </message>
    <message>
        <source>image rotation degrees</source>
        <translation>rotation de l&apos;image (degrés)</translation>
    </message>
    <message>
        <source>Facial area</source>
        <translation>Zone du visage</translation>
    </message>
    <message>
        <source>Head size</source>
        <translation>Taille de la tête</translation>
    </message>
    <message>
        <source>Eyes distance</source>
        <translation>Écart des yeux</translation>
    </message>
    <message>
        <source>Wizard Crop-Mode</source>
        <translation>Assistant de recadrage</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>TExportIDForm</name>
    <message>
        <source>Please select at least one export mode</source>
        <translation>Veuillez choisir au moins un mode d&apos;export.</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Réglages d&apos;export</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffixe</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No folder given: the files go to your pictures folder %1</source>
        <translation>Aucun dossier indiqué : les fichiers vont dans votre dossier d&apos;images %1</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Export the photo</source>
        <translation>Exporter la photo</translation>
    </message>
    <message>
        <source>Export the sheet</source>
        <translation>Exporter la planche</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2.</source>
        <translation>Impossible de créer le dossier %1 : %2.</translation>
    </message>
    <message>
        <source>No files can be written into the folder %1: %2.</source>
        <translation>Impossible d&apos;écrire des fichiers dans le dossier %1 : %2.</translation>
    </message>
    <message>
        <source>%1 is a link. Nothing is written through links: please choose another name.</source>
        <translation>%1 est un lien. Rien n&apos;est écrit à travers un lien : veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>%1 is not a file. Please choose another name.</source>
        <translation>%1 n&apos;est pas un fichier. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Do you want to create it?</source>
        <translation>Le dossier %1 n&apos;existe pas. Voulez-vous le créer ?</translation>
    </message>
</context>
<context>
    <name>TExtensionFilterMenu</name>
    <message>
        <source>Available extensions filter</source>
        <translation>Filtre des extensions</translation>
    </message>
    <message>
        <source>Close Filter</source>
        <translation>Fermer le filtre</translation>
    </message>
</context>
<context>
    <name>TIDManagementForm</name>
    <message>
        <source>No IDs available for this country</source>
        <translation>Aucun document disponible pour ce pays</translation>
    </message>
    <message>
        <source>Available Countries / Area</source>
        <translation>Pays / zones disponibles</translation>
    </message>
    <message>
        <source>Available IDs for the Country</source>
        <translation>Documents disponibles pour le pays</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Nom</translation>
    </message>
    <message>
        <source>- ID Information</source>
        <translation>- Informations du document</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Background info</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation>Type de document</translation>
    </message>
    <message>
        <source>Unit of measure</source>
        <translation>Unité de mesure</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Coins</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Face detection method</source>
        <translation>Méthode de détection du visage</translation>
    </message>
    <message>
        <source>Two points - based</source>
        <translation>Sur deux points</translation>
    </message>
    <message>
        <source>Trhee points - based</source>
        <translation>Sur trois points</translation>
    </message>
    <message>
        <source>Paper finishing</source>
        <translation>Finition du papier</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Check facial area</source>
        <translation>Vérifier la zone du visage</translation>
    </message>
    <message>
        <source>Check eyes distance</source>
        <translation>Vérifier l&apos;écart des yeux</translation>
    </message>
    <message>
        <source>Important requirements</source>
        <translation>Exigences importantes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Choose the ID type of the rule before saving it.</source>
        <translation>Choisissez le type de document de la règle avant de l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Choose the country of the rule before saving it.</source>
        <translation>Choisissez le pays de la règle avant de l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Marge supérieure</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Marge inférieure</translation>
    </message>
    <message>
        <source>Facial area</source>
        <translation>Zone du visage</translation>
    </message>
    <message>
        <source>Head size</source>
        <translation>Taille de la tête</translation>
    </message>
    <message>
        <source>Number of photos</source>
        <translation>Nombre de photos</translation>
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
        <translation>pouce</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Select ID type</source>
        <translation>Choisir le type de document</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Marge supérieure</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Marge inférieure</translation>
    </message>
    <message>
        <source>Requirements</source>
        <translation>Exigences</translation>
    </message>
</context>
<context>
    <name>TLayoutFrame</name>
    <message>
        <source>Arrange manually</source>
        <translation>Disposer à la main</translation>
    </message>
    <message>
        <source>Fit-in preview</source>
        <translation>Aperçu ajusté</translation>
    </message>
</context>
<context>
    <name>TLayoutModule</name>
    <message>
        <source>The paper band %1 is %2 mm wide; a band is at most %3 mm.</source>
        <translation>La bande de papier %1 fait %2 mm de large ; une bande fait au plus %3 mm.</translation>
    </message>
    <message>
        <source>The stored layout %1 has %2 = %3; a length is never negative.</source>
        <translation>La mise en page enregistrée %1 a %2 = %3 ; une longueur n&apos;est jamais négative.</translation>
    </message>
</context>
<context>
    <name>TLayoutPage</name>
    <message>
        <source>Page borders</source>
        <translation>Marges de page</translation>
    </message>
    <message>
        <source>T/B</source>
        <translation>H/B</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>G/D</translation>
    </message>
    <message>
        <source>Horizontal space between photo</source>
        <translation>Espace horizontal entre les photos</translation>
    </message>
    <message>
        <source>Id bleed</source>
        <translation>Fond perdu</translation>
    </message>
    <message>
        <source>Number of photos</source>
        <translation>Nombre de photos</translation>
    </message>
    <message>
        <source>Max row number</source>
        <translation>Nombre max. de rangées</translation>
    </message>
    <message>
        <source>Length (estimated)</source>
        <translation>Longueur (estimée)</translation>
    </message>
    <message>
        <source>Band size</source>
        <translation>Largeur de bande</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Print mark up</source>
        <translation>Repères d&apos;impression</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Export JPG</source>
        <translation>Exporter en JPG</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pouce</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>The document rule &quot;%1&quot; gives no photo size. Please check its width, height and resolution.</source>
        <translation>La règle « %1 » ne donne aucune taille de photo. Vérifiez sa largeur, sa hauteur et sa résolution.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Assistance</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>TNumberFieldPanel</name>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
</context>
<context>
    <name>TPrintDialog</name>
    <message>
        <source>No printer installed</source>
        <translation>Aucune imprimante installée</translation>
    </message>
    <message>
        <source>Select printer</source>
        <translation>Choisir l&apos;imprimante</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Réglages...</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TSheetOutput</name>
    <message>
        <source>The photo and the sheet cannot both be written to %1.</source>
        <translation>La photo et la feuille ne peuvent pas être écrites toutes deux dans %1.</translation>
    </message>
</context>
<context>
    <name>TSourcesPanel</name>
    <message>
        <source>Load images</source>
        <translation>Charger les images</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Select folder and press load</source>
        <translation>Choisir un dossier et charger</translation>
    </message>
    <message>
        <source>Available extensions filter</source>
        <translation>Filtre des extensions</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Include sub folders</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Source change will erase the image list, continue?</source>
        <translation>Changer de source effacera la liste des images. Continuer ?</translation>
    </message>
</context>
<context>
    <name>TStepBar</name>
    <message>
        <source>ID Type</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Planche</translation>
    </message>
</context>
<context>
    <name>TStoredLayouts</name>
    <message>
        <source>Save layout</source>
        <translation>Enregistrer la mise en page</translation>
    </message>
    <message>
        <source>Delete layout</source>
        <translation>Supprimer la mise en page</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Are you sure to delte layout: &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer la mise en page « %1 » ?</translation>
    </message>
    <message>
        <source>Saving under another name renames the stored layout &quot;%1&quot; to &quot;%2&quot;. Rename it, or save &quot;%2&quot; as a new layout and keep &quot;%1&quot; as it is?</source>
        <translation>Enregistrer sous un autre nom renomme la mise en page enregistrée « %1 » en « %2 ». La renommer, ou enregistrer « %2 » comme nouvelle mise en page et garder « %1 » telle quelle ?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Save as new</source>
        <translation>Enregistrer sous</translation>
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
        <translation>Une image</translation>
    </message>
    <message>
        <source>Compare pictures</source>
        <translation>Comparer les images</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Edit date</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Ascending or descending</source>
        <translation>Croissant ou décroissant</translation>
    </message>
</context>
<context>
    <name>TTopBar</name>
    <message>
        <source>ORDER ID:</source>
        <translation>COMMANDE :</translation>
    </message>
</context>
<context>
    <name>UpdateClientText</name>
    <message>
        <source>Checking for updates at %1</source>
        <translation>Recherche de mises à jour sur %1</translation>
    </message>
    <message>
        <source>Version %1 is available (this is %2)</source>
        <translation>La version %1 est disponible (version actuelle %2)</translation>
    </message>
    <message>
        <source>No newer version on the server (this is %1)</source>
        <translation>Aucune version plus récente sur le serveur (version actuelle %1)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <source>%1 has %2 bytes instead of %3</source>
        <translation>%1 fait %2 octets au lieu de %3</translation>
    </message>
    <message>
        <source>%1 does not match its SHA-256 digest</source>
        <translation>%1 ne correspond pas à son empreinte SHA-256</translation>
    </message>
    <message>
        <source>Installed %1</source>
        <translation>%1 installé</translation>
    </message>
    <message>
        <source>No checked control file</source>
        <translation>Aucun fichier de contrôle vérifié</translation>
    </message>
    <message>
        <source>Cannot create a private temporary folder: %1</source>
        <translation>Impossible de créer un dossier temporaire privé : %1</translation>
    </message>
    <message>
        <source>Version %1 installed</source>
        <translation>Version %1 installée</translation>
    </message>
    <message>
        <source>Restarting the program</source>
        <translation>Redémarrage du programme</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Installing version %1</source>
        <translation>Installation de la version %1</translation>
    </message>
    <message>
        <source>%1 does not match its SHA-256 digest once installed; the earlier files were put back</source>
        <translation>%1 ne correspond pas à son empreinte SHA-256 une fois installé ; les fichiers précédents ont été remis en place</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was installed</source>
        <translation>La mise à jour a été annulée ; rien n&apos;a été installé</translation>
    </message>
</context>
<context>
    <name>UpdateControlFileText</name>
    <message>
        <source>The update control file is refused: %1</source>
        <translation>Le fichier de contrôle de la mise à jour est refusé : %1</translation>
    </message>
    <message>
        <source>it is not signed</source>
        <translation>il n&apos;est pas signé</translation>
    </message>
    <message>
        <source>its signature does not match the publisher&apos;s key</source>
        <translation>sa signature ne correspond pas à la clé de l&apos;éditeur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a version number</source>
        <translation>« %1 » n&apos;est pas un numéro de version</translation>
    </message>
    <message>
        <source>a File line must have 6 fields</source>
        <translation>une ligne File doit avoir 6 champs</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a SHA-256 digest</source>
        <translation>« %1 » n&apos;est pas une empreinte SHA-256</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an allowed file size</source>
        <translation>« %1 » n&apos;est pas une taille de fichier autorisée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an allowed file mode</source>
        <translation>« %1 » n&apos;est pas un mode de fichier autorisé</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an allowed server path</source>
        <translation>« %1 » n&apos;est pas un chemin de serveur autorisé</translation>
    </message>
    <message>
        <source>a File line has no target</source>
        <translation>une ligne File n&apos;a pas de cible</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a tab or a line break</source>
        <translation>« %1 » contient une tabulation ou un saut de ligne</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>il dépasse %1 octets</translation>
    </message>
    <message>
        <source>it does not begin with the format line</source>
        <translation>il ne commence pas par la ligne de format</translation>
    </message>
    <message>
        <source>the line &quot;%1&quot; is not understood</source>
        <translation>la ligne « %1 » n&apos;est pas comprise</translation>
    </message>
    <message>
        <source>it names no version</source>
        <translation>il n&apos;indique aucune version</translation>
    </message>
</context>
<context>
    <name>UpdateMergeText</name>
    <message>
        <source>The catalog&apos;s table %1 has the column %2, which the rules database&apos;s table lacks; nothing was merged</source>
        <translation>La table %1 du catalogue a la colonne %2, absente de la table de la base des règles ; rien n&apos;a été fusionné</translation>
    </message>
    <message>
        <source>Skipped %1 template: its country %2 is &quot;%3&quot; in the catalog but &quot;%4&quot; here</source>
        <translation>Modèle %1 ignoré : son pays %2 est « %3 » dans le catalogue mais « %4 » ici</translation>
    </message>
</context>
<context>
    <name>UpdateModuleText</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>The update server address &quot;%1&quot; is refused: only https addresses are allowed</source>
        <translation>L&apos;adresse du serveur de mise à jour « %1 » est refusée : seules les adresses https sont autorisées</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>Impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>The program could not create its record of update checks. %1</source>
        <translation>Le programme n&apos;a pas pu créer le fichier où il note ses recherches de mises à jour. %1</translation>
    </message>
</context>
<context>
    <name>UpdateTargetsText</name>
    <message>
        <source>The update target &quot;%1&quot; is refused: %2</source>
        <translation>La cible de mise à jour « %1 » est refusée : %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it climbs out of its folder with &quot;..&quot;</source>
        <translation>il sort de son dossier avec « .. »</translation>
    </message>
    <message>
        <source>the program&apos;s folder or the data folder does not exist</source>
        <translation>le dossier du programme ou le dossier de données n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it lies outside the program&apos;s folder and the data folder</source>
        <translation>il se trouve hors du dossier du programme et du dossier de données</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>The working folder &quot;%1&quot; cannot be used: %2</source>
        <translation>Le dossier de travail « %1 » est inutilisable : %2</translation>
    </message>
    <message>
        <source>no folder was given</source>
        <translation>aucun dossier n&apos;a été indiqué</translation>
    </message>
    <message>
        <source>it is a link or not a folder</source>
        <translation>c&apos;est un lien ou ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
</context>
<context>
    <name>platform::IniFile</name>
    <message>
        <source>The settings file %1 was not saved and keeps its earlier content. %2</source>
        <translation>Le fichier de réglages %1 n&apos;a pas été enregistré et garde son contenu précédent. %2</translation>
    </message>
</context>
<context>
    <name>ID.Export</name>
    <message>
        <source>The photo could not be made from this picture.</source>
        <translation>La photo n&apos;a pas pu être réalisée à partir de cette image.</translation>
    </message>
</context>
<context>
    <name>ID.Module</name>
    <message>
        <source>No picture is loaded.</source>
        <translation>Aucune image n&apos;est chargée.</translation>
    </message>
</context>
<context>
    <name>EndSignals</name>
    <message>
        <source>The end signals cannot be handled (%1): %2</source>
        <translation>Les signaux de fin ne peuvent pas être traités (%1) : %2</translation>
    </message>
    <message>
        <source>The end signals are handled already.</source>
        <translation>Les signaux de fin sont déjà traités.</translation>
    </message>
</context>
<context>
    <name>Localizer</name>
    <message>
        <source>Cannot read the language file %1: %2</source>
        <translation>Impossible de lire le fichier de langue %1 : %2</translation>
    </message>
    <message>
        <source>The language file %1 is no translation file.</source>
        <translation>Le fichier de langue %1 n&apos;est pas un fichier de traduction.</translation>
    </message>
    <message>
        <source>Cannot read Qt&apos;s language file %1: %2</source>
        <translation>Impossible de lire le fichier de langue de Qt %1 : %2</translation>
    </message>
    <message>
        <source>Qt&apos;s language file %1 is no translation file.</source>
        <translation>Le fichier de langue de Qt %1 n&apos;est pas un fichier de traduction.</translation>
    </message>
</context>
<context>
    <name>Layout.Geometry</name>
    <message>
        <source>Range check error: the sheet is too large.</source>
        <translation>Erreur de plage : la feuille est trop grande.</translation>
    </message>
</context>
</TS>
