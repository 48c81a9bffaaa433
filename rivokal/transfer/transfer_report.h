#pragma once

#include "runtime/finance/loan_transfer.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// What the loan-transfer window shows of keeping a loan against moving it: a table of both columns with
// their difference, and the lines that say what moving gives.
namespace rivokal {

// The columns of the table, after the caption of each row.
inline constexpr std::array<const char*, 3> transferColumns = {"Σημερινό δάνειο", "Νέα προσφορά", "Διαφορά"};

// One row: its caption, then the current loan's figure, the new one's and the new less the current (each
// empty where the row has none), and which of the two is lower, in bold.
struct TransferRow {
    QString caption;
    std::array<QString, 3> cells;
    bool newIsLower = false;
    bool currentIsLower = false;
};

struct TransferReport {
    std::vector<TransferRow> rows;
    // The loans as they were read, so that a misread box shows; the new instalment and the net saving
    // with the month from which moving has paid; the warnings; the note on the instalment.
    QStringList lines;
};

// The report of the transfer computed from the current loan and the offer.
TransferReport transferReport(const finance::CurrentLoan& current,
                              const finance::TransferOffer& offer,
                              const finance::LoanTransfer& transfer);

} // namespace rivokal
