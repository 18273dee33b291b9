// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the X screen for the real-window test: saves it as PNG, or reports on a region.
//   xshot save FILE                     the whole screen
//   xshot count X Y W H R G B           pixels of exactly that colour in the region
//   xshot hash X Y W H                  a hash of the region, to notice a change
// With --from PNG first, it reads that image instead of the screen (a Wayland
// compositor's screenshot, say), and needs no display.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    QImage screen;
    if (args.size() > 2 && args[0] == QLatin1String("--from")) {
        screen = QImage(args[1]).convertToFormat(QImage::Format_RGB32);
        args = args.mid(2);
    } else {
        screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    }
    if (args.size() == 2 && args[0] == QLatin1String("save")) return screen.save(args[1]) ? 0 : 1;

    if (args.size() < 5) return 2;
    const QRect region = QRect(args[1].toInt(), args[2].toInt(), args[3].toInt(), args[4].toInt()) & screen.rect();
    if (args[0] == QLatin1String("count") && args.size() == 8) {
        const QRgb wanted = qRgb(args[5].toInt(), args[6].toInt(), args[7].toInt());
        long count = 0;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                count += (screen.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF);
        out << count << Qt::endl;
        return 0;
    }
    if (args[0] == QLatin1String("hash")) {
        const QImage part = screen.copy(region);
        out << qHashBits(part.constBits(), part.sizeInBytes()) << Qt::endl;
        return 0;
    }
    return 2;
}
