-- Code lists, number ranges and VAT rates every new database starts with.
-- The number ranges start at 0; 99_nummernkreise_abgleich.sql moves each one
-- up to the highest key the seed data uses.

INSERT INTO Anreden (AnredeID, Anrede, DatumAnlage, Anwender) VALUES
    (1, 'Herr',    '2014-01-02 08:00:00', 'Administrator'),
    (2, 'Frau',    '2014-01-02 08:00:00', 'Administrator'),
    (3, 'Divers',  '2014-01-02 08:00:00', 'Administrator'),
    (4, 'Firma',   '2014-01-02 08:00:00', 'Administrator'),
    (5, 'Familie', '2014-01-02 08:00:00', 'Administrator');

INSERT INTO Berufe (BerufID, Berufsbezeichnung, DatumAnlage, Anwender) VALUES
    (1,  'Verwaltungsfachangestellte/r',               '2014-01-02 08:00:00', 'Administrator'),
    (2,  'Verwaltungswirt/in (Beamtin/Beamter)',        '2014-01-02 08:00:00', 'Administrator'),
    (3,  'Kaufmann/-frau für Büromanagement',           '2014-01-02 08:00:00', 'Administrator'),
    (4,  'Erzieher/in',                                 '2014-01-02 08:00:00', 'Administrator'),
    (5,  'Sozialarbeiter/in',                           '2014-01-02 08:00:00', 'Administrator'),
    (6,  'Pflegefachfrau/-mann',                        '2014-01-02 08:00:00', 'Administrator'),
    (7,  'Medizinische/r Fachangestellte/r',            '2014-01-02 08:00:00', 'Administrator'),
    (8,  'Straßenwärter/in',                            '2014-01-02 08:00:00', 'Administrator'),
    (9,  'Berufskraftfahrer/in (Busverkehr)',           '2014-01-02 08:00:00', 'Administrator'),
    (10, 'Fachkraft für Kreislauf- und Abfallwirtschaft', '2014-01-02 08:00:00', 'Administrator'),
    (11, 'Gärtner/in (Garten- und Landschaftsbau)',     '2014-01-02 08:00:00', 'Administrator'),
    (12, 'Hausmeister/in',                              '2014-01-02 08:00:00', 'Administrator'),
    (13, 'Reinigungskraft',                             '2014-01-02 08:00:00', 'Administrator'),
    (14, 'Fachinformatiker/in',                         '2014-01-02 08:00:00', 'Administrator'),
    (15, 'Bibliothekar/in',                             '2014-01-02 08:00:00', 'Administrator'),
    (16, 'Ingenieur/in',                                '2014-01-02 08:00:00', 'Administrator'),
    (17, 'Lehrkraft',                                   '2014-01-02 08:00:00', 'Administrator'),
    (18, 'Feuerwehrbeamtin/-beamter',                   '2014-01-02 08:00:00', 'Administrator'),
    (19, 'Elektroniker/in',                             '2014-01-02 08:00:00', 'Administrator'),
    (20, 'Auszubildende/r',                             '2014-01-02 08:00:00', 'Administrator');

INSERT INTO Branchen (BranchenID, Bezeichnung, DatumAnlage, Anwender) VALUES
    (1,  'Gewerkschaften und Verbände',             '2014-01-02 08:00:00', 'Administrator'),
    (2,  'Öffentliche Verwaltung',                  '2014-01-02 08:00:00', 'Administrator'),
    (3,  'Gesundheitswesen',                        '2014-01-02 08:00:00', 'Administrator'),
    (4,  'Sozial- und Erziehungsdienst',            '2014-01-02 08:00:00', 'Administrator'),
    (5,  'Bildung und Wissenschaft',                '2014-01-02 08:00:00', 'Administrator'),
    (6,  'Ver- und Entsorgung',                     '2014-01-02 08:00:00', 'Administrator'),
    (7,  'Öffentlicher Personennahverkehr',         '2014-01-02 08:00:00', 'Administrator'),
    (8,  'Banken und Versicherungen',               '2014-01-02 08:00:00', 'Administrator'),
    (9,  'Handel',                                  '2014-01-02 08:00:00', 'Administrator'),
    (10, 'Telekommunikation und IT',                '2014-01-02 08:00:00', 'Administrator'),
    (11, 'Medien, Kunst und Kultur',                '2014-01-02 08:00:00', 'Administrator'),
    (12, 'Post und Logistik',                       '2014-01-02 08:00:00', 'Administrator');

INSERT INTO Beschaeftigungsverhaeltnisse (BeschaeftigungsverhaeltnisID, Beschaeftigungsverhaeltnis, DatumAnlage, Anwender) VALUES
    (1,  'Tarifbeschäftigt, unbefristet',  '2014-01-02 08:00:00', 'Administrator'),
    (2,  'Tarifbeschäftigt, befristet',    '2014-01-02 08:00:00', 'Administrator'),
    (3,  'Beamtin/Beamter',                '2014-01-02 08:00:00', 'Administrator'),
    (4,  'Auszubildende/r',                '2014-01-02 08:00:00', 'Administrator'),
    (5,  'Studierende/r',                  '2014-01-02 08:00:00', 'Administrator'),
    (6,  'Geringfügig beschäftigt',        '2014-01-02 08:00:00', 'Administrator'),
    (7,  'Freiwilligendienst',             '2014-01-02 08:00:00', 'Administrator'),
    (8,  'Elternzeit',                     '2014-01-02 08:00:00', 'Administrator'),
    (9,  'Erwerbslos',                     '2014-01-02 08:00:00', 'Administrator'),
    (10, 'Rente / Pension',                '2014-01-02 08:00:00', 'Administrator');

INSERT INTO Verteiler (VerteilerID, Verteiler, DatumAnlage, Anwender) VALUES
    (1, 'Mitgliederzeitschrift (Post)',    '2014-01-02 08:00:00', 'Administrator'),
    (2, 'Newsletter (E-Mail)',             '2014-01-02 08:00:00', 'Administrator'),
    (3, 'Vertrauensleute',                 '2014-01-02 08:00:00', 'Administrator'),
    (4, 'Personal- und Betriebsräte',      '2014-01-02 08:00:00', 'Administrator'),
    (5, 'Jugend',                          '2014-01-02 08:00:00', 'Administrator'),
    (6, 'Frauen',                          '2014-01-02 08:00:00', 'Administrator'),
    (7, 'Seniorinnen und Senioren',        '2014-01-02 08:00:00', 'Administrator'),
    (8, 'Tarifkommission',                 '2014-01-02 08:00:00', 'Administrator');

INSERT INTO Dokumententypen (DokumententypID, Dokumententyp, DatumAnlage, Anwender) VALUES
    (1, 'Beitrittserklärung',          '2014-01-02 08:00:00', 'Administrator'),
    (2, 'SEPA-Lastschriftmandat',      '2014-01-02 08:00:00', 'Administrator'),
    (3, 'Kündigung',                   '2014-01-02 08:00:00', 'Administrator'),
    (4, 'Schriftverkehr',              '2014-01-02 08:00:00', 'Administrator'),
    (5, 'Rücklastschrift',             '2014-01-02 08:00:00', 'Administrator'),
    (6, 'Spendenquittung',             '2014-01-02 08:00:00', 'Administrator'),
    (7, 'Protokoll',                   '2014-01-02 08:00:00', 'Administrator'),
    (8, 'Vertrag',                     '2014-01-02 08:00:00', 'Administrator'),
    (9, 'Sonstiges',                   '2014-01-02 08:00:00', 'Administrator');

INSERT INTO Planungstypen (PlanungsTypID, PlanungsTyp, Bemerkungen, DatumAnlage, Anwender) VALUES
    (1, 'Mitgliederversammlung', 'Jährliche Versammlung mit Rechenschaftsbericht und Wahlen; Einladung mindestens vier Wochen vorher.', '2014-01-02 08:00:00', 'Administrator'),
    (2, 'Vorstandssitzung',      'Sitzung des Bezirksvorstands.',                                   '2014-01-02 08:00:00', 'Administrator'),
    (3, 'Seminar / Schulung',    'Bildungsangebote für Mitglieder, Vertrauensleute und Personalräte.', '2014-01-02 08:00:00', 'Administrator'),
    (4, 'Aktion / Warnstreik',   'Aktionen und Arbeitskampfmaßnahmen in Tarifrunden.',              '2014-01-02 08:00:00', 'Administrator'),
    (5, 'Infostand',             'Infostände in Dienststellen und in der Innenstadt.',               '2014-01-02 08:00:00', 'Administrator'),
    (6, 'Jubilarehrung',         'Ehrung langjähriger Mitglieder.',                                 '2014-01-02 08:00:00', 'Administrator');

-- One row for every number range the program draws from.
INSERT INTO NummernKreise (Schluessel, Bezeichnung, Wert) VALUES
    ('Anrede',              'Anreden',                                  0),
    ('Berufe',              'Berufe',                                   0),
    ('Branche',             'Branchen',                                 0),
    ('Besch',               'Beschäftigungsverhältnisse',               0),
    ('Vert',                'Verteiler',                                0),
    ('DokuTyp',             'Dokumententypen',                          0),
    ('Plantyp',             'Planungstypen',                            0),
    ('Dien',                'Dienststellen',                            0),
    ('FirmenstammIntern',   'Gewerkschaften (Mandanten)',               0),
    ('PersonalstammExtern', 'Personalstamm',                            0),
    ('Einzugsermaetigung',  'Einzugsermächtigungen',                    0),
    ('DTA',                 'Lastschriftläufe (DTAUS und SEPA)',        0),
    ('Beitraege',           'Beitragsstufen',                           0),
    ('ReEin',               'Buchungsjournal (Rechnungsnummern)',       0),
    ('Aufwendungen',        'Aufwendungen',                             0),
    ('PlanID',              'Planungen',                                0);

-- VAT rates in per cent, in the order the booking journal offers them.
INSERT INTO MwSt (MwSt) VALUES ('0'), ('7'), ('19');
