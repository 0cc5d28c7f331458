-- database: report
-- Per-currency accounts of a service while the services window edits them,
-- keyed by the window's work number.
CREATE TABLE TSERVCUE (
    NUMEMAQU INT NOT NULL,
    CODITIMO INT NULL,
    CODICUEN INT NULL,
    CUENINTE INT NULL
);
