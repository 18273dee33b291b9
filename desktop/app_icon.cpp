// SPDX-License-Identifier: GPL-3.0-or-later
// The icon, rendered from the SVG that is also installed as the application icon.
#include "app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QSvgRenderer>

namespace zorbelio::desktop {

const char* const applicationId = ZORBELIO_APP_ID;

QIcon applicationIcon() {
    QSvgRenderer svg(QStringLiteral(":/icon.svg"));
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace zorbelio::desktop
