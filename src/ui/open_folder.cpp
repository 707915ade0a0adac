/*
 * Turns the UTF-8 path into a file URL for the desktop's handler; a refused request brings a
 * message.
 */
#include "ui/open_folder.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "framework/message_box.h"

namespace vnr5 {

void OpenFolder(const std::string& folder) {
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder)))) return;
  ShowMessage("No file manager could open the folder \"" + folder + "\".");
}

}  // namespace vnr5
