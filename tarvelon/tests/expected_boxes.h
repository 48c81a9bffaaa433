/*
 * Builds the expected boxes from plain texts as the Box type of the scripted dialogs, so that a
 * test can compare whole lists of them. Questions and errors are fixed constants; a result is made
 * by calling a Wording with the number text. The strings repeat the program's texts and do not
 * read them from it, so a changed wording fails the tests until it is changed here too.
 */
#pragma once

#include "runtime/testing/scripted_dialogs.h"

#include <QString>

// Every box Tarvelon shows, as the user reads it: the input boxes of its questions, its result
// boxes and its error boxes. The tests compare with these texts, written out here once.
namespace tarvelon::testing {

using runtime::testing::Box;
using runtime::testing::input;

// Errors use it too, since Tarvelon's error boxes have the same Plain style as its results.
inline Box result(const QString& prompt, const QString& title)
{
    return runtime::testing::message(prompt, runtime::MessageStyle::Plain, title);
}

// Inline, so that the test files including this header share one object for each box.
inline const Box askK = input("Dose Kefalaio k:", "K");
inline const Box askR = input("Dose epitokio r:", "R");
inline const Box askDays = input("Dose meres:", "Days");
inline const Box askYears = input("Dose eti pou tokizetai to kefalaio:", "N");
inline const Box askRate = input("Dose epomeno epitokio:", "Epitokia");
inline const Box askKo = input("Dose aksia ktisis tou agathou,-->Ko:", "Aksia Ktisis");
inline const Box askKn = input("Dose aksia metapolisis tou agathou,-->Kn", "Aksia Metapolisis");
inline const Box askUse = input("Dose ti diarkeia xrisis tou agathou,-->n:", "Diarkeia Xrisis");
inline const Box askN = input("Dose tis periodous pliromon n:", "N");
inline const Box askMonths = input("Dose ton arithmo, olon ton miniaion pliromon:", "Mines Pliromon");
inline const Box askPmt = input("Dose to poso pliromis kathe periodou PMT:", "Poso pliromis");
inline const Box askPv = input("Dose tin parousa aksia PV:", "Parousa aksia");
inline const Box askLoan = input("Dose tin parousa aksia tou daneiou pv:", "Parousa aksia");
inline const Box askFv = input("Dose tin mellontiki aksia tou daneiou fv:", "Mellontiki aksia");
inline const Box askType =
    input("Dose 0, ean i pliromi ginetai sto telos tis xronikis periodou, allios dose 1:", "Type");

// Overflow and a calculation without a result share this text, so a test that expects it cannot
// tell the two apart.
inline const Box noResult = result("Den iparxei apotelesma gia aytes tis times!", "Error!!!");
inline const Box notANumber = result("Dose arithmo!", "Error!!!");
inline const Box outOfRange = result("Dose arithmo apo -32768 eos 32767!", "Error!!!");
inline const Box pickAnOption = result("Klikare kapoio apo ta Options!", "Error!!!");

// A result box of one wording: its title, and its prompt with the number shown inside it.
struct Wording {
    const char* before;
    const char* title;
    // Left empty by the wordings that end with the number; rate sets it to add the percent sign.
    const char* after = "";

    // For example, meso("15.36897") gives the prompt "To meso epitokio einai: ME= 15.36897" under
    // the title "Meso Epitokio". The number is passed as text, so the digits shown are compared
    // exactly, with no tolerance.
    Box operator()(const char* number) const
    {
        return result(QString::fromUtf8(before) + number + QString::fromUtf8(after), title);
    }
};

inline const Wording tokos{"O tokos einai: t= ", "Tokos"};
inline const Wording anatokismos{"O anatokismos einai: Kn= ", "Anatokismos"};
inline const Wording meso{"To meso epitokio einai: ME= ", "Meso Epitokio"};
inline const Wording ipertimisi{"To pososto ipertimisis einai: q= ", "Pososto Ipertimisis"};
inline const Wording ipotimisi{"To pososto ipotimisis einai: q= ", "Pososto Ipotimisis"};
inline const Wording fv{"I mellontiki timi tis etisias prosodou einai: FV= ", "Mellontiki etisia dosi"};
// Spaces count: tokos has one before the number, while interest and payment have none.
inline const Wording interest{"O tokos tou daneiou einai:", "Tokos"};
inline const Wording periods{"O arithmos ton xronikon periodon, ton doseon, einai: ", "Xronikes Periodoi"};
inline const Wording payment{"I miniaia pliromi tis dosis einai:", "Poso tis dosis"};
inline const Wording rate{"To epitokio tou daneiou einai r= ", "Epitokio Daneismou", " %"};
inline const Wording pv{"I parousa aksia einai PV: ", "Parousa Aksia"};

} // namespace tarvelon::testing
