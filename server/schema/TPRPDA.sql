-- One row per handheld upload, created by the upload; the import run stamps
-- its start, its end and the integrated state "I". While a run imports it,
-- the row names the run (machine, process and its start) and since when:
-- one run per collector and batch, across workstations sharing the server.
CREATE TABLE TPRPDA_CARGA (
    NUMEROMAQUINA INT NOT NULL,
    CODIEMPR INT NULL,
    CODICOGR INT NULL,
    FECHCARG DATETIME NULL,
    FECHINIC DATETIME NULL,
    FECHFINA DATETIME NULL,
    ESTADO VARCHAR(1) NULL,
    CORRPROC VARCHAR(200) NULL,
    CORRFECH DATETIME NULL
);
