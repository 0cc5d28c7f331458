-- Filters chosen in one window for the database to read, keyed by the
-- caller's work number: the approvers a requester chose to notify.
CREATE TABLE TMP_FILT (
    NUMEMAQU INT NOT NULL,
    CODIRELA INT NULL
);
