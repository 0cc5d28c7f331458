-- Investments: the associates of an investment besides its holder.
CREATE TABLE FO_ASOC (
    CODIASOC INT IDENTITY(1,1) PRIMARY KEY,
    CODIEMPR INT NULL,
    CODIINVE INT NOT NULL,
    CODICLIE INT NOT NULL
);
