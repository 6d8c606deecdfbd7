#pragma once
// Pictures of the running program for the README and docs/: a scene opens
// one window the way a user would (the editor itself, the help panel, the
// options or File menu, a replay window, a dialog or a message box), waits
// until it is painted, saves it as a PNG and closes what it opened.

#include <QString>
#include <QStringList>
#include <functional>

namespace pel::desktop {

class EditorWindow;
class QtUiServices;

QStringList SceneNames();

// Starts the scene once the editor has been painted (its board too, when
// the board has an area at all); `finished` gets whether the picture was
// written. Nobody is there to answer: `ui` refuses every box and dialog
// but the one a scene opens to take its picture.
void TakeScreenshot(EditorWindow& editor, QtUiServices& ui, const QString& scene, const QString& out,
                    std::function<void(bool)> finished);

}  // namespace pel::desktop
