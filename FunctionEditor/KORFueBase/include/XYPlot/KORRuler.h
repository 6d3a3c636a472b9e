#ifndef KORRuler_h
#define KORRuler_h

#include "KORFECommand.h"

class KORGraphicFunction;
class KORRulerRep;

// A value ruler on a curve at x: its point is (x, value at x x the Y axis' scale magnitude). It follows
// the curve's and the axis manager's updates, and is shown in the curve's colour in the curve's
// document viewer from its creation.
class KORRuler : public KORFECommand
{
public:
  KORRuler(KORGraphicFunction* iCurve, float iX);
  ~KORRuler() override;

  KORRulerRep* GetRep() { return _rep; }
  KORGraphicFunction* GetCurve() { return _curve; }
  float GetX() const { return _x; }
  // The curve's value at x (not scaled).
  double GetValue();
  // Held within the function's start and end; rebuilds the rep.
  void SetPosition(float iX);
  // Deletes the rep and requests the ruler's delayed destruction.
  void Erase();

  // Manipulator handlers (data: the ruler): a move puts the ruler at the manipulator's new origin x; an
  // edit opens the ruler's pop-up under the curve's document.
  static void ManipulateRuler(KORCommand* iManipulator, KORNotification* iNotification, void** iRuler);
  static void EditRuler(KORCommand* iManipulator, KORNotification* iNotification, void** iRuler);

private:
  void Recompute();
  // Takes the rep out of the viewer and its manipulator, deletes it and ends the subscriptions.
  void DropRep();
  void CurveUpdated(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  KORGraphicFunction* _curve;
  float _x;
  KORRulerRep* _rep = nullptr;
};

#endif
