-- Postal codes with their towns and dialling codes, for the address blocks
-- and the look-ups of a town by postal code and of a postal code by town
-- (each takes the first row).
-- Parameters: none.
-- Columns: plz, Ort, vorwahl, landerid.
-- Order: postal code, then town.
SELECT plz, Ort, vorwahl, landerid
FROM PLZ
ORDER BY plz, Ort
