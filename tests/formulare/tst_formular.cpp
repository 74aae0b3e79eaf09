// The real message service and the set-up every window runs when it loads:
// placement, style, hint balloons and the status-bar convention.
#include "FormTesthilfe.h"
#include "Formular.h"
#include "ModStart.h"
#include "QtDialoge.h"
#include "SkriptDialoge.h"

#include <QAction>
#include <QComboBox>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>

namespace {

// Runs `handeln` on the next modal dialog as soon as it is open.
void amNaechstenDialog(std::function<void(QWidget *)> handeln)
{
    // Parentless timer polling every 5 ms. The call under test blocks in the dialog's own event
    // loop, and timers still fire there. It must be set up before that call.
    auto *zeitgeber = new QTimer;
    zeitgeber->setInterval(5);
    QObject::connect(zeitgeber, &QTimer::timeout, [zeitgeber, handeln] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        // Stops and deletes itself on the first visible modal widget, so handeln runs once.
        zeitgeber->stop();
        zeitgeber->deleteLater();
        handeln(dialog);
    });
    zeitgeber->start();
}

// Compares red, green and blue each within toleranz (default 2) and ignores alpha.
bool nahe(const QColor &a, const QColor &b, int toleranz = 2)
{
    return qAbs(a.red() - b.red()) <= toleranz && qAbs(a.green() - b.green()) <= toleranz
           && qAbs(a.blue() - b.blue()) <= toleranz;
}

} // namespace

class TstFormular : public QObject
{
    Q_OBJECT

private slots:
    void twips_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixel");
        // Expected pixels are twips / 15 rounded to nearest: 200 gives 13.3 → 13, 1193 gives 79.53
        // → 80.
        QTest::newRow("ein Pixel") << 15 << 1;
        QTest::newRow("Versatz der Fenster") << 200 << 13;   // 13.3
        QTest::newRow("ID-Spalte") << 350 << 23;             // 23.3
        QTest::newRow("Bezeichnung") << 1500 << 100;
        QTest::newRow("aufgerundet") << 1200 - 7 << 80;      // 79.5
        QTest::newRow("null") << 0 << 0;
    }
    void twips()
    {
        QFETCH(int, twips);
        QFETCH(int, pixel);
        QCOMPARE(TwipsZuPixel(twips), pixel);
    }

    void meldung_data()
    {
        QTest::addColumn<int>("symbol");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("gezeigterTitel");
        // An empty title falls back to the default program title, compared including its trailing
        // space.
        QTest::newRow("Hinweis mit Standardtitel") << int(Meldungen::Symbol::Information) << ""
                                                   << int(QMessageBox::Information) << "Talvex Rollbook 2014 ";
        QTest::newRow("Fehler mit eigenem Titel")
            << int(Meldungen::Symbol::Fehler) << "FEHLER" << int(QMessageBox::Critical) << "FEHLER";
        QTest::newRow("Warnung") << int(Meldungen::Symbol::Warnung) << "" << int(QMessageBox::Warning)
                                 << "Talvex Rollbook 2014 ";
        QTest::newRow("ohne Symbol") << int(Meldungen::Symbol::Keins) << "" << int(QMessageBox::NoIcon)
                                     << "Talvex Rollbook 2014 ";
    }
    void meldung()
    {
        QFETCH(int, symbol);
        QFETCH(QString, titel);
        QFETCH(int, icon);
        QFETCH(QString, gezeigterTitel);
        // Programmtitel is reset to the default so a title set elsewhere cannot change the
        // expected text.
        ModStart::Programmtitel = ModStart::ProgrammtitelStandard;
        QtDialoge dialoge;
        QString gesehenerTitel, gesehenerText;
        int gesehenesIcon = -1;
        amNaechstenDialog([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            gesehenerTitel = box->windowTitle();
            gesehenerText = box->text();
            gesehenesIcon = box->icon();
            // Clicking OK closes the box and lets zeigen return to the test.
            box->button(QMessageBox::Ok)->click();
        });
        // "<b>" stays text: a message never turns into markup.
        dialoge.zeigen(Meldungen::Symbol(symbol), QStringLiteral("Zeile <b>1</b>\nZeile 2"), titel);
        QCOMPARE(gesehenerTitel, gezeigterTitel);
        QCOMPARE(gesehenesIcon, icon);
        QCOMPARE(gesehenerText, QStringLiteral("Zeile <b>1</b>\nZeile 2"));
    }

    void frageMitNeinAlsVorgabe_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("ja");
        QTest::newRow("Eingabetaste wählt Nein") << "Return" << false;
        QTest::newRow("Escape wählt Nein") << "Escape" << false;
        QTest::newRow("Ja") << "Ja" << true;
        QTest::newRow("Nein") << "Nein" << false;
    }
    void frageMitNeinAlsVorgabe()
    {
        QFETCH(QString, antwort);
        QFETCH(bool, ja);
        QtDialoge dialoge;
        QString titel;
        int icon = -1;
        amNaechstenDialog([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            titel = box->windowTitle();
            icon = box->icon();
            // No must be the default button, so Return and Escape both answer No.
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
            QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
            QCOMPARE(box->button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
            if (antwort == QLatin1String("Return"))
                QTest::keyClick(box, Qt::Key_Return);
            else if (antwort == QLatin1String("Escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(antwort == QLatin1String("Ja") ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        QCOMPARE(dialoge.frage(QStringLiteral("Datensatz aus dem System wirklich entfernen?")), ja);
        // The question's title is the current Programmtitel.
        QCOMPARE(titel, ModStart::Programmtitel);
        QCOMPARE(icon, int(QMessageBox::Question));
    }

    void eingabe()
    {
        QtDialoge dialoge;
        amNaechstenDialog([](QWidget *w) {
            auto *dialog = qobject_cast<QInputDialog *>(w);
            QVERIFY(dialog);
            QCOMPARE(dialog->textValue(), QStringLiteral("Vorgabe"));
            dialog->setTextValue(QStringLiteral("Getippt"));
            dialog->accept();
        });
        bool ok = false;
        // Accepting returns the typed text and sets ok.
        QCOMPARE(dialoge.eingabe(QStringLiteral("Name:"), QStringLiteral("Vorgabe"), &ok), QStringLiteral("Getippt"));
        QVERIFY(ok);

        // Rejecting returns an empty string and clears ok.
        amNaechstenDialog([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
        QCOMPARE(dialoge.eingabe(QStringLiteral("Name:"), QStringLiteral("Vorgabe"), &ok), QString());
        QVERIFY(!ok);
    }

    void statusTextUndSanduhr()
    {
        QtDialoge dialoge;
        // Before any status field is set, the text is dropped without error.
        dialoge.statusText(QStringLiteral("ohne Ziel geht nichts verloren"));
        auto *feld = new QLabel;
        dialoge.statusFeldSetzen(feld);
        dialoge.statusText(QStringLiteral("Anreden geladen..."));
        QCOMPARE(feld->text(), QStringLiteral("Anreden geladen..."));
        delete feld;
        // After the label is deleted, the next text must not touch it.
        dialoge.statusText(QStringLiteral("das Feld ist fort"));   // no crash

        QVERIFY(!QApplication::overrideCursor());
        // Hourglass calls nest: two true calls need two false calls before the override cursor is
        // gone, and a third false must not remove anything more.
        dialoge.sanduhr(true);
        dialoge.sanduhr(true);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        dialoge.sanduhr(false);
        QVERIFY(QApplication::overrideCursor());
        dialoge.sanduhr(false);
        dialoge.sanduhr(false);   // one too many changes nothing
        QVERIFY(!QApplication::overrideCursor());
    }

    void zentrieren_data()
    {
        QTest::addColumn<QSize>("bereich");
        QTest::addColumn<QSize>("fenster");
        QTest::addColumn<QPoint>("position");
        // Half the area minus half the window, minus 200 twips (13 pixels).
        QTest::newRow("mittig, 13 Pixel nach links oben") << QSize(900, 600) << QSize(300, 200) << QPoint(287, 187);
        // Halves are whole numbers: 801/2 = 400, 201/2 = 100, so 400 - 100 - 13 = 287. Likewise
        // 250 - 50 - 13 = 187.
        QTest::newRow("ungerade Größen") << QSize(801, 501) << QSize(201, 101) << QPoint(287, 187);
        // The window is larger than the area: 200 - 250 - 13 would be negative, and the expected
        // position is (0,0).
        QTest::newRow("zu groß: in die Ecke") << QSize(400, 300) << QSize(500, 320) << QPoint(0, 0);
    }
    void zentrieren()
    {
        QFETCH(QSize, bereich);
        QFETCH(QSize, fenster);
        QFETCH(QPoint, position);
        QWidget haupt;
        haupt.resize(bereich);
        QWidget kind(&haupt);
        kind.resize(fenster);
        FormularZentrieren(&kind, &haupt);
        QCOMPARE(kind.pos(), position);
    }

    void zentrierenImMdiBereich()
    {
        QMdiArea bereich;
        bereich.resize(1000, 700);
        bereich.show();
        auto *inhalt = new QWidget;
        QMdiSubWindow *rahmen = bereich.addSubWindow(inhalt);
        rahmen->resize(400, 300);
        // In an MDI area, the centring uses the viewport size and moves the subwindow frame
        // rahmen, not the content widget.
        FormularEinrichten(inhalt, &bereich);
        const QSize innen = bereich.viewport()->size();
        QCOMPARE(rahmen->pos(), QPoint(innen.width() / 2 - 200 - 13, innen.height() / 2 - 150 - 13));
    }

    void statusleisteBeimFokus()
    {
        SkriptDialoge dialoge;
        QWidget fenster;
        auto *layout = new QVBoxLayout(&fenster);
        auto *txtA = new QLineEdit(QStringLiteral("Müller"), &fenster);
        txtA->setToolTip(QStringLiteral("Geben Sie den Namen ein"));
        auto *cmb = new QComboBox(&fenster);
        cmb->setEditable(true);
        cmb->setEditText(QStringLiteral("Kassel"));
        cmb->setToolTip(QStringLiteral("Wählen Sie den Ort"));
        auto *knopf = new QPushButton(QStringLiteral("OK"), &fenster);
        layout->addWidget(txtA);
        layout->addWidget(cmb);
        layout->addWidget(knopf);
        FormularEinrichten(&fenster, nullptr);
        QVERIFY(aktivieren(&fenster));
        knopf->setFocus();
        // Cleared so only texts from the focus changes below are compared.
        dialoge.statusTexte.clear();

        // Focus by mouse must still select the whole text and put the box's tooltip in the status
        // bar.
        txtA->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(txtA->selectedText(), QStringLiteral("Müller"));
        cmb->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(cmb->lineEdit()->selectedText(), QStringLiteral("Kassel"));
        knopf->setFocus();   // a button shows nothing, but leaving the box does
        // A box sets its tooltip on entry and " " on exit. The button adds nothing of its own, so
        // four texts are expected.
        QCOMPARE(dialoge.statusTexte, (QStringList{"Geben Sie den Namen ein", " ", "Wählen Sie den Ort", " "}));

        fenster.close();
        // Closing the window writes " " as well.
        QCOMPARE(dialoge.statusTexte.last(), QStringLiteral(" "));
    }

    void stilUndHinweise()
    {
        QWidget fenster;
        auto *layout = new QVBoxLayout(&fenster);
        auto *txt = new QLineEdit(&fenster);
        auto *txtOrdner = new QLineEdit(&fenster);
        TextformatSetzen(txtOrdner, Textformat::Ordner);
        QAction *waehlen = txtOrdner->addAction(QIcon(), QLineEdit::TrailingPosition);
        // The rbKnopf property marks the action as a button; with the Ordner format,
        // FormularEinrichten gives it its tooltip.
        waehlen->setProperty("rbKnopf", true);
        auto *knopf = new QPushButton(QStringLiteral("&Ausführen"), &fenster);
        knopf->setToolTip(QStringLiteral("Führt die Funktion aus"));
        knopf->setMinimumHeight(30);
        layout->addWidget(txt);
        layout->addWidget(txtOrdner);
        layout->addWidget(knopf);
        // Run after the controls are added, so the set-up covers all of them.
        FormularEinrichten(&fenster, nullptr);
        QVERIFY(aktivieren(&fenster));

        QCOMPARE(waehlen->toolTip(), QStringLiteral("Ordner auswählen"));

        // Reads the pixel at x = 0, halfway down: a focused control's left edge is red, an
        // unfocused one's black.
        const auto linkerRand = [](QWidget *w) {
            const QImage bild = w->grab().toImage();
            return QColor(bild.pixel(0, bild.height() / 2));
        };
        txt->setFocus();
        QTRY_VERIFY(txt->hasFocus());
        QCOMPARE(linkerRand(txt), QColor(255, 0, 0));
        QCOMPARE(linkerRand(txtOrdner), QColor(0, 0, 0));
        knopf->setFocus();
        QTRY_VERIFY(knopf->hasFocus());
        QCOMPARE(linkerRand(knopf), QColor(255, 0, 0));
        QCOMPARE(linkerRand(txt), QColor(0, 0, 0));

        // The gradient runs from RGB(252,252,251) at the top to (240,240,235) at the bottom.
        const QImage bild = knopf->grab().toImage();
        // Six pixels in from the right edge, rows 1 and height - 2 sit just inside the top and
        // bottom of the gradient.
        const int x = bild.width() - 6;
        QVERIFY2(nahe(QColor(bild.pixel(x, 1)), QColor(252, 252, 251)), qPrintable(QColor(bild.pixel(x, 1)).name()));
        QVERIFY2(nahe(QColor(bild.pixel(x, bild.height() - 2)), QColor(240, 240, 235)),
                 qPrintable(QColor(bild.pixel(x, bild.height() - 2)).name()));

        // A synthetic ToolTip help event at (5,5) raises the hint balloon as hovering would.
        QHelpEvent hilfe(QEvent::ToolTip, QPoint(5, 5), knopf->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(knopf, &hilfe);
        QTRY_VERIFY(QToolTip::isVisible());
        // The balloon adds a bold "Hinweis" heading to the tooltip text, while the property itself
        // stays unchanged.
        QVERIFY2(QToolTip::text().contains(QStringLiteral("<b>Hinweis</b>")), qPrintable(QToolTip::text()));
        QVERIFY(QToolTip::text().contains(QStringLiteral("Führt die Funktion aus")));
        QCOMPARE(knopf->toolTip(), QStringLiteral("Führt die Funktion aus"));   // the status bar still reads it plain
        QToolTip::hideText();
    }
};

QTEST_MAIN(TstFormular)
#include "tst_formular.moc"
