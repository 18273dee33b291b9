// SPDX-License-Identifier: GPL-3.0-or-later
// The core's plain types as Qt's, at the edge of the desktop face.
#pragma once

#include <QColor>
#include <QKeySequence>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <string>

#include "display_port.h"
#include "geometry.h"

namespace zorbelio::desktop {

inline QPoint toQPoint(Point p) { return {p.x, p.y}; }
inline QRect toQRect(const Rect& r) { return {r.x, r.y, r.width, r.height}; }
inline QSize toQSize(Size s) { return {s.width, s.height}; }
inline Size fromQSize(QSize s) { return {.width = s.width(), .height = s.height()}; }
inline Rect fromQRect(const QRect& r) { return {.x = r.x(), .y = r.y(), .width = r.width(), .height = r.height()}; }
inline Point fromQPoint(QPoint p) { return {.x = p.x(), .y = p.y()}; }
inline QColor toQColor(Colour c) { return {c.red, c.green, c.blue}; }
inline QString toQString(const std::string& utf8) { return QString::fromStdString(utf8); }
inline QString toQString(const char* utf8) { return QString::fromUtf8(utf8); }
// A key as the core's key rules name it: Qt's portable name ("Left", "Return", "Space").
inline std::string keyName(int key) { return QKeySequence(key).toString(QKeySequence::PortableText).toStdString(); }

}  // namespace zorbelio::desktop
