// Required fields, locking and their colours, seen as the user sees them:
// the colours are read from the drawn controls.
#include "FormTesthilfe.h"
#include "Formular.h"
#include "Pflichtfelder.h"
#include "SkriptDialoge.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// Gelb is the exact colour the tests expect on a control that a failed required-field check has
// marked. It is compared with pixels read by gezeichneteFarbe, so it must match the drawn colour
// exactly.
const QColor Gelb(255, 255, 132);
// Markiert is the colour PflichtfelderZeigen is expected to draw on every listed control, whether
// the control is filled or not.
const QColor Markiert(201, 201, 158);

// A styled window with four text boxes txt(0..3), a combo box and a label.
struct Fenster
{
    // fenster is the parent of every control created below, so Qt deletes them together with the
    // struct.
    QWidget fenster;
    QLineEdit *txt[4];
    QComboBox *cmb;
    QLabel *lbl;

    Fenster()
    {
        auto *layout = new QFormLayout(&fenster);
        for (int i = 0; i < 4; ++i) {
            txt[i] = new QLineEdit(&fenster);
            // The object name lets helpers that search child controls by name find each box.
            txt[i]->setObjectName(Steuerelementname(QStringLiteral("txt"), i));
            layout->addRow(QStringLiteral("Feld %1:").arg(i), txt[i]);
        }
        cmb = new QComboBox(&fenster);
        cmb->setEditable(true);
        cmb->addItems({QStringLiteral("Herr"), QStringLiteral("Frau")});
        // Index -1 leaves the combo box with no selection and empty text, so a required-field
        // check counts it as empty.
        cmb->setCurrentIndex(-1);
        layout->addRow(QStringLiteral("Anrede:"), cmb);
        lbl = new QLabel(&fenster);
        lbl->setMinimumSize(80, 20);
        layout->addRow(QStringLiteral("Anzeige:"), lbl);
        fenster.resize(400, 250);
        // Called last, once every control is already in the layout.
        FormularEinrichten(&fenster, nullptr);
    }
};

// The palette's Base colour is the background an unmarked input control is expected to have. Tests
// compare against it, not against a fixed white.
QColor weiss(QWidget *w) { return w->palette().color(QPalette::Base); }

} // namespace

class TstPflichtfelder : public QObject
{
    Q_OBJECT

private slots:
    void dreiLeereFelderWerdenGemeldetUndGelb()
    {
        SkriptDialoge dialoge;
        Fenster f;
        // The window must be active because the check moves focus and the test reads focusWidget
        // afterwards.
        QVERIFY(aktivieren(&f.fenster));
        f.txt[1]->setText(QStringLiteral("gefüllt"));
        // Focus starts on a control outside the checked list, so the final focus comparison shows
        // that the check moved it.
        f.txt[3]->setFocus();

        // Only txt1 of the four checked controls is filled, which gives the count of 3 in the
        // message. The check answers true when something is missing.
        QVERIFY(PflichtfelderPruefen({f.txt[0], f.txt[1], f.txt[2], f.cmb}));

        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(dialoge.meldungen[0].symbol, Meldungen::Symbol::Fehler);
        QCOMPARE(dialoge.meldungen[0].titel, QString());   // the standard title
        QCOMPARE(dialoge.meldungen[0].text,
                 QStringLiteral("Sie haben 3 Feld(er) nicht mit Daten gefüllt.\n"
                                "Bitte tragen Sie dort Wert(e) ein, damit die Verarbeitung fortgeführt werden kann."));
        QCOMPARE(gezeichneteFarbe(f.txt[0]), Gelb);
        QCOMPARE(gezeichneteFarbe(f.txt[1]), weiss(f.txt[1]));
        QCOMPARE(gezeichneteFarbe(f.txt[2]), Gelb);
        QCOMPARE(gezeichneteFarbe(f.cmb), Gelb);
        QCOMPARE(gezeichneteFarbe(f.txt[3]), weiss(f.txt[3]));   // not checked, not coloured
        // Focus goes to the first empty control in the order passed, here txt0.
        QCOMPARE(f.fenster.focusWidget(), f.txt[0]);
    }

    void gelbBleibtBisZurNaechstenPruefung()
    {
        SkriptDialoge dialoge;
        Fenster f;
        QVERIFY(aktivieren(&f.fenster));
        QVERIFY(PflichtfelderPruefen({f.txt[0], f.txt[1]}));
        f.txt[0]->setText(QStringLiteral("jetzt gefüllt"));
        // Filling a box does not clear its mark; only the next check recolours it.
        QCOMPARE(gezeichneteFarbe(f.txt[0]), Gelb);

        // In the second check txt0 is filled and txt1 is still empty. The count drops to 1, txt0
        // turns back to Base and focus moves to txt1.
        QVERIFY(PflichtfelderPruefen({f.txt[0], f.txt[1]}));
        QCOMPARE(gezeichneteFarbe(f.txt[0]), weiss(f.txt[0]));
        QCOMPARE(gezeichneteFarbe(f.txt[1]), Gelb);
        QVERIFY(dialoge.letzterText().startsWith(QStringLiteral("Sie haben 1 Feld(er)")));
        QCOMPARE(f.fenster.focusWidget(), f.txt[1]);

        f.txt[1]->setText(QStringLiteral("auch gefüllt"));
        // With every field filled the check answers false and shows no message.
        QVERIFY(!PflichtfelderPruefen({f.txt[0], f.txt[1]}));
        QCOMPARE(dialoge.meldungen.size(), 2);   // no third message
        QCOMPARE(gezeichneteFarbe(f.txt[1]), weiss(f.txt[1]));
    }

    void leeresLabelZaehltOhneFokus()
    {
        SkriptDialoge dialoge;
        Fenster f;
        QVERIFY(aktivieren(&f.fenster));
        f.txt[0]->setText(QStringLiteral("x"));
        f.txt[0]->setFocus();
        // An empty label is counted and coloured, but it cannot take focus, so focus stays on
        // txt0.
        QVERIFY(PflichtfelderPruefen({f.txt[0], f.lbl}));
        QVERIFY(dialoge.letzterText().startsWith(QStringLiteral("Sie haben 1 Feld(er)")));
        QCOMPARE(gezeichneteFarbe(f.lbl), Gelb);
        QCOMPARE(f.fenster.focusWidget(), f.txt[0]);
    }

    void ersteLeereListeOeffnetSich()
    {
        SkriptDialoge dialoge;
        Fenster f;
        QVERIFY(aktivieren(&f.fenster));
        f.txt[0]->setText(QStringLiteral("x"));
        // The combo box is the first empty control and txt2 the second. The test expects the combo
        // box's popup to open.
        QVERIFY(PflichtfelderPruefen({f.txt[0], f.cmb, f.txt[2]}));
        QVERIFY(dialoge.letzterText().startsWith(QStringLiteral("Sie haben 2 Feld(er)")));
        // QTRY_VERIFY keeps polling because the popup may only appear once events have been
        // processed.
        QTRY_VERIFY(f.cmb->view()->isVisible());
        // The popup is closed before the window is destroyed.
        f.cmb->hidePopup();
    }

    void pflichtfelderZeigenFaerbtOhnePruefung()
    {
        SkriptDialoge dialoge;
        Fenster f;
        // Showing the window is enough here, because this test reads no focus.
        f.fenster.show();
        f.txt[1]->setText(QStringLiteral("gefüllt"));
        // Marks the controls without checking them: the filled txt1 gets the same colour as the
        // empty ones, and no message appears.
        PflichtfelderZeigen({f.txt[0], f.txt[1], f.cmb});
        QCOMPARE(gezeichneteFarbe(f.txt[0]), Markiert);
        QCOMPARE(gezeichneteFarbe(f.txt[1]), Markiert);
        QCOMPARE(gezeichneteFarbe(f.cmb), Markiert);
        QCOMPARE(gezeichneteFarbe(f.txt[2]), weiss(f.txt[2]));
        QVERIFY(dialoge.meldungen.isEmpty());
    }

    void sperrenUndFreigeben()
    {
        Fenster f;
        f.fenster.show();
        f.txt[1]->setReadOnly(true);
        // Locked controls are expected to show the button face. Checking that it differs from Base
        // keeps the colour comparisons meaningful.
        const QColor knopfflaeche = f.txt[0]->palette().color(QPalette::Button);
        QVERIFY(knopfflaeche != weiss(f.txt[0]));

        // Locks all three controls, including txt1, which is already read-only.
        SteuerelementeSperren(&f.fenster, true, {f.txt[0], f.txt[1], f.cmb});
        for (QWidget *w : {static_cast<QWidget *>(f.txt[0]), static_cast<QWidget *>(f.txt[1]), static_cast<QWidget *>(f.cmb)}) {
            QVERIFY(!w->isEnabled());
            QCOMPARE(gezeichneteFarbe(w), knopfflaeche);
        }

        // Unlocking brings back Base for ordinary controls, but read-only txt1 keeps the button
        // face.
        SteuerelementeSperren(&f.fenster, false, {f.txt[0], f.txt[1], f.cmb});
        QVERIFY(f.txt[0]->isEnabled() && f.txt[1]->isEnabled() && f.cmb->isEnabled());
        QCOMPARE(gezeichneteFarbe(f.txt[0]), weiss(f.txt[0]));
        QCOMPARE(gezeichneteFarbe(f.txt[1]), knopfflaeche);   // read-only keeps the button face
        QCOMPARE(gezeichneteFarbe(f.cmb), weiss(f.cmb));
    }
};

QTEST_MAIN(TstPflichtfelder)
#include "tst_pflichtfelder.moc"
