// Program start of the desktop analyzer.
#pragma once

#include <string>
#include <vector>

namespace varnak::gui {

class MainWindow;

// The name the task bar and the message boxes show. It is spelled "Analyser", the
// window caption (TForm1::Caption) "Analyzer": both are the program's own spellings.
inline constexpr char kApplicationTitle[] = "Varnak Skarn Save Analyser";

// Before the QApplication exists: under Wine, Qt's Windows font engines leave every
// edit box blank, so the platform is asked for FreeType there unless the user (or a
// test, with QT_QPA_PLATFORM or -platform) chose a platform already. Real Windows
// keeps Qt's default.
void ChooseFontEngine(int argc, char** argv);

// Sets the application's title (and, under Wine, a sans font: the default dialog font
// falls back to a serif there); call once the QApplication exists.
void SetUpApplication();

// The command line after the program name (Qt's own options taken out): nothing, the
// save to open, or "--follow FOLDER" (open the newest save there and follow the
// folder); either happens once the window's event loop runs. False, and nothing
// opened, for anything else.
bool OpenFromCommandLine(MainWindow& window, const std::vector<std::string>& arguments);

}  // namespace varnak::gui
