#ifndef KOR3DCompass_h
#define KOR3DCompass_h

#include "KOREventSubscriber.h"
#include "KORI3DCompass.h"
#include "KORI3DCompassPilot.h"
#include "KORMathAxis.h"
#include "KORMathTransformation.h"

#include <vector>

// The compass of an editor, without a display. It moves only by the transformations it is given
// (Move, logged in order) or where a test places it (SetAxis, not logged); each change, of axis or
// state, sends the modified event, and its end sends the destroyed event. Counted: made with one
// reference, deleted by the last Release.
class KOR3DCompass : public KOREventSubscriber, public KORI3DCompass, public KORI3DCompassPilot
{
public:
  KOR3DCompass() = default;
  explicit KOR3DCompass(const KORMathAxis& iAxis) : _axis(iAxis) {}

  unsigned long AddRef() { return ++_count; }
  unsigned long Release();
  unsigned long GetRefCount() const { return _count; }

  int GetState() const override { return _state; }
  void SetState(int iState);
  void GetAxisSystem(KORMathAxis& oAxis) const override { oAxis = _axis; }
  const KORMathAxis& GetAxis() const { return _axis; }
  void SetAxis(const KORMathAxis& iAxis);
  KOREventSubscriber* GetEventPublisher() override { return this; }

  const char* GetModifiedEventName() const override { return "KOR3DCompassModified"; }
  const char* GetDestroyedEventName() const override { return "KOR3DCompassDestroyed"; }
  // The axis becomes the transformation applied to it.
  void Move(const KORMathTransformation& iTransformation) override;
  void EndPilot() override { ++_pilotEnds; }

  const std::vector<KORMathTransformation>& GetMoves() const { return _moves; }
  int GetEndPilotCount() const { return _pilotEnds; }

  // Sends the destroyed event (once); the editor calls it when it drops the compass.
  void Destroyed();

private:
  ~KOR3DCompass() override = default;
  void Modified();

  unsigned long _count = 1;
  int _state = 0;
  bool _destroyedSent = false;
  int _pilotEnds = 0;
  KORMathAxis _axis;
  std::vector<KORMathTransformation> _moves;
};

#endif
