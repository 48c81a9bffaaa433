/*
 * Words a failed write for a message box: notWrittenText puts the path on the first line and the
 * sentence that reasonOf picks for the fault on the second. The sentences are fixed texts, except
 * for the fault Other, which shows the text carried in the failure.
 */
#include "rivokal/window/write_failure_text.h"

namespace rivokal {
namespace {

// Why the file was not written, in the user's words; the system's for the rare causes.
QString reasonOf(const runtime::WriteFailure& failure)
{
    using runtime::WriteFault;
    // The common ending for names that belong to something other than a file; it opens with its
    // own punctuation, so it is joined without a space.
    const QString onlyFiles = QStringLiteral("· αντικαθίστανται μόνο αρχεία.");
    // Without a default, so that a compiler that checks switches over enums can point out a new
    // fault that has no sentence.
    switch (failure.fault) {
    case WriteFault::NoSpace:
        return "Δεν υπάρχει αρκετός ελεύθερος χώρος στον δίσκο.";
    case WriteFault::Quota:
        return "Εξαντλήθηκε ο χώρος που σας αναλογεί στον δίσκο.";
    case WriteFault::TooLarge:
        return "Το αρχείο ξεπερνά το μεγαλύτερο μέγεθος αρχείου που σας επιτρέπεται.";
    case WriteFault::NoPermission:
        return "Δεν έχετε δικαίωμα εγγραφής σε αυτό το αρχείο ή στον φάκελό του.";
    case WriteFault::ReadOnly:
        return "Ο δίσκος επιτρέπει μόνο ανάγνωση.";
    case WriteFault::NoFolder:
        return "Ο φάκελος δεν υπάρχει.";
    case WriteFault::Folder:
        return "Το όνομα είναι φακέλου, όχι αρχείου" + onlyFiles;
    case WriteFault::Device:
        return "Το όνομα είναι συσκευής, όχι αρχείου" + onlyFiles;
    case WriteFault::Fifo:
        return "Το όνομα είναι σωλήνωσης (FIFO), όχι αρχείου" + onlyFiles;
    case WriteFault::Socket:
        return "Το όνομα είναι υποδοχής (socket), όχι αρχείου" + onlyFiles;
    case WriteFault::DanglingLink:
        return "Ο συμβολικός σύνδεσμος δείχνει σε αρχείο που δεν υπάρχει.";
    case WriteFault::LinkLoop:
        return "Οι συμβολικοί σύνδεσμοι του ονόματος κάνουν κύκλο.";
    case WriteFault::UndecodableName:
        return "Το όνομα έχει χαρακτήρες που δεν διαβάζονται· δώστε άλλο όνομα.";
    // Leaves the switch for the system's text, which therefore matters only for this fault.
    case WriteFault::Other:
        break;
    }
    return failure.systemText;
}

} // namespace

QString notWrittenText(const QString& path, const runtime::WriteFailure& failure)
{
    return "Δεν είναι δυνατή η αποθήκευση στο αρχείο " + path + "\n" + reasonOf(failure);
}

} // namespace rivokal
