// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the kinds of sheet: every kind's refusals with their reasons, the same check on a
// recipe from choices (the window's, a command line's) and from a code, the choices made a
// recipe with the kinds' defaults, and a line of options read into a set.
#include "CodiceScheda.h"
#include "DisposizioneColonna.h"
#include "OpzioniSerie.h"
#include "SceltaScheda.h"
#include "TipoScheda.h"

#include <QTest>

#include <functional>
#include <string>
#include <vector>

using namespace vorteno;

// QFETCH and addColumn keep these types in a QVariant-like store, so Qt must know them as
// metatypes. The macro has to stand at global scope with full names, after the types are complete
// and before the first column that uses them.
Q_DECLARE_METATYPE(vorteno::RicettaScheda)
Q_DECLARE_METATYPE(vorteno::Scelte)
Q_DECLARE_METATYPE(std::function<void(vorteno::RicettaScheda &)>)

namespace {

using Modifica = std::function<void(RicettaScheda &)>;

// The plainest valid base: a recipe of a level with all its fields at their defaults, including
// the draw's version. Rows change one field of it, so a refusal can be traced to that field.
RicettaScheda livello()
{
    return {};
}

// A level set as new ones are made: the level's new draw, no facts times 1, no repeats.
RicettaScheda livelloNuovo()
{
    // This is also what an empty set of choices and an empty line of options must give. If the
    // defaults of a new level set change, this helper changes with them and many expected recipes
    // follow.
    RicettaScheda r;
    r.versione = kVersioneLivello;
    r.senzaRipetizioni = true;
    r.senzaPerUno = true;
    return r;
}

// per is a mask of the powers: bit 0 is 10, bit 1 is 100, bit 2 is 1000. So 0b101 asks for 10 and
// 1000, and 0 asks for none, which validation refuses.
RicettaScheda perDieci(bool decimali, std::uint8_t per)
{
    RicettaScheda r;
    r.versione = 6;
    r.fonte = FonteScheda::PerDieci;
    r.perDieci.decimali = decimali;
    r.perDieci.per = per;
    return r;
}

// The mask has bit t - 1 set for table t. The version stays at its default, and no repeats is
// switched on because that is what a sheet of tables gets unless chosen otherwise.
RicettaScheda tabelline(std::uint16_t maschera)
{
    RicettaScheda r;
    r.fonte = FonteScheda::Tabelline;
    r.tabelline = maschera;
    r.senzaRipetizioni = true;
    return r;
}

// 3 x 3 digits on 1 cm squares: two blocks fit a page (the page's layout gives the count; pinned
// from its output, as the command line's tests pin it). The check by nines' cross, under or
// beside each block, never lets more fit.
RicettaScheda colonnaGrande(int perScheda, bool provaDelNove = false)
{
    RicettaScheda r;
    r.versione = kVersioneColonna;
    r.fonte = FonteScheda::Colonna;
    r.colonna.cifre = CifreColonna::TrePerTre;
    r.colonna.quadretti = QuadrettiColonna::Dieci;
    r.colonna.provaDelNove = provaDelNove;
    // The count is stored as given, even when it does not fit: rows pass 3 on purpose to see it
    // refused.
    r.colonna.perScheda = static_cast<std::int16_t>(perScheda);
    return r;
}

// 2 x 1 digits on 5 mm squares: the page takes the most a sheet holds, 12.
RicettaScheda colonnaPiccola()
{
    RicettaScheda r;
    r.versione = kVersioneColonna;
    r.fonte = FonteScheda::Colonna;
    r.colonna.perScheda = 12;
    return r;
}

// Builds the mask of tables by setting bit t - 1 for each t. For {6, 7, 8, 9} the bits are 5 to 8:
// 0x20 + 0x40 + 0x80 + 0x100 = 0x1e0. A table must be at least 1, as 0 would shift by a negative
// count; a table named twice sets the same bit once.
std::uint16_t maschera(std::initializer_list<int> tabelle)
{
    std::uint16_t m = 0;
    for (const int t : tabelle)
        m = static_cast<std::uint16_t>(m | (1u << (t - 1)));
    return m;
}

// Makes views of the strings without copying their text, so testi must outlive the result and stay
// unchanged while it is used. Callers pass a named local for this reason.
std::vector<std::string_view> parole(const std::vector<std::string> &testi)
{
    return {testi.begin(), testi.end()};
}

} // namespace

// QtTest runs the private slots in the order declared. A slot named like another plus _data is not
// a test: it fills the table, and its partner then runs once per row. A new test needs its _data
// slot under exactly that name.
class TstTipiScheda : public QObject
{
    Q_OBJECT

private slots:
    void ogniTipoNellaTabella();
    void valida_data();
    void valida();
    void ricettaDaScelte_data();
    void ricettaDaScelte();
    void leggiSerie_data();
    void leggiSerie();
    void rigaConErrore_data();
    void rigaConErrore();
};

// Each kind's row answers for its own kind, the version fields of its codes lead back to it.
void TstTipiScheda::ogniTipoNellaTabella()
{
    const std::vector<FonteScheda> attesi = {FonteScheda::Livello, FonteScheda::Tabelline,
                                             FonteScheda::Colonna, FonteScheda::PerDieci};
    // The size check comes first: a new kind added to the table but not to attesi fails here,
    // instead of going untested.
    QCOMPARE(tipiScheda().size(), attesi.size());
    for (std::size_t k = 0; k < attesi.size(); ++k) {
        const TipoScheda &t = tipoScheda(attesi[k]);
        QCOMPARE(t.fonte(), attesi[k]);
        QCOMPARE(t.predefinita().fonte, attesi[k]);
        // A kind's default recipe must pass its own validation, so a sheet can be started from it
        // without any further choice.
        QCOMPARE(QString::fromStdString(validaRicetta(t.predefinita())), QString());
        // Compares the addresses of the two lists of version fields, not their contents: the field
        // must lead back to this very row, and an equal list in another row would not do.
        for (const std::uint8_t v : t.campiVersione())
            QCOMPARE(tipoDellaVersione(v)->campiVersione().data(), t.campiVersione().data());
    }
    // Fields 0..6 are read today; 7 comes from a later program.
    for (std::uint8_t v = 0; v < 8; ++v)
        QCOMPARE(tipoDellaVersione(v) != nullptr, v < 7);
}

void TstTipiScheda::valida_data()
{
    // Each row is a valid base, one change to it and the reason expected. An empty reason means
    // that the changed recipe is still valid.
    QTest::addColumn<RicettaScheda>("base");
    QTest::addColumn<Modifica>("modifica");
    QTest::addColumn<QString>("motivo");

    // For rows whose base is already the case to test, so that they can share the table with the
    // others.
    const Modifica nulla = [](RicettaScheda &) {};
    QTest::newRow("livello") << livello() << nulla << QString();
    QTest::newRow("tabelline") << tabelline(maschera({7})) << nulla << QString();
    QTest::newRow("colonna") << colonnaGrande(2) << nulla << QString();
    QTest::newRow("colonna piccola") << colonnaPiccola() << nulla << QString();

    // Every kind: a version its kind does not draw, a seed beyond its bits.
    QTest::newRow("livello versione 1")
        << livello() << Modifica([](RicettaScheda &r) { r.versione = kVersioneColonna; })
        << "versione della scheda sconosciuta per il suo tipo.";
    // The mirror of the row above: a version that exists, but for another kind. Validation has to
    // look at version and kind together.
    QTest::newRow("colonna versione 0")
        << colonnaPiccola() << Modifica([](RicettaScheda &r) { r.versione = 0; })
        << "versione della scheda sconosciuta per il suo tipo.";
    // A recipe's version names a draw, whereas a code's version field can take more values for the
    // same kind. 2 is such a field value, so it is refused in a recipe.
    QTest::newRow("tabelline versione 2 (un campo, non un sorteggio)")
        << tabelline(1) << Modifica([](RicettaScheda &r) { r.versione = 2; })
        << "versione della scheda sconosciuta per il suo tipo.";
    // An enum class can hold a number without an enumerator, so validation must check the kind
    // before using it to look up a row. valida() writes no code for this one, as 9 is not below
    // the size of the table.
    QTest::newRow("tipo sconosciuto")
        << livello() << Modifica([](RicettaScheda &r) { r.fonte = static_cast<FonteScheda>(9); })
        << "tipo di scheda sconosciuto.";
    // 33 bits for a level, 25 for tables (ten bits go to the mask), 28 for columns.
    QTest::newRow("livello seme 2^33")
        << livello() << Modifica([](RicettaScheda &r) { r.seme = std::uint64_t(1) << 33; })
        << "seme della scheda fuori dal suo intervallo.";
    // The largest seed of 33 bits is accepted while 2^33 is not, which pins the edge from both
    // sides. The one is cast to 64 bits because a plain int cannot be shifted by 33.
    QTest::newRow("livello seme 2^33 - 1")
        << livello() << Modifica([](RicettaScheda &r) { r.seme = (std::uint64_t(1) << 33) - 1; })
        << QString();
    QTest::newRow("tabelline seme 2^25")
        << tabelline(1) << Modifica([](RicettaScheda &r) { r.seme = std::uint64_t(1) << 25; })
        << "seme della scheda fuori dal suo intervallo.";
    // Not the edge of the range: the base has the current column version, which already refuses
    // 2^28 - 1 in a row further on.
    QTest::newRow("colonna seme 2^28")
        << colonnaPiccola() << Modifica([](RicettaScheda &r) { r.seme = std::uint64_t(1) << 28; })
        << "seme della scheda fuori dal suo intervallo.";

    // Drill sheets, of a level or of tables alike.
    for (const auto &[nome, base] :
         {std::pair {"livello", livello()}, std::pair {"tabelline", tabelline(maschera({2, 5}))}}) {
        // A std::string, so that the row's name can be put together with +. The temporary lives to
        // the end of the statement, which is enough because newRow copies the name.
        const std::string n = nome;
        QTest::newRow((n + " calcolo 3").c_str())
            << base << Modifica([](RicettaScheda &r) { r.calcolo = 3; })
            << "calcolo non valido (ammessi: 0, 1, 2).";
        // The field is signed, so the lower bound needs its own row. valida() skips the code for
        // it, since a negative number has no place in the code's bits.
        QTest::newRow((n + " calcolo -1").c_str())
            << base << Modifica([](RicettaScheda &r) { r.calcolo = -1; })
            << "calcolo non valido (ammessi: 0, 1, 2).";
        // 6 lies between two allowed values, so this row would pass wrongly if the check were a
        // range from 4 to 12. The 7 operations of the next row do the same between 5 and 10.
        QTest::newRow((n + " esercizi 6").c_str())
            << base << Modifica([](RicettaScheda &r) { r.esercizi = 6; })
            << "esercizi per scheda non validi (ammessi: 4, 8, 12).";
        QTest::newRow((n + " operazioni 7").c_str())
            << base << Modifica([](RicettaScheda &r) { r.operazioni = 7; })
            << "operazioni per esercizio non valide (ammesse: 5, 10).";
        // A field of another kind is refused and not ignored: otherwise two different recipes
        // would describe the same sheet.
        QTest::newRow((n + " con una scelta della colonna").c_str())
            << base << Modifica([](RicettaScheda &r) { r.colonna.provaDelNove = true; })
            << "una scheda di esercizi non ha le scelte delle moltiplicazioni in colonna.";
        QTest::newRow((n + " tavola senza alta leggibilità").c_str())
            << base << Modifica([](RicettaScheda &r) { r.tavolaPitagorica = true; })
            << "la tavola pitagorica è solo sulle schede ad alta leggibilità.";
        // The same flag as in the row above, now accepted: the times table depends on high
        // readability, which must be set in the same recipe.
        QTest::newRow((n + " tavola con alta leggibilità").c_str())
            << base << Modifica([](RicettaScheda &r) {
                   r.altaLeggibilita = true;
                   r.tavolaPitagorica = true;
               })
            << QString();
    }
    QTest::newRow("livello 0") << livello() << Modifica([](RicettaScheda &r) { r.livello = 0; })
                               << "livello non valido (ammessi: 1, 2, 3, 4).";
    // With the row for level 0 this covers both ends, the first value below 1 and the first above
    // 4.
    QTest::newRow("livello 5") << livello() << Modifica([](RicettaScheda &r) { r.livello = 5; })
                               << "livello non valido (ammessi: 1, 2, 3, 4).";
    QTest::newRow("livello con tabelline")
        << livello() << Modifica([](RicettaScheda &r) { r.tabelline = 1; })
        << "una scheda di un livello non ha tabelline.";
    // An empty mask is refused, as there would be nothing to draw from.
    QTest::newRow("nessuna tabellina")
        << tabelline(0) << nulla << "tabelline non valide (almeno una, da 1 a 10).";
    // 0x400 is bit 10, which would be table 11: the first bit past the ten tables, whose full mask
    // is 0x3ff.
    QTest::newRow("tabellina 11") << tabelline(0x400) << nulla
                                  << "tabelline non valide (almeno una, da 1 a 10).";

    // Column sheets.
    QTest::newRow("colonna con esercizi")
        << colonnaPiccola() << Modifica([](RicettaScheda &r) { r.esercizi = 8; })
        << "una scheda in colonna non ha le scelte delle schede di esercizi.";
    // 8 exercises and no repeats are both good values for a drill sheet. They are refused here
    // only because a column sheet leaves those fields at their defaults.
    QTest::newRow("colonna senza ripetizioni")
        << colonnaPiccola() << Modifica([](RicettaScheda &r) { r.senzaRipetizioni = true; })
        << "una scheda in colonna non ha le scelte delle schede di esercizi.";
    // The cast gives the field a number that is not one of its choices; the type does not prevent
    // this, so validation must compare the value itself. The rows for carries, decimal point and
    // squares do the same.
    QTest::newRow("cifre 6") << colonnaPiccola() << Modifica([](RicettaScheda &r) {
        r.colonna.cifre = static_cast<CifreColonna>(6);
    }) << "cifre dei fattori non valide.";
    QTest::newRow("riporti 4") << colonnaPiccola() << Modifica([](RicettaScheda &r) {
        r.colonna.riporti = static_cast<RiportiColonna>(4);
    }) << "riporti non validi.";
    // With a second factor of one digit there is a single partial product and so no sum in which
    // to carry. The rule ties two fields together: each of them is valid alone.
    QTest::newRow("riporti solo nella somma, una cifra")
        << colonnaPiccola()
        << Modifica([](RicettaScheda &r) { r.colonna.riporti = RiportiColonna::Somma; })
        << "il riporto solo nella somma vuole un secondo fattore di 2 o 3 cifre.";
    // The first draw's codes: more seed bits, fewer choices.
    QTest::newRow("prima versione") << colonnaPiccola() << Modifica([](RicettaScheda &r) {
        r.versione = kVersioneColonnaPrima;
        // The largest seed of 28 bits, valid in the first draw. The next row gives the same seed
        // to the current version, which refuses it, so the limit depends on the version and not
        // only on the kind.
        r.seme = (std::uint64_t(1) << 28) - 1;
    }) << QString();
    QTest::newRow("seme di 28 bit nella versione nuova")
        << colonnaPiccola()
        << Modifica([](RicettaScheda &r) { r.seme = (std::uint64_t(1) << 28) - 1; })
        << "seme della scheda fuori dal suo intervallo.";
    // The base has a second factor of three digits, so the rule on one digit cannot be what
    // refuses it: the first version itself does not know this choice of carries.
    QTest::newRow("prima versione, riporti solo nella somma")
        << colonnaGrande(1) << Modifica([](RicettaScheda &r) {
               r.versione = kVersioneColonnaPrima;
               r.colonna.riporti = RiportiColonna::Somma;
           })
        << "riporti non validi.";
    QTest::newRow("prima versione con la virgola")
        << colonnaPiccola() << Modifica([](RicettaScheda &r) {
               r.versione = kVersioneColonnaPrima;
               // The same decimal point is accepted further on with the current version. Only the
               // version makes the difference.
               r.colonna.virgola = VirgolaColonna::NelPrimo;
           })
        << "lo zero nel moltiplicatore e la virgola non sono della prima versione.";
    QTest::newRow("virgola 3") << colonnaPiccola() << Modifica([](RicettaScheda &r) {
        r.colonna.virgola = static_cast<VirgolaColonna>(3);
    }) << "virgola non valida.";
    QTest::newRow("quadretti 3") << colonnaPiccola() << Modifica([](RicettaScheda &r) {
        r.colonna.quadretti = static_cast<QuadrettiColonna>(3);
    }) << "quadretti non validi.";
    // This row and the one with 13 stand just outside the range from 1 to 12, while the base
    // itself, with 12, is valid. The upper bound in the message is worked out from the digits and
    // the squares.
    QTest::newRow("nessuna operazione")
        << colonnaPiccola() << Modifica([](RicettaScheda &r) { r.colonna.perScheda = 0; })
        << "operazioni per scheda non valide (ammesse da 1 a 12 con queste cifre e questi "
           "quadretti).";
    QTest::newRow("13 operazioni")
        << colonnaPiccola() << Modifica([](RicettaScheda &r) { r.colonna.perScheda = 13; })
        << "operazioni per scheda non valide (ammesse da 1 a 12 con queste cifre e questi "
           "quadretti).";
    // The limit is 2 here as it is without the check by nines, in the next row, so both must
    // report the same range.
    QTest::newRow("3 operazioni con la prova del nove")
        << colonnaGrande(3, true) << nulla
        << "operazioni per scheda non valide (ammesse da 1 a 2 con queste cifre e questi "
           "quadretti).";
    QTest::newRow("3 operazioni dove ne stanno 2")
        << colonnaGrande(3) << nulla
        << "operazioni per scheda non valide (ammesse da 1 a 2 con queste cifre e questi "
           "quadretti).";
    // Times 10, 100, 1000.
    QTest::newRow("per 10, 100, 1000") << perDieci(true, 0b101) << nulla << QString();
    QTest::newRow("per nessuna potenza")
        << perDieci(false, 0) << nulla << "scegliere almeno uno tra 10, 100 e 1000.";
    // High readability is a matter of the kind: a level takes it, a sheet times 10, 100, 1000 does
    // not.
    QTest::newRow("per dieci ad alta leggibilità")
        << perDieci(false, 1) << Modifica([](RicettaScheda &r) { r.altaLeggibilita = true; })
        << "le schede per 10, 100, 1000 non hanno la forma ad alta leggibilità.";
    QTest::newRow("per dieci con un livello")
        << perDieci(false, 1) << Modifica([](RicettaScheda &r) { r.livello = 2; })
        << "una scheda per 10, 100, 1000 non ha le scelte delle altre schede.";
    // 5 is a good number of operations per exercise but not of exercises, so the row would also
    // catch a check that mixed up the two lists.
    QTest::newRow("per dieci esercizi 5")
        << perDieci(false, 1) << Modifica([](RicettaScheda &r) { r.esercizi = 5; })
        << "esercizi per scheda non validi (ammessi: 4, 8, 12).";
    QTest::newRow("livello con le scelte per dieci")
        << livello() << Modifica([](RicettaScheda &r) { r.perDieci.decimali = true; })
        << "una scheda di esercizi non ha le scelte delle schede per 10, 100, 1000.";
    QTest::newRow("colonna con la virgola") << colonnaPiccola() << Modifica([](RicettaScheda &r) {
        r.colonna.virgola = VirgolaColonna::NelPrimo;
    }) << QString();
    // Sheets of a level without x 1: only in the level's new draw.
    QTest::newRow("senza per uno, versione 0")
        << livello() << Modifica([](RicettaScheda &r) { r.senzaPerUno = true; })
        << "le schede senza × 1 sono solo di un livello, nella versione che le sorteggia.";
    QTest::newRow("senza per uno, versione 5") << livello() << Modifica([](RicettaScheda &r) {
        r.versione = kVersioneLivello;
        r.senzaPerUno = true;
        r.altaLeggibilita = true;
    }) << QString();
    // The level's new draw has fewer bits for the seed than the default version, for which this
    // same value is the largest accepted.
    QTest::newRow("livello versione 5, seme di 33 bit")
        << livello() << Modifica([](RicettaScheda &r) {
               r.versione = kVersioneLivello;
               r.seme = (std::uint64_t(1) << 33) - 1;
           })
        << "seme della scheda fuori dal suo intervallo.";
    // The new draw belongs to levels alone: tables keep the version they had.
    QTest::newRow("tabelline versione 5")
        << tabelline(1) << Modifica([](RicettaScheda &r) { r.versione = kVersioneLivello; })
        << "versione della scheda sconosciuta per il suo tipo.";

    // Column codes have room for a times table without high readability: such recipes stay
    // valid, as codes may carry them.
    QTest::newRow("colonna tavola senza alta leggibilità")
        << colonnaPiccola() << Modifica([](RicettaScheda &r) { r.tavolaPitagorica = true; })
        << QString();
}

// The reason, and the same verdict for the recipe's code: a code of fields its kind refuses is
// no code (codiceScheda writes the fields as they are).
void TstTipiScheda::valida()
{
    QFETCH(RicettaScheda, base);
    QFETCH(Modifica, modifica);
    QFETCH(QString, motivo);
    RicettaScheda r = base;
    // Works on a copy, so that base stays as it was in the row.
    modifica(r);
    QCOMPARE(QString::fromStdString(validaRicetta(r)), motivo);
    // The two ways of asking must agree: ricettaValida is true exactly when validaRicetta has no
    // reason to give.
    QCOMPARE(ricettaValida(r), motivo.isEmpty());

    // Kinds outside the table have no code to write. The other conditions below keep out values
    // that would not fit: seeds from 2^25 up, the limit for tables, a negative calcolo, and a
    // count per sheet outside 1 to 16. The row with 13 operations is therefore tried as a code,
    // the one with 0 is not.
    const bool scrivibile = static_cast<std::size_t>(r.fonte) < tipiScheda().size();
    if (motivo.isEmpty()) {
        const auto letta = leggiCodice(codiceScheda(r));
        // Must come before the dereference: when it fails, QVERIFY leaves the function. After it
        // the recipe read back has to be equal in all that its comparison looks at, seed included.
        QVERIFY(letta);
        QCOMPARE(*letta, r);
    } else if (scrivibile && r.seme < (std::uint64_t(1) << 25) && r.calcolo >= 0
               && r.colonna.perScheda >= 1 && r.colonna.perScheda <= 16) {
        // Fields that fit their bits: the code exists, and is refused when read back unless the
        // field dropped what made the recipe wrong (a version or a field a code does not hold).
        const auto letta = leggiCodice(codiceScheda(r));
        // Reading may still succeed, but then it must not give back the refused recipe itself.
        if (letta)
            QVERIFY(*letta != r);
    }
}

void TstTipiScheda::ricettaDaScelte_data()
{
    QTest::addColumn<Scelte>("scelte");
    QTest::addColumn<RicettaScheda>("attesa");
    QTest::addColumn<QString>("motivo");

    // Nothing chosen at all is a valid request, and gives a level set with the new draw.
    QTest::newRow("nulla: il livello 1") << Scelte {} << livelloNuovo() << QString();
    {
        Scelte s;
        s.calcolo = 2;
        s.livello = 4;
        s.esercizi = 8;
        s.operazioni = 5;
        s.seme = 123;
        // The choices of another kind's panel do not reach it.
        s.tabelline = maschera({3});
        s.cifre = CifreColonna::TrePerTre;
        s.senzaRipetizioni = false;
        s.senzaPerUno = false;
        RicettaScheda r = livelloNuovo();
        r.calcolo = 2;
        r.livello = 4;
        r.esercizi = 8;
        r.operazioni = 5;
        r.seme = 123;
        r.senzaRipetizioni = false;
        r.senzaPerUno = false;
        QTest::newRow("livello scelto") << s << r << QString();
    }
    {
        // Tables mean no repeats unless chosen otherwise.
        Scelte s;
        s.fonte = FonteScheda::Tabelline;
        s.tabelline = maschera({6, 7, 8, 9});
        s.livello = 3; // the level's panel keeps its choice: a sheet of tables has none
        QTest::newRow("tabelline") << s << tabelline(0x1e0) << QString();
        // A choice of false is not the same as no choice: left unset, the field follows the kind's
        // default, which is true for tables. The row keeps its own copy of s, so s can be changed
        // and used again.
        s.senzaRipetizioni = false;
        RicettaScheda r = tabelline(0x1e0);
        r.senzaRipetizioni = false;
        QTest::newRow("tabelline con ripetizioni") << s << r << QString();
    }
    {
        Scelte s;
        s.fonte = FonteScheda::Tabelline;
        // 0x3ff has the ten lowest bits set, tables 1 to 10.
        QTest::newRow("tabelline: tutte finché non se ne sceglie qualcuna")
            << s << tabelline(0x3ff) << QString();
        // Zero is a choice made, and an empty one, so it is refused with a reason. It must not be
        // taken for the unset mask of the row above, which stands for all ten tables.
        s.tabelline = 0;
        QTest::newRow("tabelline: nessuna")
            << s << RicettaScheda {} << "tabelline non valide (almeno una, da 1 a 10).";
        s.tabelline = 1;
        s.calcolo = 5;
        // When a reason is expected the recipe in the row is only a filler for the column:
        // ricettaDaScelte() does not compare it.
        QTest::newRow("calcolo 5")
            << s << RicettaScheda {} << "calcolo non valido (ammessi: 0, 1, 2).";
    }
    {
        Scelte s;
        s.fonte = FonteScheda::Colonna;
        s.calcolo = 1; // the computation of a drill sheet does not reach a column sheet
        // With no count chosen the sheet takes as many operations as the page holds, 12 with the
        // default digits and squares.
        QTest::newRow("colonna: quante ne stanno") << s << colonnaPiccola() << QString();
        s.cifre = CifreColonna::TrePerTre;
        s.quadretti = QuadrettiColonna::Dieci;
        QTest::newRow("colonna grande: quante ne stanno") << s << colonnaGrande(2) << QString();
        s.perScheda = 9;
        // Too many is lowered to what fits: 9 becomes 2. A finished recipe with 3 is instead
        // refused by validaRicetta, and so is a 3 on the command line.
        QTest::newRow("colonna grande: 9 volute, 2 stanno") << s << colonnaGrande(2) << QString();
        s.provaDelNove = true;
        QTest::newRow("con la prova del nove: 9 volute, 2 stanno")
            << s << colonnaGrande(2, true) << QString();
        s.provaDelNove = false;
        s.perScheda = 1;
        // A count below the limit is kept as chosen; only larger ones are cut.
        QTest::newRow("colonna grande: una") << s << colonnaGrande(1) << QString();
        // Back to no count chosen, so the rows that follow expect as many as fit.
        s.perScheda.reset();
        // Carries only in the sum and the zero need a second factor of two digits at least:
        // with one, the window's choice is left out (carries then in the partial products).
        {
            // A copy, because s itself goes on to the seed's row and must stay without these
            // choices.
            Scelte d = s;
            d.cifre = CifreColonna::TrePerUno;
            d.quadretti = QuadrettiColonna::Cinque;
            d.riporti = RiportiColonna::Somma;
            d.zeroNelMoltiplicatore = true;
            RicettaScheda r = colonnaPiccola();
            r.colonna.cifre = CifreColonna::TrePerUno;
            r.colonna.riporti = RiportiColonna::Con;
            // The count is computed with the library's own function, so this row checks the
            // choices and does not pin the number. It must be set after digits and carries, as
            // they are part of what the function is given.
            r.colonna.perScheda = static_cast<std::int16_t>(operazioniCheStanno(r.colonna));
            QTest::newRow("3 per 1: né somma né zero") << d << r << QString();
            // The same choices with a second factor of three digits: now both the carries in the
            // sum and the zero reach the recipe. The expected count is worked out again because
            // the digits have changed.
            d.cifre = CifreColonna::TrePerTre;
            r.colonna.cifre = CifreColonna::TrePerTre;
            r.colonna.riporti = RiportiColonna::Somma;
            r.colonna.zeroNelMoltiplicatore = true;
            r.colonna.perScheda = static_cast<std::int16_t>(operazioniCheStanno(r.colonna));
            QTest::newRow("3 per 3: somma e zero") << d << r << QString();
        }
        // Unlike the count, a seed out of range is not adjusted: another seed would be another
        // sheet, so it is refused.
        s.seme = std::uint64_t(1) << 28;
        QTest::newRow("colonna: seme troppo grande")
            << s << RicettaScheda {} << "seme della scheda fuori dal suo intervallo.";
    }
}

void TstTipiScheda::ricettaDaScelte()
{
    QFETCH(Scelte, scelte);
    QFETCH(RicettaScheda, attesa);
    QFETCH(QString, motivo);
    // The namespace is needed: inside the class the plain name finds the test slot, which hides
    // the function.
    const RicettaScelta r = vorteno::ricettaDaScelte(scelte);
    QCOMPARE(QString::fromStdString(r.motivo), motivo);
    // Exactly one of the two comes back, a recipe or a reason.
    QCOMPARE(r.ricetta.has_value(), motivo.isEmpty());
    if (r.ricetta)
        QCOMPARE(*r.ricetta, attesa);
}

void TstTipiScheda::leggiSerie_data()
{
    QTest::addColumn<QStringList>("riga");
    QTest::addColumn<RicettaScheda>("attesa");
    QTest::addColumn<int>("copie");
    QTest::addColumn<int>("soluzioni");
    // One character per sheet: "0110" marks sheets 2 and 3. Sheets past the end of the string are
    // expected to be unmarked.
    QTest::addColumn<QString>("leggibili"); // the sheets for high readability, from sheet 1

    // The column holds an int, so the enum is cast here and again when compared. QtTest needs the
    // type of each value to match its column.
    QTest::newRow("nulla") << QStringList {} << livelloNuovo() << kCopieIniziali
                           << int(Soluzioni::PaginaPerScheda) << QString();
    {
        RicettaScheda r = livelloNuovo();
        r.calcolo = 1;
        r.livello = 3;
        r.esercizi = 4;
        r.operazioni = 5;
        // Mixes the two ways of giving a value, after a space and after an equals sign.
        // --senza-ripetizioni states what is already the default, so it is accepted and changes
        // nothing.
        QTest::newRow("livello") << QStringList {"--calcolo",   "1",
                                                 "--livello=3", "--esercizi",
                                                 "4",           "--operazioni",
                                                 "5",           "--senza-ripetizioni"}
                                 << r << kCopieIniziali << int(Soluzioni::PaginaPerScheda)
                                 << QString();
    }
    {
        RicettaScheda r = livelloNuovo();
        r.senzaPerUno = false;
        r.senzaRipetizioni = false;
        // The two options that switch off the defaults of a new level set. Both fields must end up
        // false, with the version unchanged.
        QTest::newRow("livello anche per uno, con ripetizioni")
            << QStringList {"--anche-per-uno", "--con-ripetizioni"} << r << kCopieIniziali
            << int(Soluzioni::PaginaPerScheda) << QString();
    }
    // The list takes single tables, ranges and spaces: "2, 5-6" is tables 2, 5 and 6, bits 1, 4
    // and 5, which make 0x02 + 0x10 + 0x20 = 0x32.
    QTest::newRow("tabelline") << QStringList {"--tabelline", "2, 5-6",   "--copie",
                                               "3",           "--chiavi", "compatte"}
                               << tabelline(0x32) << 3 << int(Soluzioni::Compatte) << QString();
    {
        RicettaScheda r = tabelline(1);
        r.senzaRipetizioni = false;
        // The repeats come before --tabelline, so options that depend on the kind must be judged
        // after the whole line is read. High readability for sheets 2 and 3 marks those sheets in
        // the layout and leaves the recipe's own flag unset.
        QTest::newRow("tabelline con ripetizioni") << QStringList {"--con-ripetizioni",
                                                                   "--tabelline",
                                                                   "1",
                                                                   "--alta-leggibilita",
                                                                   "2-3",
                                                                   "--copie",
                                                                   "4",
                                                                   "--chiavi",
                                                                   "no"}
                                                   << r << 4 << int(Soluzioni::Nessuna) << "0110";
    }
    {
        RicettaScheda r = colonnaGrande(1, true);
        r.colonna.riporti = RiportiColonna::Misti;
        QTest::newRow("colonna") << QStringList {"--colonna",
                                                 "3x3",
                                                 "--riporti",
                                                 "misti",
                                                 "--quadretti",
                                                 "10",
                                                 "--prova-del-nove",
                                                 "--per-scheda",
                                                 "1"}
                                 << r << kCopieIniziali << int(Soluzioni::PaginaPerScheda)
                                 << QString();
    }
    // All three options name the defaults of a column recipe, and without --per-scheda the sheet
    // gets the 12 that fit.
    QTest::newRow("colonna: quante ne stanno")
        << QStringList {"--colonna", "2x1", "--riporti", "senza", "--quadretti", "5"}
        << colonnaPiccola() << kCopieIniziali << int(Soluzioni::PaginaPerScheda) << QString();
    {
        RicettaScheda r = colonnaGrande(2);
        r.colonna.virgola = VirgolaColonna::InEntrambi;
        r.colonna.riporti = RiportiColonna::Con;
        // A decimal point in both factors needs a second factor of at least two digits, hence 3x3
        // here. The count is still the 2 that fit.
        QTest::newRow("colonna, virgola in entrambi")
            << QStringList {"--colonna",   "3x3", "--riporti",  "con",
                            "--quadretti", "10",  "--decimali", "entrambi"}
            << r << kCopieIniziali << int(Soluzioni::PaginaPerScheda) << QString();
        RicettaScheda p = colonnaPiccola();
        p.colonna.virgola = VirgolaColonna::NelPrimo;
        QTest::newRow("colonna, virgola nel primo")
            << QStringList {"--decimali", "primo", "--colonna",   "2x1",
                            "--riporti",  "senza", "--quadretti", "5"}
            << p << kCopieIniziali << int(Soluzioni::PaginaPerScheda) << QString();
    }
    // Without --per all three powers are taken, as with the tables when none are chosen.
    QTest::newRow("per dieci: interi, tutte le potenze")
        << QStringList {"--per-dieci", "interi"} << perDieci(false, 0b111) << kCopieIniziali
        << int(Soluzioni::PaginaPerScheda) << QString();
    {
        RicettaScheda r = perDieci(true, 0b101);
        r.calcolo = 2;
        r.esercizi = 8;
        r.operazioni = 5;
        // The order of the powers does not matter: "1000, 10" sets bits 2 and 0, which is 0b101.
        // --per also stands before the option it depends on.
        QTest::newRow("per dieci: decimali per 10 e 1000, con le scelte degli esercizi")
            << QStringList {"--per",   "1000, 10",   "--per-dieci", "decimali",     "--calcolo",
                            "2",       "--esercizi", "8",           "--operazioni", "5",
                            "--copie", "2",          "--chiavi",    "compatte"}
            << r << 2 << int(Soluzioni::Compatte) << QString();
    }
}

// A plan's line as the command line's options: the set it describes.
void TstTipiScheda::leggiSerie()
{
    QFETCH(QStringList, riga);
    QFETCH(RicettaScheda, attesa);
    QFETCH(int, copie);
    QFETCH(int, soluzioni);
    QFETCH(QString, leggibili);
    // Owns the text for the whole test: argomenti below only has views into it.
    std::vector<std::string> testi;
    for (const QString &t : riga)
        testi.push_back(t.toStdString());
    const auto argomenti = parole(testi);
    const LetturaOpzioni lette = leggiOpzioni(argomenti, {});
    QCOMPARE(QString::fromStdString(lette.errore), QString());
    // The reading has two steps, and each has its own error: first the line becomes options, then
    // the options become a set. Both errors must be empty before the set is looked at.
    const LetturaSerie serie = vorteno::leggiSerie(lette.opzioni);
    QCOMPARE(QString::fromStdString(serie.errore), QString());
    QVERIFY(serie.serie);
    QCOMPARE(serie.serie->ricetta, attesa);
    QVERIFY(!serie.serie->daCodice);
    QCOMPARE(serie.serie->copie, copie);
    QCOMPARE(int(serie.serie->soluzioni), soluzioni);
    // Goes through all the sheets a set may have and not only the copies asked for, so a mark left
    // beyond the string would be found.
    for (int k = 0; k < kCopieMassime; ++k)
        QCOMPARE(serie.serie->impaginazione.altaLeggibilita.test(std::size_t(k)),
                 k < leggibili.size() && leggibili[k] == '1');

    // The same set by its first sheet's code.
    RicettaScheda prima = attesa;
    // A code stands for one sheet, so it carries a seed, while the recipe from the options was
    // compared with its own default seed. A small number is used because the kinds have different
    // limits.
    prima.seme = 64;
    // Kept in a named variable because perCodice has only a view of it, which a temporary would
    // leave dangling.
    const std::string codice = codiceScheda(prima);
    const std::vector<std::string_view> perCodice = {"--codice", codice};
    const LetturaSerie daCodice = vorteno::leggiSerie(leggiOpzioni(perCodice, {}).opzioni);
    QVERIFY(daCodice.serie);
    QVERIFY(daCodice.serie->daCodice);
    // A set read from a code must be equal to the recipe that made the code, seed included, and
    // must be marked as coming from a code.
    QCOMPARE(daCodice.serie->ricetta, prima);
}

void TstTipiScheda::rigaConErrore_data()
{
    QTest::addColumn<QStringList>("riga");
    // The whole text the user sees, compared word for word, so changing a message means changing
    // its row here.
    QTest::addColumn<QString>("errore");

    QTest::newRow("sconosciuto") << QStringList {"--pdf", "x"}
                                 << "argomento sconosciuto: \"--pdf\".";
    // The two spellings count as the same option, and a second value is an error: it does not
    // replace the first.
    QTest::newRow("due volte") << QStringList {"--copie", "3", "--copie=4"}
                               << "--copie è indicata più di una volta.";
    QTest::newRow("senza valore") << QStringList {"--livello"} << "manca il valore di --livello.";
    QTest::newRow("colonna e tabelline") << QStringList {"--tabelline", "3", "--colonna", "2x1"}
                                         << "--colonna non si combina con --tabelline.";
    QTest::newRow("riporti senza colonna") << QStringList {"--tabelline", "3", "--riporti", "con"}
                                           << "--riporti vale solo con --colonna.";
    QTest::newRow("tabelline anche per uno") << QStringList {"--tabelline", "3", "--anche-per-uno"}
                                             << "--anche-per-uno vale solo con --livello.";
    // The command line refuses what the choices quietly correct: in ricettaDaScelte the same
    // carries with 3x1 become carries in the partial products.
    QTest::newRow("somma con una cifra")
        << QStringList {"--colonna", "3x1", "--riporti", "somma", "--quadretti", "5"}
        << "--riporti somma vuole un secondo fattore di 2 o 3 cifre (--colonna 2x2, 3x2 o 3x3).";
    QTest::newRow("livello e tabelline") << QStringList {"--tabelline", "3", "--livello", "2"}
                                         << "indicare --livello oppure --tabelline, non entrambi.";
    // Again stricter than the choices, where 9 became 2: 3 is over the limit of 2, and the message
    // gives the range for these digits, squares and check by nines.
    QTest::newRow("troppe in colonna")
        << QStringList {"--colonna",        "3x3",          "--riporti", "con", "--quadretti", "10",
                        "--prova-del-nove", "--per-scheda", "3"}
        << "valore non valido per --per-scheda: \"3\" (ammesso un numero da 1 a 2).";
    QTest::newRow("per dieci: un altro valore")
        << QStringList {"--per-dieci", "frazioni"}
        << "valore non valido per --per-dieci: \"frazioni\" (ammessi: interi, decimali).";
    // One wrong power spoils the whole list: 10 is good, but nothing is kept and the message
    // quotes the value as typed.
    QTest::newRow("per dieci: una potenza che non c'è")
        << QStringList {"--per-dieci", "interi", "--per", "10,20"}
        << "valore non valido per --per: \"10,20\" (ammessi 10, 100 e 1000, separati da "
           "virgole).";
    QTest::newRow("per senza per dieci")
        << QStringList {"--per", "100"} << "--per vale solo con --per-dieci.";
    QTest::newRow("per dieci e livello") << QStringList {"--per-dieci", "interi", "--livello", "2"}
                                         << "--per-dieci non si combina con --livello.";
    QTest::newRow("per dieci e ripetizioni")
        << QStringList {"--per-dieci", "decimali", "--senza-ripetizioni"}
        << "--per-dieci non si combina con --senza-ripetizioni.";
    // The reason has the same words as the one for a recipe with the flag set. Here, though, the
    // option only marks single sheets, so a mark on one sheet must be enough to refuse the set.
    QTest::newRow("per dieci ad alta leggibilità")
        << QStringList {"--per-dieci", "interi", "--alta-leggibilita", "1"}
        << "le schede per 10, 100, 1000 non hanno la forma ad alta leggibilità.";
    QTest::newRow("decimali senza colonna")
        << QStringList {"--decimali", "primo"} << "--decimali vale solo con --colonna.";
    QTest::newRow("decimali: un altro valore")
        << QStringList {"--colonna",   "2x2", "--riporti",  "con",
                        "--quadretti", "5",   "--decimali", "secondo"}
        << "valore non valido per --decimali: \"secondo\" (ammessi: primo, entrambi).";
    // As with carries only in the sum, this depends on two options together, so it can be judged
    // only when digits and decimal point are both known.
    QTest::newRow("virgola in entrambi con un secondo fattore di una cifra")
        << QStringList {"--colonna",   "3x1", "--riporti",  "con",
                        "--quadretti", "5",   "--decimali", "entrambi"}
        << "con la virgola in entrambi i fattori il secondo fattore deve avere almeno 2 cifre.";
    // A code already fixes the whole recipe, so an option that describes the sheet is refused even
    // if it might agree with the code.
    QTest::newRow("codice e livello") << QStringList {"--codice", "7KQ2M-XF03D", "--livello", "2"}
                                      << "con --codice la scheda è già descritta dal codice: "
                                         "--livello non è ammessa.";
}

// What the parser refuses, with its reason, and nothing read.
void TstTipiScheda::rigaConErrore()
{
    QFETCH(QStringList, riga);
    QFETCH(QString, errore);
    std::vector<std::string> testi;
    for (const QString &t : riga)
        testi.push_back(t.toStdString());
    const auto argomenti = parole(testi);
    const LetturaOpzioni lette = leggiOpzioni(argomenti, {});
    QString trovato = QString::fromStdString(lette.errore);
    // The rows do not say which step refuses the line. If the first has no error the second must
    // have one, and must give no set along with it; if the first fails, the second is not run.
    if (lette.errore.empty()) {
        const LetturaSerie serie = vorteno::leggiSerie(lette.opzioni);
        QVERIFY(!serie.serie);
        trovato = QString::fromStdString(serie.errore);
    }
    QCOMPARE(trovato, errore);
}

// A main without an application object, enough here because no event loop or window is used. The
// moc file included after it is needed because the class with Q_OBJECT is defined in this source
// and not in a header.
QTEST_APPLESS_MAIN(TstTipiScheda)
#include "tst_tipischeda.moc"
