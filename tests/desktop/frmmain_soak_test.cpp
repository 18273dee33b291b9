// SPDX-License-Identifier: GPL-3.0-or-later
// frmMain under 5,000 clicks with the real clock-seeded source (each click the step presses'
// interval after the last on the window's clock): every click is painted, and resident memory
// stops growing once the first turns have warmed the caches.
#include <QPushButton>
#include <QtTest>
#include <unistd.h>

#include <fstream>

#include "fake_clock.h"
#include "frmmain.h"

namespace {

long residentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace

class FrmMainSoakTest : public QObject {
    Q_OBJECT

private slots:
    void fiveThousandClicksKeepMemoryFlat();
};

void FrmMainSoakTest::fiveThousandClicksKeepMemoryFlat() {
    zorbelio::desktop::frmMain window(std::make_unique<zorbelio::ClockRandomSource>(),
                                      zorbelio::Viewport::Start::design, zorbelio::Language::italian,
                                      std::make_unique<zorbelio::fakes::FakeClock>(zorbelio::stepPressInterval));
    window.showCovering();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* step = window.findChild<QPushButton*>(QStringLiteral("Command2"));
    QVERIFY(step);

    constexpr int clicks = 5000, warmUp = 500;
    long afterWarmUp = 0;
    int reveals = 0;
    for (int i = 1; i <= clicks; ++i) {
        QTest::mouseClick(step, Qt::LeftButton);
        QCoreApplication::processEvents();  // paint what the click changed
        reveals += step->text() == QLatin1String("RIPROVA");
        if (i == warmUp) afterWarmUp = residentBytes();
    }
    const long growth = residentBytes() - afterWarmUp;
    qInfo("resident memory: %.1f MiB after %d clicks, growth %+ld KiB over the next %d",
          static_cast<double>(afterWarmUp) / 1048576.0, warmUp, growth / 1024, clicks - warmUp);
    QVERIFY2(reveals >= clicks / 6, "turns did not reach their reveal");
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer holds freed memory in quarantine, so resident size says nothing here");
#endif
    QVERIFY2(growth <= 1024L * 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(growth / 1024)));
}

QTEST_MAIN(FrmMainSoakTest)
#include "frmmain_soak_test.moc"
