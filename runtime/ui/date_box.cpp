#include "runtime/ui/date_box.h"

#include "runtime/limits.h"
#include "runtime/ui/item_focus.h"
#include "runtime/ui/keyboard.h"
#include "runtime/ui/palette.h"

#include <QCalendarWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <limits>

namespace runtime {
namespace {

// A small month sheet: a frame, its heading bar, and two rows of days.
QIcon calendarIcon()
{
    QPixmap sheet(12, 12);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    painter.setPen(Qt::black);
    // With a one-pixel pen the outline covers one pixel more than the given size: 11 by 10 fills
    // columns 0 to 11 and rows 1 to 11 of the sheet.
    painter.drawRect(0, 1, 11, 10);
    painter.fillRect(0, 1, 12, 3, Qt::black);
    for (int row : {6, 8}) {
        for (int column : {2, 5, 8}) {
            painter.fillRect(column, row, 2, 1, Qt::black);
        }
    }
    return QIcon(sheet);
}

} // namespace

DateBox::DateBox(const QString& calendarName, QWidget* parent)
    : QLineEdit(parent), m_button(new QToolButton(this))
{
    setMaxLength(std::numeric_limits<int>::max());
    typePointOnKeypad(*this);
    m_button->setIcon(calendarIcon());
    m_button->setAutoRaise(true);
    m_button->setCursor(Qt::ArrowCursor);
    // Tab stays with the boxes of the design; the keyboard opens the calendar from the box itself.
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setAccessibleName(calendarName);
    m_button->setToolTip(calendarName + QStringLiteral(" (Alt+↓)"));
    // What the box takes and how the calendar opens, which a sighted user sees from the button.
    setAccessibleDescription(QStringLiteral("Ημερομηνία ηη/μμ/εεεε· Alt+Κάτω βέλος ή F4: ημερολόγιο"));
    connect(m_button, &QToolButton::clicked, this, &DateBox::openCalendar);
    m_tell.setSingleShot(true);
    m_tell.setInterval(250);
    connect(&m_tell, &QTimer::timeout, this, &DateBox::tellCalendar);
}

QCalendarWidget* DateBox::calendar() const
{
    return m_calendar;
}

void DateBox::openCalendar()
{
    if (m_calendar) {
        return;
    }
    m_calendar = new QCalendarWidget(this);
    QCalendarWidget& calendar = *m_calendar;
    calendar.setWindowFlags(Qt::Popup);
    calendar.setAttribute(Qt::WA_DeleteOnClose);
    calendar.setPalette(fixedPalette());
    calendar.setLocale(QLocale(QLocale::Greek, QLocale::Greece));
    calendar.setFirstDayOfWeek(Qt::Monday);
    calendar.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar.setGridVisible(true);
    calendar.setDateRange(qDate(firstDate), qDate(lastDate));
    const DateReading shown = readDate(text());
    calendar.setSelectedDate(shown.date ? qDate(*shown.date) : QDate::currentDate());
    // The buttons that turn the page show arrows alone.
    for (const auto& [button, caption] : {std::pair{"qt_calendar_prevmonth", "Προηγούμενος μήνας"},
                                          std::pair{"qt_calendar_nextmonth", "Επόμενος μήνας"}}) {
        if (auto* turn = calendar.findChild<QToolButton*>(QString::fromLatin1(button))) {
            turn->setAccessibleName(QString::fromUtf8(caption));
        }
    }
    nameCalendar(calendar);
    const auto renamed = [this] {
        nameCalendar(*m_calendar);
        m_tell.start();
    };
    connect(&calendar, &QCalendarWidget::selectionChanged, this, renamed);
    connect(&calendar, &QCalendarWidget::currentPageChanged, this, renamed);
    const auto choose = [this](QDate chosen) {
        setText(dateText(chronoDate(chosen)));
        m_calendar->close();
        setFocus(Qt::PopupFocusReason);
    };
    connect(&calendar, &QCalendarWidget::clicked, this, choose);
    connect(&calendar, &QCalendarWidget::activated, this, choose);

    // Below the box, or above it where the screen ends, and never past the screen's sides.
    calendar.adjustSize();
    const QRect area = screen()->availableGeometry();
    QPoint place = mapToGlobal(QPoint(0, height()));
    if (place.y() + calendar.height() > area.bottom()) {
        place.setY(mapToGlobal(QPoint(0, 0)).y() - calendar.height());
    }
    place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() - calendar.width())));
    calendar.move(place);
    calendar.show();
    calendar.setFocus(Qt::PopupFocusReason);
}

void DateBox::nameCalendar(QCalendarWidget& calendar) const
{
    const QLocale greek = calendar.locale();
    const QDate chosen = calendar.selectedDate();
    // The page shown, when the user has turned to a month the chosen day is not in.
    const bool onItsPage = chosen.year() == calendar.yearShown() && chosen.month() == calendar.monthShown();
    const QString said = onItsPage ? greek.toString(chosen, QStringLiteral("dddd d MMMM yyyy"))
                                   : greek.standaloneMonthName(calendar.monthShown()) + u' ' +
                                         QString::number(calendar.yearShown());
    const QString name = accessibleName() + QStringLiteral(", ημερολόγιο: ") + said;
    calendar.setAccessibleName(name);
    if (QWidget* days = calendar.focusProxy()) {
        days->setAccessibleName(name);
    }
}

void DateBox::tellCalendar()
{
    // A day's cell is a bare number to a screen reader; the sheet's name says the day with its weekday,
    // month and year. Once a listener has heard of the cell Qt tells of, the focus comes back to the
    // sheet, which a screen reader then speaks by its name.
    if (QWidget* days = m_calendar ? m_calendar->focusProxy() : nullptr) {
        speakFocusedWidget(*days);
    }
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must match exactly, so Down with Ctrl and Alt, or F4 with Shift, goes on to
    // QLineEdit.
    const bool altDown = event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier;
    if (altDown || (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier)) {
        openCalendar();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateBox::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    // A square at the right end inside the frame; the text stops short of it.
    const int side = std::max(0, height() - 4);
    // A box 24 high gets a button of 20 that starts 22 before the right edge, which leaves 2
    // pixels around it; a box under 4 high gets a side of 0, not a negative one.
    m_button->setGeometry(width() - 2 - side, 2, side, side);
    setTextMargins(0, 0, side, 0);
}

} // namespace runtime
