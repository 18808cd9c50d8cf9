#pragma once
// TForm2's shared body, "Edit Mode": the menus, Image1 showing the editor's
// picture at 1.6 times, the file dialogs and the question boxes. It only
// turns window events into calls on the editor core and shows the result.
#include <QFileDialog>
#include <QMainWindow>
#include <functional>
#include <memory>

#include "shell/core/editor/check_job.h"
#include "shell/core/editor/floor_editor.h"
#include "shell/core/replay.h"
#include "shell/qt/display_view.h"
#include "shell/qt/main_window.h"

class QHelpEvent;
class QLabel;
class QMenu;
class QMessageBox;
class QProgressDialog;
class QTimer;

namespace shell::qt {

class EditorWindow : public QMainWindow, public editor::EditorHost {
  Q_OBJECT
 public:
  ~EditorWindow() override;

  editor::FloorEditor& core() { return *core_; }

  // EditorHost.
  void SetCaption(const std::string& caption) override;
  void Present() override;

  // Asked when the program is about to close. With unsaved floors: Yes saves
  // first (and closes only if that worked), No closes, Cancel keeps running.
  bool ConfirmClose();
  // When the program ends without asking (a signal, a fatal error): unsaved
  // floors go to a recovered set (level_file.h); stderr says where, or why not.
  void KeepUnsavedFloors();

  // The components. Image1 keeps the games' name for the picture; the menus,
  // items and dialogs are named for what they are.
  DisplayView* Image1;  // the editor's picture at 1.6 times
  QMenu* fileMenu;      // "File"
  QAction* openItem;
  QAction* saveItem;
  QAction* playItem;
  QAction* quitItem;
  QMenu* editMenu;  // "Edit"
  QAction* nextFloorItem;
  QAction* backItem;
  QAction* clearItem;
  QAction* undoItem;
  QAction* redoItem;
  QAction* copyFloorItem = nullptr;
  QAction* pasteFloorItem = nullptr;
  QAction* mirrorFloorItem = nullptr;
  QAction* checkFloorItem = nullptr;   // at the end of "Edit"; only with a floor checker
  QAction* openBuiltInItem = nullptr;  // at the end of "File"
  QAction* playSetItem = nullptr;
  QMenu* viewMenu = nullptr;  // "View"
  QAction* gridItem = nullptr;
  // Below the view: what lies under the pointer, and the chosen picture.
  QLabel* statusText = nullptr;
  // While Check Floor searches: its progress; once it has ended: its result.
  QProgressDialog* checkProgress = nullptr;
  QMessageBox* checkResultBox = nullptr;
  // The file dialogs, made on first use: they are most of what the editor
  // costs in memory and time.
  QFileDialog* OpenDialog();
  QFileDialog* SaveDialog();

 public slots:
  void Open1Click();                                  // File > Open (F3)
  void Save1Click() { SaveSet(); }                    // File > Save (F2)
  void Play1Click();                                  // File > Play (F4)
  void Quit1Click() { close(); }                      // File > Quit (Ctrl+Q)
  void NextFloor1Click() { core_->NextFloor(); }      // Edit > Next Floor (F7)
  void Back1Click() { core_->PreviousFloor(); }       // Edit > Back (F6)
  void Clear1Click();                                 // Edit > Clear
  void Undo1Click() { core_->Undo(); }                // Edit > Undo (Ctrl+Z)
  void Redo1Click() { core_->Redo(); }                // Edit > Redo (Ctrl+Y)
  void CopyFloor1Click();                             // Edit > Copy Floor (Ctrl+C)
  void PasteFloor1Click() { core_->PasteFloor(); }    // Edit > Paste Floor (Ctrl+V)
  void MirrorFloor1Click() { core_->MirrorFloor(); }  // Edit > Mirror Floor
  void OpenBuiltIn1Click();                           // File > Open Built-in Levels
  void PlaySet1Click();                               // File > Play Set (Shift+F4)
  void Grid1Click();                                  // View > Grid (Ctrl+G)
  void CheckFloor1Click();                            // Edit > Check Floor (Ctrl+K)
  // The result box's "Show": the run found, played in the main window as a
  // test play whose keys come from the run.
  void ShowCheckedRun();

 protected:
  // Builds the window hidden; the game's window then hands over its core.
  explicit EditorWindow(TForm1& form);
  // Shows core's picture and drives it from the menus, mouse and keys, and
  // asks form to check with it before the program closes.
  void Attach(editor::FloorEditor& core);
  // Check Floor searches with the game's checker; without one it stays hidden.
  void SetFloorChecker(const FloorChecker& checker);

  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  // The status line under the view and the grid over it.
  void BuildStatusLine();
  void ShowStatus();
  // A palette picture's name where the pointer rests on the palette row.
  void ShowPaletteTip(QHelpEvent* event);
  QFileDialog* MakeDialog(const char* title, QFileDialog::AcceptMode accept, QFileDialog::FileMode mode);
  // Runs the save dialog and writes the set; true when it was written.
  bool SaveSet();
  // Opens path into the set; a failure is shown in a box.
  void OpenSet(const std::string& path);
  void ReportFailure(const editor::FileResult& result);
  // Hands KeepUnsavedFloors to the game's window.
  void ConnectRecovery();
  // Once, the first time the window is shown: offers the newest recovered set.
  void OfferRecoveredSet();
  // Check Floor: the progress while the search runs, then the result box.
  void WatchCheck();
  void ShowCheckResult(const FloorCheck& check, int floorIndex, long long seconds);
  // The player's keys rule the main window again (F1, the next Play).
  void StopShownRun();

  TForm1& form_;
  editor::FloorEditor* core_ = nullptr;  // owned by the game's window
  QFileDialog* openDialog_ = nullptr;    // made on first use
  QFileDialog* saveDialog_ = nullptr;
  bool recoveryOffered_ = false;
  QWidget* grid_ = nullptr;  // lines between the floor's cells, over Image1
  QPoint pointer_{-1, -1};   // in view pixels; off the view when negative
  FloorChecker checker_;
  std::unique_ptr<editor::CheckJob> checkJob_;  // while a search runs
  QTimer* checkTimer_ = nullptr;                // looks at the search while it runs
  FloorCheck checked_;                          // the last result, for Show
  int checkedFloor_ = 0;
  Replay shownRun_;  // the keys of the run Show plays, while it plays
  bool showingRun_ = false;
};

// A game's editor window around its own typed editor core (a GameEditor),
// beside the game it test-plays in.
template <typename EditorType>
class GameEditorWindow : public EditorWindow {
 public:
  GameEditorWindow(TForm1& form, typename EditorType::Game& game)
      : EditorWindow(form), editor_(game, form.shell().sheet, *this, form.system()) {
    Attach(editor_);
  }

  EditorType& editor() { return editor_; }

 private:
  EditorType editor_;
};

}  // namespace shell::qt
