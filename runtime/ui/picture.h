#pragma once

#include <QWidget>
#include <functional>

namespace runtime {

// A picture box: a control whose window draws into it, with QPainter, whenever it is shown.
class Picture : public QWidget {
    Q_OBJECT

public:
    using Painting = std::function<void(QPainter& painter, const QRect& area)>;

    explicit Picture(QWidget* parent);

    void setPainting(Painting painting);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painting m_painting;
};

} // namespace runtime
