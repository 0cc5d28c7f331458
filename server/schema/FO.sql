-- Investments: the associates of an investment besides its holder.
CREATE TABLE FO_ASOC (
    CODIASOC INT IDENTITY(1,1) PRIMARY KEY,
    CODIEMPR INT NULL,
    CODIINVE INT NOT NULL,
    CODICLIE INT NOT NULL
);

-- Investment certificates: the holder, the contract number and identifier,
-- the product, currency and branch, the state ("A" active, "C" cancelled),
-- the balance, the amount invested, the interest reinvested and the amount
-- seized.
CREATE TABLE FO_INVE (
    CODIINVE INT IDENTITY(1,1) PRIMARY KEY,
    CODIEMPR INT NOT NULL,
    CODISUCU INT NULL,
    CODICLIE INT NULL,
    NUMECONT VARCHAR(30) NULL,
    IDENINVE VARCHAR(30) NULL,
    CODITIPO INT NULL,
    CODITIMO INT NULL,
    ESTAINVE VARCHAR(1) NULL,
    BALAACTU MONEY NULL,
    MONTINVE MONEY NULL,
    INTEREIN MONEY NULL,
    MONTEMBA MONEY NULL
);

-- Investment products with their ledger accounts: capital, pledge, and
-- their exchange companions (I*).
CREATE TABLE FO_TIPO (
    CODITIPO INT IDENTITY(1,1) PRIMARY KEY,
    CODIEMPR INT NOT NULL,
    IDENTIPO VARCHAR(10) NULL,
    DESCTIPO VARCHAR(50) NULL,
    CUENCAPI INT NULL,
    ICUENCAPI INT NULL,
    CUENPIGN INT NULL,
    ICUENPIGN INT NULL
);

-- Investments pledged to loans (ESTAPIGN "A" active); CINTPUB the pledge's
-- public code; MONTDESC the part already taken.
CREATE TABLE FO_PIGN (
    CODIPIGN INT IDENTITY(1,1) PRIMARY KEY,
    CODIEMPR INT NULL,
    CODIINVE INT NOT NULL,
    CODIPRES INT NULL,
    CINTPUB INT NULL,
    MONTPIGN MONEY NULL,
    MONTDESC MONEY NULL,
    ESTAPIGN VARCHAR(1) NULL
);
CREATE INDEX IX_FO_PIGN_PRES ON FO_PIGN (CODIPRES);

-- Investment activities as the large-cash check counts them (as Qprlava).
-- Investments and their activities are not kept by this program yet: the
-- view has their shape and no rows.
CREATE VIEW Qfolava AS
SELECT CAST(NULL AS INT) AS CODIACTI, A.CODIEMPR, A.CODIINVE, CAST(NULL AS DATETIME) AS FECHTRAN,
       CAST(NULL AS DATETIME) AS FECHREGI, CAST(NULL AS MONEY) AS MONTTRAN, CAST(NULL AS FLOAT) AS TASATRAN,
       CAST(NULL AS INT) AS CODICLIE, A.CODICLIE AS CODICLIER
FROM FO_ASOC A
WHERE 1 = 0;

-- An investment with its holder's identity.
CREATE VIEW QFOINVE AS
SELECT I.*, C.IDENCLIE, C.NOMBCLIE, C.APELCLI1 AS APELCLIE
FROM FO_INVE I
LEFT JOIN GE_CLIE C ON C.CODICLIE = I.CODICLIE;

-- The associates of an investment with their identity.
CREATE VIEW Qfoasoc AS
SELECT A.CODIASOC, A.CODIEMPR, A.CODIINVE, A.CODICLIE, C.IDENCLIE, C.NOMBCLIE, C.APELCLI1 AS APELCLIE,
       C.APELCLI2, C.CEDUCLIE
FROM FO_ASOC A
LEFT JOIN GE_CLIE C ON C.CODICLIE = A.CODICLIE;

-- Investments for the customer position lists: one row per co-holder (the
-- holder's own row when there is none), with the product.
CREATE VIEW Qfoinve_s2 AS
SELECT I.CODIEMPR, I.CODIINVE, I.CODISUCU, I.NUMECONT, I.IDENINVE, I.CODICLIE, A.CODICLIE AS CODICLIE2,
       I.ESTAINVE, I.BALAACTU, I.MONTINVE, T.IDENTIPO, T.DESCTIPO
FROM FO_INVE I
LEFT JOIN FO_ASOC A ON A.CODIINVE = I.CODIINVE
LEFT JOIN FO_TIPO T ON T.CODITIPO = I.CODITIPO;
