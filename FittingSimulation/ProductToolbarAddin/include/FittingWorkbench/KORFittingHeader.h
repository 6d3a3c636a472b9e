#ifndef KORFittingHeader_h
#define KORFittingHeader_h

#include "KORCommandHeader.h"
#include "KOREventSubscriber.h"
#include "KORIProduct.h"
#include "KORIUIActiveObjectEvents.h"

class KORCommand;
class KORFrmEditor;
class KORPrdEventDispatcher;

// A command header of the fitting workbench whose command is available only when the current product
// suits it. Mode 0: always available. Otherwise the header follows the current product (found on the
// current editor's active path, again each time that editor's UI-active object changes) and the
// product structure's events between StartAvailabilityTracking
// and StopAvailabilityTracking: available in one of the fitting family's workbenches, or when the
// product has at least 1 (mode 1) or 2 (mode 4) children, or 1 or 2 children holding a represented
// product (modes 2, 5) or a part or model (modes 3, 6).
class KORFittingHeader : public KORCommandHeader, public KOREventSubscriber
{
public:
  KORFittingHeader(int iMode, const char* iName, const char* iLibraryName, const char* iClassName, void* iArgument);
  ~KORFittingHeader() override;

  int GetMode() const { return _mode; }
  // "KORFittingHeader" at level 0; deeper levels are the base header's, which has none.
  static const char* GetResourceFilename(int iLevel);
  static const char* GetFrameworkName() { return "FittingSimulation"; }
  void SetRepeatability(int iRepeat) { _repeatability = iRepeat; }
  int GetRepeatability() const { return _repeatability; }

  // Refreshes the availability first in modes other than 0.
  KORCommand* StartCommand();
  void StartAvailabilityTracking();
  void StopAvailabilityTracking();
  void RefreshCurrentProduct();
  void UpdateAvailability();
  static bool IsFittingWorkbenchCurrent();

  void BecomeAvailable();
  void BecomeUnavailable();
  // How many times the availability changed since the header was made.
  int GetAvailabilityChangeCount() const { return _changes; }
  KORIProduct* GetCurrentProduct() const { return _currentProduct; }
  int IsTracking() const { return _dispatcher != nullptr || _editor != nullptr; }
  // The editor whose UI-active object the header follows, null when none.
  KORFrmEditor* GetTrackedEditor() const { return _editor; }

private:
  void OnProductEvent(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void OnUIActiveObjectChanged(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  // Scans a child's subtree; stops once the flag its mode needs is set.
  void ScanProduct(KORBaseUnknown* iProduct, bool& ioRepresented, bool& ioPart) const;

  int _mode;
  int _repeatability = 1;
  int _changes = 0;
  KORIProduct_var _currentProduct;
  KORPrdEventDispatcher* _dispatcher = nullptr;
  KORFrmEditor* _editor = nullptr;
  KORIUIActiveObjectEvents_var _editorEvents;
};

#endif
