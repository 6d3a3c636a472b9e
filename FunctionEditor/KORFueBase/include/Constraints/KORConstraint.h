#ifndef KORConstraint_h
#define KORConstraint_h

#include "KORGraphicObj.h"

class KORConstraintRep;
class KORPrimaryFunction;

// One condition a piece must meet at one abscissa: the kinds fix its value, slope or bend there.
// The abscissa is in the function's own x values. The plain base fixes nothing (kind 0).
class KORConstraint : public KORGraphicObj
{
public:
  explicit KORConstraint(KORPrimaryFunction* iPiece);
  ~KORConstraint() override;

  // Sends nothing: whoever moves a constraint announces it.
  void SetConstraint(double iX, double iValue);
  void SetPrimaryFunction(KORPrimaryFunction* iPiece) { _piece = iPiece; }
  KORPrimaryFunction* GetPrimaryFunction() const { return _piece; }
  double GetX() const { return _x; }
  double GetValue() const { return _value; }
  int GetContinuity() const { return _continuity; }
  int GetLockOnInterval() const { return _lockOnInterval; }
  // Ties the constraint to its piece's start (1) or frees it (0); other values store 1.
  void SetLockOnInterval(int iLock) { _lockOnInterval = iLock ? 1 : 0; }
  void SetContinuity(int iContinuity) { _continuity = iContinuity; }

  // 0 plain, 1 value, 2 slope, 3 bend.
  virtual int GetType();
  void Update() override;

  // The order in which a piece's constraints are shown: b's kind minus a's, so bends come first and
  // plain constraints last. Null sorts last.
  static int CompareKind(KORConstraint* iA, KORConstraint* iB);

protected:
  KORConstraintRep* _baseRep = nullptr;

private:
  KORPrimaryFunction* _piece = nullptr;
  double _x = 0.0;
  double _value = 0.0;
  int _continuity = 0;
  int _lockOnInterval = 0;
};

#endif
