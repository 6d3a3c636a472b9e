#ifndef KORSiMuManipController_h
#define KORSiMuManipController_h

#include "KORBaseUnknown_var.h"
#include "KORClassMacros.h"
#include "KORMathAxis.h"
#include "KORMathTransformation.h"

class KORISelectMove3D;

// The manipulation controller of the 3D manipulator: it drives one object through KORISelectMove3D
// (attached on SetObject, detached on release) and keeps the manipulator's axis. A test moves it as
// a user would: BeginManipulation, Step, EndManipulation with the transformations of the compass.
class KORSiMuManipController : public KORBaseUnknown
{
  KORDeclareClass

public:
  KORSiMuManipController();
  ~KORSiMuManipController() override;
  KORSiMuManipController(const KORSiMuManipController&) = delete;
  KORSiMuManipController& operator=(const KORSiMuManipController&) = delete;

  // The controller driving the object (the same implementation object), null when none; not referenced.
  static KORSiMuManipController* GetManipController(KORBaseUnknown* iObject);

  // Attaches the controller to the object (its KORISelectMove3D's AttachManipulator); null detaches
  // it from the object it drove. Only one controller drives an object.
  void SetObject(KORBaseUnknown* iObject);
  KORBaseUnknown* GetObject() const { return _object; }

  // Moves the manipulator to the axis (for the object that asks: the one it drives or none).
  void SetPosition(const KORMathAxis& iAxis, KORISelectMove3D* iObject);
  void GetPosition(KORMathAxis& oAxis) const { oAxis = _axis; }
  int GetSetPositionCount() const { return _setPositions; }

  // A manipulation: each passes the transformation to the object (BeginMove, Move, EndMove) and
  // moves the axis by it from where the manipulation began.
  void BeginManipulation(const KORMathTransformation* iTransformation);
  void Step(const KORMathTransformation* iTransformation);
  void EndManipulation(const KORMathTransformation* iTransformation);

private:
  KORISelectMove3D* Driven() const;
  void Follow(const KORMathTransformation* iTransformation);

  KORBaseUnknown_var _object;
  KORMathAxis _axis;
  KORMathAxis _startAxis;
  int _setPositions = 0;
};

#endif
