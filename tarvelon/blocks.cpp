/*
 * Ties each option of the program to the inputs it needs, the way its typed rate is read, and the
 * function and wording of its answer. An Input pairs a prompt and title with the Variables field
 * it fills, and the rows of the table share these Inputs. The compute functions then take the
 * whole Variables, so a row must list an input for each field its function reads.
 */
#include "tarvelon/blocks.h"

#include "tarvelon/annuities.h"

namespace tarvelon {
namespace {

using V = Variables;

// Each input has the same prompt, title and conversion wherever it is asked.
const Input k{"Dose Kefalaio k:", "K", &V::k};
// Rows differ in how they treat this rate: Option1 and Option2 pair it with AsIs, the annuity rows
// with PercentAboveOne.
const Input r{"Dose epitokio r:", "R", &V::r};
const Input days{"Dose meres:", "Days", &V::days};
const Input years{"Dose eti pou tokizetai to kefalaio:", "N", &V::n};
const Input rates{"Dose epomeno epitokio:", "Epitokia", &V::pinepitokion};
// Fills the same field as the input k, under another prompt, so one row can use only one of the
// two.
const Input acquisition{"Dose aksia ktisis tou agathou,-->Ko:", "Aksia Ktisis", &V::k};
const Input resale{"Dose aksia metapolisis tou agathou,-->Kn", "Aksia Metapolisis", &V::Kn};
// Shares n with years, payments and months; two of them in one row would leave only one value.
const Input use{"Dose ti diarkeia xrisis tou agathou,-->n:", "Diarkeia Xrisis", &V::n};
const Input payments{"Dose tis periodous pliromon n:", "N", &V::n};
const Input months{"Dose ton arithmo, olon ton miniaion pliromon:", "Mines Pliromon", &V::n};
const Input pmt{"Dose to poso pliromis kathe periodou PMT:", "Poso pliromis", &V::pmt};
const Input pv{"Dose tin parousa aksia PV:", "Parousa aksia", &V::pv};
const Input loan{"Dose tin parousa aksia tou daneiou pv:", "Parousa aksia", &V::pv};
// Option5 leaves this out because the future value is its answer; futureValue never reads fv.
const Input fv{"Dose tin mellontiki aksia tou daneiou fv:", "Mellontiki aksia", &V::fv};
const Input type{"Dose 0, ean i pliromi ginetai sto telos tis xronikis periodou, allios dose 1:", "Type",
                 &V::type};

// Unpacks the fields for tokos, giving it the same signature as the annuity functions so that a
// ValueMessage can hold either.
float interest(const V& v)
{
    return tokos(v.k, v.r, v.days);
}

float compound(const V& v)
{
    return anatokismos(v.k, v.r, v.n);
}

// Passes on the rates alone; n, which Option3 also asks for, is not an argument here.
float average(const V& v)
{
    return mesoepitokio(v.pinepitokion);
}

// Returns a whole Message rather than a number, so its row uses OwnMessage and carries no caption
// or title.
Message appreciation(const V& v)
{
    return posostoq(v.k, v.Kn, v.n);
}

} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Option10 lists no r, since the rate is its result, and adds " %" because yearlyRate
// already multiplies by 100.
const std::vector<Block>& blocks()
{
    using enum TypedRate;
    // clang-format off
    static const std::vector<Block> table{
        {"Option1",  {k, r, days},                     AsIs,            ValueMessage{interest,      "O tokos einai: t= ",                                    "",   "Tokos"}},
        {"Option2",  {k, r, years},                    AsIs,            ValueMessage{compound,      "O anatokismos einai: Kn= ",                             "",   "Anatokismos"}},
        {"Option3",  {years, rates},                   AsIs,            ValueMessage{average,       "To meso epitokio einai: ME= ",                          "",   "Meso Epitokio"}},
        {"Option4",  {acquisition, resale, use},       AsIs,            OwnMessage{appreciation}},
        {"Option5",  {r, payments, pmt, pv, type},     PercentAboveOne, ValueMessage{futureValue,   "I mellontiki timi tis etisias prosodou einai: FV= ",    "",   "Mellontiki etisia dosi"}},
        {"Option6",  {r, months, loan, fv, type},      PercentAboveOne, ValueMessage{totalInterest, "O tokos tou daneiou einai:",                            "",   "Tokos"}},
        {"Option7",  {r, pmt, loan, fv, type},         PercentAboveOne, ValueMessage{periods,       "O arithmos ton xronikon periodon, ton doseon, einai: ", "",   "Xronikes Periodoi"}},
        {"Option8",  {r, payments, loan, fv, type},    PercentAboveOne, ValueMessage{payment,       "I miniaia pliromi tis dosis einai:",                    "",   "Poso tis dosis"}},
        {"Option9",  {r, months, loan, fv, type},      PercentAboveOne, ValueMessage{lastPrincipal, "I miniaia pliromi tis dosis einai:",                    "",   "Poso tis dosis"}},
        {"Option10", {payments, pmt, loan, fv, type},  AsIs,            ValueMessage{yearlyRate,    "To epitokio tou daneiou einai r= ",                     " %", "Epitokio Daneismou"}},
        {"Option11", {r, payments, pmt, fv, type},     PercentAboveOne, ValueMessage{presentValue,  "I parousa aksia einai PV: ",                            "",   "Parousa Aksia"}},
    };
    // clang-format on
    return table;
}

} // namespace tarvelon
