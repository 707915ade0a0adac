// The error form window.
#include "ui/error_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"
#include "ui/dialog_hooks.h"
#include "ui/dialog_looks.h"

namespace vnr5 {

// Shows a report as a heading, a read-only list of lines and a note beside the button. The
// constructor builds the widgets with default texts, Fill replaces them with the report's, and
// ErrorDialogHost runs a filled form for each report. The layout makes the dialog the owner of the
// widgets, so the public pointers last as long as it does.
ErrorDialog::ErrorDialog()
    : HeadingLabel(new QLabel),
      Lines(new QPlainTextEdit),
      OkButton(new QPushButton("Ok")),
      MemoryLabel(new QLabel) {
  setWindowTitle("Error");
  setSizeGripEnabled(true);
  HeadingLabel->setObjectName("HeadingLabel");
  Lines->setObjectName("Lines");
  OkButton->setObjectName("OkButton");
  MemoryLabel->setObjectName("MemoryLabel");
  Lines->setReadOnly(true);
  Lines->setFont(ListFont());
  Lines->setLineWrapMode(QPlainTextEdit::NoWrap);
  Lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  PaintBlackList(*Lines);
  // Enter and Escape both close the form.
  OkButton->setDefault(true);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(HeadingLabel);
  layout->addWidget(Lines, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(OkButton);
  bottom->addStretch();
  bottom->addWidget(MemoryLabel);
  layout->addLayout(bottom);
  resize(480, 320);
}

void ErrorDialog::Fill(const ErrorFormContent& content) {
  setWindowTitle(FromWestern(content.Caption));
  OkButton->setText(FromWestern(content.ButtonText));
  HeadingLabel->setText(FromWestern(content.Heading));
  MemoryLabel->setText(FromWestern(content.MemoryNote));
  QStringList lines;
  for (const auto& line : content.Lines) lines.push_back(FromWestern(line));
  // Replaces any earlier text. The break goes between lines only, so the last one has no empty row
  // after it, and no lines give an empty box.
  Lines->setPlainText(lines.join('\n'));
}

void ErrorDialogHost::ShowErrorForm(const ErrorFormContent& content) {
  ErrorDialog form;
  form.Fill(content);
  // The form lives on the stack, which works because this call returns only after it is closed.
  RunHoldingKeys(form);
}

}  // namespace vnr5
