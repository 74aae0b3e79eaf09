-- Deletes the web-address history of one user (action query).
-- Parameters: prmUser  the user name (AktuellerAnwender).
-- Columns: none.
DELETE FROM Webverlauf
WHERE "User" = :prmUser
