#pragma once
// A web page of the game: the control's snippet in the page the core
// composes, with the web control's files copied beside it from the
// web build.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <string_view>

#include "control/WebPage.h"

namespace pel::desktop {

// The web build's files, read whole before anything is written.
struct WebControlFiles {
  QString Folder;
  std::array<QByteArray, kWebControlFiles.size()> Bytes;  // in the order of kWebControlFiles
};

// Where the web build may be, in the order it is looked for:
// $PELMORAT_WEB_DIR alone when it is set; otherwise ../share/pelmorat/web
// beside the program, then the web build a build tree names beside it.
QStringList WebBuildFolders();

// Reads the first folder that holds all three files; false with a message
// (Korean, saying how to build the web control) in `error` when none does.
bool ReadWebControl(WebControlFiles& files, QString& error);

// Writes the page and the three files beside it, all or nothing: false with
// a message in `error`, and then no file of ours is left that was not there
// before. Files of those three names in the page's folder are replaced,
// never the record file `recordPath` (by any name or link that leads to it).
bool WriteWebPage(const QString& pagePath, std::string_view snippetUtf8, const WebControlFiles& files,
                  QString& error, const QString& recordPath = {});

}  // namespace pel::desktop
