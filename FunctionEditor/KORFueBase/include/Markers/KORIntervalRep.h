#ifndef KORIntervalRep_h
#define KORIntervalRep_h

#include "KOR2DRep.h"

class KOR2DLineGP;
class KORPrimaryFunction;

// The marker's vertical line across the display range of the piece's Y axis.
class KORIntervalRep : public KOR2DRep
{
public:
  explicit KORIntervalRep(KORPrimaryFunction* iPiece);
  ~KORIntervalRep() override;

  virtual KORPrimaryFunction* GetPrimaryFunction();
  virtual const char* GetClassId() { return "KORIntervalRep"; }

  // Stores x; inside the bounds, rebuilds the line there and moves the piece's start.
  void Modify(float iX, int iSilent);
  // Recomputes the bounds and the line's extent, then Modify(position, silent).
  void Update();
  void DrawShading(KORRender& iRender, int iInside) override;

  float GetLowerBound() const { return _lower; }
  double GetUpperBound() const { return _upper; }
  float GetBottom() const { return _bottom; }
  float GetTop() const { return _top; }
  float GetPosition() const { return _position; }
  const KOR2DLineGP* GetLine() const { return _line; }

private:
  void ComputeGeometry();
  void BuildLine();

  KORPrimaryFunction* _piece;
  KOR2DLineGP* _line = nullptr;
  float _lower = 0.f;
  double _upper = 0.0;
  float _bottom = 0.f;
  float _top = 0.f;
  float _position = 0.f;
};

#endif
