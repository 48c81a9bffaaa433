#pragma once

#include "runtime/testing/scripted_dialogs.h"
#include "runtime/ui/dialogs.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <random>
#include <vector>

namespace random_clicks {

using runtime::testing::Box;

// A user who types anything: texts drawn from what people type, what the grammar must refuse and
// the edges of every range, with a fixed seed so that a failure replays.
class RandomTexts {
public:
    explicit RandomTexts(unsigned seed) : m_engine(seed) {}

    QString text();
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_engine); }
    bool chance(int percent) { return below(100) < percent; }

private:
    QString plausible();
    QString composed();

    std::mt19937 m_engine;
};

// The Dialogs of that user: every input box is answered with a random text or cancelled, every box is
// recorded for the click under way, and a window shown modally is handed to the driver.
class RandomUser : public runtime::Dialogs {
public:
    // Input boxes one click may ask before the user gives up with Cancel: bounds the loops over
    // counts the user typed (years, payments, rates).
    static constexpr int patience = 25;

    explicit RandomUser(RandomTexts& texts) : m_texts(texts) {}

    void onWindow(std::function<void(QDialog&)> driver) { m_driver = std::move(driver); }
    // Starts the record of a new click.
    void startClick();
    const std::vector<Box>& boxes() const { return m_boxes; }
    // The click's answers in order, "<Cancel>" for a Cancel.
    const QStringList& answers() const { return m_answers; }
    // Whether the click's last input box was cancelled.
    bool cancelled() const { return m_cancelled; }

    void message(const QString& prompt, runtime::MessageStyle style, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title) override;
    void showModally(QDialog& window) override;
    // The user cancels every save and print dialog: random clicks write no files.
    std::optional<QString> saveFileName(const QString& title,
                                        const std::vector<runtime::FileKind>& kinds,
                                        const QString& proposedName) override;
    runtime::PrintResult print(const runtime::Printout& printout) override;

private:
    RandomTexts& m_texts;
    std::function<void(QDialog&)> m_driver;
    std::vector<Box> m_boxes;
    QStringList m_answers;
    int m_inputs = 0;
    bool m_cancelled = false;
};

} // namespace random_clicks
