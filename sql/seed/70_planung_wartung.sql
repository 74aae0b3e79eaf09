-- Demo plans with their positions, and the tables the import interface
-- offers for exchange with spreadsheet programs.
-- Amounts are ten-thousandths of a euro (1.500,00 EUR = 15000000). Plan dates
-- are relative to the day the database is built, so the demo always shows
-- upcoming events.

-- Plan types: 1 Mitgliederversammlung, 3 Seminar / Schulung, 5 Infostand.
INSERT INTO Planungskopf (PlanungsID, PlanungsTypID, Kurzbezeichnung, Vorstand1, Vorstand2, Vorstand3,
                          DatumStart, DatumEnde, UhrzeitStart, UhrzeitEnde, Budget, Adresse, Beschreibung,
                          DatumAnlage, Anwender) VALUES
    (1, 1, 'Mitgliederversammlung Bezirk Nordhessen', 'Stefan Müller', 'Sabine Schmidt', '',
     date('now', 'start of month', '+2 months', '+13 days'), date('now', 'start of month', '+2 months', '+13 days'),
     '10:00', '16:00', 15000000,
     'Bürgerhaus Kassel-Süd' || char(10) || 'Frankfurter Straße 120' || char(10) || '34121 Kassel',
     'Rechenschaftsbericht des Vorstands, Kassenbericht, Wahl der Delegierten. Einladung vier Wochen vorher mit Infoschreiben.',
     datetime('now', 'start of month', '-10 days', '+10 hours'), 'Administrator'),
    (2, 3, 'Grundlagenseminar Personalratsarbeit', 'Jürgen Meyer', '', '',
     date('now', 'start of month', '+1 months', '+21 days'), date('now', 'start of month', '+1 months', '+23 days'),
     '09:00', '15:30', 4800000,
     'Bildungsstätte am Habichtswald' || char(10) || 'Im Druseltal 12' || char(10) || '34131 Kassel',
     'Dreitägiges Seminar für neu gewählte Personalratsmitglieder; Unterkunft und Verpflegung sind im Budget enthalten.',
     datetime('now', 'start of month', '-5 days', '+14 hours'), 'Administrator'),
    (3, 5, 'Infostand Tarifrunde Königsplatz', 'Claudia Weber', '', '',
     date('now', 'start of month', '+1 months', '+5 days'), NULL,
     '11:00', '', NULL,
     'Königsplatz, 34117 Kassel',
     'Material: Pavillon, Flyer zur Tarifrunde, Mitgliedsanträge.',
     datetime('now', 'start of month', '+2 days', '+9 hours'), 'Administrator');

INSERT INTO Planungspositionen (PlanungsID, Pos, MitgliederID, InfoschreibenJN, InfoschreibenFileName, Budget,
                                Beschreibung, DatumAnlage, Anwender) VALUES
    (1, 1, 1001, 1, 'Schriftverkehr\Einladung_Mitgliederversammlung.doc', 0,
     'Versammlungsleitung', datetime('now', 'start of month', '-10 days', '+10 hours', '+5 minutes'), 'Administrator'),
    (1, 2, 1005, 1, 'Schriftverkehr\Einladung_Mitgliederversammlung.doc', 1200000,
     'Kassenbericht; Auslagen für Saalmiete und Verpflegung', datetime('now', 'start of month', '-10 days', '+10 hours', '+6 minutes'), 'Administrator'),
    (1, 3, 1023, 0, NULL, NULL,
     NULL, datetime('now', 'start of month', '-10 days', '+10 hours', '+7 minutes'), 'Administrator'),
    (2, 1, 1002, 1, 'Schriftverkehr\Seminar_Personalrat.doc', 1600000,
     'Teilnehmerin, Übernachtung im Doppelzimmer', datetime('now', 'start of month', '-5 days', '+14 hours', '+3 minutes'), 'Administrator'),
    (2, 2, 1010, 1, 'Schriftverkehr\Seminar_Personalrat.doc', 1600000,
     'Teilnehmer', datetime('now', 'start of month', '-5 days', '+14 hours', '+4 minutes'), 'Administrator');

-- Tables released for import and export. Logbuch is listed but not offered.
INSERT INTO Schnittstelle (ID, Tabelle, Bezeichnung, AnzeigenJN) VALUES
    (1,  'Mitgliederstamm',      'Mitglieder',           1),
    (2,  'PersonalstammExtern',  'Personal',             1),
    (3,  'FirmenstammExtern',    'Gewerkschaften',       1),
    (4,  'Beitraege',            'Beitragsstufen',       1),
    (5,  'Buchungsjournal',      'Buchungsjournal',      1),
    (6,  'Anreden',              'Anreden',              1),
    (7,  'Berufe',               'Berufe',               1),
    (8,  'Branchen',             'Branchen',             1),
    (9,  'Dienststellen',        'Dienststellen',        1),
    (10, 'PLZ',                  'Postleitzahlen',       1),
    (11, 'BLZ',                  'Bankleitzahlen',       1),
    (12, 'Logbuch',              'Fehlerprotokoll',      0);
