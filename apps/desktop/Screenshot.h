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

QStringList SceneNames();

// Starts the scene once the editor has been painted; `finished` gets
// whether the picture was written.
void TakeScreenshot(EditorWindow& editor, const QString& scene, const QString& out,
                    std::function<void(bool)> finished);

}  // namespace pel::desktop
