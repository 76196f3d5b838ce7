<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Brisolt.Common</name>
    <message>
        <source>Cannot create the data folder %1</source>
        <translation>No se puede crear la carpeta de datos %1</translation>
    </message>
    <message>
        <source>it is a file</source>
        <translation>es un archivo</translation>
    </message>
    <message>
        <source>it is a link to %1, which cannot be reached (a share that is not mounted?)</source>
        <translation>es un enlace a %1, que no se puede alcanzar (¿un recurso compartido sin montar?)</translation>
    </message>
    <message>
        <source>it is a link to %1, which is no folder</source>
        <translation>es un enlace a %1, que no es una carpeta</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: %2. Vorlane works in %3 instead; the settings, rules and layouts there are used and kept until %1 is a folder again.</source>
        <translation>La carpeta de datos %1 no se puede usar: %2. Vorlane trabaja en su lugar en %3; los ajustes, reglas y diseños de allí se usan y se conservan hasta que %1 vuelva a ser una carpeta.</translation>
    </message>
</context>
<context>
    <name>Brisolt.CropWizard</name>
    <message>
        <source>Inch</source>
        <translation> pulg.</translation>
    </message>
</context>
<context>
    <name>Brisolt.Lang</name>
    <message>
        <source>Impossibile ottenere il percorso di sistema &lt;%s&gt;</source>
        <translation>No se puede obtener la ruta del sistema &lt;%s&gt;</translation>
    </message>
    <message>
        <source>Source change will erase the image list, continue?</source>
        <translation>Cambiar el origen borrará la lista de imágenes. ¿Continuar?</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Ruta no encontrada</translation>
    </message>
    <message>
        <source>Do you want to cancel current composition?</source>
        <translation>¿Desea cancelar la composición actual?</translation>
    </message>
    <message>
        <source>Impossible to recongize the face. Do you want to proceed manually?</source>
        <translation>No se puede reconocer la cara. ¿Desea continuar manualmente?</translation>
    </message>
    <message>
        <source>File not found: IEVision.dll</source>
        <translation>Archivo no encontrado: IEVision.dll</translation>
    </message>
    <message>
        <source>Load image: File not found</source>
        <translation>Cargar imagen: archivo no encontrado</translation>
    </message>
    <message>
        <source>New ID name</source>
        <translation>Nombre del nuevo documento</translation>
    </message>
    <message>
        <source>Are you sure to delte ID: &quot;%S - %S &quot;?</source>
        <translation>¿Seguro que desea eliminar el documento «%S - %S»?</translation>
    </message>
    <message>
        <source>Are you sure to modify ID: &quot;%S - %S &quot;?</source>
        <translation>¿Seguro que desea modificar el documento «%S - %S»?</translation>
    </message>
    <message>
        <source>Facial area</source>
        <translation>Área facial</translation>
    </message>
    <message>
        <source>Head size</source>
        <translation>Tamaño de la cabeza</translation>
    </message>
    <message>
        <source>Step %D of %D</source>
        <translation>Paso %D de %D</translation>
    </message>
    <message>
        <source>[New Layout]</source>
        <translation>[Nuevo diseño]</translation>
    </message>
    <message>
        <source>Are you sure to delte layout: &quot;%S&quot;?</source>
        <translation>¿Seguro que desea eliminar el diseño «%S»?</translation>
    </message>
</context>
<context>
    <name>Brisolt.Module</name>
    <message>
        <source>The document rule &quot;%1&quot; gives a photo of %2 x %3 pixels; its width, height and resolution must not be negative.</source>
        <translation>La regla «%1» da una foto de %2 x %3 píxeles; su ancho, alto y resolución no deben ser negativos.</translation>
    </message>
</context>
<context>
    <name>BrisoltModuleText</name>
    <message>
        <source>The table %1 has no column %2.</source>
        <translation>La tabla %1 no tiene la columna %2.</translation>
    </message>
    <message>
        <source>The value of column %1 in table %2 is out of range.</source>
        <translation>El valor de la columna %1 de la tabla %2 está fuera de rango.</translation>
    </message>
    <message>
        <source>The picture list has no view.</source>
        <translation>La lista de imágenes no tiene vista.</translation>
    </message>
</context>
<context>
    <name>Corvadine.Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>The cryptography library could not start</source>
        <translation>No se pudo iniciar la biblioteca de criptografía</translation>
    </message>
</context>
<context>
    <name>CupsServerText</name>
    <message>
        <source>The printer %1 did not get the job: %2 It was cancelled.</source>
        <translation>La impresora %1 no recibió el trabajo: %2 El trabajo se canceló.</translation>
    </message>
    <message>
        <source>The job on the printer %1 may still print: %2 Look at the printer&apos;s queue before printing again.</source>
        <translation>El trabajo en la impresora %1 aún puede imprimirse: %2 Revise la cola de la impresora antes de volver a imprimir.</translation>
    </message>
    <message>
        <source>the print server %1 did not confirm it within %2 seconds.</source>
        <translation>el servidor de impresión %1 no lo confirmó en %2 segundos.</translation>
    </message>
    <message>
        <source>the print server %1 did not take it in full (%2).</source>
        <translation>el servidor de impresión %1 no lo recibió completo (%2).</translation>
    </message>
    <message>
        <source>The print server %1 does not answer.</source>
        <translation>El servidor de impresión %1 no responde.</translation>
    </message>
    <message>
        <source>The printer %1 did not get the job: the print server %2 does not answer.</source>
        <translation>La impresora %1 no recibió el trabajo: el servidor de impresión %2 no responde.</translation>
    </message>
    <message>
        <source>The printer %1 did not get the job: the print server %2 cannot be reached (%3).</source>
        <translation>La impresora %1 no recibió el trabajo: no se puede acceder al servidor de impresión %2 (%3).</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job: %2</source>
        <translation>La impresora %1 no aceptó el trabajo: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not get the job: the print server %2 has no such printer.</source>
        <translation>La impresora %1 no recibió el trabajo: el servidor de impresión %2 no conoce esta impresora.</translation>
    </message>
</context>
<context>
    <name>DatabaseText</name>
    <message>
        <source>Cannot prepare the statement: %1</source>
        <translation>No se puede preparar la instrucción: %1</translation>
    </message>
    <message>
        <source>The database refused the statement: %1</source>
        <translation>La base de datos rechazó la instrucción: %1</translation>
    </message>
    <message>
        <source>The database has no table %1.</source>
        <translation>La base de datos no tiene la tabla %1.</translation>
    </message>
    <message>
        <source>The table %1 has no column %2.</source>
        <translation>La tabla %1 no tiene la columna %2.</translation>
    </message>
    <message>
        <source>The row has no column %1.</source>
        <translation>La fila no tiene la columna %1.</translation>
    </message>
    <message>
        <source>Database file not found: %1</source>
        <translation>Archivo de base de datos no encontrado: %1</translation>
    </message>
    <message>
        <source>Cannot open the database %1: %2</source>
        <translation>No se puede abrir la base de datos %1: %2</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>La base de datos no está abierta.</translation>
    </message>
    <message>
        <source>The row to change no longer exists.</source>
        <translation>La fila que se iba a cambiar ya no existe.</translation>
    </message>
    <message>
        <source>The table %1 has no identifier left for a new row.</source>
        <translation>La tabla %1 no tiene identificadores libres para una fila nueva.</translation>
    </message>
    <message>
        <source>Cannot start a transaction: %1</source>
        <translation>No se puede iniciar una transacción: %1</translation>
    </message>
    <message>
        <source>Cannot commit the changes: %1</source>
        <translation>No se pueden confirmar los cambios: %1</translation>
    </message>
    <message>
        <source>it ran longer than the time allowed and was stopped.</source>
        <translation>duró más de lo permitido y se detuvo.</translation>
    </message>
    <message>
        <source>The column %1 holds %2, which is not a whole number in range.</source>
        <translation>La columna %1 contiene %2, que no es un número entero dentro del rango.</translation>
    </message>
    <message>
        <source>The column %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>La columna %1 contiene «%2», que no es un número.</translation>
    </message>
    <message>
        <source>The statement ran longer than %1 s and was stopped.</source>
        <translation>La instrucción duró más de %1 s y se detuvo.</translation>
    </message>
    <message>
        <source>The database %1 holds the view %2; its tables must be plain tables.</source>
        <translation>La base de datos %1 contiene la vista %2; sus tablas deben ser tablas simples.</translation>
    </message>
    <message>
        <source>The database %1 holds the trigger %2, which this program does not use.</source>
        <translation>La base de datos %1 contiene el disparador %2, que este programa no usa.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo de base de datos %1: %2</translation>
    </message>
    <message>
        <source>Database file not found: %1 is not a file</source>
        <translation>Archivo de base de datos no encontrado: %1 no es un archivo</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ErrorBoundary</name>
    <message>
        <source>There is not enough memory to finish this work.</source>
        <translation>No hay memoria suficiente para terminar este trabajo.</translation>
    </message>
    <message>
        <source>The work could not be finished because of an unexpected failure. Its details are in the program&apos;s log.</source>
        <translation>El trabajo no se pudo terminar por un fallo inesperado. Los detalles están en el registro del programa.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
</context>
<context>
    <name>ExportNamesText</name>
    <message>
        <source>The file %1 would not be in the folder %2.</source>
        <translation>El archivo %1 no quedaría en la carpeta %2.</translation>
    </message>
    <message>
        <source>The photo and the sheet would both be written to %1. Please give them different suffixes.</source>
        <translation>La foto y la hoja se escribirían ambas en %1. Deles sufijos distintos.</translation>
    </message>
    <message>
        <source>Please enter a file name.</source>
        <translation>Escriba un nombre de archivo.</translation>
    </message>
    <message>
        <source>The file name must not be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>El nombre de archivo no puede ser &quot;.&quot; ni &quot;..&quot;.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; must not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>El nombre de archivo &quot;%1&quot; no puede contener &quot;/&quot;, &quot;\&quot; ni un carácter NUL.</translation>
    </message>
    <message>
        <source>A suffix must be empty or hold more than blanks.</source>
        <translation>Un sufijo debe estar vacío o contener algo más que espacios.</translation>
    </message>
    <message>
        <source>A suffix must not be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Un sufijo no puede ser &quot;.&quot; ni &quot;..&quot;.</translation>
    </message>
    <message>
        <source>The suffix &quot;%1&quot; must not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>El sufijo &quot;%1&quot; no puede contener &quot;/&quot;, &quot;\&quot; ni un carácter NUL.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a full path. Please give the whole path, starting with &quot;/&quot;, or choose the folder with &quot;...&quot;.</source>
        <translation>La carpeta &quot;%1&quot; no es una ruta completa. Indique la ruta entera, que empiece por &quot;/&quot;, o elija la carpeta con &quot;...&quot;.</translation>
    </message>
</context>
<context>
    <name>FileReplacementText</name>
    <message>
        <source>Cannot open the folder %1: %2</source>
        <translation>No se puede abrir la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: not a file name</source>
        <translation>No se puede escribir %1: no es un nombre de archivo</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: a link has that name, and nothing is written through links. Remove it or choose another name.</source>
        <translation>No se puede escribir %1: un enlace tiene ese nombre y no se escribe nada a través de enlaces. Elimínelo o elija otro nombre.</translation>
    </message>
    <message>
        <source>Cannot write %1: something other than a file has that name.</source>
        <translation>No se puede escribir %1: algo que no es un archivo tiene ese nombre.</translation>
    </message>
    <message>
        <source>the file is already closed</source>
        <translation>el archivo ya está cerrado</translation>
    </message>
    <message>
        <source>%1 bytes reached the disk instead of %2</source>
        <translation>%1 bytes llegaron al disco en lugar de %2</translation>
    </message>
    <message>
        <source>Cannot keep a copy of %1: %2</source>
        <translation>No se puede conservar una copia de %1: %2</translation>
    </message>
    <message>
        <source>a file has that name already</source>
        <translation>ya existe un archivo con ese nombre</translation>
    </message>
</context>
<context>
    <name>FolderAccessText</name>
    <message>
        <source>the folder or a folder above it does not exist</source>
        <translation>la carpeta o una carpeta superior no existe</translation>
    </message>
    <message>
        <source>you have no permission to write there</source>
        <translation>no tiene permiso para escribir allí</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the medium is read-only</source>
        <translation>el soporte es de solo lectura</translation>
    </message>
</context>
<context>
    <name>HealingBrush</name>
    <message>
        <source>an unexpected failure. Its details are in the program&apos;s log.</source>
        <translation>un fallo inesperado. Los detalles están en el registro del programa.</translation>
    </message>
    <message>
        <source>An error was encountered processing this image: %1</source>
        <translation>Se ha producido un error al procesar esta imagen: %1</translation>
    </message>
</context>
<context>
    <name>HttpsFetchText</name>
    <message>
        <source>the server cannot be reached (%1)</source>
        <translation>no se puede acceder al servidor (%1)</translation>
    </message>
    <message>
        <source>no connection was made within %1 seconds</source>
        <translation>no se estableció ninguna conexión en %1 segundos</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>la respuesta ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>el servidor no respondió a tiempo</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>el servidor respondió con el estado %1</translation>
    </message>
    <message>
        <source>Refused to fetch %1: only https addresses are allowed</source>
        <translation>Descarga de %1 rechazada: solo se permiten direcciones https</translation>
    </message>
    <message>
        <source>Cannot store %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>Cannot fetch %1: %2</source>
        <translation>No se puede descargar %1: %2</translation>
    </message>
    <message>
        <source>the server did not answer in full within %1 seconds</source>
        <translation>el servidor no respondió por completo en %1 segundos</translation>
    </message>
    <message>
        <source>the server sent too slowly: %1 bytes in %2 seconds, at least %3 bytes a second are needed</source>
        <translation>el servidor envió demasiado despacio: %1 bytes en %2 segundos, se necesitan al menos %3 bytes por segundo</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>the transfer was interrupted before it ended</source>
        <translation>la transferencia se interrumpió antes de terminar</translation>
    </message>
    <message>
        <source>Fetching %1 was cancelled</source>
        <translation>Se canceló la descarga de %1</translation>
    </message>
    <message>
        <source>the server does not speak a secure connection: the TLS handshake did not end within %1 seconds</source>
        <translation>el servidor no admite una conexión segura: el protocolo de enlace TLS no terminó en %1 segundos</translation>
    </message>
    <message>
        <source>the server does not speak a secure connection: the TLS handshake failed (%1)</source>
        <translation>el servidor no admite una conexión segura: falló el protocolo de enlace TLS (%1)</translation>
    </message>
</context>
<context>
    <name>ID.ManualMarks</name>
    <message>
        <source>The right iris must lie to the right of the left iris. Please click again.</source>
        <translation>El iris derecho debe quedar a la derecha del iris izquierdo. Vuelva a hacer clic.</translation>
    </message>
    <message>
        <source>The top of the head must lie above the eyes. Please click again.</source>
        <translation>La parte superior de la cabeza debe quedar por encima de los ojos. Vuelva a hacer clic.</translation>
    </message>
    <message>
        <source>The bottom of the chin must lie below the eyes. Please click again.</source>
        <translation>La punta de la barbilla debe quedar por debajo de los ojos. Vuelva a hacer clic.</translation>
    </message>
    <message>
        <source>The left side of the head must lie to the left of the eyes. Please click again.</source>
        <translation>El lado izquierdo de la cabeza debe quedar a la izquierda de los ojos. Vuelva a hacer clic.</translation>
    </message>
    <message>
        <source>The right side of the head must lie to the right of the eyes. Please click again.</source>
        <translation>El lado derecho de la cabeza debe quedar a la derecha de los ojos. Vuelva a hacer clic.</translation>
    </message>
</context>
<context>
    <name>IDManagementModuleText</name>
    <message>
        <source>The value of column Price in table ID is out of range.</source>
        <translation>El valor de la columna Price de la tabla ID está fuera de rango.</translation>
    </message>
</context>
<context>
    <name>ImageFilters</name>
    <message>
        <source>Sharpening failed: %1</source>
        <translation>El enfoque ha fallado: %1</translation>
    </message>
    <message>
        <source>Cannot scale a picture to %1 x %2 pixels</source>
        <translation>No se puede escalar una imagen a %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>Layers of different sizes cannot be merged</source>
        <translation>No se pueden combinar capas de tamaños distintos</translation>
    </message>
</context>
<context>
    <name>Inpaint</name>
    <message>
        <source>The brush has no size</source>
        <translation>El pincel no tiene tamaño</translation>
    </message>
</context>
<context>
    <name>JpegWriterText</name>
    <message>
        <source>Cannot write %1: the picture is empty.</source>
        <translation>No se puede escribir %1: la imagen está vacía.</translation>
    </message>
    <message>
        <source>Cannot write %1: the resolution %2 dpi cannot be stored in a JPEG file.</source>
        <translation>No se puede escribir %1: la resolución de %2 ppp no se puede guardar en un archivo JPEG.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>Layout.Module</name>
    <message>
        <source>Range check error: a paper side of %1 mm is too long.</source>
        <translation>Error de rango: un lado de papel de %1 mm es demasiado largo.</translation>
    </message>
</context>
<context>
    <name>LayoutModuleText</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de los límites (%1)</translation>
    </message>
    <message>
        <source>Range check error: a length of %1 pixels is out of range.</source>
        <translation>Error de rango: una longitud de %1 píxeles está fuera de rango.</translation>
    </message>
    <message>
        <source>Auto size</source>
        <translation>Tamaño automático</translation>
    </message>
    <message>
        <source>The printing area is too small. Please change layout settings.</source>
        <translation>El área de impresión es demasiado pequeña. Cambie los ajustes del diseño.</translation>
    </message>
    <message>
        <source>The sheet holds no photo. Please change the number of photos.</source>
        <translation>La hoja no contiene ninguna foto. Cambie el número de fotos.</translation>
    </message>
    <message>
        <source>The sheet of %1 x %2 pixels is too large.</source>
        <translation>La hoja de %1 x %2 píxeles es demasiado grande.</translation>
    </message>
    <message>
        <source>Cannot read the logo picture %1.</source>
        <translation>No se puede leer la imagen del logotipo %1.</translation>
    </message>
    <message>
        <source>There is no sheet to print.</source>
        <translation>No hay ninguna hoja que imprimir.</translation>
    </message>
</context>
<context>
    <name>ObjectsFinder</name>
    <message>
        <source>The cascade file &quot;%1&quot; does not exist.</source>
        <translation>El archivo de cascada &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <source>The cascade file &quot;%1&quot; could not be loaded.</source>
        <translation>No se pudo cargar el archivo de cascada &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown classifier &quot;%1&quot;.</source>
        <translation>Clasificador desconocido &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The search divisor must be at least 1 (it is %1).</source>
        <translation>El divisor de búsqueda debe ser al menos 1 (es %1).</translation>
    </message>
    <message>
        <source>The search scale factor must be above 1 (it is %1).</source>
        <translation>El factor de escala de búsqueda debe ser mayor que 1 (es %1).</translation>
    </message>
    <message>
        <source>The object search failed: %1</source>
        <translation>La búsqueda de objetos ha fallado: %1</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be loaded: %2</source>
        <translation>No se puede cargar la imagen &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the file is not a picture in a known format.</source>
        <translation>el archivo no es una imagen en un formato conocido.</translation>
    </message>
    <message>
        <source>the file is damaged: it declares %1 x %2 pixels but holds %3 x %4.</source>
        <translation>el archivo está dañado: indica %1 x %2 píxeles pero contiene %3 x %4.</translation>
    </message>
    <message>
        <source>a thumbnail of it needs %1 MB of memory, more than the %2 MB allowed.</source>
        <translation>su miniatura necesita %1 MB de memoria, más de los %2 MB permitidos.</translation>
    </message>
    <message>
        <source>the file holds more than %1 scans.</source>
        <translation>el archivo contiene más de %1 pasadas (scans).</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>el archivo no existe.</translation>
    </message>
    <message>
        <source>the file cannot be read.</source>
        <translation>el archivo no se puede leer.</translation>
    </message>
    <message>
        <source>not enough memory.</source>
        <translation>no hay memoria suficiente.</translation>
    </message>
    <message>
        <source>the file is damaged: it ends before the picture does.</source>
        <translation>el archivo está dañado: termina antes que la imagen.</translation>
    </message>
    <message>
        <source>the file is damaged or cannot be decoded.</source>
        <translation>el archivo está dañado o no se puede decodificar.</translation>
    </message>
    <message>
        <source>decoding it takes longer than a picture of its size may take.</source>
        <translation>decodificarlo tarda más de lo que puede tardar una imagen de su tamaño.</translation>
    </message>
    <message>
        <source>it is not a file but a folder, device or pipe.</source>
        <translation>no es un archivo sino una carpeta, un dispositivo o una tubería.</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB.</source>
        <translation>el archivo ocupa más de %1 MB.</translation>
    </message>
    <message>
        <source>the file declares no picture size.</source>
        <translation>el archivo no indica ningún tamaño de imagen.</translation>
    </message>
    <message>
        <source>the picture declares %1 x %2 pixels, more than the %3 pixels allowed on a side.</source>
        <translation>la imagen indica %1 x %2 píxeles, más de los %3 píxeles permitidos por lado.</translation>
    </message>
    <message>
        <source>the picture declares %1 x %2 pixels, more than the %3 megapixels allowed.</source>
        <translation>la imagen indica %1 x %2 píxeles, más de los %3 megapíxeles permitidos.</translation>
    </message>
    <message>
        <source>the file is damaged: %1 bytes cannot hold a picture of %2 x %3 pixels.</source>
        <translation>el archivo está dañado: %1 bytes no pueden contener una imagen de %2 x %3 píxeles.</translation>
    </message>
    <message>
        <source>the file is damaged: a part of it declares more bytes than the file holds.</source>
        <translation>el archivo está dañado: una parte indica más bytes de los que contiene el archivo.</translation>
    </message>
    <message>
        <source>the file holds %1 bytes of extra data, more than the %2 allowed.</source>
        <translation>el archivo contiene %1 bytes de datos adicionales, más de los %2 permitidos.</translation>
    </message>
    <message>
        <source>the file is damaged: it has no picture header.</source>
        <translation>el archivo está dañado: no tiene cabecera de imagen.</translation>
    </message>
    <message>
        <source>the Photoshop file is damaged.</source>
        <translation>el archivo de Photoshop está dañado.</translation>
    </message>
</context>
<context>
    <name>PrintBackendText</name>
    <message>
        <source>Printing on %1 failed: the print file in %2 could not be written in full (%3).</source>
        <translation>La impresión en %1 ha fallado: no se pudo escribir completo el archivo de impresión en %2 (%3).</translation>
    </message>
    <message>
        <source>Printing on %1 failed: no temporary folder can be made in %2 (%3).</source>
        <translation>La impresión en %1 ha fallado: no se puede crear una carpeta temporal en %2 (%3).</translation>
    </message>
    <message>
        <source>the file is incomplete</source>
        <translation>el archivo está incompleto</translation>
    </message>
    <message>
        <source>There is no printer number %1.</source>
        <translation>No existe la impresora número %1.</translation>
    </message>
    <message>
        <source>The printer does not accept the paper %1.</source>
        <translation>La impresora no acepta el papel %1.</translation>
    </message>
    <message>
        <source>The printer has no paper number %1.</source>
        <translation>La impresora no tiene el papel número %1.</translation>
    </message>
    <message>
        <source>The printer does not accept a paper of %1 x %2 mm.</source>
        <translation>La impresora no acepta papel de %1 x %2 mm.</translation>
    </message>
    <message>
        <source>There is nothing to print.</source>
        <translation>No hay nada que imprimir.</translation>
    </message>
    <message>
        <source>Cannot start printing on %1.</source>
        <translation>No se puede iniciar la impresión en %1.</translation>
    </message>
    <message>
        <source>Printing on %1 failed.</source>
        <translation>La impresión en %1 ha fallado.</translation>
    </message>
</context>
<context>
    <name>ProgramModuleText</name>
    <message>
        <source>unknown reason</source>
        <translation>motivo desconocido</translation>
    </message>
    <message>
        <source>The program&apos;s folder cannot be found (%1 cannot be read), so the program&apos;s modules cannot be loaded.</source>
        <translation>No se encuentra la carpeta del programa (no se puede leer %1); por eso no se pueden cargar los módulos del programa.</translation>
    </message>
    <message>
        <source>The program&apos;s module &quot;%1&quot; is missing; install the program again.</source>
        <translation>Falta el módulo del programa «%1»; vuelva a instalar el programa.</translation>
    </message>
    <message>
        <source>The program&apos;s module &quot;%1&quot; could not be loaded: %2</source>
        <translation>No se pudo cargar el módulo del programa «%1»: %2</translation>
    </message>
    <message>
        <source>The program&apos;s module &quot;%1&quot; does not fit this program (it lacks %2); install the program again.</source>
        <translation>El módulo del programa «%1» no corresponde a este programa (le falta %2); vuelva a instalar el programa.</translation>
    </message>
</context>
<context>
    <name>RangeCheck</name>
    <message>
        <source>Range check error</source>
        <translation>Error de comprobación de rango</translation>
    </message>
</context>
<context>
    <name>RulesDatabaseText</name>
    <message>
        <source>The built-in database script %1 is missing.</source>
        <translation>Falta el script de base de datos integrado %1.</translation>
    </message>
    <message>
        <source>The database %1 exists already.</source>
        <translation>La base de datos %1 ya existe.</translation>
    </message>
    <message>
        <source>Cannot create a file in %1: %2</source>
        <translation>No se puede crear un archivo en %1: %2</translation>
    </message>
    <message>
        <source>Cannot store the database %1: %2</source>
        <translation>No se puede guardar la base de datos %1: %2</translation>
    </message>
    <message>
        <source>the table %1 is missing</source>
        <translation>falta la tabla %1</translation>
    </message>
    <message>
        <source>The rules database %1 is damaged (%2). Close the program and put back a copy of this file from a backup; or move the file away (rename it), and the program starts next time with a new rules database holding the starter rules.</source>
        <translation>La base de datos de reglas %1 está dañada (%2). Cierre el programa y reponga una copia de este archivo desde una copia de seguridad; o aparte el archivo (cámbiele el nombre) y el programa empezará la próxima vez con una nueva base de datos de reglas con las reglas iniciales.</translation>
    </message>
</context>
<context>
    <name>Signing</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>The signing key must be %1 bytes long</source>
        <translation>La clave de firma debe tener %1 bytes</translation>
    </message>
</context>
<context>
    <name>SingleInstanceText</name>
    <message>
        <source>The user&apos;s runtime folder is not available.</source>
        <translation>La carpeta de ejecución del usuario no está disponible.</translation>
    </message>
    <message>
        <source>Cannot listen on %1: %2</source>
        <translation>No se puede escuchar en %1: %2</translation>
    </message>
    <message>
        <source>Cannot make the lock file %1: %2</source>
        <translation>No se puede crear el archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the file %1: %2</source>
        <translation>No se puede bloquear el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the folder %1: %2</source>
        <translation>No se puede bloquear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: a link has that name, and no lock is taken through links. Remove the link.</source>
        <translation>No se puede bloquear %1: un enlace tiene ese nombre y no se pone ningún bloqueo a través de enlaces. Elimine el enlace.</translation>
    </message>
</context>
<context>
    <name>StartText</name>
    <message>
        <source>Vorlane is already running for this account. Use its open window, or close it before you start Vorlane again.</source>
        <translation>Vorlane ya se está ejecutando para esta cuenta. Use su ventana abierta o ciérrela antes de volver a iniciar Vorlane.</translation>
    </message>
    <message>
        <source>Vorlane cannot start: it cannot make sure that no other copy of it uses its data folder. %1</source>
        <translation>Vorlane no puede iniciarse: no puede asegurarse de que ninguna otra copia del programa use su carpeta de datos. %1</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written to: %2. Vorlane works, but its settings and changes to rules and layouts cannot be saved.</source>
        <translation>No se puede escribir en la carpeta de datos %1: %2. Vorlane funciona, pero su configuración y los cambios en las reglas y los diseños no se pueden guardar.</translation>
    </message>
</context>
<context>
    <name>StraightenedCopy</name>
    <message>
        <source>The straightened copy %1 cannot be created: %2</source>
        <translation>No se puede crear la copia enderezada %1: %2</translation>
    </message>
</context>
<context>
    <name>TAdjustFrame</name>
    <message>
        <source>Compare original</source>
        <translation>Comparar con el original</translation>
    </message>
    <message>
        <source>Fit-in preview</source>
        <translation>Vista ajustada</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>Range size</source>
        <translation>Tamaño del área</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Unsharp mask</source>
        <translation>Máscara de enfoque</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Unsharp L1</source>
        <translation>Enfoque N1</translation>
    </message>
    <message>
        <source>Unsharp L2</source>
        <translation>Enfoque N2</translation>
    </message>
    <message>
        <source>Unsharp L3</source>
        <translation>Enfoque N3</translation>
    </message>
    <message>
        <source>PerfectTouch</source>
        <translation>PerfectTouch</translation>
    </message>
    <message>
        <source>Healing brush</source>
        <translation>Pincel corrector</translation>
    </message>
</context>
<context>
    <name>TAdjustPage</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosidad</translation>
    </message>
    <message>
        <source>Cyan / Red</source>
        <translation>Cian / Rojo</translation>
    </message>
    <message>
        <source>Magenta / Green</source>
        <translation>Magenta / Verde</translation>
    </message>
    <message>
        <source>Yellow / Blue</source>
        <translation>Amarillo / Azul</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Hue/Saturation</source>
        <translation>Tono/Saturación</translation>
    </message>
    <message>
        <source>Color balance</source>
        <translation>Equilibrio de color</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Brillo/Contraste</translation>
    </message>
    <message>
        <source>Picture improve</source>
        <translation>Mejorar imagen</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Gray levels</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Output levels</source>
        <translation>Niveles de salida</translation>
    </message>
    <message>
        <source>Unsharp mask</source>
        <translation>Máscara de enfoque</translation>
    </message>
    <message>
        <source>Unsharp L1</source>
        <translation>Enfoque N1</translation>
    </message>
    <message>
        <source>Unsharp L2</source>
        <translation>Enfoque N2</translation>
    </message>
    <message>
        <source>Unsharp L3</source>
        <translation>Enfoque N3</translation>
    </message>
    <message>
        <source>PerfectTouch</source>
        <translation>PerfectTouch</translation>
    </message>
    <message>
        <source>Not applied</source>
        <translation>No aplicado</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Aplicado</translation>
    </message>
</context>
<context>
    <name>TBackgroundWizard</name>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Azul claro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Off-white</source>
        <translation>Blanco roto</translation>
    </message>
    <message>
        <source>Background clean&amp;replace</source>
        <translation>Limpiar y sustituir el fondo</translation>
    </message>
    <message>
        <source>Use this wizard to clean the background from shadows and to replace it with another color</source>
        <translation>Este asistente limpia las sombras del fondo y lo sustituye por otro color</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Head and shoulders profile</source>
        <translation>Contorno de cabeza y hombros</translation>
    </message>
    <message>
        <source>Use the left button to trace the profile of the head and shoulders.</source>
        <translation>Trace el contorno de la cabeza y los hombros con el botón izquierdo.</translation>
    </message>
    <message>
        <source>Use the right button to clear the trace.</source>
        <translation>Borre el trazo con el botón derecho.</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Fine cleaning</source>
        <translation>Limpieza fina</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Change the threshold to find the best cleaning result.</source>
        <translation>Cambie el umbral para obtener la mejor limpieza.</translation>
    </message>
    <message>
        <source>Background replace is also possible.</source>
        <translation>También se puede sustituir el fondo.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Otro...</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>The head and shoulder profile trace is not complete. Please retry.</source>
        <translation>El contorno de cabeza y hombros no está completo. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Supported Images </source>
        <translation>Imágenes admitidas </translation>
    </message>
</context>
<context>
    <name>TBrisoltFrame</name>
    <message>
        <source>Order#0000</source>
        <translation>Pedido#0000</translation>
    </message>
    <message>
        <source>The document rule in use, &quot;%1&quot;, has been deleted. Please choose the rule to work with.</source>
        <translation>La regla de documento en uso, «%1», se ha eliminado. Elija la regla con la que trabajar.</translation>
    </message>
</context>
<context>
    <name>TComparePictureFrame</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Choose this picture</source>
        <translation>Elegir esta imagen</translation>
    </message>
    <message>
        <source>Fit in the view</source>
        <translation>Ajustar a la vista</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Girar a la izquierda</translation>
    </message>
</context>
<context>
    <name>TComparePicturesListFrame</name>
    <message>
        <source>Max columns</source>
        <translation>Columnas máx.</translation>
    </message>
    <message>
        <source>Max rows</source>
        <translation>Filas máx.</translation>
    </message>
    <message>
        <source>Max photos:</source>
        <translation>Fotos máx.:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Más columnas</translation>
    </message>
    <message>
        <source>Fewer columns</source>
        <translation>Menos columnas</translation>
    </message>
    <message>
        <source>More rows</source>
        <translation>Más filas</translation>
    </message>
    <message>
        <source>Fewer rows</source>
        <translation>Menos filas</translation>
    </message>
</context>
<context>
    <name>TCropPage</name>
    <message>
        <source>Rotate/Straighten Photo</source>
        <translation>Girar/enderezar la foto</translation>
    </message>
    <message>
        <source>Press on &quot;Rotate&quot; button to rotate the photo until she looks like the picture below. Press &quot;next&quot; button to continue.</source>
        <translation>Pulse «Girar» hasta que la foto se vea como la imagen de abajo. Pulse «Siguiente» para continuar.</translation>
    </message>
    <message>
        <source>Select the left iris center</source>
        <translation>Seleccione el centro del iris izquierdo</translation>
    </message>
    <message>
        <source>Move the mouse around the left liris center. When it&apos;s centered click on left button of the mouse.</source>
        <translation>Lleve el ratón al centro del iris izquierdo. Cuando esté centrado, haga clic con el botón izquierdo.</translation>
    </message>
    <message>
        <source>Select the right iris center</source>
        <translation>Seleccione el centro del iris derecho</translation>
    </message>
    <message>
        <source>Move the mouse around the right iris center. When it&apos;s centered click on left button of the mouse.</source>
        <translation>Lleve el ratón al centro del iris derecho. Cuando esté centrado, haga clic con el botón izquierdo.</translation>
    </message>
    <message>
        <source>Select the top of the head</source>
        <translation>Seleccione la parte superior de la cabeza</translation>
    </message>
    <message>
        <source>Move the mouse on the top of the head and then click on left button of the mouse.</source>
        <translation>Lleve el ratón a la parte superior de la cabeza y haga clic con el botón izquierdo.</translation>
    </message>
    <message>
        <source>Select the bottom of the chin</source>
        <translation>Seleccione la punta de la barbilla</translation>
    </message>
    <message>
        <source>Move the mouse on the bottom of the chin and then click on left button of the mouse.</source>
        <translation>Lleve el ratón a la punta de la barbilla y haga clic con el botón izquierdo.</translation>
    </message>
    <message>
        <source>Select the left side of the head</source>
        <translation>Seleccione el lado izquierdo de la cabeza</translation>
    </message>
    <message>
        <source>Move the mouse on the left side of the head and then click on left button of the mouse.</source>
        <translation>Lleve el ratón al lado izquierdo de la cabeza y haga clic con el botón izquierdo.</translation>
    </message>
    <message>
        <source>Select the right side of the head</source>
        <translation>Seleccione el lado derecho de la cabeza</translation>
    </message>
    <message>
        <source>Move the mouse on the right side of the head and then click on left button of the mouse.</source>
        <translation>Lleve el ratón al lado derecho de la cabeza y haga clic con el botón izquierdo.</translation>
    </message>
    <message>
        <source>Photo sample</source>
        <translation>Foto de ejemplo</translation>
    </message>
    <message>
        <source>Tip of the chin / Top of the head</source>
        <translation>Punta de la barbilla / parte superior de la cabeza</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Ojos</translation>
    </message>
    <message>
        <source>Horizontal face center</source>
        <translation>Centro horizontal de la cara</translation>
    </message>
    <message>
        <source>Left / Right sides of the face</source>
        <translation>Lados izquierdo / derecho de la cara</translation>
    </message>
    <message>
        <source>image rotation degrees</source>
        <translation>grados de giro de la imagen</translation>
    </message>
    <message>
        <source>Facial area</source>
        <translation>Área facial</translation>
    </message>
    <message>
        <source>Head size</source>
        <translation>Tamaño de la cabeza</translation>
    </message>
    <message>
        <source>Eyes distance</source>
        <translation>Distancia de ojos</translation>
    </message>
    <message>
        <source>Wizard Crop-Mode</source>
        <translation>Asistente de recorte</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>TExportIDForm</name>
    <message>
        <source>Please select at least one export mode</source>
        <translation>Elija al menos un modo de exportación.</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Ajustes de exportación</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufijo</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No folder given: the files go to your pictures folder %1</source>
        <translation>Ninguna carpeta indicada: los archivos van a su carpeta de imágenes %1</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>El archivo %1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Export the photo</source>
        <translation>Exportar la foto</translation>
    </message>
    <message>
        <source>Export the sheet</source>
        <translation>Exportar la hoja</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created: %2.</source>
        <translation>No se puede crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>No files can be written into the folder %1: %2.</source>
        <translation>No se pueden escribir archivos en la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a link. Nothing is written through links: please choose another name.</source>
        <translation>%1 es un enlace. No se escribe nada a través de enlaces: elija otro nombre.</translation>
    </message>
    <message>
        <source>%1 is not a file. Please choose another name.</source>
        <translation>%1 no es un archivo. Elija otro nombre.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Do you want to create it?</source>
        <translation>La carpeta %1 no existe. ¿Desea crearla?</translation>
    </message>
</context>
<context>
    <name>TExtensionFilterMenu</name>
    <message>
        <source>Available extensions filter</source>
        <translation>Filtro de extensiones</translation>
    </message>
    <message>
        <source>Close Filter</source>
        <translation>Cerrar filtro</translation>
    </message>
</context>
<context>
    <name>TIDManagementForm</name>
    <message>
        <source>No IDs available for this country</source>
        <translation>No hay documentos disponibles para este país</translation>
    </message>
    <message>
        <source>Available Countries / Area</source>
        <translation>Países / zonas disponibles</translation>
    </message>
    <message>
        <source>Available IDs for the Country</source>
        <translation>Documentos disponibles para el país</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Nombre</translation>
    </message>
    <message>
        <source>- ID Information</source>
        <translation>- Información del documento</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Background info</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation>Tipo de documento</translation>
    </message>
    <message>
        <source>Unit of measure</source>
        <translation>Unidad de medida</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Esquinas</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Precios</translation>
    </message>
    <message>
        <source>Face detection method</source>
        <translation>Método de detección facial</translation>
    </message>
    <message>
        <source>Two points - based</source>
        <translation>Basado en dos puntos</translation>
    </message>
    <message>
        <source>Trhee points - based</source>
        <translation>Basado en tres puntos</translation>
    </message>
    <message>
        <source>Paper finishing</source>
        <translation>Acabado del papel</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Check facial area</source>
        <translation>Comprobar área facial</translation>
    </message>
    <message>
        <source>Check eyes distance</source>
        <translation>Comprobar distancia de ojos</translation>
    </message>
    <message>
        <source>Important requirements</source>
        <translation>Requisitos importantes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Choose the ID type of the rule before saving it.</source>
        <translation>Elija el tipo de documento de la regla antes de guardarla.</translation>
    </message>
    <message>
        <source>Choose the country of the rule before saving it.</source>
        <translation>Elija el país de la regla antes de guardarla.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Margen superior</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Margen inferior</translation>
    </message>
    <message>
        <source>Facial area</source>
        <translation>Área facial</translation>
    </message>
    <message>
        <source>Head size</source>
        <translation>Tamaño de la cabeza</translation>
    </message>
    <message>
        <source>Number of photos</source>
        <translation>Número de fotos</translation>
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
        <translation>pulg.</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Select ID type</source>
        <translation>Elegir tipo de documento</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Margen superior</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Margen inferior</translation>
    </message>
    <message>
        <source>Requirements</source>
        <translation>Requisitos</translation>
    </message>
</context>
<context>
    <name>TLayoutFrame</name>
    <message>
        <source>Arrange manually</source>
        <translation>Colocar a mano</translation>
    </message>
    <message>
        <source>Fit-in preview</source>
        <translation>Vista ajustada</translation>
    </message>
</context>
<context>
    <name>TLayoutModule</name>
    <message>
        <source>The paper band %1 is %2 mm wide; a band is at most %3 mm.</source>
        <translation>La banda de papel %1 mide %2 mm de ancho; una banda mide como máximo %3 mm.</translation>
    </message>
    <message>
        <source>The stored layout %1 has %2 = %3; a length is never negative.</source>
        <translation>El diseño guardado %1 tiene %2 = %3; una longitud nunca es negativa.</translation>
    </message>
</context>
<context>
    <name>TLayoutPage</name>
    <message>
        <source>Page borders</source>
        <translation>Márgenes de página</translation>
    </message>
    <message>
        <source>T/B</source>
        <translation>S/I</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>I/D</translation>
    </message>
    <message>
        <source>Horizontal space between photo</source>
        <translation>Espacio horizontal entre fotos</translation>
    </message>
    <message>
        <source>Id bleed</source>
        <translation>Sangrado</translation>
    </message>
    <message>
        <source>Number of photos</source>
        <translation>Número de fotos</translation>
    </message>
    <message>
        <source>Max row number</source>
        <translation>Número máx. de filas</translation>
    </message>
    <message>
        <source>Length (estimated)</source>
        <translation>Longitud (estimada)</translation>
    </message>
    <message>
        <source>Band size</source>
        <translation>Ancho de banda</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Print mark up</source>
        <translation>Marcas de impresión</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Export JPG</source>
        <translation>Exportar JPG</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pulg.</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>The document rule &quot;%1&quot; gives no photo size. Please check its width, height and resolution.</source>
        <translation>La norma &quot;%1&quot; no da ningún tamaño de foto. Compruebe su ancho, alto y resolución.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Assistance</source>
        <translation>Asistencia</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>TNumberFieldPanel</name>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Disminuir</translation>
    </message>
</context>
<context>
    <name>TPrintDialog</name>
    <message>
        <source>No printer installed</source>
        <translation>No hay ninguna impresora instalada</translation>
    </message>
    <message>
        <source>Select printer</source>
        <translation>Elegir impresora</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ajustes...</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TSheetOutput</name>
    <message>
        <source>The photo and the sheet cannot both be written to %1.</source>
        <translation>La foto y la hoja no pueden escribirse ambas en %1.</translation>
    </message>
</context>
<context>
    <name>TSourcesPanel</name>
    <message>
        <source>Load images</source>
        <translation>Cargar imágenes</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Select folder and press load</source>
        <translation>Elija carpeta y cargue</translation>
    </message>
    <message>
        <source>Available extensions filter</source>
        <translation>Filtro de extensiones</translation>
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
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Include sub folders</source>
        <translation>Incluir subcarpetas</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Source change will erase the image list, continue?</source>
        <translation>Cambiar el origen borrará la lista de imágenes. ¿Continuar?</translation>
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
        <translation>Recorte</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
</context>
<context>
    <name>TStoredLayouts</name>
    <message>
        <source>Save layout</source>
        <translation>Guardar diseño</translation>
    </message>
    <message>
        <source>Delete layout</source>
        <translation>Eliminar diseño</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure to delte layout: &quot;%1&quot;?</source>
        <translation>¿Seguro que desea eliminar el diseño &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Saving under another name renames the stored layout &quot;%1&quot; to &quot;%2&quot;. Rename it, or save &quot;%2&quot; as a new layout and keep &quot;%1&quot; as it is?</source>
        <translation>Guardar con otro nombre cambia el nombre del diseño guardado &quot;%1&quot; a &quot;%2&quot;. ¿Cambiarle el nombre, o guardar &quot;%2&quot; como un diseño nuevo y dejar &quot;%1&quot; como está?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Save as new</source>
        <translation>Guardar como nuevo</translation>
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
        <translation>Una imagen</translation>
    </message>
    <message>
        <source>Compare pictures</source>
        <translation>Comparar imágenes</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Edit date</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Ascending or descending</source>
        <translation>Ascendente o descendente</translation>
    </message>
</context>
<context>
    <name>TTopBar</name>
    <message>
        <source>ORDER ID:</source>
        <translation>PEDIDO:</translation>
    </message>
</context>
<context>
    <name>UpdateClientText</name>
    <message>
        <source>Checking for updates at %1</source>
        <translation>Buscando actualizaciones en %1</translation>
    </message>
    <message>
        <source>Version %1 is available (this is %2)</source>
        <translation>La versión %1 está disponible (esta es la %2)</translation>
    </message>
    <message>
        <source>No newer version on the server (this is %1)</source>
        <translation>No hay una versión más reciente en el servidor (esta es la %1)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Descargando %1</translation>
    </message>
    <message>
        <source>%1 has %2 bytes instead of %3</source>
        <translation>%1 tiene %2 bytes en lugar de %3</translation>
    </message>
    <message>
        <source>%1 does not match its SHA-256 digest</source>
        <translation>%1 no coincide con su resumen SHA-256</translation>
    </message>
    <message>
        <source>Installed %1</source>
        <translation>%1 instalado</translation>
    </message>
    <message>
        <source>No checked control file</source>
        <translation>Ningún archivo de control comprobado</translation>
    </message>
    <message>
        <source>Cannot create a private temporary folder: %1</source>
        <translation>No se puede crear una carpeta temporal privada: %1</translation>
    </message>
    <message>
        <source>Version %1 installed</source>
        <translation>Versión %1 instalada</translation>
    </message>
    <message>
        <source>Restarting the program</source>
        <translation>Reiniciando el programa</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Installing version %1</source>
        <translation>Instalando la versión %1</translation>
    </message>
    <message>
        <source>%1 does not match its SHA-256 digest once installed; the earlier files were put back</source>
        <translation>%1 no coincide con su resumen SHA-256 una vez instalado; se han repuesto los archivos anteriores</translation>
    </message>
    <message>
        <source>The update was cancelled; nothing was installed</source>
        <translation>Se canceló la actualización; no se instaló nada</translation>
    </message>
</context>
<context>
    <name>UpdateControlFileText</name>
    <message>
        <source>The update control file is refused: %1</source>
        <translation>Se rechaza el archivo de control de la actualización: %1</translation>
    </message>
    <message>
        <source>it is not signed</source>
        <translation>no está firmado</translation>
    </message>
    <message>
        <source>its signature does not match the publisher&apos;s key</source>
        <translation>su firma no coincide con la clave del editor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a version number</source>
        <translation>«%1» no es un número de versión</translation>
    </message>
    <message>
        <source>a File line must have 6 fields</source>
        <translation>una línea File debe tener 6 campos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a SHA-256 digest</source>
        <translation>«%1» no es un resumen SHA-256</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an allowed file size</source>
        <translation>«%1» no es un tamaño de archivo permitido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an allowed file mode</source>
        <translation>«%1» no es un modo de archivo permitido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an allowed server path</source>
        <translation>«%1» no es una ruta de servidor permitida</translation>
    </message>
    <message>
        <source>a File line has no target</source>
        <translation>una línea File no tiene destino</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a tab or a line break</source>
        <translation>«%1» contiene un tabulador o un salto de línea</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>it does not begin with the format line</source>
        <translation>no empieza con la línea de formato</translation>
    </message>
    <message>
        <source>the line &quot;%1&quot; is not understood</source>
        <translation>no se entiende la línea «%1»</translation>
    </message>
    <message>
        <source>it names no version</source>
        <translation>no indica ninguna versión</translation>
    </message>
</context>
<context>
    <name>UpdateMergeText</name>
    <message>
        <source>The catalog&apos;s table %1 has the column %2, which the rules database&apos;s table lacks; nothing was merged</source>
        <translation>La tabla %1 del catálogo tiene la columna %2, que falta en la tabla de la base de reglas; no se ha fusionado nada</translation>
    </message>
    <message>
        <source>Skipped %1 template: its country %2 is &quot;%3&quot; in the catalog but &quot;%4&quot; here</source>
        <translation>Plantilla %1 omitida: su país %2 es «%3» en el catálogo pero «%4» aquí</translation>
    </message>
</context>
<context>
    <name>UpdateModuleText</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>The update server address &quot;%1&quot; is refused: only https addresses are allowed</source>
        <translation>Se rechaza la dirección del servidor de actualizaciones «%1»: solo se permiten direcciones https</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>No se puede eliminar %1: %2</translation>
    </message>
    <message>
        <source>The program could not create its record of update checks. %1</source>
        <translation>El programa no pudo crear el archivo en el que anota sus búsquedas de actualizaciones. %1</translation>
    </message>
</context>
<context>
    <name>UpdateTargetsText</name>
    <message>
        <source>The update target &quot;%1&quot; is refused: %2</source>
        <translation>Se rechaza el destino de la actualización «%1»: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it climbs out of its folder with &quot;..&quot;</source>
        <translation>sale de su carpeta con «..»</translation>
    </message>
    <message>
        <source>the program&apos;s folder or the data folder does not exist</source>
        <translation>la carpeta del programa o la de datos no existe</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it lies outside the program&apos;s folder and the data folder</source>
        <translation>está fuera de la carpeta del programa y de la carpeta de datos</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>The working folder &quot;%1&quot; cannot be used: %2</source>
        <translation>No se puede usar la carpeta de trabajo «%1»: %2</translation>
    </message>
    <message>
        <source>no folder was given</source>
        <translation>no se indicó ninguna carpeta</translation>
    </message>
    <message>
        <source>it is a link or not a folder</source>
        <translation>es un enlace o no es una carpeta</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
</context>
<context>
    <name>platform::IniFile</name>
    <message>
        <source>The settings file %1 was not saved and keeps its earlier content. %2</source>
        <translation>El archivo de ajustes %1 no se guardó y conserva su contenido anterior. %2</translation>
    </message>
</context>
<context>
    <name>ID.Export</name>
    <message>
        <source>The photo could not be made from this picture.</source>
        <translation>No se pudo hacer la foto a partir de esta imagen.</translation>
    </message>
</context>
<context>
    <name>ID.Module</name>
    <message>
        <source>No picture is loaded.</source>
        <translation>No hay ninguna imagen cargada.</translation>
    </message>
</context>
<context>
    <name>EndSignals</name>
    <message>
        <source>The end signals cannot be handled (%1): %2</source>
        <translation>Las señales de fin no se pueden atender (%1): %2</translation>
    </message>
    <message>
        <source>The end signals are handled already.</source>
        <translation>Las señales de fin ya se atienden.</translation>
    </message>
</context>
<context>
    <name>Localizer</name>
    <message>
        <source>Cannot read the language file %1: %2</source>
        <translation>No se puede leer el archivo de idioma %1: %2</translation>
    </message>
    <message>
        <source>The language file %1 is no translation file.</source>
        <translation>El archivo de idioma %1 no es un archivo de traducción.</translation>
    </message>
    <message>
        <source>Cannot read Qt&apos;s language file %1: %2</source>
        <translation>No se puede leer el archivo de idioma de Qt %1: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s language file %1 is no translation file.</source>
        <translation>El archivo de idioma de Qt %1 no es un archivo de traducción.</translation>
    </message>
</context>
<context>
    <name>Layout.Geometry</name>
    <message>
        <source>Range check error: the sheet is too large.</source>
        <translation>Error de rango: la hoja es demasiado grande.</translation>
    </message>
</context>
</TS>
