/*
 * Draws random texts and plays the user who answers a program's dialogs with them.
 * RandomUser::input takes its answers from the same generator that others may draw from, so the
 * order of calls is part of what a seed replays. No dialog waits for a person: each returns at
 * once, except showModally, which first runs the driver to its end.
 */
#include "random_clicks/random_user.h"

#include <QDialog>
#include <array>

namespace random_clicks {
namespace {

// clang-format off
const std::array<const char*, 60> typed = {
    "", " ", "0", "1", "2", "3", "5", "10", "12", "100", "1000", "360", "-1", "-5", "-10",
    "0.5", "2.5", "-2.5", "0,08", "1,5", "0.08", "88.85", "-0", "-0.0", "+3", " 12 ", "1e3", "1E-3",
    "32767", "32768", "-32768", "-32769", "40000", "2e9", "1e200", "-1e200", "1e308",
    "1.7976931348623157e308", "3.4028235e38", "3.4028236e38", "1e39", "1e-320", "1e-400", "1e400",
    "abc", "1,000.5", "5%", "0x10", "inf", "nan", "-", ".", "1e", "1 2", "١٢", "12€", "0.005",
    "0.015", "99999999999999999999", "-0.004",
};
// clang-format on

} // namespace

QString RandomTexts::text()
{
    // Half the texts are plausible, three in ten come from the table and two in ten are composed.
    const int pick = below(10);
    if (pick < 5) {
        return plausible();
    }
    if (pick < 8) {
        // The table holds characters outside ASCII, such as "12€", so Latin-1 would garble them.
        return QString::fromUtf8(typed[static_cast<std::size_t>(below(static_cast<int>(typed.size())))]);
    }
    return composed();
}

// What a user of these windows types most: an ordinary amount, rate or count, so that most clicks
// get past the number check and reach the formulas.
QString RandomTexts::plausible()
{
    switch (below(3)) {
    case 0:
        return QString::number(below(13));
    case 1:
        return QString::number(below(100001));
    default:
        // Gives 0 to 99.99 with a decimal point in any locale: 825 becomes "8.25".
        return QString::number(below(10000) / 100.0);
    }
}

// A text of the grammar's pieces in random order: mostly numbers, sometimes nearly.
QString RandomTexts::composed()
{
    static const char* const pieces[] = {"0", "1", "7", "9", "00", ".", ",", "-", "+", "e", "E", " "};
    QString text;
    // One to twelve pieces, so never empty; "00" counts as one piece.
    const int length = 1 + below(12);
    for (int at = 0; at < length; ++at) {
        text += QString::fromLatin1(pieces[below(static_cast<int>(std::size(pieces)))]);
    }
    return text;
}

void RandomUser::startClick()
{
    m_boxes.clear();
    m_answers.clear();
    m_inputs = 0;
    m_cancelled = false;
}

void RandomUser::message(const QString& prompt, runtime::MessageStyle style, const QString& title)
{
    m_boxes.push_back(runtime::testing::message(prompt, style, title));
}

std::optional<QString> RandomUser::input(const QString& prompt, const QString& title)
{
    // Recorded before the answer is drawn, so a cancelled box is in the record too.
    m_boxes.push_back(runtime::testing::input(prompt, title));
    // The count rises first: 25 boxes can get an answer and the 26th is always cancelled, without
    // a draw. Each box overwrites the flag, so it tells of the last one.
    m_cancelled = ++m_inputs > patience || m_texts.chance(5);
    if (m_cancelled) {
        m_answers << QStringLiteral("<Cancel>");
        return std::nullopt;
    }
    m_answers << m_texts.text();
    return m_answers.back();
}

void RandomUser::showModally(QDialog& window)
{
    // show() does not block as exec() would, so the driver can work on the visible window.
    window.show();
    m_driver(window);
    window.close();
}

std::optional<QString>
RandomUser::saveFileName(const QString&, const std::vector<runtime::FileKind>&, const QString&)
{
    return std::nullopt;
}

runtime::PrintResult RandomUser::print(const runtime::Printout&)
{
    return runtime::PrintResult::Cancelled;
}

} // namespace random_clicks
