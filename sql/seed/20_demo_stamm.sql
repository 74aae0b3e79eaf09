-- Demo data: one union district body with its creditor accounts and two
-- staff members, five offices, and 36 members in the usual mix of states.
-- Postal codes and towns come from data/plz_ort.csv, bank codes and BICs from
-- data/BLZ.csv; every IBAN carries valid check digits. Due dates are relative
-- to the day the database is built, so the demo always has members falling
-- due this month and in the months ahead.
-- Fee levels (BeitragsID) and mandate types (EinzugsID) are seeded with the
-- payment data: 1 monatlich, 2 vierteljährlich, 3 halbjährlich, 4 jährlich.

INSERT INTO FirmenstammExtern (FirmenID, AnredeID, BranchenID, Name, Strasse, Region, plz, Ort, Land,
    Postfach, Telefon, Telefax, Email, Internet, SteuerNr, UStNr, SepaID, ProvJahr, ProvVorjahr,
    SperreJN, DatumSperre, Bemerkungen, logo, DatumAnlage, Anwender) VALUES
    (1, 4, 1, 'Gewerkschaft Öffentliche Dienste – Bezirk Nordhessen', 'Spohrstraße 6', 'HE', '34117', 'Kassel', 'DE',
     '10 22 40', '0561 70012-0', '0561 70012-99', 'nordhessen@goed.example', 'https://nordhessen.goed.example',
     '026 250 48371', 'DE281934574', 'DE87ZZZ02174638590', 5.0, 4.5,
     0, NULL, 'Bezirksgeschäftsstelle; Sprechzeiten Mo–Do 9–16 Uhr, Fr 9–13 Uhr.', NULL, '2014-01-02 10:00:00', 'Administrator');

-- The creditor accounts; the first is the standard account.
INSERT INTO FirmenstammBanken (FirmenIDExtern, StandardkontoJN, BLZ, Bankname, BIC, Konto, Kontoinhaber, IBAN,
    DatumAnlage, Anwender) VALUES
    (1, 1, '52050353', 'Kasseler Sparkasse', 'HELADEF1KAS', '1000484531', 'Gewerkschaft Öffentliche Dienste – Bezirk Nordhessen', 'DE64520503531000484531', '2014-01-02 10:05:00', 'Administrator'),
    (1, 0, '52090000', 'Volksbank Kassel Göttingen', 'GENODE51KS1', '3207715000', 'Gewerkschaft Öffentliche Dienste – Bezirk Nordhessen', 'DE47520900003207715000', '2014-01-02 10:05:00', 'Administrator');

INSERT INTO PersonalstammExtern (PersonalID, FirmenID, AnredeID, Name, Vorname, Strasse, Region, Land, plz, Ort,
    Telefon, Telefax, Mobil, Email, Internet, BLZ, Bankname, BIC, Konto, IBAN, ProvJN, ProvSatz, SperreJN, DatumSperre,
    Bemerkungen, DatumAnlage, Anwender) VALUES
    (1, 1, 2, 'Becker', 'Martina', 'Friedrich-Ebert-Straße 112', 'HE', 'DE', '34119', 'Kassel',
     '0561 70012-21', '0561 70012-99', '0160 91234571', 'martina.becker@goed.example', '', '52050353', 'Kasseler Sparkasse', 'HELADEF1KAS', '1045127783', 'DE44520503531045127783', 1, 10.0, 0, NULL,
     'Gewerkschaftssekretärin, Mitgliederwerbung Stadt Kassel.', '2014-01-02 10:10:00', 'Administrator'),
    (2, 1, 1, 'Schäfer', 'Thomas', 'Marktplatz 3', 'HE', 'DE', '34225', 'Baunatal',
     '0561 70012-22', '0561 70012-99', '0171 52873310', 'thomas.schaefer@goed.example', '', '52064156', 'Raiffeisenbank', 'GENODEF1BTA', '0004183920', 'DE73520641560004183920', 1, 7.5, 0, NULL,
     'Betreuung Landkreis Kassel und Schwalm-Eder.', '2014-01-02 10:10:00', 'Administrator');

INSERT INTO Dienststellen (DienststelleID, Dienststelle, Strasse, Region, plz, Ort, Telefon, Telefax, Telefon1, Telefax1,
    Email, Internet, DatumAnlage, Anwender) VALUES
    (1, 'Stadtverwaltung Kassel, Bürgerservice', 'Obere Königsstraße 8', 'HE', '34117', 'Kassel', '0561 787-1000', '', '', '', 'stadtverwaltung@kassel.example', '', '2014-01-02 10:15:00', 'Administrator'),
    (2, 'Kreisverwaltung Landkreis Kassel', 'Wilhelmshöher Allee 19', 'HE', '34117', 'Kassel', '0561 1003-0', '', '', '', 'poststelle@landkreis-kassel.example', '', '2014-01-02 10:15:00', 'Administrator'),
    (3, 'Klinikum Nordhessen', 'Mönchebergstraße 41', 'HE', '34125', 'Kassel', '0561 980-0', '', '', '', 'personal@klinikum-nordhessen.example', '', '2014-01-02 10:15:00', 'Administrator'),
    (4, 'Stadtwerke und Verkehrsbetriebe', 'Königstor 3', 'HE', '34117', 'Kassel', '0561 782-0', '', '', '', 'info@stadtwerke.example', '', '2014-01-02 10:15:00', 'Administrator'),
    (5, 'Kreisverwaltung Schwalm-Eder, Außenstelle Melsungen', 'Kasseler Straße 20', 'HE', '34212', 'Melsungen', '05661 7390-0', '', '', '', 'melsungen@schwalm-eder.example', '', '2014-01-02 10:15:00', 'Administrator');

-- Members. Derived texts (personal salutation, account holder, mandate
-- reference, purpose lines, sequence type) follow below, the way the member
-- window fills them.
INSERT INTO Mitgliederstamm (
    MitgliederID, PersonalID, AnredeID, Name, Vorname, Strasse, Region, plz, Ort, Land, Telefon,
    Telefax, Mobil, Telefon1, Telefax1, Mobil1, Email, Internet, Geburtsdatum, MitgliedSeit,
    GueltigAb, NaechsteFaelligkeit, Austrittsdatum, Mitgliedsbetrag, BeitragsID,
    BearbeitungsgebuehrJN, Bearbeitungsbetrag, EinzugsID, BankeinzugJN, AbbuchungJN, ErstAbbuchungJN,
    Konto, BLZ, Bankname, IBAN, BIC, AusgestelltAm, SepaZweck, Erw1, Erw2, Erw3, Erw4, Erw5, Erw6,
    Verarbeitungsstatus, SperreJN, DatumSperre, InformationJN, InfoDatei, BerufID, DienststelleID,
    DienststellenbezeichnungAlt, DienststellenbezeichnungNeu, BeschaeftigungsverhaeltnisID,
    VollzeitTeilzeit, VerteilerID, BeurlaubtBis, RuhestandJN, RuhestandSeit, OMitgliederJN,
    AuMitgliederJN, EhrenamtlichJN, MitgliedJN, Bemerkungen, DatumAnlage, Anwender) VALUES
    -- 1001 Müller, Stefan
    (1001, 1, 1, 'Müller', 'Stefan', 'Goethestraße 14', 'HE', '34119', 'Kassel', 'DE', '0561 638826', '', '0176 8310464', '', '', '', 'stefan.mueller@example.org', '',
     '1971-04-12', '2008-01-01', '2008-02-01', date('now', 'start of month'), NULL, 225000, 3, 0, 0, 2,
     1, 0, 1, '4692535322', '52050353', 'Kasseler Sparkasse', 'DE84520503534692535322', 'HELADEF1KAS', '2008-01-01', 'Mitgliedsbeitrag Quartal', '', '', '', '', '', '',
     30, 0, NULL, 1, '', 1, 1, '', '', 1, 100, 1, NULL, 0, NULL, 1,
     0, 0, 1, '', '2008-01-01 09:00:00', 'Administrator'),
    -- 1002 Schmidt, Sabine
    (1002, 1, 2, 'Schmidt', 'Sabine', 'Wilhelmshöher Allee 231', 'HE', '34121', 'Kassel', 'DE', '0561 625558', '', '', '', '', '', 'sabine.schmidt@example.org', '',
     '1968-09-03', '2015-06-01', '2015-07-01', date('now', 'start of month'), NULL, 225000, 3, 0, 0, 1,
     1, 0, 1, '9111335001', '52050353', 'Kasseler Sparkasse', 'DE47520503539111335001', 'HELADEF1KAS', '2015-06-01', '', '', '', '', '', '', '',
     30, 0, NULL, 1, '', 4, 1, '', '', 1, 100, 2, NULL, 0, NULL, 1,
     0, 0, 1, '', '2015-06-01 09:01:00', 'Administrator'),
    -- 1003 Schneider, Andrea
    (1003, 1, 2, 'Schneider', 'Andrea', 'Frankfurter Straße 88', 'HE', '34121', 'Kassel', 'DE', '', '', '0151 25894676', '', '', '', 'andrea.schneider@example.org', '',
     '1975-01-27', '2022-11-01', '2022-12-01', date('now', 'start of month'), NULL, 115000, 2, 0, 0, 1,
     1, 0, 1, '4909607905', '52090000', 'Volksbank Kassel Göttingen', 'DE11520900004909607905', 'GENODE51KS1', '2022-11-01', '', '', '', '', '', '', '',
     30, 0, NULL, 1, '', 6, 3, '', '', 1, 50, 2, NULL, 0, NULL, 1,
     0, 0, 1, '', '2022-11-01 09:02:00', 'Administrator'),
    -- 1004 Fischer, Michael
    (1004, 2, 1, 'Fischer', 'Michael', 'Holländische Straße 45', 'HE', '34127', 'Kassel', 'DE', '0561 781493', '', '', '', '', '', '', '',
     '1966-11-19', '2012-04-01', '2012-05-01', date('now', 'start of month'), NULL, 225000, 3, 0, 0, 4,
     1, 0, 1, '6088085401', '52040021', 'Commerzbank', 'DE95520400216088085401', 'COBADEFFXXX', '2012-04-01', 'Mitgliedsbeitrag Jahr', '', '', '', '', '', '',
     30, 0, NULL, 1, '', 9, 4, '', '', 1, 100, 1, NULL, 0, NULL, 1,
     0, 0, 1, '', '2012-04-01 09:03:00', 'Administrator'),
    -- 1005 Weber, Claudia
    (1005, 1, 2, 'Weber', 'Claudia', 'Kohlenstraße 17', 'HE', '34131', 'Kassel', 'DE', '0561 794216', '', '0160 74600321', '', '', '', 'claudia.weber@example.org', '',
     '1979-06-08', '2019-09-01', '2019-10-01', date('now', 'start of month'), NULL, 115000, 2, 0, 0, 2,
     1, 0, 1, '2686883490', '50010517', 'ING-DiBa', 'DE82500105172686883490', 'INGDDEFFXXX', '2019-09-01', '', '', '', '', '', '', '',
     30, 0, NULL, 0, '', 5, 1, '', '', 2, 75, 6, NULL, 0, NULL, 1,
     0, 0, 1, '', '2019-09-01 09:04:00', 'Administrator'),
    -- 1006 Meyer, Jürgen
    (1006, 1, 1, 'Meyer', 'Jürgen', 'Leipziger Straße 162', 'HE', '34123', 'Kassel', 'DE', '', '', '', '', '', '', 'juergen.meyer@example.org', '',
     '1959-02-14', '2009-02-01', '2009-03-01', date('now', 'start of month'), NULL, 70000, 4, 0, 0, 3,
     1, 0, 1, '6266564254', '52050353', 'Kasseler Sparkasse', 'DE28520503536266564254', 'HELADEF1KAS', '2009-02-01', '', '', '', '', '', '', '',
     30, 0, NULL, 0, '', 12, 1, '', '', 10, 0, 7, NULL, 1, '2024-03-01', 0,
     1, 0, 1, '', '2009-02-01 09:05:00', 'Administrator'),
    -- 1007 Wagner, Petra
    (1007, 2, 2, 'Wagner', 'Petra', 'Baunsbergstraße 22', 'HE', '34225', 'Baunatal', 'DE', '0561 671530', '', '0170 62269735', '', '', '', 'petra.wagner@example.org', '',
     '1972-08-30', '2016-07-01', '2016-08-01', date('now', 'start of month'), NULL, 225000, 3, 0, 0, 1,
     1, 0, 1, '9496094302', '52064156', 'Raiffeisenbank', 'DE18520641569496094302', 'GENODEF1BTA', '2016-07-01', 'Mitgliedsbeitrag monatlich', '', '', '', '', '', '',
     30, 0, NULL, 0, '', 1, 2, '', '', 1, 100, 3, NULL, 0, NULL, 1,
     0, 1, 1, '', '2016-07-01 09:06:00', 'Administrator'),
    -- 1008 Becker, Frank
    (1008, 1, 1, 'Becker', 'Frank', 'Rathausstraße 5', 'HE', '34246', 'Vellmar', 'DE', '0561 294923', '', '', '', '', '', '', '',
     '1969-12-01', date('now', 'start of month', '-1 months', '+7 days'), date('now', 'start of month'), date('now', 'start of month'), NULL, 225000, 3, 0, 0, 1,
     1, 0, 0, '446800706', '52090000', 'Volksbank Kassel Göttingen', 'DE36520900000446800706', 'GENODE51KS1', date('now', 'start of month', '-1 months', '+7 days'), '', '', '', '', '', '', '',
     10, 0, NULL, 1, '', 8, 4, '', '', 1, 100, 1, NULL, 0, NULL, 1,
     0, 0, 1, '', datetime('now', 'start of month', '-1 month', '+7 days', '+9 hours'), 'Administrator'),
    -- 1009 Hoffmann, Nicole
    (1009, 2, 2, 'Hoffmann', 'Nicole', 'Lindenstraße 9', 'HE', '34253', 'Lohfelden', 'DE', '', '', '0170 19016446', '', '', '', 'nicole.hoffmann@example.org', '',
     '1983-03-22', date('now', 'start of month', '-1 months', '+8 days'), date('now', 'start of month'), date('now', 'start of month'), NULL, 115000, 2, 1, 50000, 2,
     1, 0, 0, '9525306312', '10010010', 'Postbank Ndl der Deutsche Bank', 'DE73100100109525306312', 'PBNKDEFFXXX', date('now', 'start of month', '-1 months', '+8 days'), '', '', '', '', '', '', '',
     20, 0, NULL, 1, '', 7, 3, '', '', 2, 50, 2, NULL, 0, NULL, 1,
     0, 0, 1, '', datetime('now', 'start of month', '-1 month', '+8 days', '+9 hours'), 'Administrator'),
    -- 1010 Schulz, Andreas
    (1010, 1, 1, 'Schulz', 'Andreas', 'Leipziger Straße 31', 'HE', '34260', 'Kaufungen', 'DE', '05605 47442', '', '', '', '', '', 'andreas.schulz@example.org', '',
     '1977-05-16', '2020-10-01', '2020-11-01', date('now', 'start of month', '+4 months'), NULL, 225000, 3, 0, 0, 2,
     1, 0, 1, '8615167358', '52050353', 'Kasseler Sparkasse', 'DE65520503538615167358', 'HELADEF1KAS', '2020-10-01', 'Mitgliedsbeitrag Quartal', '', '', '', '', '', '',
     30, 0, NULL, 1, '', 14, 1, '', '', 1, 100, 2, NULL, 0, NULL, 1,
     0, 0, 1, '', '2020-10-01 09:09:00', 'Administrator'),
    -- 1011 Koch, Stefanie
    (1011, 2, 2, 'Koch', 'Stefanie', 'Friedrich-Pfaff-Straße 4', 'HE', '34369', 'Hofgeismar', 'DE', '05671 61717', '', '0157 69552566', '', '', '', 'stefanie.koch@example.org', '',
     '1986-10-05', '2010-03-01', '2010-04-01', date('now', 'start of month', '+5 months'), NULL, 225000, 3, 0, 0, 1,
     1, 0, 1, '4192833810', '52050353', 'Kasseler Sparkasse', 'DE30520503534192833810', 'HELADEF1KAS', '2010-03-01', '', '', '', '', '', '', '',
     30, 0, NULL, 0, '', 4, 2, '', '', 1, 100, 5, NULL, 0, NULL, 1,
     0, 0, 1, '', '2010-03-01 09:10:00', 'Administrator'),
    -- 1012 Richter, Thomas
    (1012, 2, 1, 'Richter', 'Thomas', 'Burgstraße 12', 'HE', '34466', 'Wolfhagen', 'DE', '', '', '', '', '', '', '', '',
     '1964-07-29', '2017-08-01', '2017-09-01', date('now', 'start of month', '+1 months'), NULL, 225000, 3, 0, 0, 3,
     1, 1, 1, '6958295729', '52063550', 'Raiffeisenbank HessenNord', 'DE45520635506958295729', 'GENODEF1WOH', '2017-08-01', '', '', '', '', '', '', '',
     30, 0, NULL, 1, '', 8, 2, '', '', 1, 100, 1, NULL, 0, NULL, 1,
     0, 0, 1, '', '2017-08-01 09:11:00', 'Administrator'),
    -- 1013 Klein, Katrin
    (1013, 2, 2, 'Klein', 'Katrin', 'Kasseler Straße 56', 'HE', '34212', 'Melsungen', 'DE', '05661 27138', '', '0162 33214181', '', '', '', 'katrin.klein@example.org', '',
     '1981-04-02', '2024-01-01', '2024-02-01', date('now', 'start of month', '+1 months'), NULL, 225000, 3, 0, 0, 2,
     1, 0, 1, '2808799089', '52052154', 'Kreissparkasse Schwalm-Eder', 'DE16520521542808799089', 'HELADEF1MEG', '2024-01-01', 'Mitgliedsbeitrag Quartal', '', '', '', '', '', '',
     30, 0, NULL, 0, '', 2, 5, '', '', 3, 100, 4, NULL, 0, NULL, 1,
     0, 1, 1, '', '2024-01-01 09:12:00', 'Administrator'),
    -- 1014 Wolf, Markus
    (1014, 2, 1, 'Wolf', 'Markus', 'Ziegenhainer Straße 18', 'HE', '34576', 'Homberg (Efze)', 'DE', '05681 69686', '', '', '', '', '', 'markus.wolf@example.org', '',
     '1974-09-11', date('now', 'start of month', '-1 months', '+13 days'), date('now', 'start of month', '+1 months'), date('now', 'start of month', '+1 months'), NULL, 225000, 3, 0, 0, 1,
     1, 0, 0, '1204065036', '52062601', 'VR PartnerBank Chattengau-Schwalm-Eder', 'DE52520626011204065036', 'GENODEF1HRV', date('now', 'start of month', '-1 months', '+13 days'), '', '', '', '', '', '', '',
     20, 0, NULL, 0, '', 1, 5, '', '', 1, 100, 3, NULL, 0, NULL, 1,
     0, 1, 1, '', datetime('now', 'start of month', '-1 month', '+13 days', '+9 hours'), 'Administrator'),
    -- 1015 Schröder, Melanie
    (1015, 2, 2, 'Schröder', 'Melanie', 'Gießener Straße 7', 'HE', '34560', 'Fritzlar', 'DE', '', '', '0162 86139783', '', '', '', 'melanie.schroeder@example.org', '',
     '1990-01-20', '2021-11-01', '2021-12-01', date('now', 'start of month', '+1 months'), NULL, 115000, 2, 0, 0, 1,
     1, 0, 1, '930616817', '52052154', 'Kreissparkasse Schwalm-Eder', 'DE69520521540930616817', 'HELADEF1MEG', '2021-11-01', '', '', '', '', '', '', '',
     30, 0, NULL, 0, '', 6, 3, '', '', 2, 50, 6, NULL, 0, NULL, 1,
     0, 0, 1, '', '2021-11-01 09:14:00', 'Administrator'),
    -- 1016 Neumann, Daniel
    (1016, 2, 1, 'Neumann', 'Daniel', 'Breitenstraße 23', 'HE', '36251', 'Bad Hersfeld', 'DE', '06621 69250', '', '', '', '', '', '', '',
     '1995-06-14', date('now', 'start of month', '-1 months', '+15 days'), date('now', 'start of month', '+1 months'), date('now', 'start of month', '+1 months'), NULL, 30000, 1, 0, 0, 1,
     1, 0, 0, '440422281', '12030000', 'Deutsche Kreditbank Berlin', 'DE08120300000440422281', 'BYLADEM1001', date('now', 'start of month', '-1 months', '+15 days'), 'Mitgliedsbeitrag monatlich', '', '', '', '', '', '',
     10, 0, NULL, 0, '', 20, 2, '', '', 4, 100, 5, NULL, 0, NULL, 1,
     0, 0, 1, '', datetime('now', 'start of month', '-1 month', '+15 days', '+9 hours'), 'Administrator'),
    -- 1017 Schwarz, Susanne
    (1017, 2, 2, 'Schwarz', 'Susanne', 'Reichensächser Straße 40', 'HE', '37269', 'Eschwege', 'DE', '05651 29969', '', '0152 67083702', '', '', '', 'susanne.schwarz@example.org', '',
     '1962-03-03', '2018-09-01', '2018-10-01', date('now', 'start of month', '+4 months'), NULL, 225000, 3, 0, 0, 4,
     1, 0, 1, '153136815', '52250030', 'Sparkasse Werra-Meißner', 'DE57522500300153136815', 'HELADEF1ESW', '2018-09-01', '', '', '', '', '', '', '',
     30, 0, NULL, 0, '', 2, 2, '', '', 3, 100, 4, NULL, 0, NULL, 1,
     0, 1, 1, '', '2018-09-01 09:16:00', 'Administrator'),
    -- 1018 Zimmermann, Christian
    (1018, 2, 1, 'Zimmermann', 'Christian', 'Walburger Straße 11', 'HE', '37213', 'Witzenhausen', 'DE', '', '', '', '', '', '', 'christian.zimmermann@example.org', '',
     '1978-11-27', '2008-02-01', '2008-03-01', date('now', 'start of month', '+5 months'), NULL, 225000, 3, 0, 0, 2,
     1, 0, 1, '122927451', '52250030', 'Sparkasse Werra-Meißner', 'DE61522500300122927451', 'HELADEF1ESW', '2008-02-01', '', '', '', '', '', '', '',
     30, 0, NULL, 1, '', 16, 2, '', '', 1, 100, 1, NULL, 0, NULL, 1,
     0, 0, 1, '', '2008-02-01 09:17:00', 'Administrator'),
    -- 1019 Braun, Julia
    (1019, 1, 2, 'Braun', 'Julia', 'Prof.-Kümmell-Straße 6', 'HE', '34497', 'Korbach', 'DE', '05631 98389', '', '0176 90958325', '', '', '', 'julia.braun@example.org', '',
     '1988-08-18', date('now', 'start of month', '-1 months', '+18 days'), date('now', 'start of month', '+2 months'), date('now', 'start of month', '+2 months'), NULL, 115000, 2, 1, 50000, 1,
     1, 0, 0, '8190480098', '52350005', 'Sparkasse Waldeck-Frankenberg', 'DE25523500058190480098', 'HELADEF1KOR', date('now', 'start of month', '-1 months', '+18 days'), 'Mitgliedsbeitrag monatlich', '', '', '', '', '', '',
     20, 0, NULL, 1, '', 7, 3, '', '', 1, 75, 2, NULL, 0, NULL, 1,
     0, 0, 1, '', datetime('now', 'start of month', '-1 month', '+18 days', '+9 hours'), 'Administrator'),
    -- 1020 Krüger, Sebastian
    (1020, 1, 1, 'Krüger', 'Sebastian', 'Lange Straße 29', 'NI', '34346', 'Hann. Münden', 'DE', '05541 47216', '', '', '', '', '', '', '',
     '1985-02-09', '2022-12-01', '2023-01-01', date('now', 'start of month', '+2 months'), NULL, 225000, 3, 0, 0, 2,
     1, 0, 1, '5951942712', '26050001', 'Sparkasse Göttingen', 'DE36260500015951942712', 'NOLADE21GOE', '2022-12-01', '', '', '', '', '', '', '',
     30, 0, NULL, 0, '', 9, 4, '', '', 1, 100, 3, NULL, 0, NULL, 1,
     0, 1, 1, '', '2022-12-01 09:19:00', 'Administrator'),
    -- 1021 Hofmann, Birgit
    (1021, 2, 2, 'Hofmann', 'Birgit', 'Auf dem Rain 3', 'HE', '34277', 'Fuldabrück', 'DE', '', '', '0151 32129706', '', '', '', 'birgit.hofmann@example.org', '',
     '1960-10-24', '2012-05-01', '2012-06-01', date('now', 'start of month', '+4 months'), NULL, 225000, 3, 0, 0, 3,
     1, 0, 1, '6193631923', '52050353', 'Kasseler Sparkasse', 'DE21520503536193631923', 'HELADEF1KAS', '2012-05-01', '', '', '', '', '', '', '',
     30, 0, NULL, 1, '', 1, 1, '', '', 1, 75, 1, NULL, 0, NULL, 1,
     0, 0, 1, '', '2012-05-01 09:20:00', 'Administrator'),
    -- 1022 Hartmann, Klaus
    (1022, 1, 1, 'Hartmann', 'Klaus', 'Weimarer Weg 15', 'HE', '34292', 'Ahnatal', 'DE', '05609 89735', '', '', '', '', '', 'klaus.hartmann@example.org', '',
     '1954-05-07', '2019-10-01', '2019-11-01', date('now', 'start of month', '+5 months'), NULL, 70000, 4, 0, 0, 4,
     1, 0, 1, '1143605315', '52090000', 'Volksbank Kassel Göttingen', 'DE27520900001143605315', 'GENODE51KS1', '2019-10-01', 'Mitgliedsbeitrag Jahr', '', '', '', '', '', '',
     30, 0, NULL, 0, '', 10, 4, '', '', 10, 0, 7, NULL, 1, '2019-06-01', 0,
     1, 0, 1, '', '2019-10-01 09:21:00', 'Administrator'),
    -- 1023 Lange, Monika
    (1023, 2, 2, 'Lange', 'Monika', 'Dörnhagener Straße 8', 'HE', '34302', 'Guxhagen', 'DE', '05665 84122', '', '0160 8149279', '', '', '', 'monika.lange@example.org', '',
     '1970-12-12', '2009-03-01', '2009-04-01', date('now', 'start of month', '+3 months'), NULL, 225000, 3, 0, 0, 1,
     1, 0, 1, '6833603710', '52052154', 'Kreissparkasse Schwalm-Eder', 'DE26520521546833603710', 'HELADEF1MEG', '2009-03-01', '', '', '', '', '', '', '',
     30, 0, NULL, 1, '', 13, 3, '', '', 6, 25, 1, NULL, 0, NULL, 1,
     0, 0, 1, '', '2009-03-01 09:22:00', 'Administrator'),
    -- 1024 Schmitt, Tobias
    (1024, 2, 1, 'Schmitt', 'Tobias', 'Obervorschützer Straße 2', 'HE', '34281', 'Gudensberg', 'DE', '', '', '', '', '', '', '', '',
     '1992-07-01', date('now', 'start of month', '-1 months', '+3 days'), date('now', 'start of month', '+1 months'), date('now', 'start of month', '+1 months'), NULL, 115000, 2, 0, 0, 2,
     1, 0, 0, '5918406020', '52062601', 'VR PartnerBank Chattengau-Schwalm-Eder', 'DE55520626015918406020', 'GENODEF1HRV', date('now', 'start of month', '-1 months', '+3 days'), '', '', '', '', '', '', '',
     20, 0, NULL, 1, '', 14, 1, '', '', 2, 50, 2, NULL, 0, NULL, 1,
     0, 0, 1, '', datetime('now', 'start of month', '-1 month', '+3 days', '+9 hours'), 'Administrator'),
    -- 1025 Werner, Anja
    (1025, 2, 2, 'Werner', 'Anja', 'Steinweg 44', 'HE', '34613', 'Schwalmstadt', 'DE', '06691 84976', '', '0160 4278801', '', '', '', 'anja.werner@example.org', '',
     '1976-03-19', '2023-01-01', '2023-02-01', date('now', 'start of month', '+3 months'), NULL, 225000, 3, 0, 0, 2,
     1, 0, 1, '4633810661', '52053458', 'Sparkasse Borken-Schwalmstadt', 'DE86520534584633810661', 'HELADEF1SWA', '2023-01-01', 'Mitgliedsbeitrag Quartal', '', '', '', '', '', '',
     30, 0, NULL, 0, '', 5, 5, '', '', 1, 100, 4, NULL, 0, NULL, 1,
     0, 1, 1, '', '2023-01-01 09:24:00', 'Administrator'),
    -- 1026 Krause, Uwe
    (1026, 2, 1, 'Krause', 'Uwe', 'Brunnenstraße 21', 'HE', '34537', 'Bad Wildungen', 'DE', '05621 61513', '', '', '', '', '', 'uwe.krause@example.org', '',
     '1963-01-08', '2013-06-01', '2013-07-01', date('now', 'start of month', '+4 months'), date('now', 'start of month', '+4 months', '-1 days'), 225000, 3, 0, 0, 3,
     1, 0, 1, '648630922', '52350005', 'Sparkasse Waldeck-Frankenberg', 'DE92523500050648630922', 'HELADEF1KOR', '2013-06-01', '', '', '', '', '', '', '',
     200, 0, NULL, 0, '', 18, 2, '', '', 3, 100, 8, NULL, 0, NULL, 1,
     0, 1, 1, 'Kündigung zum Monatsende, Wechsel in die Privatwirtschaft.', '2013-06-01 09:25:00', 'Administrator'),
    -- 1027 Meier, Heike
    (1027, 1, 2, 'Meier', 'Heike', 'Ihringshäuser Straße 70', 'HE', '34125', 'Kassel', 'DE', '', '', '0162 43538249', '', '', '', 'heike.meier@example.org', '',
     '1973-05-25', '2020-11-01', '2020-12-01', date('now', 'start of month', '+4 months'), NULL, 225000, 3, 0, 0, 1,
     1, 0, 1, '3873275166', '52050353', 'Kasseler Sparkasse', 'DE57520503533873275166', 'HELADEF1KAS', '2020-11-01', '', '', '', '', '', '', '',
     30, 0, NULL, 0, '', 6, 3, '', '', 1, 100, 6, NULL, 0, NULL, 1,
     0, 0, 1, '', '2020-11-01 09:26:00', 'Administrator'),
    -- 1028 Lehmann, Dirk
    (1028, 1, 1, 'Lehmann', 'Dirk', 'Wolfhager Straße 305', 'HE', '34128', 'Kassel', 'DE', '0561 850955', '', '', '', '', '', '', '',
     '1967-09-17', date('now', 'start of month', '-1 months', '+7 days'), date('now', 'start of month', '+2 months'), date('now', 'start of month', '+2 months'), NULL, 225000, 3, 0, 0, 2,
     1, 0, 0, '3939449784', '52070024', 'Deutsche Bank', 'DE33520700243939449784', 'DEUTDEDB520', date('now', 'start of month', '-1 months', '+7 days'), 'Mitgliedsbeitrag Quartal', '', '', '', '', '', '',
     20, 0, NULL, 0, '', 19, 4, '', '', 1, 100, 3, NULL, 0, NULL, 1,
     0, 1, 1, '', datetime('now', 'start of month', '-1 month', '+7 days', '+9 hours'), 'Administrator'),
    -- 1029 Schmid, Alex
    (1029, 1, 3, 'Schmid', 'Alex', 'Mündener Straße 12', 'HE', '34233', 'Fuldatal', 'DE', '0561 858353', '', '0152 34764683', '', '', '', 'alex.schmid@example.org', '',
     '1998-04-30', date('now', 'start of month', '-1 months', '+8 days'), date('now', 'start of month', '+1 months'), date('now', 'start of month', '+1 months'), NULL, 30000, 1, 1, 50000, 1,
     1, 0, 0, '4209520175', '50010517', 'ING-DiBa', 'DE69500105174209520175', 'INGDDEFFXXX', date('now', 'start of month', '-1 months', '+8 days'), '', '', '', '', '', '', '',
     10, 0, NULL, 0, '', 20, 1, '', '', 4, 100, 5, NULL, 0, NULL, 1,
     0, 0, 1, '', datetime('now', 'start of month', '-1 month', '+8 days', '+9 hours'), 'Administrator'),
    -- 1030 Schulze, Sandra
    (1030, 1, 2, 'Schulze', 'Sandra', 'Heckerstraße 9', 'HE', '34130', 'Kassel', 'DE', '', '', '', '', '', '', 'sandra.schulze@example.org', '',
     '1984-11-02', date('now', 'start of month', '-1 months', '+9 days'), date('now', 'start of month', '+2 months'), date('now', 'start of month', '+2 months'), NULL, 25000, 5, 0, 0, 2,
     1, 0, 0, '2829256592', '52050353', 'Kasseler Sparkasse', 'DE79520503532829256592', 'HELADEF1KAS', date('now', 'start of month', '-1 months', '+9 days'), '', '', '', '', '', '', '',
     20, 0, NULL, 0, '', 4, 1, '', '', 8, 0, 6, date('now', 'start of month', '+6 months'), 0, NULL, 1,
     0, 0, 1, '', datetime('now', 'start of month', '-1 month', '+9 days', '+9 hours'), 'Administrator'),
    -- 1031 Maier, Ralf
    (1031, 1, 1, 'Maier', 'Ralf', 'Ludwig-Mond-Straße 101', 'HE', '34121', 'Kassel', 'DE', '0561 361999', '', '0152 20620128', '', '', '', 'ralf.maier@example.org', '',
     '1958-08-22', date('now', 'start of month', '-1 months', '+10 days'), date('now', 'start of month'), date('now', 'start of month'), NULL, 70000, 4, 1, 50000, 4,
     1, 0, 0, '768743176', '52090000', 'Volksbank Kassel Göttingen', 'DE87520900000768743176', 'GENODE51KS1', date('now', 'start of month', '-1 months', '+10 days'), 'Mitgliedsbeitrag Jahr', '', '', '', '', '', '',
     10, 0, NULL, 0, '', 11, 1, '', '', 10, 0, 7, NULL, 1, '2023-09-01', 0,
     1, 0, 1, '', datetime('now', 'start of month', '-1 month', '+10 days', '+9 hours'), 'Administrator'),
    -- 1032 Köhler, Tanja
    (1032, 1, 2, 'Köhler', 'Tanja', 'Am Rathaus 4', 'HE', '34119', 'Kassel', 'DE', '0561 714298', '', '', '', '', '', '', '',
     '1980-02-28', '2021-12-01', '2022-01-01', date('now', 'start of month', '+1 months'), NULL, 115000, 2, 0, 0, 1,
     1, 0, 1, '4209918274', '10010010', 'Postbank Ndl der Deutsche Bank', 'DE02100100104209918274', 'PBNKDEFFXXX', '2021-12-01', '', '', '', '', '', '', '',
     30, 0, NULL, 1, '', 3, 1, '', '', 1, 50, 2, NULL, 0, NULL, 1,
     0, 0, 1, '', '2021-12-01 09:31:00', 'Administrator'),
    -- 1033 Herrmann, Jan
    (1033, 1, 1, 'Herrmann', 'Jan', 'Kölnische Straße 90', 'HE', '34117', 'Kassel', 'DE', '', '', '0160 45948283', '', '', '', 'jan.herrmann@example.org', '',
     '1987-06-19', date('now', 'start of month', '-1 months', '+12 days'), date('now', 'start of month', '+1 months'), date('now', 'start of month', '+1 months'), date('now', 'start of month', '-1 months', '+14 days'), 225000, 3, 1, 50000, 1,
     1, 0, 0, '6521132376', '52050353', 'Kasseler Sparkasse', 'DE30520503536521132376', 'HELADEF1KAS', date('now', 'start of month', '-1 months', '+12 days'), '', '', '', '', '', '', '',
     150, 0, NULL, 1, '', 14, 1, '', '', 2, 100, 2, NULL, 0, NULL, 1,
     0, 0, 1, 'Beitritt innerhalb der Widerrufsfrist schriftlich widerrufen.', datetime('now', 'start of month', '-1 month', '+12 days', '+9 hours'), 'Administrator'),
    -- 1034 König, Manuela
    (1034, 1, 2, 'König', 'Manuela', 'Bergstraße 6', 'NI', '34355', 'Staufenberg', 'DE', '05543 38735', '', '', '', '', '', 'manuela.koenig@example.org', '',
     '1965-04-15', date('now', 'start of month', '-1 months', '+13 days'), date('now', 'start of month', '+2 months'), date('now', 'start of month', '+2 months'), date('now', 'start of month', '-1 months', '+14 days'), 225000, 3, 0, 0, 2,
     1, 0, 0, '1996328621', '26050001', 'Sparkasse Göttingen', 'DE56260500011996328621', 'NOLADE21GOE', date('now', 'start of month', '-1 months', '+13 days'), 'Mitgliedsbeitrag Quartal', '', '', '', '', '', '',
     150, 0, NULL, 1, '', 5, 3, '', '', 1, 100, 1, NULL, 0, NULL, 1,
     0, 0, 1, 'Beitritt innerhalb der Widerrufsfrist schriftlich widerrufen.', datetime('now', 'start of month', '-1 month', '+13 days', '+9 hours'), 'Administrator'),
    -- 1035 Walter, Bernd
    (1035, 2, 1, 'Walter', 'Bernd', 'Hauptstraße 51', 'HE', '34260', 'Kaufungen', 'DE', '05605 31657', '', '0160 4210894', '', '', '', 'bernd.walter@example.org', '',
     '1961-12-30', '2008-03-01', '2008-04-01', date('now', 'start of month'), NULL, 225000, 3, 0, 0, 2,
     1, 0, 1, '6783423010', '52050353', 'Kasseler Sparkasse', 'DE13520503536783423010', 'HELADEF1KAS', '2008-03-01', '', '', '', '', '', '', '',
     190, 1, date('now', 'start of month', '-2 months', '+3 days'), 1, '', 8, 4, 'Verkehrsbetriebe', 'Stadtwerke und Verkehrsbetriebe', 1, 100, 1, NULL, 0, NULL, 1,
     0, 0, 1, 'Zwei Rücklastschriften in Folge; Einzug bis zur Klärung gesperrt.', '2008-03-01 09:34:00', 'Administrator'),
    -- 1036 Huber, Gabriele
    (1036, 1, 2, 'Huber', 'Gabriele', 'Nordshäuser Straße 14', 'HE', '34132', 'Kassel', 'DE', '', '', '', '', '', '', '', '',
     '1957-07-07', '2015-08-01', '2015-09-01', date('now', 'start of month', '+3 months'), date('now', 'start of month', '+3 months', '-1 days'), 225000, 3, 0, 0, 4,
     1, 0, 1, '6353601953', '52040021', 'Commerzbank', 'DE84520400216353601953', 'COBADEFFXXX', '2015-08-01', '', '', '', '', '', '', '',
     200, 0, NULL, 0, '', 1, 1, '', '', 1, 100, 7, NULL, 0, NULL, 1,
     0, 0, 1, 'Kündigung wegen Umzugs ins Ausland eingegangen.', '2015-08-01 09:35:00', 'Administrator');

-- Texts the member window derives from the fields above.
UPDATE Mitgliederstamm
   SET PAnrede = CASE AnredeID
                     WHEN 1 THEN 'Sehr geehrter Herr ' || Name
                     WHEN 2 THEN 'Sehr geehrte Frau ' || Name
                     ELSE 'Guten Tag ' || Vorname || ' ' || Name
                 END,
       Kontoinhaber = Name || ' ' || Vorname,
       MandatsID = 'K' || MitgliederID,
       Verw1 = 'Mitglieds-Nr: ' || MitgliederID,
       Verw2 = 'Beitrag bis: ' || strftime('%d.%m.%Y', NaechsteFaelligkeit),
       SepaType = CASE ErstAbbuchungJN WHEN 1 THEN 'RCUR' ELSE 'FRST' END,
       Einzugsdatum = CASE ErstAbbuchungJN WHEN 1 THEN NaechsteFaelligkeit END;

