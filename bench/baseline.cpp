// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up baseline: a bare Qt program with a frameless full-screen window, two
// buttons and two labels, nothing else. Same toolkit, same flags as zorbelio.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 125));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    auto* step = new QPushButton(QStringLiteral("PROVACI"), &window);
    step->setGeometry(645, 520, 123, 32);
    auto* exit = new QPushButton(QStringLiteral("ESCI"), &window);
    exit->setGeometry(645, 561, 123, 32);
    QObject::connect(exit, &QPushButton::clicked, &app, &QApplication::quit);
    auto* message = new QLabel(QStringLiteral("Io sono un computer speciale"), &window);
    message->setGeometry(612, 120, 185, 363);
    auto* address = new QLabel(QStringLiteral("www.zorbelio.example"), &window);
    address->move(3, 581);
    window.setGeometry(window.screen()->geometry());
    window.showFullScreen();
    return app.exec();
}
