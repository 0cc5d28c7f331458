-- Investments: the associates of an investment besides its holder.
CREATE TABLE FO_ASOC (
    CODIASOC INT IDENTITY(1,1) PRIMARY KEY,
    CODIEMPR INT NULL,
    CODIINVE INT NOT NULL,
    CODICLIE INT NOT NULL
);

-- Investment activities as the large-cash check counts them (as Qprlava).
-- Investments and their activities are not kept by this program yet: the
-- view has their shape and no rows.
CREATE VIEW Qfolava AS
SELECT CAST(NULL AS INT) AS CODIACTI, A.CODIEMPR, A.CODIINVE, CAST(NULL AS DATETIME) AS FECHTRAN,
       CAST(NULL AS DATETIME) AS FECHREGI, CAST(NULL AS MONEY) AS MONTTRAN, CAST(NULL AS FLOAT) AS TASATRAN,
       CAST(NULL AS INT) AS CODICLIE, A.CODICLIE AS CODICLIER
FROM FO_ASOC A
WHERE 1 = 0;
