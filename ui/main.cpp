// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/main.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>

#include "engine/display_geometry.h"
#include "ui/Unit2.h"
#include "ui/activation.h"
#include "ui/application.h"
#include "ui/desktop_integration.h"
#include "ui/frame_placement.h"
#include "ui/key_filter.h"
#include "ui/radio_group.h"
#include "ui/vcl_look.h"

namespace ui {

namespace {

// The window as designed, in client pixels.
constexpr int kClientWidth = 596;
constexpr int kClientHeight = 174;
// Where the window goes each time it becomes active (outer position).
constexpr int kActiveLeft = 10;
constexpr int kActiveTop = 10;

const char* const kTitle = "Orvalen v0.5 - by The Orvalen developers (https://orvalen.example.org)";

// Both ratio groups show every ratio side by side, in one row.
const QStringList kRatioItems = ChoiceCaptions(engine::kRatioChoices);
const int kRatioColumns = static_cast<int>(kRatioItems.size());

// What a screen reader announces for the controls that show no text naming them. Nothing
// visible changes: the labels carry no mnemonic, the groups keep their empty captions.
void NameForScreenReaders(TForm1& form) {
    AnnounceFormsAsWindows();
    form.Label2->setBuddy(form.EditDiagonalDisplay1);
    form.Label3->setBuddy(form.EditDiagonalDisplay2);
    form.RgpRatioDisplay1->setAccessibleName(QStringLiteral("Proporção do Display 1"));
    form.RgpRatioDisplay2->setAccessibleName(QStringLiteral("Proporção do Display 2"));
    form.Memo1->setAccessibleName(QStringLiteral("Relatório"));
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(kTitle));
    ApplyDesignLook(*this);
    setFixedSize(kClientWidth, kClientHeight);
    m_placement = new TFramePlacement(*this, QSize(kClientWidth, kClientHeight));

    Label4 = MakeLabel(this, QStringLiteral("Diagonal em polegadas"), {16, 8, 111, 13});
    Label2 = MakeLabel(this, QStringLiteral("Display 1"), {36, 44, 43, 13});
    Label3 = MakeLabel(this, QStringLiteral("Display 2"), {35, 71, 43, 13});

    EditDiagonalDisplay1 = new QLineEdit(QStringLiteral("29"), this);
    EditDiagonalDisplay1->setGeometry(82, 40, 33, 21);
    EditDiagonalDisplay2 = new QLineEdit(QStringLiteral("42"), this);
    EditDiagonalDisplay2->setGeometry(83, 68, 33, 21);

    btnCalcular = new QPushButton(QStringLiteral("Calcular"), this);
    btnCalcular->setGeometry(16, 136, 75, 25);
    // Enter clicks the button while it has the focus, as a VCL button does.
    btnCalcular->setAutoDefault(true);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(280, 16, 305, 137);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setTabChangesFocus(true);

    RgpRatioDisplay1 =
        new TRadioGroup(QString(), kRatioItems, kRatioColumns, {120, 32, 105, 31}, this);
    RgpRatioDisplay1->SetItemIndex(0);
    RgpRatioDisplay2 =
        new TRadioGroup(QString(), kRatioItems, kRatioColumns, {120, 62, 105, 31}, this);
    RgpRatioDisplay2->SetItemIndex(1);

    Label1 = MakeLabel(this, QStringLiteral("Nao leva em conta as perdas em monitores CRT"),
                       {24, 96, 229, 13});

    setTabOrder(EditDiagonalDisplay1, EditDiagonalDisplay2);
    setTabOrder(EditDiagonalDisplay2, btnCalcular);
    setTabOrder(btnCalcular, Memo1);
    setTabOrder(Memo1, RgpRatioDisplay1->Button(0));
    setTabOrder(RgpRatioDisplay1->Button(0), RgpRatioDisplay1->Button(1));
    setTabOrder(RgpRatioDisplay1->Button(1), RgpRatioDisplay2->Button(0));
    setTabOrder(RgpRatioDisplay2->Button(0), RgpRatioDisplay2->Button(1));

    for (QLineEdit* entry : {EditDiagonalDisplay1, EditDiagonalDisplay2}) {
        // Composed characters would bypass the key filter.
        entry->setAttribute(Qt::WA_InputMethodEnabled, false);
        entry->installEventFilter(this);
        connect(entry, &QLineEdit::textChanged, this, &TForm1::EditDiagonalDisplay1Change);
    }
    connect(btnCalcular, &QPushButton::clicked, this, Handler(this, &TForm1::btnCalcularClick));
    connect(RgpRatioDisplay1, &TRadioGroup::Click, this,
            Handler(this, &TForm1::RgpRatioDisplay1Click));
    connect(RgpRatioDisplay2, &TRadioGroup::Click, this,
            Handler(this, &TForm1::RgpRatioDisplay2Click));

    NameForScreenReaders(*this);

    // The first typed character replaces "29".
    EditDiagonalDisplay1->setFocus();
    EditDiagonalDisplay1->selectAll();
}

void TForm1::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QSize available = screen->geometry().size();
    const QSize outer = frameGeometry().size();
    move(std::max(0, (available.width() - outer.width()) / 2),
         std::max(0, (available.height() - outer.height()) / 2));
}

bool TForm1::event(QEvent* event) {
    const bool result = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && BecomesActiveForm(this)) FormActivate();
    return result;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        (watched == EditDiagonalDisplay1 || watched == EditDiagonalDisplay2)) {
        return !EditDiagonalDisplay2KeyPress(static_cast<const QKeyEvent&>(*event));
    }
    return QWidget::eventFilter(watched, event);
}

QMargins TForm1::FrameMargins() const { return m_placement->FrameMargins(); }

// The frame goes there: a window manager that frames the window only once it is shown (kwin,
// mutter) learns where the frame belongs when its frame arrives.
void TForm1::FormActivate() { m_placement->PlaceFrame(QPoint(kActiveLeft, kActiveTop)); }

bool TForm1::EditDiagonalDisplay2KeyPress(const QKeyEvent& key) const {
    return EntryKeepsKey(key.key(), key.modifiers(), key.text());
}

void TForm1::EditDiagonalDisplay1Change() { btnCalcular->setEnabled(true); }

void TForm1::btnCalcularClick() {
    m_form2->CalcularComparacao();
    // Not reached when the run fails: the button then stays enabled.
    btnCalcular->setEnabled(false);
}

void TForm1::RgpRatioDisplay1Click() { m_form2->CalcularComparacao(); }

void TForm1::RgpRatioDisplay2Click() { m_form2->CalcularComparacao(); }

}  // namespace ui
