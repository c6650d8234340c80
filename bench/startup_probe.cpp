// Start-up to a visible window, as the program does it, then quit: timed as a
// whole process (scripts/bench.sh runs it under hyperfine), so that loading
// libraries, fonts and pictures all count.
#include <QApplication>
#include <QTest>

#include "ui/main_window.h"
#include "ui/window_commands.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    MainWindow window;
    bindWindowCommands(window);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    window.repaint();  // the first frame, boxes and pictures drawn
    return 0;
}
