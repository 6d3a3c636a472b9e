#ifndef KORFEAxisRep_h
#define KORFEAxisRep_h

#include "KOR2DRep.h"

#include <array>

class KORFEAxis;
class KORGraphicPrimitive;

// The base representation of an axis: up to six primitives that the axis kinds' reps fill.
class KORFEAxisRep : public KOR2DRep
{
public:
  explicit KORFEAxisRep(KORFEAxis* iAxis);
  ~KORFEAxisRep() override;

  virtual KORFEAxis* GetAxis();
  // Destroys the primitives and makes them again.
  virtual void Update();
  virtual const char* GetClassNameW() { return "KORFEAxisRep"; }
  virtual void AutoTest();
  virtual void CreateGP();

  void DrawShading(KORRender& iRender, int iInside) override;

  static constexpr int PrimitiveCount = 6;
  KORGraphicPrimitive* GetPrimitive(int iIndex) const;

protected:
  // Takes the primitive's reference; the one in its place is destroyed.
  void SetPrimitive(int iIndex, KORGraphicPrimitive* iPrimitive);
  void DestroyPrimitives();

  KORFEAxis* _axis;
  std::array<KORGraphicPrimitive*, PrimitiveCount> _primitives{};
};

#endif
