#pragma once

#include "rivokal/window/result_table.h"
#include "runtime/finance/loan_transfer.h"

#include <QStringList>

// What the loan-transfer window shows of keeping a loan against moving it: a table of both columns with
// their difference, and the lines that say what moving gives.
namespace rivokal {

struct TransferReport {
    // A line per figure: the current loan's, the new one's and the new less the current (each empty where
    // the line has none), the lower of the two said to be lower.
    ResultTable figures;
    // The loans as they were read, so that a misread box shows; the new instalment and the net saving
    // with the month from which moving has paid; the warnings; the note on the instalment.
    QStringList lines;
};

// The report of the transfer computed from the current loan and the offer.
TransferReport transferReport(const finance::CurrentLoan& current,
                              const finance::TransferOffer& offer,
                              const finance::LoanTransfer& transfer);

} // namespace rivokal
