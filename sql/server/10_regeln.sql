-- Rules of the shared data set on the server that the embedded file keeps
-- with its own triggers (see schema/03_stamm.sql): a staff member's postal
-- code must exist in PLZ, and the last row of a code that staff still use
-- can neither be deleted nor given another code. The message is the one the
-- program maps to a missing parent row (3201) or, for a delete, to a row
-- still referenced (3200), as on the file.

CREATE FUNCTION rb_personal_plz_pruefen() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.plz IS NOT NULL AND NOT EXISTS (SELECT 1 FROM PLZ WHERE plz = NEW.plz) THEN
        RAISE EXCEPTION USING ERRCODE = '23503', MESSAGE = 'FOREIGN KEY constraint failed';
    END IF;
    RETURN NEW;
END $$;

CREATE TRIGGER PersonalstammExtern_Plz
BEFORE INSERT OR UPDATE OF plz ON PersonalstammExtern
FOR EACH ROW EXECUTE FUNCTION rb_personal_plz_pruefen();

CREATE FUNCTION rb_plz_personal_pruefen() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF (TG_OP = 'DELETE' OR NEW.plz <> OLD.plz)
       AND EXISTS (SELECT 1 FROM PersonalstammExtern WHERE plz = OLD.plz)
       AND NOT EXISTS (SELECT 1 FROM PLZ WHERE plz = OLD.plz AND PLZID <> OLD.PLZID) THEN
        RAISE EXCEPTION USING ERRCODE = '23503', MESSAGE = 'FOREIGN KEY constraint failed';
    END IF;
    IF TG_OP = 'DELETE' THEN
        RETURN OLD;
    END IF;
    RETURN NEW;
END $$;

CREATE TRIGGER PLZ_Personal
BEFORE DELETE OR UPDATE OF plz ON PLZ
FOR EACH ROW EXECUTE FUNCTION rb_plz_personal_pruefen();
