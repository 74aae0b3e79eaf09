-- Mandate types, fee levels, revenue accounts and expense types of the demo
-- data set. Amounts are ten-thousandths of a euro (12,50 EUR = 125000).

INSERT INTO Einzugsermaechtigung (EinzugsID, Einzugsbezeichnung, Intervall, Anwender, DatumAnlage) VALUES
    (1, 'monatlich',       1,  'Administrator', '2014-01-02 09:00:00'),
    (2, 'vierteljährlich', 3,  'Administrator', '2014-01-02 09:00:00'),
    (3, 'halbjährlich',    6,  'Administrator', '2014-01-02 09:00:00'),
    (4, 'jährlich',        12, 'Administrator', '2014-01-02 09:00:00');

INSERT INTO Beitraege (BeitragsID, Beitragsstufe, Dienstbezeichnung, Monatsbeitrag, DatumAnlage, Anwender) VALUES
    (1, 'Ermäßigt',   'Auszubildende, Studierende, Freiwilligendienst', 30000,  '2014-01-02 09:05:00', 'Administrator'),
    (2, 'Teilzeit',   'Beschäftigte in Teilzeit (bis 50 %)',           115000, '2014-01-02 09:05:00', 'Administrator'),
    (3, 'Standard',   'Beschäftigte in Vollzeit',                      225000, '2014-01-02 09:05:00', 'Administrator'),
    (4, 'Ruhestand',  'Rentnerinnen, Rentner, Pensionäre',             70000,  '2014-01-02 09:05:00', 'Administrator'),
    (5, 'Erwerbslos', 'Erwerbslose und Beschäftigte in Elternzeit',    25000,  '2014-01-02 09:05:00', 'Administrator');

INSERT INTO Erloeskonten (ErloeskontoID, Erloeskonto, Bemerkung, DatumAnlage, Anwender) VALUES
    (1, 4010, 'Mitgliedsbeiträge',                            '2014-01-02 00:00:00', 'Administrator'),
    (2, 4020, 'Aufnahme- und Bearbeitungsgebühren',           '2014-01-02 00:00:00', 'Administrator'),
    (3, 4110, 'Spenden (steuerbegünstigt)',                   '2014-01-02 00:00:00', 'Administrator'),
    (4, 4300, 'Erlöse aus Seminaren und Veranstaltungen',     '2014-01-02 00:00:00', 'Administrator'),
    (5, 4830, 'Sonstige Erträge, z. B. erstattete Rücklastschriftgebühren', '2014-01-02 00:00:00', 'Administrator');

INSERT INTO Aufwendungen (AufwendungID, Aufwendung, Beschreibung, Preis, DatumAnlage, Anwender) VALUES
    (1, 'Rücklastschriftgebühr',   'Bankgebühr je zurückgegebener Lastschrift',          30000,  '2014-01-02 09:10:00', 'Administrator'),
    (2, 'Porto Standardbrief',     'Mitgliederanschreiben, Mahnungen, Spendenquittungen', 8500,  '2014-01-02 09:10:00', 'Administrator'),
    (3, 'Mitgliedsausweis',        'Druck und Laminierung eines Mitgliedsausweises',      15000,  '2014-01-02 09:10:00', 'Administrator'),
    (4, 'Mitgliederzeitschrift',   'Druck und Versand je Ausgabe und Mitglied',           12000,  '2014-01-02 09:10:00', 'Administrator'),
    (5, 'Raummiete Versammlung',   'Saalmiete für eine Mitgliederversammlung',            1500000, '2014-01-02 09:10:00', 'Administrator');
