#pragma once
// Keeps the column layout's extra options between runs, in the user's
// settings of the program (QSettings: a file under ~/.config on Linux, the
// registry on Windows). Only the program's entry calls this: tests and
// other embedders of the window start with every option off and leave the
// user's settings alone.

class ColumnExtras;
class QSettings;

// Sets the options as settings last kept them, and writes each change back
// as it happens. settings must outlive extras. A number of columns a block
// that the menu does not offer reads as no blocks.
void rememberColumnExtras(ColumnExtras& extras, QSettings& settings);
