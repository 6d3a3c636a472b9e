#ifndef KORCompassPanel_h
#define KORCompassPanel_h

#include "KORAcquisitionPanel.h"
#include "KORFrmDialog.h"
#include "KORICkeParm.h"
#include "KORMathAxis.h"

class KOR3DCompass;
class KORFrmEditor;
class KORI3DCompass;
class KORI3DCompassPilot;
class KORMathVector;

// A panel that positions the compass of the current editor: its origin typed and applied, steps that
// translate it along its own directions and turn it about them, and steps acquired from the model (an
// angle between two picked axes, a translation between two picked elements or along one by a typed
// distance). The shown origin follows the compass; the panel closes when the compass goes away. It
// opens only on an editor with a compass: without one it shows nothing and asks for its deletion.
// Steps, angle and distance carry over to the next panel of the process.
class KORCompassPanel : public KORFrmDialog, public KORAcquisitionPanel
{
public:
  KORCompassPanel();
  ~KORCompassPanel() override;
  std::string GetResourceFilename(int iLevel) const override;

  void CloseCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void CompassModified(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void CompassDestroyed(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void VectorSelectionCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void AngleSelectionCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  // For the acquisitions it starts.
  void OnAcquisitionActivate(KORCommand* iAcquisition) override;
  void OnAcquisitionCancel() override;
  // The acquired angle (radians) becomes the rotation step.
  void SetAngle(double iAngle) override;
  // The acquired vector (absolute) becomes the distance and, in the compass's frame, the steps.
  void SetTranslation3D(const KORMathVector& iVector) override;
  // The distance parameter as the publisher of its change event (sent for a typed distance only), that
  // event, its stored value and its access mode.
  KOREventSubscriber* GetDistanceParm() override;
  const char* GetDistanceChangeEvent() override;
  double GetDistance() override;
  void SetDistanceAccessMode(int iMode) override;

  KORCommand* GetRunningAcquisition() const { return _acquisition; }
  // The compass piloted (null before it is taken and once the panel closed).
  KOR3DCompass* GetCompass() const { return _compassObject; }

private:
  void BuildPanel();
  void ApplyPositionCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void StepTranslateCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void StepRotateCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void SelTranslateCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void StepChangedCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void Translate(double iA, double iB, double iC);
  void Rotate(const KORMathVector& iDirection, double iAngle);
  void SetVectorSelectionSensitivity(int iSensitivity);
  // Ends the running acquisition without result (when it still runs).
  void EndAcquisition();
  KORDialog* Widget(const char* iName) const;

  KORICkeParm_var _XParm;
  KORICkeParm_var _YParm;
  KORICkeParm_var _ZParm;
  KORICkeParm_var _dXParm;
  KORICkeParm_var _dYParm;
  KORICkeParm_var _dZParm;
  KORICkeParm_var _AngleParm;
  KORICkeParm_var _DistParm;
  KORCommand* _acquisition = nullptr;
  KOR3DCompass* _compassObject = nullptr;
  KORI3DCompass* _compass = nullptr;
  KORI3DCompassPilot* _pilot = nullptr;
  KORMathAxis _compassAxis;
  KORFrmEditor* _editor = nullptr;
  bool _closed = false;
};

extern "C" KORCommand* fctCreateKORCompassPanel();

#endif
