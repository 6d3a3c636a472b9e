#ifndef KORPrimaryFunctionRep_h
#define KORPrimaryFunctionRep_h

#include "KOR2DRep.h"

class KORGraphicPrimitive;
class KORPrimaryFunction;

// The curve representation of a piece. It registers itself with its piece (SetRep) and forgets it
// when destroyed (ResetRep). It holds at most one primitive, rebuilt by Update; the base draws nothing.
class KORPrimaryFunctionRep : public KOR2DRep
{
public:
  explicit KORPrimaryFunctionRep(KORPrimaryFunction* iPiece);
  ~KORPrimaryFunctionRep() override;

  virtual KORPrimaryFunction* GetPrimaryFunction();
  // Drops the primitive and builds it again.
  virtual void Update();
  virtual void CreateGP();

  void DrawShading(KORRender& iRender, int iInside) override;
  // The primitive, or null.
  const KORGraphicPrimitive* GetGP() const { return _gp; }
  // The y factor of the plot: the scale magnitude of the Y axis of the piece's graphic function, 1 when
  // there is none.
  static double GetMagnitude(KORPrimaryFunction* iPiece);

protected:
  // A rep that registers itself with its piece as the kind of rep it is (see the start rep).
  struct NoRegistration
  {
  };
  KORPrimaryFunctionRep(KORPrimaryFunction* iPiece, NoRegistration);
  // Takes over the primitive and sets the bounding box of its points; the parents recompute theirs.
  void SetGP(KORGraphicPrimitive* iPrimitive, const float* iPoints, int iCount);
  void ReleaseGP();

  KORPrimaryFunction* _piece;
  KORGraphicPrimitive* _gp = nullptr;
};

#endif
