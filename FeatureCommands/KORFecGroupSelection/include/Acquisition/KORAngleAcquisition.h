#ifndef KORAngleAcquisition_h
#define KORAngleAcquisition_h

#include "KORMathVector.h"
#include "KORStateCommand.h"

class KORAcquisitionPanel;
class KORDialogAgent;
class KORPathElementAgent;

// Picks two axes in the 3D viewer (a line's direction, a plane's normal, or the normal where the
// compass manipulator was picked) and gives the panel that started it the angle between them, 0 to
// pi. Without a panel the angle is dropped.
class KORAngleAcquisition : public KORStateCommand
{
public:
  KORAngleAcquisition();
  ~KORAngleAcquisition() override;

  void SetPanel(KORAcquisitionPanel* iPanel) { _panel = iPanel; }
  void BuildGraph() override;
  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;
  // The panel closes: it is forgotten and the command ends without a result.
  void EndAcquisition();
  // "KORAngleAcquisition" for level 0; the levels above belong to bases that have no resource file.
  const char* GetResourceFilename(int iLevel) const;

private:
  bool StoreFirstAxis(void* iData);
  bool ComputeAxisAngle(void* iData);
  // The direction picked by the agents of one step; false when the picked element is not of its
  // agent's type.
  bool SelectionDirection(KORPathElementAgent* iLine, KORPathElementAgent* iPlane, KORPathElementAgent* iAnywhere,
                          KORMathVector& oDirection);

  KORPathElementAgent* Line1Agent = nullptr;
  KORPathElementAgent* Line2Agent = nullptr;
  KORPathElementAgent* Plane1Agent = nullptr;
  KORPathElementAgent* Plane2Agent = nullptr;
  KORPathElementAgent* Anywhere1Agent = nullptr;
  KORPathElementAgent* Anywhere2Agent = nullptr;
  KORDialogAgent* EndCmdAgent = nullptr;
  KORAcquisitionPanel* _panel = nullptr;
  KORMathVector _firstAxis{1., 0., 0.};
};

extern "C" KORCommand* fctCreateKORAngleAcquisition();

#endif
