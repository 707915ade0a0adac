// What the program's dialogs share in looks and construction: the list font, white on black lists,
// bold labels, fixed borders, and buttons and labels named as the form designer names them.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>

namespace vnr5 {

// Shared looks: "Courier New" 8 point, fixed pitch; white on black lists; a bold label font.
QFont ListFont();
void PaintBlackList(QWidget& widget);
void MakeBold(QWidget& widget);
// A dialog with a fixed border: its size follows its layout and the user cannot change it.
void FixDialogSize(QDialog& dialog);

// A button or label with the given object name ("OkButton", "NumberLabel", ...), added to the
// layout.
QPushButton* AddButton(QLayout& layout, const char* objectName, const QString& text);
QLabel* AddLabel(QLayout& layout, const char* objectName, const QString& text);
// A white on black list box.
QListWidget* AddList(QLayout& layout, const char* objectName);

}  // namespace vnr5
