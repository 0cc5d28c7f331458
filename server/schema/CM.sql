-- Transaction concepts per company and transaction type.
CREATE TABLE CM_COTR (
    CODIEMPR INT NOT NULL,
    CODITITR VARCHAR(10) NOT NULL,
    CONCORIG INT NULL,
    CONCDEST INT NULL,
    CUENRELA INT NULL,
    PRIMARY KEY (CODIEMPR, CODITITR)
);

-- Persons of a company that customer-relationship work is assigned to, each
-- with its identifier and the system user it is.
CREATE TABLE CM_USAS (
    CODIUSAS INT IDENTITY(1,1) PRIMARY KEY,
    CODIEMPR INT NOT NULL,
    IDENUSAS VARCHAR(10) NULL,
    NOMBUSAS VARCHAR(60) NULL,
    CODIUSUA INT NULL
);
