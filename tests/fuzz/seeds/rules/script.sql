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
-- The starter rules of a fresh installation: countries, document kinds,
-- document rules, roll paper bands and one stored layout per band.
--
-- Every document rule below is a two-point rule (head top and chin): the photo
-- is sized so that the head, crown to chin, measures HeadSize, with TopMargin
-- above it and BottomMargin below it, and TopMargin + HeadSize + BottomMargin
-- equals Height. HeadSize sits inside the published head range; where the
-- authority gives no margin above the head, TopMargin is a usual value.
-- FacialArea (eye line to chin) is half the head size, the usual proportion,
-- so that a switch to the three-point method starts from a sensible value.
-- Resolution 300 dpi, four photos per sheet, no price, finish or corners.

INSERT INTO IDType (ID, NameEN, NameIT) VALUES (1, 'Passport', 'Passaporto');
INSERT INTO IDType (ID, NameEN, NameIT) VALUES (2, 'Identity card', 'Carta d''identità');
INSERT INTO IDType (ID, NameEN, NameIT) VALUES (3, 'Visa', 'Visto');

INSERT INTO Countries (ID, NameEN, NameIT) VALUES (1, 'Canada', 'Canada');
INSERT INTO Countries (ID, NameEN, NameIT) VALUES (2, 'China', 'Cina');
INSERT INTO Countries (ID, NameEN, NameIT) VALUES (3, 'France', 'Francia');
INSERT INTO Countries (ID, NameEN, NameIT) VALUES (4, 'Germany', 'Germania');
INSERT INTO Countries (ID, NameEN, NameIT) VALUES (5, 'India', 'India');
INSERT INTO Countries (ID, NameEN, NameIT) VALUES (6, 'Italy', 'Italia');
INSERT INTO Countries (ID, NameEN, NameIT) VALUES (7, 'Spain', 'Spagna');
INSERT INTO Countries (ID, NameEN, NameIT) VALUES (8, 'United Kingdom', 'Regno Unito');
INSERT INTO Countries (ID, NameEN, NameIT) VALUES (9, 'United States', 'Stati Uniti');

-- Germany, passport and identity card: the federal photo template and sample
-- chart (Passbild-Schablone, Fotomustertafel of the Bundesdruckerei and the
-- Federal Ministry of the Interior) after ICAO Doc 9303: 35 x 45 mm, face from
-- chin to crown 32 to 36 mm.
INSERT INTO ID (ID, NameEN, BackgroundDescEN, Width, Height, DpiResolution, Type_ID, UnitMeasure_ID, FaceDetectionMethod,
  TopMargin, BottomMargin, FacialArea, HeadSize, NumberOfPhotos, PaperFinish_ID, Price, PhotoCorner_ID, PhotoCornerWidth,
  PhotoCornerHeight, CheckFacialArea, FacialAreaFrom, FacialAreaTo, CheckEyeDistance, EyeDistanceFrom, EyeDistanceTo,
  RequirementsEN, BlackAndWhite, CountryID)
VALUES (1, 'Passport', 'Plain, light grey preferred', 35, 45, 300, 1, 0, 0, 4, 7, 17, 34, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  '35 x 45 mm; head from chin to crown 32 to 36 mm; frontal view, neutral expression, eyes open; plain background.', 0, 4);
INSERT INTO ID (ID, NameEN, BackgroundDescEN, Width, Height, DpiResolution, Type_ID, UnitMeasure_ID, FaceDetectionMethod,
  TopMargin, BottomMargin, FacialArea, HeadSize, NumberOfPhotos, PaperFinish_ID, Price, PhotoCorner_ID, PhotoCornerWidth,
  PhotoCornerHeight, CheckFacialArea, FacialAreaFrom, FacialAreaTo, CheckEyeDistance, EyeDistanceFrom, EyeDistanceTo,
  RequirementsEN, BlackAndWhite, CountryID)
VALUES (2, 'Identity card', 'Plain, light grey preferred', 35, 45, 300, 2, 0, 0, 4, 7, 17, 34, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  '35 x 45 mm; head from chin to crown 32 to 36 mm; frontal view, neutral expression, eyes open; plain background.', 0, 4);

-- France, passport and identity card: the photo rules of the Ministry of the
-- Interior (ANTS), after ISO/IEC 19794-5: 35 x 45 mm, face from chin to crown
-- 32 to 36 mm.
INSERT INTO ID (ID, NameEN, BackgroundDescEN, Width, Height, DpiResolution, Type_ID, UnitMeasure_ID, FaceDetectionMethod,
  TopMargin, BottomMargin, FacialArea, HeadSize, NumberOfPhotos, PaperFinish_ID, Price, PhotoCorner_ID, PhotoCornerWidth,
  PhotoCornerHeight, CheckFacialArea, FacialAreaFrom, FacialAreaTo, CheckEyeDistance, EyeDistanceFrom, EyeDistanceTo,
  RequirementsEN, BlackAndWhite, CountryID)
VALUES (3, 'Passport', 'Plain, light blue or light grey; not white', 35, 45, 300, 1, 0, 0, 4, 7, 17, 34, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  '35 x 45 mm; face from chin to crown 32 to 36 mm; frontal view, mouth closed; no white background.', 0, 3);
INSERT INTO ID (ID, NameEN, BackgroundDescEN, Width, Height, DpiResolution, Type_ID, UnitMeasure_ID, FaceDetectionMethod,
  TopMargin, BottomMargin, FacialArea, HeadSize, NumberOfPhotos, PaperFinish_ID, Price, PhotoCorner_ID, PhotoCornerWidth,
  PhotoCornerHeight, CheckFacialArea, FacialAreaFrom, FacialAreaTo, CheckEyeDistance, EyeDistanceFrom, EyeDistanceTo,
  RequirementsEN, BlackAndWhite, CountryID)
VALUES (4, 'Identity card', 'Plain, light blue or light grey; not white', 35, 45, 300, 2, 0, 0, 4, 7, 17, 34, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  '35 x 45 mm; face from chin to crown 32 to 36 mm; frontal view, mouth closed; no white background.', 0, 3);

-- Italy, passport and electronic identity card (CIE): the State Police and
-- Ministry of the Interior photo rules after ICAO Doc 9303: 35 x 45 mm, head
-- from chin to crown 32 to 36 mm.
INSERT INTO ID (ID, NameEN, BackgroundDescEN, Width, Height, DpiResolution, Type_ID, UnitMeasure_ID, FaceDetectionMethod,
  TopMargin, BottomMargin, FacialArea, HeadSize, NumberOfPhotos, PaperFinish_ID, Price, PhotoCorner_ID, PhotoCornerWidth,
  PhotoCornerHeight, CheckFacialArea, FacialAreaFrom, FacialAreaTo, CheckEyeDistance, EyeDistanceFrom, EyeDistanceTo,
  RequirementsEN, BlackAndWhite, CountryID)
VALUES (5, 'Passport', 'Plain, light', 35, 45, 300, 1, 0, 0, 4, 7, 17, 34, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  '35 x 45 mm; head from chin to crown 32 to 36 mm; frontal view, neutral expression; plain light background.', 0, 6);
INSERT INTO ID (ID, NameEN, BackgroundDescEN, Width, Height, DpiResolution, Type_ID, UnitMeasure_ID, FaceDetectionMethod,
  TopMargin, BottomMargin, FacialArea, HeadSize, NumberOfPhotos, PaperFinish_ID, Price, PhotoCorner_ID, PhotoCornerWidth,
  PhotoCornerHeight, CheckFacialArea, FacialAreaFrom, FacialAreaTo, CheckEyeDistance, EyeDistanceFrom, EyeDistanceTo,
  RequirementsEN, BlackAndWhite, CountryID)
VALUES (6, 'Identity card', 'Plain, light', 35, 45, 300, 2, 0, 0, 4, 7, 17, 34, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  '35 x 45 mm; head from chin to crown 32 to 36 mm; frontal view, neutral expression; plain light background.', 0, 6);

-- Spain, Schengen visa: the EU Visa Code (Regulation (EC) No 810/2009) asks for
-- an ICAO Doc 9303 photo: 35 x 45 mm, face 70 to 80 % of the height, 32 to 36 mm.
INSERT INTO ID (ID, NameEN, BackgroundDescEN, Width, Height, DpiResolution, Type_ID, UnitMeasure_ID, FaceDetectionMethod,
  TopMargin, BottomMargin, FacialArea, HeadSize, NumberOfPhotos, PaperFinish_ID, Price, PhotoCorner_ID, PhotoCornerWidth,
  PhotoCornerHeight, CheckFacialArea, FacialAreaFrom, FacialAreaTo, CheckEyeDistance, EyeDistanceFrom, EyeDistanceTo,
  RequirementsEN, BlackAndWhite, CountryID)
VALUES (7, 'Schengen visa', 'Plain, light', 35, 45, 300, 3, 0, 0, 4, 7, 17, 34, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  '35 x 45 mm; face from chin to crown 70 to 80 % of the height (32 to 36 mm); frontal view; plain light background.', 0, 7);

-- United Kingdom, passport: HM Passport Office photo rules: 45 mm high by 35 mm
-- wide, head from chin to crown 29 to 34 mm.
INSERT INTO ID (ID, NameEN, BackgroundDescEN, Width, Height, DpiResolution, Type_ID, UnitMeasure_ID, FaceDetectionMethod,
  TopMargin, BottomMargin, FacialArea, HeadSize, NumberOfPhotos, PaperFinish_ID, Price, PhotoCorner_ID, PhotoCornerWidth,
  PhotoCornerHeight, CheckFacialArea, FacialAreaFrom, FacialAreaTo, CheckEyeDistance, EyeDistanceFrom, EyeDistanceTo,
  RequirementsEN, BlackAndWhite, CountryID)
VALUES (8, 'Passport', 'Plain cream or light grey', 35, 45, 300, 1, 0, 0, 5, 8, 16, 32, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  '45 mm high by 35 mm wide; head from chin to crown 29 to 34 mm; plain cream or light grey background.', 0, 8);

-- United States, passport and visa: the Department of State photo rules
-- (travel.state.gov): 2 x 2 inches, head from chin to top of head 1 to 1 3/8
-- inches, eyes 1 1/8 to 1 3/8 inches above the bottom. The eyes lie about half
-- way up the head (0.47 to 0.56 of it on measured adults), so with a head of
-- 1 3/16 inch and the chin 21/32 inch above the bottom the eye line falls near
-- 1 1/4 inch, the middle of that band, and stays inside it for every face in
-- that range; 5/32 inch remains above the crown.
INSERT INTO ID (ID, NameEN, BackgroundDescEN, Width, Height, DpiResolution, Type_ID, UnitMeasure_ID, FaceDetectionMethod,
  TopMargin, BottomMargin, FacialArea, HeadSize, NumberOfPhotos, PaperFinish_ID, Price, PhotoCorner_ID, PhotoCornerWidth,
  PhotoCornerHeight, CheckFacialArea, FacialAreaFrom, FacialAreaTo, CheckEyeDistance, EyeDistanceFrom, EyeDistanceTo,
  RequirementsEN, BlackAndWhite, CountryID)
VALUES (9, 'Passport', 'White or off-white', 2, 2, 300, 1, 1, 0, 0.15625, 0.65625, 0.59375, 1.1875, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  '2 x 2 inches; head from chin to top 1 to 1 3/8 inches; eyes 1 1/8 to 1 3/8 inches above the bottom; white or off-white background; no glasses.', 0, 9);
INSERT INTO ID (ID, NameEN, BackgroundDescEN, Width, Height, DpiResolution, Type_ID, UnitMeasure_ID, FaceDetectionMethod,
  TopMargin, BottomMargin, FacialArea, HeadSize, NumberOfPhotos, PaperFinish_ID, Price, PhotoCorner_ID, PhotoCornerWidth,
  PhotoCornerHeight, CheckFacialArea, FacialAreaFrom, FacialAreaTo, CheckEyeDistance, EyeDistanceFrom, EyeDistanceTo,
  RequirementsEN, BlackAndWhite, CountryID)
VALUES (10, 'Visa', 'White or off-white', 2, 2, 300, 3, 1, 0, 0.15625, 0.65625, 0.59375, 1.1875, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  '2 x 2 inches; head from chin to top 1 to 1 3/8 inches; eyes 1 1/8 to 1 3/8 inches above the bottom; white or off-white background; no glasses.', 0, 9);

-- China, passport and visa: the consular photo rules of the Chinese embassies
-- and visa application service centres: 33 x 48 mm, head from chin to crown 28
-- to 33 mm, crown 3 to 5 mm below the top edge, chin at least 7 mm above the
-- bottom edge; for the visa the head is 15 to 22 mm wide, 45 to 67 % of the width.
INSERT INTO ID (ID, NameEN, BackgroundDescEN, Width, Height, DpiResolution, Type_ID, UnitMeasure_ID, FaceDetectionMethod,
  TopMargin, BottomMargin, FacialArea, HeadSize, NumberOfPhotos, PaperFinish_ID, Price, PhotoCorner_ID, PhotoCornerWidth,
  PhotoCornerHeight, CheckFacialArea, FacialAreaFrom, FacialAreaTo, CheckEyeDistance, EyeDistanceFrom, EyeDistanceTo,
  RequirementsEN, BlackAndWhite, CountryID)
VALUES (11, 'Passport', 'White', 33, 48, 300, 1, 0, 0, 4, 13, 15.5, 31, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  '33 x 48 mm; head from chin to crown 28 to 33 mm; crown 3 to 5 mm below the top edge; chin at least 7 mm above the bottom edge; white background.', 0, 2);
INSERT INTO ID (ID, NameEN, BackgroundDescEN, Width, Height, DpiResolution, Type_ID, UnitMeasure_ID, FaceDetectionMethod,
  TopMargin, BottomMargin, FacialArea, HeadSize, NumberOfPhotos, PaperFinish_ID, Price, PhotoCorner_ID, PhotoCornerWidth,
  PhotoCornerHeight, CheckFacialArea, FacialAreaFrom, FacialAreaTo, CheckEyeDistance, EyeDistanceFrom, EyeDistanceTo,
  RequirementsEN, BlackAndWhite, CountryID)
VALUES (12, 'Visa', 'White', 33, 48, 300, 3, 0, 0, 4, 13, 15.5, 31, 4, 0, 0, 0, 0, 0, 1, 45, 67, 0, 0, 0,
  '33 x 48 mm; head from chin to crown 28 to 33 mm and 15 to 22 mm wide; crown 3 to 5 mm below the top edge; chin at least 7 mm above the bottom edge; white background.', 0, 2);

-- Canada, passport: the passport photo requirements of Immigration, Refugees
-- and Citizenship Canada: 50 mm wide by 70 mm high, face from chin to crown 31
-- to 36 mm.
INSERT INTO ID (ID, NameEN, BackgroundDescEN, Width, Height, DpiResolution, Type_ID, UnitMeasure_ID, FaceDetectionMethod,
  TopMargin, BottomMargin, FacialArea, HeadSize, NumberOfPhotos, PaperFinish_ID, Price, PhotoCorner_ID, PhotoCornerWidth,
  PhotoCornerHeight, CheckFacialArea, FacialAreaFrom, FacialAreaTo, CheckEyeDistance, EyeDistanceFrom, EyeDistanceTo,
  RequirementsEN, BlackAndWhite, CountryID)
VALUES (13, 'Passport', 'Plain white or light-coloured', 50, 70, 300, 1, 0, 0, 12, 24, 17, 34, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  '50 x 70 mm; face from chin to crown 31 to 36 mm; plain white or light-coloured background.', 0, 1);

-- India, passport and visa: the photo rules of the Indian passport service and
-- missions: 2 x 2 inches (51 x 51 mm), head from chin to crown 1 to 1 3/8
-- inches; margins as for the United States rule.
INSERT INTO ID (ID, NameEN, BackgroundDescEN, Width, Height, DpiResolution, Type_ID, UnitMeasure_ID, FaceDetectionMethod,
  TopMargin, BottomMargin, FacialArea, HeadSize, NumberOfPhotos, PaperFinish_ID, Price, PhotoCorner_ID, PhotoCornerWidth,
  PhotoCornerHeight, CheckFacialArea, FacialAreaFrom, FacialAreaTo, CheckEyeDistance, EyeDistanceFrom, EyeDistanceTo,
  RequirementsEN, BlackAndWhite, CountryID)
VALUES (14, 'Passport', 'Plain white', 2, 2, 300, 1, 1, 0, 0.15625, 0.65625, 0.59375, 1.1875, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  '2 x 2 inches; head from chin to crown 1 to 1 3/8 inches; frontal view; plain white background.', 0, 5);
INSERT INTO ID (ID, NameEN, BackgroundDescEN, Width, Height, DpiResolution, Type_ID, UnitMeasure_ID, FaceDetectionMethod,
  TopMargin, BottomMargin, FacialArea, HeadSize, NumberOfPhotos, PaperFinish_ID, Price, PhotoCorner_ID, PhotoCornerWidth,
  PhotoCornerHeight, CheckFacialArea, FacialAreaFrom, FacialAreaTo, CheckEyeDistance, EyeDistanceFrom, EyeDistanceTo,
  RequirementsEN, BlackAndWhite, CountryID)
VALUES (15, 'Visa', 'Plain white', 2, 2, 300, 3, 1, 0, 0.15625, 0.65625, 0.59375, 1.1875, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  '2 x 2 inches; head from chin to crown 1 to 1 3/8 inches; frontal view; plain white background.', 0, 5);

-- The usual widths of photo roll paper: 4, 5 and 6 inches (102, 127, 152 mm).
INSERT INTO PaperBand (ID, [Size], Enabled) VALUES (1, 102, 1);
INSERT INTO PaperBand (ID, [Size], Enabled) VALUES (2, 127, 1);
INSERT INTO PaperBand (ID, [Size], Enabled) VALUES (3, 152, 1);

-- One layout per band, in millimetres on white with a grey outline on each copy
-- (PrintMarkUp 1). Two rows of 35 x 45 mm copies fit every band with these
-- margins: 2 x 45 + 3 <= 102 - 2 x 3, and so on for the wider bands.
INSERT INTO IDLayout (ID, Name, UoM, BgColor, Bleed, NumPhotos, PrintMarkUp, BandID, PgBordersTB, PgBordersLR, HorizIDSpace, MaxRows)
VALUES (1, 'Band 102 mm - 4 photos', 0, 16777215, 0, 4, 1, 1, 3, 3, 3, 2);
INSERT INTO IDLayout (ID, Name, UoM, BgColor, Bleed, NumPhotos, PrintMarkUp, BandID, PgBordersTB, PgBordersLR, HorizIDSpace, MaxRows)
VALUES (2, 'Band 127 mm - 6 photos', 0, 16777215, 0, 6, 1, 2, 4, 4, 4, 2);
INSERT INTO IDLayout (ID, Name, UoM, BgColor, Bleed, NumPhotos, PrintMarkUp, BandID, PgBordersTB, PgBordersLR, HorizIDSpace, MaxRows)
VALUES (3, 'Band 152 mm - 8 photos', 0, 16777215, 0, 8, 1, 3, 6, 6, 4, 2);
