#ifndef KORTranslationAcquisition_h
#define KORTranslationAcquisition_h

#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORStateCommand.h"

class KORAcquisitionPanel;
class KORDialogAgent;
class KORPathElementAgent;
class KORSnifferAgent;

// Picks two elements in the 3D viewer (points, lines, planes, points snapped by the workbench's
// sniffer, or where the compass manipulator was picked), or one line or plane and a distance typed in
// the panel, and gives the panel that started it the translation bringing the first onto the second.
// Without a panel the vector is computed and dropped.
class KORTranslationAcquisition : public KORStateCommand
{
public:
  KORTranslationAcquisition();
  ~KORTranslationAcquisition() override;

  void SetPanel(KORAcquisitionPanel* iPanel) { _panel = iPanel; }
  void BuildGraph() override;
  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;
  // The distance was typed in the panel.
  virtual void AcceptTypedDistance(KORCallbackEvent iEvent, void* iSender, KORNotification* iNotification,
                                   KORCallbackData iData, KORCallback iCallback);
  // What the panel valuates to end the command without a result (null before the command started).
  KORDialogAgent* GetEndCmdAgent() const { return EndCmdAgent; }
  // "KORTranslationAcquisition" for level 0; the levels above belong to bases without resource file.
  const char* GetResourceFilename(int iLevel) const;

private:
  struct Element
  {
    KORMathPoint point;
    KORMathLine line;
    KORMathPlane plane;
    int kind = -1; // 0 point, 1 line, 2 plane; another value: none
  };
  struct StepAgents
  {
    KORPathElementAgent* line;
    KORPathElementAgent* plane;
    KORPathElementAgent* point;
    KORSnifferAgent* sniffer;
    KORPathElementAgent* anywhere;
  };

  bool StoreFirstElement(void* iData);
  bool ComputeTranslation(void* iData);
  bool IsPointPick(void* iData);
  bool IsCurveOrSurfacePick(void* iData);
  // The element picked by the agents of one step into ioElement; false when the picked element is
  // not of its agent's type (ioElement unchanged).
  bool TakeElement(const StepAgents& iAgents, Element& ioElement);
  KORMathVector Translation() const;
  void SetDistanceAccessMode(int iMode);

  KORPathElementAgent* Point1Agent = nullptr;
  KORPathElementAgent* Line1Agent = nullptr;
  KORPathElementAgent* Plane1Agent = nullptr;
  KORPathElementAgent* Anywhere1Agent = nullptr;
  KORPathElementAgent* Point2Agent = nullptr;
  KORPathElementAgent* Line2Agent = nullptr;
  KORPathElementAgent* Plane2Agent = nullptr;
  KORPathElementAgent* Anywhere2Agent = nullptr;
  KORDialogAgent* ManipPanelTransAcqAgent = nullptr;
  KORDialogAgent* EndCmdAgent = nullptr;
  KORSnifferAgent* Sniffer1Agent = nullptr;
  KORSnifferAgent* Sniffer2Agent = nullptr;
  KORAcquisitionPanel* _panel = nullptr;
  Element _first;
  Element _second;
};

extern "C" KORCommand* fctCreateKORTranslationAcquisition();

#endif
