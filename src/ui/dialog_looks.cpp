// The dialogs' shared looks and builders.
#include "ui/dialog_looks.h"

namespace vnr5 {

// Gives dialogs a common look and builds their named widgets. The paint and font helpers change a
// copy of the widget's palette or font and set it back, so its other colors and font traits stay.
QFont ListFont() {
  QFont font("Courier New", 8);
  font.setFixedPitch(true);
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

void PaintBlackList(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Base, Qt::black);
  palette.setColor(QPalette::Text, Qt::white);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

void MakeBold(QWidget& widget) {
  QFont font = widget.font();
  font.setBold(true);
  widget.setFont(font);
}

// The dialog must have its layout already, since the constraint is set through dialog.layout().
void FixDialogSize(QDialog& dialog) {
  dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
  dialog.setSizeGripEnabled(false);
}

// The button starts without a parent; Qt gives it one once the layout belongs to a widget, and
// that widget then deletes it.
QPushButton* AddButton(QLayout& layout, const char* objectName, const QString& text) {
  auto* button = new QPushButton(text);
  button->setObjectName(objectName);
  layout.addWidget(button);
  return button;
}

QLabel* AddLabel(QLayout& layout, const char* objectName, const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(objectName);
  layout.addWidget(label);
  return label;
}

QListWidget* AddList(QLayout& layout, const char* objectName) {
  auto* list = new QListWidget;
  list->setObjectName(objectName);
  PaintBlackList(*list);
  layout.addWidget(list);
  return list;
}

}  // namespace vnr5
