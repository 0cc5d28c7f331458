-- Savings and debit accounts: movements and pledges, as far as balances and
-- movement dates read them.
-- Movements: TIPOMOVI "DE" deposit, "RE" withdrawal, "NC" credit note, "ND"
-- debit note (RE and ND subtract); ESTAMOVI "A" active, "N" annulled;
-- MONTTRAN the part still in transit until FLIBTRAN.
CREATE TABLE AH_MOVI (
    CODIMOVI INT IDENTITY(1,1) PRIMARY KEY,
    CODIEMPR INT NOT NULL,
    CODIAHOR INT NOT NULL,
    FECHMOVI DATETIME NULL,
    TIPOMOVI VARCHAR(2) NULL,
    MONTMOVI MONEY NULL,
    MONTTRAN MONEY NULL,
    FLIBTRAN DATETIME NULL,
    ESTAMOVI VARCHAR(1) NULL
);
CREATE INDEX IX_AH_MOVI_CUENTA ON AH_MOVI (CODIEMPR, CODIAHOR, CODIMOVI);

-- Pledges and releases (TIPOPIGN 1 / -1); EMBAPIGN 1 for a garnishment.
CREATE TABLE AH_PIGN (
    CODIPIGN INT IDENTITY(1,1) PRIMARY KEY,
    CODIAHOR INT NOT NULL,
    ESTAPIGN VARCHAR(1) NULL,
    TIPOPIGN SMALLINT NULL,
    EMBAPIGN SMALLINT NULL,
    MONTPIGN MONEY NULL,
    NOTAESTA VARCHAR(250) NULL
);

-- Savings settings per company and branch: the number series of each kind of
-- movement (the last number issued) and the identifier text of each series.
CREATE TABLE AH_CONF (
    CODIEMPR INT NOT NULL,
    CODISUCU INT NOT NULL,
    SECUDEPO INT NULL,
    SECURETI INT NULL,
    SECUDEBI INT NULL,
    SECUCRED INT NULL,
    SECUREVA INT NULL,
    IDENREVA VARCHAR(10) NULL,
    IDENDEPO VARCHAR(10) NULL,
    IDENRETI VARCHAR(10) NULL,
    IDENDEBI VARCHAR(10) NULL,
    IDENCRED VARCHAR(10) NULL,
    SECUINTE INT NULL,
    IDENINTE VARCHAR(10) NULL,
    PRIMARY KEY (CODIEMPR, CODISUCU)
);

-- Passbook kinds: the savings types that take their passbook numbers from
-- another type (CODIORIG; Null: numbers of its own).
CREATE TABLE AH_LITI (
    CODILITI INT IDENTITY(1,1) PRIMARY KEY,
    CODIEMPR INT NOT NULL,
    CODITIPO INT NULL,
    DESCLITI VARCHAR(250) NULL,
    CODIORIG INT NULL
);

-- Passbook number ranges per branch and passbook kind.
CREATE TABLE AH_LISE (
    CODIEMPR INT NOT NULL,
    CODISUCU INT NOT NULL,
    CODITIPO INT NOT NULL,
    LIBRINIC INT NULL,
    LIBRFINA INT NULL,
    LIBRSECU INT NULL
);

-- Required fields of savings accounts per account class (1: required).
CREATE TABLE AH_OBLI (
    CODIEMPR INT NOT NULL,
    CODICLAS INT NULL,
    CONTRCL0 SMALLINT NULL,
    CONTRCL1 SMALLINT NULL,
    CONTRCL2 SMALLINT NULL,
    CONTRCL3 SMALLINT NULL,
    CONTRCL4 SMALLINT NULL,
    CONTRCL5 SMALLINT NULL,
    CONTRCL6 SMALLINT NULL
);
