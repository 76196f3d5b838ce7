--sql
-- Tables of the rules database "Vorlane.dat" and of the catalog "CatalogUpdate.dat".
--
-- The column types behave like the narrow integer, Boolean and bounded text
-- types the rules were first kept in, so that a value a column cannot hold is
-- refused instead of being stored as something else:
--   long     INTEGER, 32-bit signed
--   short    INTEGER, 16-bit signed
--   byte     INTEGER, 0 to 255
--   yes/no   INTEGER 0 or 1, never empty (default 0)
--   double   REAL
--   currency REAL (four decimals are kept by the readers)
--   text(n)  TEXT of at most n characters
--   memo     TEXT of any length
--   blob     BLOB
-- A CHECK that meets NULL passes, so every column but the yes/no ones may be empty.
-- Every ID is given by the writer as MAX(ID) + 1.

CREATE TABLE Countries (
  ID INTEGER NOT NULL PRIMARY KEY CHECK (ID BETWEEN -2147483648 AND 2147483647),
  NameEN TEXT CHECK (length(NameEN) <= 150),
  NameIT TEXT CHECK (length(NameIT) <= 150)
);

CREATE TABLE IDType (
  ID INTEGER NOT NULL PRIMARY KEY CHECK (ID BETWEEN -2147483648 AND 2147483647),
  NameEN TEXT CHECK (length(NameEN) <= 150),
  NameIT TEXT CHECK (length(NameIT) <= 255),
  Picture BLOB
);

CREATE TABLE ID (
  ID INTEGER NOT NULL PRIMARY KEY CHECK (ID BETWEEN -2147483648 AND 2147483647),
  NameEN TEXT CHECK (length(NameEN) <= 255),
  BackgroundDescEN TEXT CHECK (length(BackgroundDescEN) <= 255),
  Width REAL CHECK (typeof(Width) IN ('real', 'integer', 'null')),
  Height REAL CHECK (typeof(Height) IN ('real', 'integer', 'null')),
  DpiResolution INTEGER CHECK (typeof(DpiResolution) IN ('integer', 'null') AND DpiResolution BETWEEN -32768 AND 32767),
  Type_ID INTEGER CHECK (typeof(Type_ID) IN ('integer', 'null') AND Type_ID BETWEEN 0 AND 255),
  UnitMeasure_ID INTEGER CHECK (typeof(UnitMeasure_ID) IN ('integer', 'null') AND UnitMeasure_ID BETWEEN 0 AND 255),
  FaceDetectionMethod INTEGER CHECK (typeof(FaceDetectionMethod) IN ('integer', 'null') AND FaceDetectionMethod BETWEEN 0 AND 255),
  TopMargin REAL CHECK (typeof(TopMargin) IN ('real', 'integer', 'null')),
  BottomMargin REAL CHECK (typeof(BottomMargin) IN ('real', 'integer', 'null')),
  FacialArea REAL CHECK (typeof(FacialArea) IN ('real', 'integer', 'null')),
  HeadSize REAL CHECK (typeof(HeadSize) IN ('real', 'integer', 'null')),
  NumberOfPhotos INTEGER CHECK (typeof(NumberOfPhotos) IN ('integer', 'null') AND NumberOfPhotos BETWEEN -32768 AND 32767),
  PaperFinish_ID INTEGER CHECK (typeof(PaperFinish_ID) IN ('integer', 'null') AND PaperFinish_ID BETWEEN -32768 AND 32767),
  Price REAL CHECK (typeof(Price) IN ('real', 'integer', 'null') AND Price BETWEEN -922337203685477.5808 AND 922337203685477.5807),
  PhotoCorner_ID INTEGER CHECK (typeof(PhotoCorner_ID) IN ('integer', 'null') AND PhotoCorner_ID BETWEEN 0 AND 255),
  PhotoCornerWidth REAL CHECK (typeof(PhotoCornerWidth) IN ('real', 'integer', 'null')),
  PhotoCornerHeight REAL CHECK (typeof(PhotoCornerHeight) IN ('real', 'integer', 'null')),
  CheckFacialArea INTEGER NOT NULL DEFAULT 0 CHECK (CheckFacialArea IN (0, 1)),
  FacialAreaFrom REAL CHECK (typeof(FacialAreaFrom) IN ('real', 'integer', 'null')),
  FacialAreaTo REAL CHECK (typeof(FacialAreaTo) IN ('real', 'integer', 'null')),
  CheckEyeDistance INTEGER NOT NULL DEFAULT 0 CHECK (CheckEyeDistance IN (0, 1)),
  EyeDistanceFrom REAL CHECK (typeof(EyeDistanceFrom) IN ('real', 'integer', 'null')),
  EyeDistanceTo REAL CHECK (typeof(EyeDistanceTo) IN ('real', 'integer', 'null')),
  RequirementsEN TEXT,
  BlackAndWhite INTEGER NOT NULL DEFAULT 0 CHECK (BlackAndWhite IN (0, 1)),
  CountryID INTEGER CHECK (typeof(CountryID) IN ('integer', 'null') AND CountryID BETWEEN -32768 AND 32767)
);

CREATE TABLE PaperBand (
  ID INTEGER NOT NULL PRIMARY KEY CHECK (ID BETWEEN -2147483648 AND 2147483647),
  [Size] REAL CHECK (typeof([Size]) IN ('real', 'integer', 'null')),
  Enabled INTEGER NOT NULL DEFAULT 0 CHECK (Enabled IN (0, 1))
);

CREATE TABLE IDLayout (
  ID INTEGER NOT NULL PRIMARY KEY CHECK (ID BETWEEN -2147483648 AND 2147483647),
  Name TEXT CHECK (length(Name) <= 255),
  UoM INTEGER CHECK (typeof(UoM) IN ('integer', 'null') AND UoM BETWEEN -2147483648 AND 2147483647),
  BgColor INTEGER CHECK (typeof(BgColor) IN ('integer', 'null') AND BgColor BETWEEN -2147483648 AND 2147483647),
  Bleed REAL CHECK (typeof(Bleed) IN ('real', 'integer', 'null')),
  NumPhotos INTEGER CHECK (typeof(NumPhotos) IN ('integer', 'null') AND NumPhotos BETWEEN -2147483648 AND 2147483647),
  PrintMarkUp INTEGER CHECK (typeof(PrintMarkUp) IN ('integer', 'null') AND PrintMarkUp BETWEEN -2147483648 AND 2147483647),
  BandID INTEGER CHECK (typeof(BandID) IN ('integer', 'null') AND BandID BETWEEN -2147483648 AND 2147483647),
  PgBordersTB REAL CHECK (typeof(PgBordersTB) IN ('real', 'integer', 'null')),
  PgBordersLR REAL CHECK (typeof(PgBordersLR) IN ('real', 'integer', 'null')),
  HorizIDSpace REAL CHECK (typeof(HorizIDSpace) IN ('real', 'integer', 'null')),
  MaxRows INTEGER CHECK (typeof(MaxRows) IN ('integer', 'null') AND MaxRows BETWEEN -2147483648 AND 2147483647)
);
INSERT INTO Countries (ID, NameEN, NameIT) VALUES (3, 'France', 'Francia');
INSERT INTO Countries (ID, NameEN, NameIT) VALUES (4, 'Germany (renamed)', 'Germania');
INSERT INTO Countries (ID, NameEN, NameIT) VALUES (900, 'Testland', 'Testlandia');
INSERT INTO IDType (ID, NameEN, NameIT) VALUES (77, 'Visa', 'Visto');
INSERT INTO ID (ID, NameEN, CountryID, Width, Height, DpiResolution, UnitMeasure_ID) VALUES (1, 'Testland passport', 900, 35, 45, 300, 0);
INSERT INTO ID (ID, NameEN, CountryID, Width, Height, DpiResolution, UnitMeasure_ID) VALUES (2, 'Identity card new', 4, 35, 45, 300, 0);
INSERT INTO IDLayout (ID, Name, UoM, BgColor, NumPhotos, BandID, MaxRows) VALUES (1, 'Catalog layout', 0, 16777215, 4, 1, 2);
