-- Empties the bank-code directory before a new BLZ.csv is read in.
-- Removes every row that came from a bank-code file (those leave Anwender
-- empty); banks added by hand in the bank-code window are kept.
-- Parameters: none. Result: none (delete statement).
DELETE FROM BLZ
WHERE Anwender IS NULL OR Anwender = ''
