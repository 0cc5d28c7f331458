-- One row per handheld upload, created by the upload; the import run stamps
-- its start, its end and the integrated state "I".
CREATE TABLE TPRPDA_CARGA (
    NUMEROMAQUINA INT NOT NULL,
    CODIEMPR INT NULL,
    CODICOGR INT NULL,
    FECHCARG DATETIME NULL,
    FECHINIC DATETIME NULL,
    FECHFINA DATETIME NULL,
    ESTADO VARCHAR(1) NULL
);
