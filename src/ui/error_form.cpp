// The error form window.
#include "ui/error_form.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"
#include "ui/dialog_hooks.h"
#include "ui/dialog_looks.h"

namespace vnr5 {

// Builds a resizable report window whose texts come from an ErrorFormContent. The constructor sets
// placeholders and the layout, in which the memo takes the spare height; Fill then puts in the
// real texts, and TErrorFormHost creates, fills and runs one form per report. The dialog owns its
// widgets through the layout.
TErrorForm::TErrorForm()
    : Label1(new QLabel),
      Memo1(new QPlainTextEdit),
      Button1(new QPushButton("Ok")),
      Label2(new QLabel) {
  setWindowTitle("Error");
  setSizeGripEnabled(true);
  Label1->setObjectName("Label1");
  Memo1->setObjectName("Memo1");
  Button1->setObjectName("Button1");
  Label2->setObjectName("Label2");
  Memo1->setReadOnly(true);
  Memo1->setFont(ListFont());
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  PaintBlackList(*Memo1);
  // Enter and Escape both close the form.
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Memo1, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Button1);
  bottom->addStretch();
  bottom->addWidget(Label2);
  layout->addLayout(bottom);
  resize(480, 320);
}

// Each text goes through FromWestern before Qt gets it. A second call would replace the first
// report entirely, since setPlainText does not append.
void TErrorForm::Fill(const ErrorFormContent& content) {
  setWindowTitle(FromWestern(content.Caption));
  Button1->setText(FromWestern(content.ButtonText));
  Label1->setText(FromWestern(content.Label1));
  Label2->setText(FromWestern(content.Label2));
  QStringList lines;
  for (const auto& line : content.Lines) lines.push_back(FromWestern(line));
  Memo1->setPlainText(lines.join('\n'));
}

// Fill comes first because RunHoldingKeys blocks until the form is closed; the form is destroyed
// on return.
void TErrorFormHost::ShowErrorForm(const ErrorFormContent& content) {
  TErrorForm form;
  form.Fill(content);
  RunHoldingKeys(form);
}

}  // namespace vnr5
