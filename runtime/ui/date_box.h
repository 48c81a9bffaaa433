#pragma once

#include "runtime/numbers/dates.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

class QCalendarWidget;
class QToolButton;

// The one date box of every window; it reads its text by the date grammar (dates.h).
namespace runtime {

// A text box of one date, checked when its window computes, as a number box is. A calendar button at
// its right end, and Alt+Down or F4 in the box, open a month calendar (Greek months, weeks from Monday)
// on the box's date, or on today when it holds none; a day chosen there with a click or Enter is
// written into the box, and Escape closes the calendar leaving the box as it was. The design row's
// caption names the button for a screen reader and in its tool tip; the box opens empty. Its
// description tells a listener the format and the key of the calendar.
class DateBox : public QLineEdit {
    Q_OBJECT

public:
    DateBox(const QString& calendarName, QWidget* parent);

    QToolButton& calendarButton() const { return *m_button; }
    // The open calendar; none while it is closed.
    QCalendarWidget* calendar() const;
    void openCalendar();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The calendar says the box it belongs to and the day chosen with its weekday, or the month it
    // shows once the user turns its page.
    void nameCalendar(QCalendarWidget& calendar) const;
    // Tells a screen reader the day the focus moved to.
    void tellCalendar();

    QToolButton* m_button;
    QPointer<QCalendarWidget> m_calendar;
    // Tells the day a quarter of a second after a move, once a screen reader has heard Qt's notice of
    // the cell, and once for a key that moves the day and turns the page together.
    QTimer m_tell;
};

} // namespace runtime
