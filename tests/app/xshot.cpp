// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the X screen for the real-window test: saves it as PNG, or reports on a region.
//   xshot save FILE                     the whole screen
//   xshot count X Y W H R G B [NEAR]    pixels of that colour in the region: exactly, or
//                                       with every channel within NEAR of it
//   xshot hash X Y W H                  a hash of the region, to notice a change
//   xshot batch                         one count or hash query a line on standard input,
//                                       one answer a line, all from one grab of the screen
// With --from PNG first, it reads that image instead of the screen (a Wayland
// compositor's screenshot, say), and needs no display.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

#include <cstdlib>

namespace {

// One query's answer, or an empty text if the query is not one.
QString answer(const QImage& screen, const QStringList& query) {
    if (query.size() < 5) return {};
    const QRect region = QRect(query[1].toInt(), query[2].toInt(), query[3].toInt(), query[4].toInt()) & screen.rect();
    if (query[0] == QLatin1String("count") && (query.size() == 8 || query.size() == 9)) {
        const int r = query[5].toInt(), g = query[6].toInt(), b = query[7].toInt();
        const int near = query.size() == 9 ? query[8].toInt() : 0;
        long count = 0;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x) {
                const QRgb pixel = screen.pixel(x, y);
                count += std::abs(qRed(pixel) - r) <= near && std::abs(qGreen(pixel) - g) <= near &&
                         std::abs(qBlue(pixel) - b) <= near;
            }
        return QString::number(count);
    }
    if (query[0] == QLatin1String("hash") && query.size() == 5) {
        const QImage part = screen.copy(region);
        return QString::number(qHashBits(part.constBits(), part.sizeInBytes()));
    }
    return {};
}

}  // namespace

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
    if (args == QStringList{QStringLiteral("batch")}) {
        QTextStream in(stdin);
        for (QString line; in.readLineInto(&line);) {
            const QString result = answer(screen, line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
            if (result.isEmpty()) return 2;
            out << result << Qt::endl;
        }
        return 0;
    }
    const QString result = answer(screen, args);
    if (result.isEmpty()) return 2;
    out << result << Qt::endl;
    return 0;
}
