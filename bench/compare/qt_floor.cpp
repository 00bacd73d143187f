// The toolkit's floor for start-up: a bare Qt window that paints a line and a short text, the
// least a Qt Widgets program does before its first paint.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class FloorWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawLine(0, height() / 2, width(), height() / 2);
        painter.drawText(10, height() - 10, "X=0");
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    FloorWindow window;
    window.setWindowTitle("qt-floor");
    window.setGeometry(125, 103, 739, 517);
    window.show();
    return QApplication::exec();
}
