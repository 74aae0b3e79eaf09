-- Functions of the file engine that stored queries use and the server lacks.
--
-- instr(text, search): position of the first occurrence of search in text,
-- counted from 1; 0 when it does not occur; NULL when either is NULL. The
-- date periods of the member statistics split "TT.MM.JJJJ" at its points,
-- whose places vary ("1.2.2024", "01.02.24"); the file engine has no other
-- function that finds a character at an unknown place, so the queries need
-- this one on both. strpos on plain text compares exactly, as instr does
-- on the file (a case-blind column passed in arrives here as text).
CREATE FUNCTION instr(text, text) RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    RETURN strpos($1, $2);
