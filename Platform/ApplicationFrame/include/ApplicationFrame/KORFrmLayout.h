#ifndef KORFrmLayout_h
#define KORFrmLayout_h

#include "KOREventSubscriber.h"
#include "KORUnicodeString.h"

#include <memory>
#include <vector>

class KORFrmEditor;
class KORFrmWindow;

// The windows of the application frame, in the order they were made, and the current one. It publishes
// the editors' events: changes of local axis system, selection sets shown (SELECTIONSET_ACTIVATED).
class KORFrmLayout : public KOREventSubscriber
{
public:
  KORFrmLayout();
  ~KORFrmLayout() override;
  KORFrmLayout(const KORFrmLayout&) = delete;
  KORFrmLayout& operator=(const KORFrmLayout&) = delete;

  // The current frame's layout (null without a frame).
  static KORFrmLayout* GetCurrentLayout();

  // A new window on the editor, made current (null for a null editor).
  KORFrmWindow* CreateFrmWindow(KORFrmEditor* iEditor, const KORUnicodeString& iBaseName);
  void DeleteWindowsOf(const KORFrmEditor* iEditor);
  std::vector<KORFrmWindow*> GetWindowList() const;
  std::vector<KORFrmWindow*> GetWindowsOf(const KORFrmEditor* iEditor) const;
  KORFrmWindow* GetCurrentWindow() const { return _current; }
  // A window of this layout only; 1 done, 0 refused.
  int SetCurrentWindow(KORFrmWindow* iWindow);

private:
  std::vector<std::unique_ptr<KORFrmWindow>> _windows;
  KORFrmWindow* _current = nullptr;
};

#endif
