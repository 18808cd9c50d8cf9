/*
 * Builds the editor window's menus from tables of member pointers, turns mouse, key and tooltip
 * events on Image1 into calls on the editor core, and runs the dialogs and question boxes. Attach
 * must come first: it sets core_, makes Image1, the menus and the status line, and hands close,
 * recovery and open callbacks to the game's window, which the destructor takes back. Check Floor
 * runs a CheckJob watched by a 50 ms timer, then a non-blocking result box whose Show replays the
 * found keys in the main window until StopShownRun. Unsaved floors are written out when the
 * program ends without asking, and a recovered set is offered once, the first time the window
 * shows.
 */
#include "shell/qt/editor/editor_window.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "shell/core/editor/level_file.h"

namespace shell::qt {
namespace {

using editor::EditorKey;
using editor::kViewSize;

// One menu item: the member that receives its action, and the slot its triggered signal calls;
// BuildMenus reaches both through these member pointers.
struct ItemEntry {
  QAction* EditorWindow::*component;  // null: a separator
  const char* caption;
  QKeyCombination shortcut;  // Key_unknown: none
  void (EditorWindow::*handler)();
};

// One menu: the member that receives it, and count item rows starting at items.
struct MenuEntry {
  QMenu* EditorWindow::*component;
  const char* caption;
  const ItemEntry* items;
  int count;
};

// Table order is menu order; in a row with a null component only the separator counts, and its
// caption, shortcut and handler are ignored.
const ItemEntry kFileItems[] = {
    {&EditorWindow::openItem, "&Open", Qt::Key_F3, &EditorWindow::Open1Click},
    {&EditorWindow::saveItem, "&Save", Qt::Key_F2, &EditorWindow::Save1Click},
    {&EditorWindow::playItem, "&Play", Qt::Key_F4, &EditorWindow::Play1Click},
    {nullptr, "-", Qt::Key_unknown, nullptr},
    {&EditorWindow::quitItem, "&Quit", Qt::CTRL | Qt::Key_Q, &EditorWindow::Quit1Click},
    {nullptr, "-", Qt::Key_unknown, nullptr},
    {&EditorWindow::openBuiltInItem, "Open &Built-in Levels", Qt::Key_unknown, &EditorWindow::OpenBuiltIn1Click},
    {&EditorWindow::playSetItem, "Play S&et", Qt::SHIFT | Qt::Key_F4, &EditorWindow::PlaySet1Click},
};

const ItemEntry kEditItems[] = {
    {&EditorWindow::nextFloorItem, "&Next Floor", Qt::Key_F7, &EditorWindow::NextFloor1Click},
    {&EditorWindow::backItem, "&Back", Qt::Key_F6, &EditorWindow::Back1Click},
    {nullptr, "-", Qt::Key_unknown, nullptr},
    {&EditorWindow::clearItem, "&Clear", Qt::Key_unknown, &EditorWindow::Clear1Click},
    {&EditorWindow::undoItem, "Undo", Qt::CTRL | Qt::Key_Z, &EditorWindow::Undo1Click},
    {&EditorWindow::redoItem, "Redo", Qt::CTRL | Qt::Key_Y, &EditorWindow::Redo1Click},
    {nullptr, "-", Qt::Key_unknown, nullptr},
    {&EditorWindow::copyFloorItem, "C&opy Floor", Qt::CTRL | Qt::Key_C, &EditorWindow::CopyFloor1Click},
    {&EditorWindow::pasteFloorItem, "P&aste Floor", Qt::CTRL | Qt::Key_V, &EditorWindow::PasteFloor1Click},
    {&EditorWindow::mirrorFloorItem, "&Mirror Floor", Qt::Key_unknown, &EditorWindow::MirrorFloor1Click},
    {nullptr, "-", Qt::Key_unknown, nullptr},
    {&EditorWindow::checkFloorItem, "Chec&k Floor", Qt::CTRL | Qt::Key_K, &EditorWindow::CheckFloor1Click},
};

const ItemEntry kViewItems[] = {
    {&EditorWindow::gridItem, "&Grid", Qt::CTRL | Qt::Key_G, &EditorWindow::Grid1Click},
};

// count comes from std::size, so a row added to an item table appears in its menu with no other
// change.
const MenuEntry kMenus[] = {
    {&EditorWindow::fileMenu, "&File", kFileItems, int(std::size(kFileItems))},
    {&EditorWindow::editMenu, "&Edit", kEditItems, int(std::size(kEditItems))},
    {&EditorWindow::viewMenu, "&View", kViewItems, int(std::size(kViewItems))},
};

struct KeyEntry {
  int qtKey;
  EditorKey key;
};

// The keys keyPressEvent hands to the core; a key not listed here goes on to QMainWindow.
const KeyEntry kKeys[] = {
    {Qt::Key_Left, EditorKey::Left}, {Qt::Key_Right, EditorKey::Right}, {Qt::Key_Up, EditorKey::Up},
    {Qt::Key_Down, EditorKey::Down}, {Qt::Key_D, EditorKey::D},         {Qt::Key_G, EditorKey::G},
    {Qt::Key_R, EditorKey::R},       {Qt::Key_F, EditorKey::F},
};

// The window's first title, and the title of the warning and question boxes.
const char kCaption[] = "Edit Mode";
// The dialogs list only .dat files and add .dat to a name typed without a suffix.
const char kLevelFilter[] = "*.dat";
const char kLevelSuffix[] = "dat";

// Thin lines between the floor's cells, drawn over the view; the mouse
// goes through to the view beneath.
class GridOverlay final : public QWidget {
 public:
  // A child of the view, so it moves with it and is drawn above its picture.
  explicit GridOverlay(QWidget* view) : QWidget(view) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Grid1Click sets the geometry again each time, so the grid matches the view's size at that
    // moment.
    setGeometry(view->rect());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Grey at half strength: seen on black floors and on bright blocks alike.
    painter.setPen(QColor(128, 128, 128, 128));
    // across and down scale view pixels to widget pixels; with the widget at kViewSize both are 1.
    const double across = double(width()) / editor::kViewSize;
    const double down = double(height()) / editor::kViewSize;
    // The first kViewCell view pixels hold the palette row (ShowPaletteTip reads it there), so
    // column lines start below it.
    const int top = int(editor::kViewCell * down);
    // Column lines only between columns, 1 to kFloorColumns - 1, none at the outer edges.
    for (int column = 1; column < editor::kFloorColumns; ++column) {
      const int x = int(editor::kViewCell * column * across);
      painter.drawLine(x, top, x, height() - 1);
    }
    // Row lines at kViewCell times 1 to kFloorRows; the first one lies on the palette's lower
    // edge.
    for (int row = 1; row <= editor::kFloorRows; ++row) {
      const int y = int(editor::kViewCell * row * down);
      painter.drawLine(0, y, width() - 1, y);
    }
  }
};

// Each line of text cut to width with "...", so a long name never widens the
// fixed window.
QString Elided(const QFontMetrics& metrics, const QStringList& lines, int width) {
  QStringList cut;
  // Each line is cut on its own, so a long pointer text never shortens the Chosen line.
  for (const QString& line : lines) cut << metrics.elidedText(line, Qt::ElideRight, width);
  return cut.join('\n');
}

// Any button other than left and right, extra buttons included, reaches the core as Middle.
editor::MouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return editor::MouseButton::Left;
    case Qt::RightButton:
      return editor::MouseButton::Right;
    default:
      return editor::MouseButton::Middle;
  }
}

}  // namespace

// Only the listed hints take effect once CustomizeWindowHint is set: title, system menu, minimize
// and close, with no maximize button on the fixed-size window.
EditorWindow::EditorWindow(TForm1& form)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form) {
  // Closing the editor only hides it; the main window ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(kCaption);
}

void EditorWindow::Attach(editor::FloorEditor& core) {
  core_ = &core;
  // Image1 keeps a reference to the core's picture; BuildStatusLine needs Image1 in place for the
  // grid, mouse tracking and tooltips.
  Image1 = new DisplayView(core_->picture(), this);
  Image1->setFixedSize(kViewSize, kViewSize);
  // Mouse, tooltip and leave events on Image1 come to eventFilter before the view sees them.
  Image1->installEventFilter(this);
  setCentralWidget(Image1);
  BuildMenus();
  BuildStatusLine();
  // A fixed border: the window is exactly the menu bar over the 256x256 view.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // The core starts only once Image1 and the status line exist.
  core_->Start();
  // Each callback handed to form_ here is cleared again in the destructor.
  form_.SetEditor(this);
  form_.SetCloseGuard([this] { return ConfirmClose(); });
  ConnectRecovery();
  form_.SetEditorOpen([this](const std::string& path) {
    // A name from the command line is relative to where the program was
    // started; Save must offer that same file, not one in the dialog's folder.
    std::error_code error;
    // The error_code form does not throw; if it fails, the path is used as given.
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    OpenSet(error ? path : absolute.string());
  });
}

// The replay is dropped first, because the main window's program reads shownRun_ while it is set.
// SetEditor is cleared only while it still names this window.
EditorWindow::~EditorWindow() {
  StopShownRun();
  form_.SetCloseGuard(nullptr);
  form_.SetUnsavedKeeper(nullptr);
  form_.SetEditorOpen(nullptr);
  if (form_.editor() == this) form_.SetEditor(nullptr);
}

void EditorWindow::BuildMenus() {
  for (const MenuEntry& menuEntry : kMenus) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(menuEntry.caption));
    // The member pointers let one loop fill every named field: the first kFileItems row sets
    // openItem and connects it to Open1Click.
    this->*menuEntry.component = menu;
    for (int i = 0; i < menuEntry.count; ++i) {
      const ItemEntry& item = menuEntry.items[i];
      if (!item.component) {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(QString::fromUtf8(item.caption));
      // Rows with Key_unknown get no shortcut set at all.
      if (item.shortcut.key() != Qt::Key_unknown) action->setShortcut(QKeySequence(item.shortcut));
      connect(action, &QAction::triggered, this, item.handler);
      this->*item.component = action;
    }
  }
  gridItem->setCheckable(true);       // off at first
  pasteFloorItem->setEnabled(false);  // until a floor is copied
  checkFloorItem->setVisible(false);  // until the game gives its checker
  // F1 and Menu > Reset give the keys back to the player.
  connect(form_.resetItem, &QAction::triggered, this, &EditorWindow::StopShownRun);
}

// Check Floor shows only when the checker has a search function; CheckFloor1Click also returns at
// once without one.
void EditorWindow::SetFloorChecker(const FloorChecker& checker) {
  checker_ = checker;
  checkFloorItem->setVisible(checker_.search != nullptr);
}

void EditorWindow::BuildStatusLine() {
  statusText = new QLabel(this);
  // The label may be cut, never widen the window: the view sets its width.
  statusText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // Two lines tall, for the pointer text and the Chosen line that ShowStatus always sets together.
  statusText->setMinimumHeight(2 * statusText->fontMetrics().lineSpacing());
  // No size grip, since the window's size is fixed.
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(statusText, 1);
  // Tracking delivers moves with no button held, so the pointer text follows the mouse.
  Image1->setMouseTracking(true);
  grid_ = new GridOverlay(Image1);
  // Hidden until View > Grid is checked.
  grid_->hide();
  // The palette's tooltips come from the view's events.
  Image1->setAttribute(Qt::WA_AlwaysShowToolTips);
}

// Each frame from the core redraws the view at once and refreshes the status line.
void EditorWindow::Present() {
  Image1->Present();
  ShowStatus();
}

void EditorWindow::ShowStatus() {
  if (!statusText) return;
  // After the mouse leaves the view, pointer_ is (-1,-1), and the core gets it unchanged.
  const std::string pointer = core_->PointerText(pointer_.x(), pointer_.y());
  const QStringList lines = {QString::fromStdString(pointer), "Chosen: " + QString::fromStdString(core_->ChosenText())};
  // The window is as wide as the view, whether or not it has been laid out yet.
  const int width = kViewSize - 12;
  const QString text = Elided(statusText->fontMetrics(), lines, width);
  // ShowStatus runs on every frame and every mouse event on the view, so text that has not changed
  // is not set again.
  if (statusText->text() != text) statusText->setText(text);
  // The null check covers a call before BuildMenus has made the item; Paste follows whether the
  // core holds a copied floor.
  if (pasteFloorItem) pasteFloorItem->setEnabled(core_->hasCopiedFloor());
}

void EditorWindow::ShowPaletteTip(QHelpEvent* event) {
  // Widget pixels are scaled to view pixels, and max(1, ...) keeps a zero-size view from dividing
  // by zero; at 256 wide, x 100 stays 100.
  const int x = event->pos().x() * kViewSize / std::max(1, Image1->width());
  const int y = event->pos().y() * kViewSize / std::max(1, Image1->height());
  // Only the top kViewCell view pixels are the palette row; anywhere else the tip is hidden, and
  // the event still counts as handled.
  if (y < 0 || y >= editor::kViewCell || x < 0 || x >= kViewSize) {
    QToolTip::hideText();
    return;
  }
  // Each palette row holds kPaletteColumns codes; if kViewCell were 16, x 100 would be column 6,
  // giving kPaletteColumns * paletteRow() + 6.
  const int code = editor::kPaletteColumns * core_->paletteRow() + x / editor::kViewCell;
  QToolTip::showText(event->globalPos(), QString::fromStdString(core_->CodeName(code)), Image1);
}

// Any shown run stops first, so the test play takes the player's keys.
void EditorWindow::Play1Click() {
  StopShownRun();
  core_->Play();
}

// As in Play, a shown run stops before the set starts.
void EditorWindow::PlaySet1Click() {
  StopShownRun();
  core_->PlaySet();
}

void EditorWindow::CheckFloor1Click() {
  // While checkJob_ is set a search is still running, so a second Ctrl+K does nothing.
  if (!checker_.search || checkJob_) return;  // one search at a time
  const int floorIndex = core_->floorIndex();
  FloorCheck plain;
  // A floor that fails the plain checks is told at once, without a search.
  if (PlainCheck(checker_, core_->floors(), floorIndex, plain)) {
    ShowCheckResult(plain, floorIndex, kCheckSeconds);
    return;
  }
  // The job searches floorIndex among the current floors within kCheckSeconds; WatchCheck looks at
  // it every 50 ms.
  checkJob_ = std::make_unique<editor::CheckJob>(checker_, core_->floors(), floorIndex, kCheckSeconds);
  checkProgress = new QProgressDialog(this);
  checkProgress->setAttribute(Qt::WA_DeleteOnClose);
  checkProgress->setWindowTitle("Check Floor");
  checkProgress->setLabelText(QString("Searching floor %1 for a clearing run...").arg(floorIndex + 1));
  // The range counts thousandths of the time limit; WatchCheck caps the value at 999, so the bar
  // never shows full before the result.
  checkProgress->setRange(0, 1000);
  // The bar shows the time limit used up; it must not close itself at the end.
  checkProgress->setAutoClose(false);
  checkProgress->setAutoReset(false);
  // Shown at once, not after Qt's usual waiting time.
  checkProgress->setMinimumDuration(0);
  // Window-modal: it blocks the editor window only, while the game's window goes on.
  checkProgress->setWindowModality(Qt::WindowModal);
  connect(checkProgress, &QProgressDialog::canceled, this, [this] {
    // Cancel only asks the job to stop; WatchCheck still waits for done() and shows whatever
    // result it gives.
    if (checkJob_) checkJob_->Cancel();
  });
  checkProgress->show();
  // The timer is made on the first check and reused by later ones.
  if (!checkTimer_) {
    checkTimer_ = new QTimer(this);
    checkTimer_->setInterval(50);
    connect(checkTimer_, &QTimer::timeout, this, &EditorWindow::WatchCheck);
  }
  checkTimer_->start();
}

void EditorWindow::WatchCheck() {
  if (!checkJob_) return;
  if (!checkJob_->done()) {
    if (checkProgress) {
      // timeUsed is the share of the limit used: 0.4237 gives 423.
      checkProgress->setValue(std::min(999, int(checkJob_->timeUsed() * 1000)));
      checkProgress->setLabelText(QString("Searching floor %1 for a clearing run...\n%2 ticks tried")
                                      .arg(checkJob_->floorIndex() + 1)
                                      .arg(checkJob_->ticksSearched()));
    }
    return;
  }
  checkTimer_->stop();
  // close() deletes the dialog through WA_DeleteOnClose, which is why the pointer is cleared right
  // after.
  if (checkProgress) checkProgress->close();
  checkProgress = nullptr;
  // The result, floor and seconds are read before reset destroys the job.
  const FloorCheck check = checkJob_->result();
  const int floorIndex = checkJob_->floorIndex();
  const long long seconds = checkJob_->seconds();
  checkJob_.reset();
  ShowCheckResult(check, floorIndex, seconds);
}

void EditorWindow::ShowCheckResult(const FloorCheck& check, int floorIndex, long long seconds) {
  // Kept for Show: the box does not block, so the floor shown may change before the button is
  // pressed.
  checked_ = check;
  checkedFloor_ = floorIndex;
  const QString line = QString::fromStdString(CheckLine(floorIndex + 1, check, seconds));
  checkResultBox = new QMessageBox(QMessageBox::Information, "Check Floor", line, QMessageBox::Ok, this);
  checkResultBox->setAttribute(Qt::WA_DeleteOnClose);
  // Show is offered only for a clearable verdict, the one case with a run to play.
  if (check.verdict == FloorVerdict::Clearable) {
    QPushButton* show = checkResultBox->addButton("Show", QMessageBox::AcceptRole);
    connect(show, &QPushButton::clicked, this, &EditorWindow::ShowCheckedRun);
  }
  // Not exec(): the editor and the game go on while the box waits.
  connect(checkResultBox, &QDialog::finished, this, [this] { checkResultBox = nullptr; });
  // open() returns at once; finished clears checkResultBox, and WA_DeleteOnClose deletes the box.
  checkResultBox->open();
}

void EditorWindow::ShowCheckedRun() {
  // A later check may replace checked_ while an older box still shows its Show button.
  if (checked_.verdict != FloorVerdict::Clearable) return;
  StopShownRun();
  shownRun_.runs.clear();
  // The per-tick keys are run-length coded: A, A, B becomes {2, A}, {1, B}.
  for (KeySet keys : checked_.play) {
    if (!shownRun_.runs.empty() && shownRun_.runs.back().keys == keys)
      ++shownRun_.runs.back().ticks;
    else
      shownRun_.runs.push_back({1, keys});
  }
  // The floor checked, as the search played it: its start and its random numbers.
  while (core_->floorIndex() < checkedFloor_) core_->NextFloor();
  while (core_->floorIndex() > checkedFloor_) core_->PreviousFloor();
  // The seed and the replay are set once Play has started the checked floor, so the run plays from
  // that floor's start as the search did.
  core_->Play();
  form_.shell().random.Seed(checked_.seed);
  form_.program().SetReplay(&shownRun_);
  // Remembered so that StopShownRun clears the replay only when this window set one.
  showingRun_ = true;
}

void EditorWindow::StopShownRun() {
  // With no shown run, the main window's replay is left alone.
  if (!showingRun_) return;
  showingRun_ = false;
  form_.program().SetReplay(nullptr);
}

void EditorWindow::CopyFloor1Click() {
  // Refreshing the status enables Paste Floor now rather than at the next frame.
  core_->CopyFloor();
  ShowStatus();
}

void EditorWindow::OpenBuiltIn1Click() {
  // The built-in file's name comes from the game's layout and is joined to the program's folder.
  const std::string path = form_.shell().programDir + core_->layout().builtInFile;
  const editor::FileResult result = core_->OpenBuiltIn(path);
  if (!result.ok) ReportFailure(result);
}

void EditorWindow::Grid1Click() {
  // The window lives as long as the program: the choice lasts the session.
  grid_->setGeometry(Image1->rect());
  // Checked shows the grid over Image1, unchecked hides it; it passes the mouse through either
  // way.
  grid_->setVisible(gridItem->isChecked());
}

// Each dialog starts in the program's folder and lists *.dat; the one made is kept and reused by
// later calls.
QFileDialog* EditorWindow::MakeDialog(const char* title, QFileDialog::AcceptMode accept, QFileDialog::FileMode mode) {
  const QString folder = QString::fromStdString(form_.shell().programDir);
  auto* dialog = new QFileDialog(this, title, folder, kLevelFilter);
  // Qt's own dialog behaves the same on every desktop.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setDefaultSuffix(kLevelSuffix);
  dialog->setAcceptMode(accept);
  dialog->setFileMode(mode);
  return dialog;
}

QFileDialog* EditorWindow::OpenDialog() {
  // Made on the first Open, as a child of this window, and reused after.
  if (!openDialog_) openDialog_ = MakeDialog("open", QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
  return openDialog_;
}

// It asks before it replaces a file (Qt's default).
QFileDialog* EditorWindow::SaveDialog() {
  if (!saveDialog_) saveDialog_ = MakeDialog("save", QFileDialog::AcceptSave, QFileDialog::AnyFile);
  return saveDialog_;
}

void EditorWindow::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void EditorWindow::Open1Click() {
  QFileDialog* dialog = OpenDialog();
  // An empty selection clears the name left from the last Open.
  dialog->selectFile(QString());
  if (dialog->exec() != QDialog::Accepted) return;
  const QStringList chosen = dialog->selectedFiles();
  if (chosen.isEmpty()) return;
  // encodeName turns the chosen name into the file system's encoding, the form core_->Open takes.
  OpenSet(QFile::encodeName(chosen.first()).toStdString());
}

void EditorWindow::OpenSet(const std::string& path) {
  const editor::FileResult result = core_->Open(path);
  if (!result.ok) ReportFailure(result);
}

bool EditorWindow::SaveSet() {
  QFileDialog* dialog = SaveDialog();
  // A set from no file of the user's (the built-in levels, a recovered set)
  // proposes no name, not the last one.
  dialog->selectFile(QFile::decodeName(core_->fileName().c_str()));
  // Cancel returns false, so ConfirmClose keeps the program running.
  if (dialog->exec() != QDialog::Accepted) return false;
  const QStringList chosen = dialog->selectedFiles();
  if (chosen.isEmpty()) return false;
  // Encoded for the file system, as in Open1Click.
  const editor::FileResult result = core_->Save(QFile::encodeName(chosen.first()).toStdString());
  if (!result.ok) {
    ReportFailure(result);
    return false;
  }
  return true;
}

void EditorWindow::ReportFailure(const editor::FileResult& result) {
  // Modal: the editor waits until the warning is dismissed.
  QMessageBox box(QMessageBox::Warning, kCaption, QString::fromStdString(result.message), QMessageBox::Ok, this);
  box.exec();
}

void EditorWindow::Clear1Click() {
  QMessageBox box(QMessageBox::Question, "Construction", "Clear?", QMessageBox::Yes | QMessageBox::No, this);
  // Only Yes clears; No, or closing the box, leaves the floors as they are.
  if (box.exec() == QMessageBox::Yes) core_->Clear();
}

bool EditorWindow::ConfirmClose() {
  // Unmodified floors close with no question.
  if (!core_->modified()) return true;
  QMessageBox box(QMessageBox::Question, kCaption, "The floors have changed since they were last saved. Save them?",
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &form_);
  // The box is parented to the game's window, whose closing raised the question.
  switch (box.exec()) {
    case QMessageBox::Yes:
      return SaveSet();
    case QMessageBox::No:
      return true;
    // Cancel or any other answer keeps the program running.
    default:
      return false;
  }
}

void EditorWindow::ConnectRecovery() {
  form_.SetUnsavedKeeper([this] { KeepUnsavedFloors(); });
}

void EditorWindow::KeepUnsavedFloors() {
  // core_ is null before Attach, so an end before then keeps nothing.
  if (!core_ || !core_->modified()) return;
  // localtime_r fills a local struct, so no static buffer is shared as with localtime.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  const std::string game = form_.shell().profile.id;
  std::string reason;
  const std::string path =
      editor::WriteRecoveredSet(form_.system(), game, local, core_->floors(), core_->layout().setBytes(), reason);
  // An empty path means the write failed, and reason says why; either way the message goes to
  // stderr while the program ends.
  if (path.empty())
    std::cerr << game << ": the unsaved floors could not be kept: " << reason << "\n";
  else
    std::cerr << game << ": the unsaved floors are kept in " << path << "\n";
}

void EditorWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only the first show offers recovery; showing the window again after a hide does not ask again.
  if (recoveryOffered_) return;
  recoveryOffered_ = true;
  // Once the window is up, so the question sits over it.
  QTimer::singleShot(0, this, &EditorWindow::OfferRecoveredSet);
}

void EditorWindow::OfferRecoveredSet() {
  System& system = form_.system();
  const std::string game = form_.shell().profile.id;
  // An empty path means there is no recovered set for this game.
  const std::string path = editor::NewestRecoveredSet(system, game);
  if (path.empty()) return;
  const QString text = QString("Floors that were not saved when %1 last ended were kept in\n%2\n\nOpen them?")
                           .arg(QString::fromUtf8(form_.shell().profile.caption), QFile::decodeName(path.c_str()));
  QMessageBox box(QMessageBox::Question, kCaption, text, QMessageBox::Yes | QMessageBox::No, this);
  // No keeps the file for the next time.
  if (box.exec() != QMessageBox::Yes) return;
  // On failure the return comes before the removal, so the file stays and is offered again next
  // time.
  const editor::FileResult result = core_->OpenRecovered(path);
  if (!result.ok) {
    ReportFailure(result);
    return;
  }
  // The floors are in the editor now, unsaved, as any other unsaved change.
  if (!system.RemoveFile(path)) std::cerr << game << ": cannot remove " << path << "\n";
}

void EditorWindow::keyPressEvent(QKeyEvent* event) {
  // Only the eight keys in kKeys reach the core, and the first match ends the search.
  for (const KeyEntry& entry : kKeys) {
    if (entry.qtKey != event->key()) continue;
    core_->KeyDown(entry.key);
    return;
  }
  // Other keys get QMainWindow's usual handling.
  QMainWindow::keyPressEvent(event);
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only Image1's events are handled here.
  if (watched != Image1) return QMainWindow::eventFilter(watched, event);
  const QEvent::Type type = event->type();
  if (type == QEvent::ToolTip) {
    ShowPaletteTip(static_cast<QHelpEvent*>(event));
    // Handled here, so Qt's default tooltip is not shown.
    return true;
  }
  if (type == QEvent::Leave) {
    // Off the view: the status line shows no pointer position.
    pointer_ = {-1, -1};
    ShowStatus();
    // Leave still goes on to the base filter after the status update.
    return QMainWindow::eventFilter(watched, event);
  }
  if (type == QEvent::MouseButtonRelease) {
    // Ends the undo step of the press and its drag.
    core_->MouseUp();
    return true;
  }
  // Key, wheel and all other events pass through unchanged.
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
    return QMainWindow::eventFilter(watched, event);

  // Client pixels of the 256x256 view, whatever size Image1 really has.
  auto* mouse = static_cast<QMouseEvent*>(event);
  const int width = std::max(1, Image1->width());
  const int height = std::max(1, Image1->height());
  // floor picks the view pixel the point lies in: x 127.9 on a 256-wide view gives 127.
  const int x = int(std::floor(mouse->position().x() * kViewSize / width));
  const int y = int(std::floor(mouse->position().y() * kViewSize / height));
  pointer_ = {x, y};
  // A move passes which of left and right are held; a press passes its one button and whether
  // Shift is down.
  if (type == QEvent::MouseMove) {
    core_->MouseMove({(mouse->buttons() & Qt::LeftButton) != 0, (mouse->buttons() & Qt::RightButton) != 0}, x, y);
  } else {
    // A double click is a second press, as it is to the player's hand.
    core_->MouseDown(ButtonOf(mouse->button()), (mouse->modifiers() & Qt::ShiftModifier) != 0, x, y);
  }
  ShowStatus();
  // Mouse events on the view are consumed, so Image1 never handles them itself.
  return true;
}

}  // namespace shell::qt
