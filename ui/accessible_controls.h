#pragma once
// What screen readers are told about the window's own control classes,
// where Qt's defaults would tell them something else:
//  - MainWindow is a window (Qt makes a plain widget a client area);
//  - ExclusiveRadioButton is a radio button (Qt names any checkable button
//    without auto-exclusivity a check box);
//  - a PressableLabel whose press opens something is a link (Qt makes every
//    label static text or an image), with a press action that does what a
//    click does.
// Installed once per process, before the first control is asked about.

void installAccessibleControls();
