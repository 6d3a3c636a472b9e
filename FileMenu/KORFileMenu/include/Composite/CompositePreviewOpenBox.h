#ifndef CompositePreviewOpenBox_h
#define CompositePreviewOpenBox_h

#include "KORCallbackManager.h"
#include "KORFrmDialog.h"
#include "KORListValKORUnicodeString.h"
#include "KORUnicodeString.h"

class KORDlgEditor;
class KORDlgLabel;
class KORDlgSelectorList;
class KORListValKORBaseUnknown_var;
class KORNavigBox;
class KORStorageManager;
class KORStorageNodeNavigator;

// The storages of a composite document file as a graph the user picks storages in, with, when
// application aliases are given, a list to choose the application whose storages are shown (the one
// used last for this kind of document first). Without the list its owner answers OK and Cancel.
class CompositePreviewOpenBox : public KORFrmDialog
{
public:
  // Builds and shows the dialog; it cancels itself at once for a file without a readable document.
  CompositePreviewOpenBox(KORListValKORUnicodeString* iAliases, const KORUnicodeString& iStorageName);
  ~CompositePreviewOpenBox() override;

  std::string GetResourceFilename(int iLevel) const override;

  KORUnicodeString GetSelectedApplicationAlias() const { return _selectedAlias; }
  // The storages selected in the graph, or, with none selected, what every node holds; a new list
  // owned by the caller.
  KORListValKORBaseUnknown_var* GetSelectedContainers();
  KORNavigBox* GetGraph() const { return _graph; }
  KORDlgSelectorList* GetApplicationList() const { return _list; }
  KORDlgEditor* GetSelectionEditor() const { return _selection; }
  const KORListValKORUnicodeString& GetAliases() const { return _aliases; }
  // The root of the graph, null when the dialog cancelled itself.
  KORStorageNodeNavigator* GetRootNode() const { return _rootNode; }
  KORStorageManager* GetStorageManager() const { return _storageManager; }

private:
  void OrderAliases(const KORListValKORUnicodeString* iAliases);
  void SubscribeListCallbacks();
  void AddRootToGraph();
  // Hides the dialog and tells the main window, whose owner hears it.
  void Forward(KORNotification* iNotification);
  bool CheckEntry();
  void SetStorageManager();

  void ok(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void cancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void ApplicationSelection(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  KORStorageManager* _storageManager = nullptr;
  KORListValKORUnicodeString _aliases;
  KORUnicodeString _selectedAlias;
  KORStorageNodeNavigator* _rootNode = nullptr;
  KORDlgLabel* _labelGraph = nullptr;
  KORDlgLabel* _labelApplication = nullptr;
  KORDlgLabel* _labelSelection = nullptr;
  KORDlgSelectorList* _list = nullptr;
  KORDlgEditor* _selection = nullptr;
  KORNavigBox* _graph = nullptr;
  bool _forwarding = false;
};

#endif
