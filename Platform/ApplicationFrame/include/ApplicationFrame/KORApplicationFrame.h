#ifndef KORApplicationFrame_h
#define KORApplicationFrame_h

#include "KORUnicodeString.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class KORApplication;
class KORDlgWindow;
class KORDocument;
class KOREventLoop;
class KORFrmEditor;
class KORFrmLayout;
class KORIDBConnection;
class KORMRUManager;
class KORRunningObjectTable;
class KORVAApplication;

// The application frame without a display: the main window, the editors and the current one, the
// layout of windows, the recent files, the display-alerts mode, the message area (what SetMessage
// would show, by message type), the busy cursor, the automation application and the running-object
// table. It runs its own event loop, current while the frame lives. While a frame lives it is the one
// GetFrame answers (frames nest; the former one comes back when it ends). Ending it deletes first the
// commands waiting for deletion, then the windows still open and the editors.
class KORApplicationFrame
{
public:
  KORApplicationFrame();
  ~KORApplicationFrame();
  KORApplicationFrame(const KORApplicationFrame&) = delete;
  KORApplicationFrame& operator=(const KORApplicationFrame&) = delete;

  static KORApplicationFrame* GetFrame();

  KOREventLoop& GetEventLoop() const { return *_loop; }
  KORDlgWindow* GetMainWindow() const { return _mainWindow; }
  int GetDisplayAlertsMode() const { return _displayAlerts; }
  void SetDisplayAlertsMode(int iMode) { _displayAlerts = iMode; }

  void SetMessage(const KORUnicodeString& iText, int iType = 0);
  // The last text shown with that type (empty when none).
  KORUnicodeString GetMessage(int iType = 0) const;
  const std::vector<std::pair<int, std::string>>& GetMessages() const { return _messages; }
  void SetBusyCursor() { ++_busyCursorCount; }
  int GetBusyCursorCount() const { return _busyCursorCount; }

  KORDocument* GetApplicationDocument() const { return _applicationDocument; }
  void SetApplicationDocument(KORDocument* iDocument) { _applicationDocument = iDocument; }

  // A new editor of the document, owned by the frame, made current.
  KORFrmEditor* CreateEditor(KORDocument* iDocument);
  // Deletes the editor and its windows; the current editor becomes the last one left.
  void DeleteEditor(KORFrmEditor* iEditor);
  const std::vector<std::unique_ptr<KORFrmEditor>>& GetEditors() const { return _editors; }
  KORFrmEditor* GetCurrentEditor() const { return _currentEditor; }
  // An editor of this frame, or null; 1 done, 0 refused.
  int SetCurrentEditor(KORFrmEditor* iEditor);

  // Ends the application: recorded (the frame stays until its owner ends it); the main window hides.
  void Destroy();
  int IsDestroyed() const { return _destroyed ? 1 : 0; }

  // The name of the current workshop (empty when none).
  const std::string& GetCurrentWorkshop() const { return _workshop; }
  void SetCurrentWorkshop(const std::string& iName) { _workshop = iName; }

  KORFrmLayout* GetLayout() const { return _layout.get(); }
  KORMRUManager* GetMRUManager() const { return _mru.get(); }
  KORVAApplication* GetApplication() const { return _application.get(); }
  KORApplication* GetMainApplication() const { return _mainApplication.get(); }
  KORRunningObjectTable* GetRunningObjectTable() const { return _rot.get(); }

  // The frame's database connection, held (a reference taken) until replaced or the frame ends; null
  // when the application has none.
  void SetDBConnection(KORIDBConnection* iConnection);
  KORIDBConnection* GetDBConnection() const { return _dbConnection; }

private:
  // Rolls the session in every "TimeRollSetting" milliseconds of the loop's clock while a roll work
  // space is set when the frame starts (none for 0).
  void StartAutosave();

  std::unique_ptr<KOREventLoop> _loop;
  KORApplicationFrame* _former;
  KORDlgWindow* _mainWindow;
  int _displayAlerts = 1;
  int _busyCursorCount = 0;
  bool _destroyed = false;
  std::vector<std::pair<int, std::string>> _messages;
  KORDocument* _applicationDocument = nullptr;
  std::vector<std::unique_ptr<KORFrmEditor>> _editors;
  KORFrmEditor* _currentEditor = nullptr;
  std::string _workshop;
  std::unique_ptr<KORFrmLayout> _layout;
  std::unique_ptr<KORMRUManager> _mru;
  std::unique_ptr<KORVAApplication> _application;
  std::unique_ptr<KORApplication> _mainApplication;
  std::unique_ptr<KORRunningObjectTable> _rot;
  KORIDBConnection* _dbConnection = nullptr;
};

#endif
