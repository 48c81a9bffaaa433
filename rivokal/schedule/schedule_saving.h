#pragma once

namespace runtime {
class Dialogs;
}

namespace rivokal {

struct ScheduleReport;

// "Αποθήκευση": asks for a file in the save dialog and writes the schedule there as CSV or PDF; a file
// that cannot be written gets a box that says so. Cancel writes nothing.
void saveScheduleAs(runtime::Dialogs& dialogs, const ScheduleReport& report);

// "Εκτύπωση": the print dialog, then the PDF's pages on the printer or in the file chosen; a failed
// printout, or a program that cannot print, gets a box.
void printSchedule(runtime::Dialogs& dialogs, const ScheduleReport& report);

} // namespace rivokal
